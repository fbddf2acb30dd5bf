// Each result is stored before the next uses it, and the material factor is
// applied to the stored length, as the dialogue's note asks.
#include "threadlen/engagement.h"

#include <cmath>

#include "threadlen/formulas.h"

namespace threadlen {

namespace {

error not_finite() { return {error_kind::not_finite, "a result would not be a finite number"}; }

}  // namespace

// Fills e from nominal dimensions alone; when an error is returned, e still holds the values that
// led to it.
error engage(const thread& t, double ratio, engagement& e) {
    e.pitch_diameter = pitch_diameter(t.diameter, t.pitch);
    e.tensile_area =
        t.metric ? tensile_stress_area(t.diameter, t.pitch) : unified_tensile_stress_area(t.diameter, t.tpi);
    e.shear_per_length = shear_per_length(e.pitch_diameter);
    e.same_material = engagement_length(e.tensile_area, e.shear_per_length);
    e.ratio = ratio;
    // The factor can lengthen the engagement but not shorten it: a ratio of 0.8 gives 1, a ratio
    // of 1.25 gives 1.25.
    e.factor = ratio > 1 ? ratio : 1;
    e.length = e.same_material * e.factor;
    e.threads = threads_in(e.length, t.pitch);
    // One check at the end is enough because nothing above branches on a result; a zero pitch, for
    // instance, shows up here as an infinite thread count.
    for (double x :
         {e.pitch_diameter, e.tensile_area, e.shear_per_length, e.same_material, e.length, e.threads})
        if (!std::isfinite(x)) return not_finite();
    return {};
}

error engage_by_tolerance(const thread& t, double tensile_area, const size_limits& limits, double ratio,
                          tolerance_engagement& e) {
    double kn_max = limits.internal_minor_max, es_min = limits.pitch_min, ds_min = limits.major_min,
           en_max = limits.internal_pitch_max;
    // Threads per unit of length, so the formulas' 1 / (2 * n) is half the pitch.
    double n = 1 / t.pitch;
    e.tensile_area = tensile_area;
    e.shear_per_length = external_shear_per_length(n, kn_max, es_min);
    e.internal_shear_per_length = internal_shear_per_length(n, ds_min, en_max);
    e.equal_areas_length = tolerance_length(tensile_area, n, kn_max, es_min);
    // External over internal shear area; above 1, the internal thread has the smaller area.
    double areas = e.shear_per_length / e.internal_shear_per_length;
    e.same_material = e.equal_areas_length * (areas > 1 ? areas : 1);
    // With areas 0.7 and ratio 1.6 this is 1.12, so the length grows by 12 % and hole_governs is
    // set; at exactly 1 neither happens.
    e.strength_factor = areas * ratio;
    e.factor = e.strength_factor > 1 ? e.strength_factor : 1;
    e.engagement = e.equal_areas_length * e.factor;
    e.threads = threads_in(e.engagement, t.pitch);
    e.hole_governs = e.strength_factor > 1;
    // Limits far enough apart turn the shear terms negative while still finite, hence the test for
    // above zero too.
    for (double x : {e.shear_per_length, e.internal_shear_per_length, e.equal_areas_length, e.strength_factor,
                     e.engagement, e.threads})
        if (!std::isfinite(x) || !(x > 0)) return not_finite();
    return {};
}

}  // namespace threadlen
