// The options of the command line, in one table that the parser, the test
// for --help and --version and the usage text all read, and the parser that
// makes a request of a command line: every argument read into a typed
// field, once.
#ifndef COMMANDLINE_OPTIONS_H
#define COMMANDLINE_OPTIONS_H

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refusal.h"
#include "request.h"

enum class option_id {
    screw,
    hole,
    ratio,
    shear_ratio,
    length,
    load,
    safety,
    table,
    input,
    format,
    tolerance_class,
    method,
    limits,
    blind,
    tap,
    line_buffered,
    list_materials,
    help,
    version,
    list_options,
};

// An option takes a value, is a switch, or acts at once, wherever it
// stands, and ends the run (--help).
enum class option_kind { value, flag, at_once };

struct option {
    option_id id;
    const char* name;      // "--screw"
    const char* alias;     // "-h", or nullptr
    const char* argument;  // what it takes ("STRENGTH"), or nullptr for nothing
    // The usage text's lines for it, apart by '\n', in which "{series}"
    // stands for the list of series and "{ratio}" for the ratio's bounds; nullptr where it is told on the
    // line of the option before, or not told (an option for the tests).
    const char* help;
    option_kind kind;
    bool hidden = false;  // not offered to users: no completion, no manual entry
};

std::span<const option> option_table();

const option& option_of(option_id id);

// The option that an argument names exactly, by its name or its alias, or
// nullptr.
const option* option_named(std::string_view arg);

// The words that an option's argument may be (the series of --table), for
// the completion; none where it takes a number.
std::vector<std::string> option_words(option_id id);

// The option that acts at once wherever it stands before a "--" (--help,
// --version, --list-materials, --list-options), or nullptr.
const option* option_at_once(int argc, char** argv);

// Reads argv[1] on into r; false with the first usage error in e, where
// the reading ends.
bool read_request(int argc, char** argv, request& r, usage_error& e);

// An option's value into its field of r, as the command line reads it; a
// usage error for a value that cannot be read.
bool take_value(request& r, const option& o, std::string_view value, usage_error& e);

// Whether the options go together (the pairing of the strengths, what a
// load, a shear ratio, a tap and --limits need); false with the first that
// does not in e. A row of --input csv is checked as a command line is.
bool request_holds(request& r, usage_error& e);

#endif
