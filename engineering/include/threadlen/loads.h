// The loads of a screw: its minimum ultimate tensile (breaking) load and
// its proof load, in N for a metric thread and in lbf for a unified one,
// as the standards' load tables print them where they print them.
#ifndef THREADLEN_LOADS_H
#define THREADLEN_LOADS_H

#include "designation.h"
#include "screw_strengths.h"

namespace threadlen {

// Where a screw's loads come from: ISO 898-1's table (a class on a coarse
// size from M3 to M39: the nominal stress area times the strength to three
// significant figures, and the cells that the standard prints otherwise),
// ASME B1.1's printed stress area of a UNC or UNF size times the strength
// to the whole lbf (exact ties to even), as the published load tables have
// it, or the thread's own tensile stress area times the strength,
// unrounded.
enum class load_origin { iso898_table, asme_area, stress_area };

struct screw_loads {
    double breaking = 0;
    double proof = 0;  // 0 where the strength has no proof stress
    load_origin from = load_origin::stress_area;
};

screw_loads loads_of(const thread& t, double tensile_area, const size_strength& screw);

// The words of an origin: "ISO 898-1", "ASME B1.1 area", "stress area".
const char* words_of(load_origin from);

}  // namespace threadlen

#endif
