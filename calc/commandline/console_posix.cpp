/*
 * Answers the console's questions with POSIX isatty and read on the standard descriptors.
 */
#include <unistd.h>

#include "console.h"

bool input_is_terminal() { return isatty(STDIN_FILENO) != 0; }
bool output_is_terminal() { return isatty(STDOUT_FILENO) != 0; }
long read_input(char* to, std::size_t room) { return static_cast<long>(read(STDIN_FILENO, to, room)); }
