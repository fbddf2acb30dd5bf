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

// Makes e the usage error of what and text, and gives false: a reader that
// meets one ends with return refuse(e, ...), and its caller passes the
// false on, up to the one place that tells it.
bool refuse(usage_error& e, std::string what, std::string_view text);

// Tells the error on standard error, with the hint to the help; returns
// the usage error's status.
int report_usage(const usage_error& e);

// Outside text as a message quotes it: control bytes escaped (\e, \a, \t,
// \0, \x7f, \x01, a byte that is no UTF-8 as \xff, a C1 control as
// \u009b), so that no message moves a terminal's cursor or sets its
// title; cut after its first 80 characters as escaped, an escape never
// split, with "..." behind them. Without the quotes around it.
std::string escaped(std::string_view text);

// escaped() without the cut: for a text of the program's own that holds a
// piece of outside text.
std::string escaped_whole(std::string_view text);

#endif
