// The options of the command line, in one table that the parser, the
// program's test for --help and --version and the usage text all read, and
// the request that the parser makes of a command line: every argument read
// into a typed field, once.
#ifndef COMMANDLINE_OPTIONS_H
#define COMMANDLINE_OPTIONS_H

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engineering/designation.h"
#include "engineering/series.h"
#include "quantities.h"

enum class option_id { screw, hole, ratio, length, table, format, help, version, list_options };

struct option {
    option_id id;
    const char* name;      // "--screw"
    const char* alias;     // "-h", or nullptr
    const char* argument;  // what it takes ("STRENGTH"), or nullptr for nothing
    // The usage text's lines for it, apart by '\n', in which "{series}"
    // stands for the list of series; nullptr where it is told on the line
    // of the option before, or not told (an option for the tests).
    const char* help;
    bool hidden;  // not offered to users: no completion, no manual entry
};

std::span<const option> option_table();

// The option that an argument names exactly, by its name or its alias, or
// nullptr.
const option* option_named(std::string_view arg);

// The words that an option's argument may be (the series of --table), for
// the completion; none where it takes a number.
std::vector<std::string> option_words(option_id id);

enum class output_format { text, csv, json };

// A size from the arguments, as written and as read.
struct size_argument {
    std::string text;
    thread size;
};

struct request {
    strength screw, hole;
    bool ratio_given = false;
    double ratio = 1;
    length_check length;
    output_format format = output_format::text;
    const thread_series* table = nullptr;  // --table
    bool batch = false;                    // -: sizes from standard input
    std::vector<size_argument> sizes;
};

// Reads argv[1] on into a request; a usage error ends it (refuse()).
request read_request(int argc, char** argv);

// The unit that a length without one is in: the one system's of the sizes,
// or unstated for sizes of both.
length_unit unit_of_sizes(const std::vector<size_argument>& sizes);

// Whether a strength ratio is in play: given, or made of two strengths.
bool ratio_in_play(const request& r);

#endif
