// Thread tolerance classes and their limits of size: ISO 965-1 for metric
// threads (external positions e, f, g, h, internal G, H), ASME B1.1 for
// unified ones (1A, 2A, 3A screws, 2B holes).
#ifndef THREADLEN_TOLERANCES_H
#define THREADLEN_TOLERANCES_H

#include <span>
#include <string>
#include <string_view>

#include "classes.h"
#include "designation.h"
#include "error.h"

namespace threadlen {

// Where a metric size's limits come from: ISO 965-1's tables, with its
// formula for a cell that they have not (a pitch that a diameter's range
// has no row for, a size above 355 mm, a class absent at that pitch), and a
// published value where one is built in. None for a unified size.
enum class limits_source {
    none,
    tables,
    tables_and_formula,
    tables_and_published,
    tables_formula_and_published
};

struct limits_origin {
    limits_source from = limits_source::none;
    bool class_absent = false;  // a class that ISO 965-1 gives not at this pitch, from its formula
};

// The limits of size of a thread in its classes, in the size's unit, as
// the standards' tables list them. For a screw: the major, pitch and (for
// metric threads, d3) minor diameters and its fundamental deviation (es;
// for a unified screw the allowance, negative); for a hole: its minor and
// pitch diameters, its minimum major diameter and its deviation (EI).
struct size_limits {
    double major_max = 0, major_min = 0, pitch_max = 0, pitch_min = 0;
    double minor_max = 0;  // metric d3 max; not a number for unified screws
    double deviation = 0;
    double internal_minor_min = 0, internal_minor_max = 0, internal_pitch_min = 0, internal_pitch_max = 0;
    double internal_major_min = 0;
    double internal_deviation = 0;
    limits_origin origin;
};

size_limits limits_of(const thread& t, const thread_classes& c);

// The words of a source as csv, json and the text tell it: "tables and formula".
const char* words_of(limits_source from);

// A published limit that the program takes over what its tables or its
// formula give, the limit it replaces named.
struct published_cell {
    char size[16];   // "M12x0.5", "1/4-20 UNC"
    char class_[4];  // "6H"
    double size_limits::*limit;
    double published;
    double otherwise;  // what the tables or the formula give
    const char* source;
};

std::span<const published_cell> published_cells();

}  // namespace threadlen

#endif
