// In-process console for the library's tests: standard output captured into
// a string, standard input fed from one.
#ifndef TESTS_CONSOLE_H
#define TESTS_CONSOLE_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "valueio.h"

// Runs f with standard output going to a temporary file; returns its bytes.
template <class F>
std::string captured(F f) {
    std::fflush(stdout);
    std::FILE* tmp = std::tmpfile();
    int saved = dup(STDOUT_FILENO);
    dup2(fileno(tmp), STDOUT_FILENO);
    f();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string out;
    std::rewind(tmp);
    for (int c; (c = std::getc(tmp)) != EOF;) out += static_cast<char>(c);
    std::fclose(tmp);
    return out;
}

// Makes standard input read the text, from its start, with nothing left
// buffered of an earlier feed.
inline void feed(const std::string& text) {
    char path[] = "/tmp/valueio-input-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    close(fd);
    if (std::freopen(path, "r", stdin) == nullptr) std::abort();
    unlink(path);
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
