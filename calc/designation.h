// A screw thread by its designation, as engineers write it: ISO metric
// (M10, M10x1.25) and unified (1/4-20, #10-32, 1-1/2-6, 1/4 UNF, 1/4-24 UN).
#ifndef CALC_DESIGNATION_H
#define CALC_DESIGNATION_H

#include <string>
#include <string_view>

#include "series.h"

struct thread {
    bool metric = true;
    double diameter = 0;  // basic major diameter: mm, or inches for unified threads
    double pitch = 0;     // in the same unit: 1/tpi for unified threads
    double tpi = 0;       // unified threads only
    series in = series::none;
    std::string name;  // the canonical designation: M10x1.5, 1/4-20 UNC, #10-32 UNF
};

// Reads a designation; false with what is wrong with it in why, when it is
// none or cannot be a thread (a pitch too coarse for its diameter).
bool read_thread(std::string_view text, thread& t, std::string& why);

// The shortest text that reads back as the same double ("1.5", "0.25").
std::string shortest(double x);

#endif
