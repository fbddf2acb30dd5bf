// What --help, --version and --list-options print.
#ifndef COMMANDLINE_HELP_H
#define COMMANDLINE_HELP_H

#include <string>

// The usage text, its option list made from the option table.
std::string usage_text();

// Every option that users are offered, one a line: its name, and where it
// takes an argument a colon and the words that the argument may be
// ("--table: metric-coarse metric-fine ...", "--ratio:"); an alias on a
// line of its own.
std::string option_list();

#endif
