// The single-key prompt, the same on every platform; the key itself is the
// platform's.
#include <cstdio>

#include "term.h"

char kin(const char* prompt) {
    std::printf("%s", prompt);
    std::fflush(stdout);
    int c = keypress(prompt);
    std::printf("\n");
    if (c == EOF) return '\n';
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return static_cast<char>(c);
}
