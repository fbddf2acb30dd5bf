// What the command line asks of the platform: whether its standard streams
// are terminals, and standard input's bytes one at a time. One file for
// each platform answers.
#ifndef COMMANDLINE_CONSOLE_H
#define COMMANDLINE_CONSOLE_H

bool input_is_terminal();
bool output_is_terminal();

// The next byte of standard input, or EOF, as std::getchar gives it; where
// the platform can, without taking the stream's lock for each byte (the
// program has one thread).
int next_input_byte();

#endif
