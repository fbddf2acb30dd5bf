// In-process console for the library's tests: standard output captured into
// a string, standard input fed from one.
#ifndef TESTS_CONSOLE_H
#define TESTS_CONSOLE_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <valueio/valueio.h>

#include "platform.h"

inline int scratch() {
    int fd = scratchfile();
    if (fd < 0) std::abort();
    return fd;
}

// Runs f with standard output going to a scratch file; returns its bytes.
template <class F>
std::string captured(F f) {
    std::fflush(stdout);
    int file = scratch();
    int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    binarymode(stdout);
    f();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string out;
    char buf[4096];
    lseek(file, 0, SEEK_SET);
    for (long n; (n = read(file, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(file);
    return out;
}

// Makes standard input read the text, from its start, with nothing left
// buffered of an earlier feed. Its bytes arrive unchanged, a CR included.
inline void feed(const std::string& text) {
    int file = scratch();
    for (std::size_t done = 0; done < text.size();) {
        long n = write(file, text.data() + done, static_cast<unsigned>(text.size() - done));
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    lseek(file, 0, SEEK_SET);
    std::fflush(stdin);  // drops what stdin buffered of the input before
    dup2(file, STDIN_FILENO);
    close(file);
    binarymode(stdin);
    std::clearerr(stdin);
}

// What vpr shows for the value under the spec.
template <class T>
std::string shown(T value, const char* spec, const char* label = "") {
    return captured([&] { valueio::vpr(label, &value, spec); });
}

struct shownas {
    double value;
    const char* spec;
    const char* out;
};

#endif
