// What the command line asks of the platform: whether its standard streams
// are terminals. One file for each platform answers.
#ifndef COMMANDLINE_CONSOLE_H
#define COMMANDLINE_CONSOLE_H

bool input_is_terminal();
bool output_is_terminal();

#endif
