// Usage errors: what is wrong, and the argument it is wrong with. Every
// argument is checked before anything is printed, so that a refusal leaves
// standard output empty.
#ifndef COMMANDLINE_REFUSAL_H
#define COMMANDLINE_REFUSAL_H

#include <string>
#include <string_view>

struct usage_error {
    std::string what;
    std::string text;
};

// Ends the reading of the command line with a usage error.
[[noreturn]] void refuse(const std::string& what, std::string_view text);

// Tells the error on standard error, with the hint to the help; returns
// the usage error's status, 2.
int report_usage(const usage_error& e);

#endif
