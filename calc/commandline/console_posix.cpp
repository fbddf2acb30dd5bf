/*
 * Asks isatty about the descriptors that POSIX fixes for the standard streams.
 */
#include <unistd.h>

#include "console.h"

bool input_is_terminal() { return isatty(STDIN_FILENO) != 0; }
bool output_is_terminal() { return isatty(STDOUT_FILENO) != 0; }
