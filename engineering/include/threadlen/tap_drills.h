// The drill for a tapped hole: the tables' for the standard metric and
// unified sizes, else the rule that they follow.
#ifndef THREADLEN_TAP_DRILLS_H
#define THREADLEN_TAP_DRILLS_H

#include <string>

#include "designation.h"

namespace threadlen {

struct tap_drill {
    std::string name;     // "6.8" (mm), "#7", "F", "15/32", "1-7/64"
    double diameter = 0;  // in the size's unit
    // The thread that the drill leaves, in percent: (D - drill) / (0.01299 P).
    double thread_percent = 0;
};

// Metric coarse and fine sizes of the tables: their drill (DIN 336 / ISO
// 2306: M8 6.8, M12 10.2); other metric sizes D - P. UNC and UNF sizes of
// the table: the 75 % thread drill (#7 for 1/4-20); other unified sizes the
// nearest number, letter or 1/64 in drill to D - 0.01299 x 75 / n.
tap_drill tap_drill_for(const thread& t);

}  // namespace threadlen

#endif
