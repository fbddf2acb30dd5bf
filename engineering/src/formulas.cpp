// Each formula is one expression in the method's order, so that a caller
// that stores and checks each result (the dialogue, which reads the
// floating-point flags after every one) sees the faults where the method
// has them. Built without contraction into fused operations and with the
// flags observable: the printed results depend on each rounding.
#include "threadlen/formulas.h"

namespace threadlen {

#if defined(__clang__)
#pragma STDC FENV_ACCESS ON
#endif

namespace {

// The factors are the decimal literals of the method, not values computed
// from pi: the printed results depend on them to the last decimal.
constexpr double pitch_factor = 0.64952;
constexpr double tensile_factor = 0.938194;
constexpr double quarter_circle = 0.78539816339745;
constexpr double half_circle = 1.5707963267949;
constexpr double tensile_over_shear = 2.0;

// ASME B1.1's own rounding of the same quarter circle, and its factor on
// the pitch in threads per inch.
constexpr double unified_quarter = 0.7854;
constexpr double unified_factor = 0.9743;

// The tolerance method's constants: pi, and tan 30 degrees of the
// thread's flank.
constexpr double pi = 3.14159265358979323846;
constexpr double tan_30 = 0.57735;

}  // namespace

double pitch_diameter(double diameter, double pitch) { return diameter - pitch * pitch_factor; }

double tensile_stress_area(double diameter, double pitch) {
    double d = diameter - pitch * tensile_factor;
    return d * d * quarter_circle;
}

double unified_tensile_stress_area(double diameter, double tpi) {
    double d = diameter - unified_factor / tpi;
    return unified_quarter * (d * d);
}

double shear_per_length(double pitch_diameter) { return pitch_diameter * half_circle; }

double engagement_length(double tensile_area, double shear_per_length) {
    return tensile_area * tensile_over_shear / shear_per_length;
}

double threads_in(double length, double pitch) { return length / pitch; }

double external_shear_per_length(double n, double kn_max, double es_min) {
    return pi * n * kn_max * (1 / (2 * n) + tan_30 * (es_min - kn_max));
}

double internal_shear_per_length(double n, double ds_min, double en_max) {
    return pi * n * ds_min * (1 / (2 * n) + tan_30 * (ds_min - en_max));
}

double tolerance_length(double tensile_area, double n, double kn_max, double es_min) {
    return 2 * tensile_area / (pi * kn_max * (0.5 + tan_30 * n * (es_min - kn_max)));
}

}  // namespace threadlen
