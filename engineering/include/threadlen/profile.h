// The basic profile of ISO 68-1, which ASME B1.1's unified threads share:
// the fundamental triangle's height H = (sqrt 3 / 2) P, and the diameters
// below the major one by the factors of P that the standards print, each
// two fractions of H to six decimals. The dialogue's pitch circle
// diameter (D - 0.64952 P) and the tensile stress area (D - 0.938194 P)
// keep their own figures: the printed results depend on them.
#ifndef THREADLEN_PROFILE_H
#define THREADLEN_PROFILE_H

namespace threadlen::profile {

inline constexpr double height_per_pitch = 0.86602540378443865;  // H / P

inline constexpr double pitch_diameter = 0.649519;  // D2 = D - 2 (3/8) H
inline constexpr double minor_diameter = 1.082532;  // D1 = D - 2 (5/8) H
inline constexpr double root_diameter = 1.226869;   // d3 = d - 2 (17/24) H

namespace check {
constexpr bool to_six_decimals(double printed, double twice_the_fraction) {
    double exact = twice_the_fraction * height_per_pitch;
    return printed - exact < 5e-7 && exact - printed < 5e-7;
}
static_assert(to_six_decimals(pitch_diameter, 2 * 3.0 / 8) && to_six_decimals(minor_diameter, 2 * 5.0 / 8) &&
              to_six_decimals(root_diameter, 2 * 17.0 / 24));
}  // namespace check

}  // namespace threadlen::profile

#endif
