// The formulas as VDI 2230-1 states them (its equations for A_SGM, A_SGS,
// R_S, C1, C2, C3 and m_ges,min), with the resolutions of its sources'
// conflicts that tests/engineering/data/alexander.json records: the screw
// thread sheared on pi D1, R_S clamped to the fitted range.
#include "threadlen/vdi2230.h"

#include <cmath>

#include "threadlen/profile.h"

namespace threadlen {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double tan_30 = 0.57735026918962576;

// The shear area of a thread per unit of engaged length: a cylinder of
// diameter at, of which each pitch holds P/2 plus the flanks' overlap.
double shear_per_length(double at, double pitch, double overlap) {
    return pi * at * (pitch / 2 + overlap * tan_30) / pitch;
}

// The screw thread's bending, above R_S = 1.
double c2_of(double rs) {
    if (rs <= 1) return 0.897;
    return 5.594 - 13.682 * rs + 14.107 * rs * rs - 6.057 * rs * rs * rs + 0.9353 * rs * rs * rs * rs;
}

// The hole thread's bending, below R_S = 1.
double c3_of(double rs) {
    if (rs >= 1) return 0.897;
    return 0.728 + 1.769 * rs - 2.896 * rs * rs + 1.296 * rs * rs * rs;
}

}  // namespace

double nut_dilation(double width_over_diameter) {
    double s = width_over_diameter;
    return s > 1.9 ? 1 : 3.8 * s - s * s - 2.61;
}

error engage_by_vdi(const vdi_joint& j, vdi_engagement& e) {
    const vdi_diameters& d = j.diameters;
    double p = j.pitch;
    bool of_2015 = j.edition == vdi_edition::of_2015;
    double hole_basic = shear_per_length(d.major, p, d.major - d.pitch);
    double screw_basic = shear_per_length(d.minor, p, d.pitch - d.minor);
    double hole_shear = j.hole_shear_ratio * j.hole_strength,
           screw_shear = j.screw_shear_ratio * j.screw_strength;
    e.strength_ratio = of_2015 ? hole_basic * j.hole_strength / (screw_basic * j.screw_strength)
                               : hole_basic * hole_shear / (screw_basic * screw_shear);
    double rs = e.strength_ratio < 0.4 ? 0.4 : e.strength_ratio > 2.2 ? 2.2 : e.strength_ratio;
    e.clamped = rs != e.strength_ratio;
    e.c2 = c2_of(rs);
    e.c3 = c3_of(rs);
    e.hole_shear_per_length =
        of_2015 ? shear_per_length(d.major_min, p, d.major_min - d.internal_pitch_max) : hole_basic;
    e.screw_shear_per_length =
        of_2015 ? shear_per_length(d.internal_minor_max, p, d.pitch_min - d.internal_minor_max) : screw_basic;
    e.hole_force_per_length = hole_shear * e.hole_shear_per_length * j.c1 * e.c3;
    e.screw_force_per_length = screw_shear * e.screw_shear_per_length * j.c1 * e.c2;
    e.hole_governs = e.hole_force_per_length <= e.screw_force_per_length;
    e.effective = j.screw_force / (e.hole_governs ? e.hole_force_per_length : e.screw_force_per_length);
    e.allowance = of_2015 ? 2 * p : 0.8 * p;
    e.engagement = e.effective + e.allowance;
    for (double x :
         {e.strength_ratio, e.hole_force_per_length, e.screw_force_per_length, e.effective, e.engagement})
        if (!std::isfinite(x) || !(x > 0))
            return {error_kind::not_finite, "a result would not be a finite number"};
    return {};
}

vdi_joint joint_at(vdi_edition edition, double pitch, const vdi_diameters& diameters, double tensile_area,
                   double screw_strength, double hole_strength, double screw_shear_ratio,
                   double hole_shear_ratio) {
    vdi_joint j;
    j.edition = edition;
    j.pitch = pitch;
    j.diameters = diameters;
    // R_m,max is 1.2 R_m,min where no maximum is known, as VDI 2230-1:2015 takes it.
    j.screw_force = (edition == vdi_edition::of_2015 ? 1.2 : 1.0) * screw_strength * tensile_area;
    j.screw_strength = screw_strength;
    j.hole_strength = hole_strength;
    j.screw_shear_ratio = screw_shear_ratio;
    j.hole_shear_ratio = hole_shear_ratio;
    return j;
}

vdi_joint joint_of(const thread& t, double tensile_area, const size_limits& limits, vdi_edition edition,
                   double screw_strength, double hole_strength, double screw_shear_ratio,
                   double hole_shear_ratio) {
    vdi_diameters diameters = {t.diameter,
                               t.diameter - profile::pitch_diameter * t.pitch,
                               t.diameter - profile::minor_diameter * t.pitch,
                               limits.major_min,
                               limits.pitch_min,
                               limits.internal_pitch_max,
                               limits.internal_minor_max};
    return joint_at(edition, t.pitch, diameters, tensile_area, screw_strength, hole_strength,
                    screw_shear_ratio, hole_shear_ratio);
}

}  // namespace threadlen
