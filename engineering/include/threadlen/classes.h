// Thread tolerance classes as the designations and the command line give
// them: ISO 965-1's for metric threads, ASME B1.1's for unified ones, read
// once into plain fields.
#ifndef THREADLEN_CLASSES_H
#define THREADLEN_CLASSES_H

#include <string>
#include <string_view>

#include "error.h"

namespace threadlen {

// One side's class. Metric: the pitch diameter's grade and position, then
// the crest diameter's (the major diameter of a screw, the minor of a
// hole). Unified: the class number 1 to 3 and A (screw) or B (hole).
struct tolerance_class {
    bool given = false;
    int pitch_grade = 0;
    char pitch_position = 0;
    int crest_grade = 0;
    char crest_position = 0;
    // As the standards write it: "6g", "5g6g", "6H", "2A"; held in the
    // row, so that a thread with its classes copies as plain bytes.
    char text[5] = {};
};

struct thread_classes {
    tolerance_class external, internal;
};

// Reads a class or a pair ("6g", "5H6H", "6H/6g", "2B/2A", in either
// order) for a size of the system; an error of the kind tolerance_class
// where it is none, of the other system, two classes of one side, or a
// class not built in (1B, 3B).
error read_classes(std::string_view text, bool metric, thread_classes& c);

// Each side from the first that gives it, else the default: 6H/6g, 2B/2A.
thread_classes classes_of(const thread_classes& first, const thread_classes& second, bool metric);

}  // namespace threadlen

#endif
