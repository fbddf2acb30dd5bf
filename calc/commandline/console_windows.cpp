#include <io.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "console.h"

bool input_is_terminal() { return _isatty(_fileno(stdin)) != 0; }
bool output_is_terminal() { return _isatty(_fileno(stdout)) != 0; }
// In the stream's mode (text: CR LF read as LF), as its getc would.
long read_input(char* to, std::size_t room) {
    return _read(_fileno(stdin), to, static_cast<unsigned>(std::min<std::size_t>(room, INT_MAX)));
}
