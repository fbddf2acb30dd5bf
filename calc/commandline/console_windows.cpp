/*
 * Asks the C runtime about the descriptors behind stdin and stdout.
 */
#include <io.h>

#include <cstdio>

#include "console.h"

bool input_is_terminal() { return _isatty(_fileno(stdin)) != 0; }
bool output_is_terminal() { return _isatty(_fileno(stdout)) != 0; }
