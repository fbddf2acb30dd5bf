// One size's whole result: its engagement with the materials of the
// request, and a given length checked against it.
#ifndef COMMANDLINE_RESULT_H
#define COMMANDLINE_RESULT_H

#include <string>

#include "engineering/designation.h"
#include "engineering/engagement.h"
#include "request.h"

struct result {
    long line = 0;       // a batch's line number, as an editor counts them; 0 elsewhere
    std::string input;   // a batch's line as given
    bool sized = false;  // the line or argument was read as a size
    std::string error;   // why the row has no result; empty where it has one
    thread t;
    engagement e;
    bool materials = false;
    strength_used screw, hole;
    bool length_given = false;
    double length = 0;  // in the size's unit
    double margin = 0;  // the given length over the length needed
    bool enough = false;
};

// The result of one size, a length without its unit taken in run_unit;
// false with why where a class, grade or material does not hold for the
// size or a result would not be a finite number.
bool compute_result(const request& q, const thread& t, length_unit run_unit, result& r, std::string& why);

// "mm" or "in": the unit of the thread's lengths.
const char* unit_of(const thread& t);

#endif
