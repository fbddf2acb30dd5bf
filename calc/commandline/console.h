// What the command line asks of the platform: whether its standard streams
// are terminals, and standard input's bytes a block at a time. One file for
// each platform answers.
#ifndef COMMANDLINE_CONSOLE_H
#define COMMANDLINE_CONSOLE_H

#include <cstddef>

bool input_is_terminal();
bool output_is_terminal();

// Up to room bytes of standard input into to, past its stream's buffer
// (which nothing else reads): their count, 0 at its end, or -1 on an error,
// with errno telling which (EINTR: nothing read, try again).
long read_input(char* to, std::size_t room);

#endif
