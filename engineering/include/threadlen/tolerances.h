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
};

size_limits limits_of(const thread& t, const thread_classes& c);

// A published limit that differs from its formula's, built in as published.
struct published_cell {
    char size[16];   // "M10x1.5", "1/4-20 UNC"
    char class_[4];  // "6H"
    char field[32];  // "internal_pitch_diameter_max"
    double published;
    double formula;
    const char* source;
};

std::span<const published_cell> published_cells();

}  // namespace threadlen

#endif
