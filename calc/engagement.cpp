// The formulas of the dialogue, in its order: each result is stored before
// the next uses it, and the material factor is applied to the stored length.
#include "engagement.h"

#include <cmath>

namespace {

constexpr double pitch_factor = 0.64952;
constexpr double tensile_factor = 0.938194;
constexpr double quarter_circle = 0.78539816339745;
constexpr double half_circle = 1.5707963267949;
constexpr double strength_factor = 2.0;

// ASME B1.1: As = 0.7854 (D - 0.9743 / n)^2.
constexpr double unified_quarter = 0.7854;
constexpr double unified_factor = 0.9743;

}  // namespace

bool engage(const thread& t, double ratio, engagement& e) {
    e.pitch_diameter = t.diameter - t.pitch * pitch_factor;
    if (t.metric) {
        double d = t.diameter - t.pitch * tensile_factor;
        e.tensile_area = d * d * quarter_circle;
    } else {
        double d = t.diameter - unified_factor / t.tpi;
        e.tensile_area = unified_quarter * (d * d);
    }
    e.shear_area = e.pitch_diameter * half_circle;
    e.same_material = e.tensile_area * strength_factor / e.shear_area;
    e.ratio = ratio;
    e.factor = ratio > 1 ? ratio : 1;
    e.length = e.same_material * e.factor;
    e.threads = e.length / t.pitch;
    for (double x : {e.pitch_diameter, e.tensile_area, e.shear_area, e.same_material, e.length, e.threads})
        if (!std::isfinite(x)) return false;
    return true;
}
