// What a command line asks for, each argument read once into a field of
// its own type: the strengths (in MPa), the ratio, the length to check,
// the classes (read for each system), the format, the method, and where
// the sizes come from.
#ifndef COMMANDLINE_REQUEST_H
#define COMMANDLINE_REQUEST_H

#include <string>
#include <vector>

#include <threadlen/blind_holes.h>
#include <threadlen/designation.h>
#include <threadlen/series.h>
#include "quantities.h"

// A size from the arguments, as written and as read.
struct size_argument {
    std::string text;
    threadlen::thread size;
};

struct request {
    strength screw, hole;
    bool ratio_given = false;
    double ratio = 1;
    length_check length;
    load_option load;   // --load
    double safety = 1;  // --safety: the factor that the load is carried with
    bool safety_given = false;
    shear_option shear;  // --shear-ratio
    output_format format = output_format::text;
    const threadlen::thread_series* table = nullptr;  // --table
    bool batch = false;                               // -: sizes from standard input
    std::vector<size_argument> sizes;
    bool line_buffered = false;  // --line-buffered: each row flushed as it is written
    class_option classes;        // --class, for every size that has none in its designation
    method chosen = method::unset;
    bool limits_only = false;                  // --limits: the limits of size instead of lengths
    bool blind = false;                        // --blind: the depths of a blind hole
    bool tap_given = false;                    // --tap, where it asks for one
    bool input_csv = false;                    // --input csv: a table's rows, each with its own options
    std::string input_file;                    // its file; empty for standard input
    const threadlen::tap_form* tap = nullptr;  // --tap, its default once read
};

// The unit that a length without one is in: the one system's of the sizes,
// or unstated for sizes of both.
length_unit unit_of_sizes(const std::vector<size_argument>& sizes);

// Whether a strength ratio is in play: given, or made of two strengths.
bool ratio_in_play(const request& r);

// Whether a class is given: with --class, or in the designation of a size
// of the arguments.
bool class_given(const request& r);

// Whether the rows are computed by Alexander's method.
bool vdi_in_play(const request& r);

// The methods that a size is computed by, in order: --method's, or the
// tolerance method where the size or --class gives a class, else the
// basic. A size's answer is its own, whatever the other sizes of the run.
struct method_list {
    method at[3];
    std::size_t count;
    const method* begin() const { return at; }
    const method* end() const { return at + count; }
};
method_list methods_of(const request& r, const threadlen::thread& size);

// Whether some row of the run may be computed by the method: a line of a
// batch may carry a class.
bool method_possible(const request& r, method m);

// Whether the rows tell their method: where --method or a class is given,
// and in a batch, whose lines may carry classes.
bool method_in_play(const request& r);

// Whether a row may have no result: a line of a batch that is no size, or a
// row of a table outside the sizes of the screw's class, grade or material.
bool rows_may_fail(const request& r);

#endif
