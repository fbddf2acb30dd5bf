// The length of engagement of a thread: the formulas applied in the
// dialogue's order, with the tensile stress area of ISO 898-1 for metric
// threads and of ASME B1.1 for unified ones, and a strength ratio.
#ifndef ENGINEERING_ENGAGEMENT_H
#define ENGINEERING_ENGAGEMENT_H

#include "designation.h"

struct engagement {
    double pitch_diameter = 0;
    double tensile_area = 0;
    double shear_area = 0;  // per unit length of engagement
    double same_material = 0;
    double ratio = 1;   // J as given, 1 without materials
    double factor = 1;  // the greater of J and 1
    double length = 0;  // same_material times factor
    double threads = 0;
};

// False when a result is not a finite number.
bool engage(const thread& t, double ratio, engagement& e);

#endif
