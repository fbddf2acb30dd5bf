// Each result is stored before the next uses it, and the material factor is
// applied to the stored length, as the dialogue's note asks.
#include "engagement.h"

#include <cmath>

#include "formulas.h"

bool engage(const thread& t, double ratio, engagement& e) {
    e.pitch_diameter = pitch_diameter(t.diameter, t.pitch);
    // The choice follows the thread's unit system, because a metric thread carries its pitch and
    // leaves tpi at 0.
    e.tensile_area =
        t.metric ? tensile_stress_area(t.diameter, t.pitch) : unified_tensile_stress_area(t.diameter, t.tpi);
    e.shear_area = shear_area(e.pitch_diameter);
    e.same_material = engagement_length(e.tensile_area, e.shear_area);
    e.ratio = ratio;
    // A ratio below 1 never shortens the length: 0.8 gives factor 1, 1.3 gives 1.3.
    e.factor = ratio > 1 ? ratio : 1;
    e.length = e.same_material * e.factor;
    e.threads = threads_in(e.length, t.pitch);
    // The results are tested only here, so e is already filled in when the answer is false.
    for (double x : {e.pitch_diameter, e.tensile_area, e.shear_area, e.same_material, e.length, e.threads})
        if (!std::isfinite(x)) return false;
    return true;
}
