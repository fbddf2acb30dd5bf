// What --help, --version, --list-materials and --list-options print.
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

// Every name of a material that --screw and --hole take, a line for each
// of its strengths, with whose it is, its standard and its band (a tapped
// part's) or its sizes (a screw's).
std::string material_list();

#endif
