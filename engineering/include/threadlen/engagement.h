// The length of engagement of a thread: the formulas applied in the
// dialogue's order, with the tensile stress area of ISO 898-1 for metric
// threads and of ASME B1.1 for unified ones, and a strength ratio.
#ifndef THREADLEN_ENGAGEMENT_H
#define THREADLEN_ENGAGEMENT_H

#include "designation.h"
#include "error.h"
#include "tolerances.h"

namespace threadlen {

struct engagement {
    double pitch_diameter = 0;
    double tensile_area = 0;
    double shear_per_length = 0;  // per unit length of engagement
    double same_material = 0;
    double ratio = 1;   // J as given, 1 without materials
    double factor = 1;  // the greater of J and 1
    double length = 0;  // same_material times factor
    double threads = 0;
};

// An error of the kind not_finite where a result is not a finite number.
error engage(const thread& t, double ratio, engagement& e);

// The tolerance method's length of engagement at the classes' limits of
// size: the two threads' shear areas and a strength factor that weighs
// them with the materials.
struct tolerance_engagement {
    double tensile_area = 0;
    double shear_per_length = 0;           // the screw threads', per unit length
    double internal_shear_per_length = 0;  // the hole threads', per unit length
    double equal_areas_length = 0;         // Le, for screw and hole of one material with equal shear areas
    double same_material = 0;              // Le x max(1, ASs / ASn)
    double strength_factor = 0;            // J = (ASs / ASn) x the strength ratio
    double factor = 1;                     // the greater of J and 1
    double engagement = 0;                 // Le x factor
    double threads = 0;
    bool hole_governs = false;  // where J > 1 the hole's threads strip first
};

// At the size's limits: the screw's threads shear at the hole's largest
// minor diameter, the hole's at the screw's smallest major diameter, each
// at the other's extreme pitch diameter. ratio is the screw's strength over
// the hole's (1 for one material). An error of the kind not_finite where a
// result is not a finite, positive number.
error engage_by_tolerance(const thread& t, double tensile_area, const size_limits& limits, double ratio,
                          tolerance_engagement& e);

}  // namespace threadlen

#endif
