// One size's whole result: its engagement with the materials of the
// request, and a given length checked against it.
#ifndef COMMANDLINE_RESULT_H
#define COMMANDLINE_RESULT_H

#include <string>

#include <threadlen/designation.h>
#include <threadlen/engagement.h>
#include <threadlen/tap_drills.h>
#include <threadlen/tolerances.h>
#include "request.h"

struct result {
    long line = 0;       // a batch's line number, as an editor counts them; 0 elsewhere
    std::string input;   // a batch's line as given
    bool sized = false;  // the line or argument was read as a size
    std::string error;   // why the row has no result; empty where it has one
    threadlen::thread t;
    method by = method::basic;  // basic or tolerance
    threadlen::engagement
        e;  // by the tolerance method: its shear area, lengths and factor in place of the basic ones
    // The classes, their limits and the tap drill: for the tolerance method
    // and for --limits.
    bool limited = false;
    threadlen::thread_classes classes;
    threadlen::size_limits limits;
    threadlen::tolerance_engagement te;
    threadlen::tap_drill drill;
    bool drill_in_band = false;
    bool materials = false;
    threadlen::size_strength screw, hole;
    bool length_given = false;
    double length = 0;  // in the size's unit
    double margin = 0;  // the given length over the length needed
    bool enough = false;
};

// The result of one size, a length without its unit taken in run_unit;
// false with why where a class, grade or material does not hold for the
// size or a result would not be a finite number.
bool compute_result(const request& q, const threadlen::thread& t, length_unit run_unit, method by, result& r,
                    std::string& why);

// "mm" or "in": the unit of the thread's lengths.
const char* unit_of(const threadlen::thread& t);

#endif
