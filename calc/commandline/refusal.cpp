#include "refusal.h"

#include <cstdio>

void refuse(const std::string& what, std::string_view text) { throw usage_error{what, std::string(text)}; }

int report_usage(const usage_error& e) {
    std::fprintf(stderr, "threadlen: %s: '%s'\nTry 'threadlen --help'.\n", e.what.c_str(), e.text.c_str());
    return 2;
}
