// The conversions between the two systems of units.
#ifndef THREADLEN_UNITS_H
#define THREADLEN_UNITS_H

namespace threadlen {

// The inch is 25.4 mm exactly.
inline constexpr double mm_per_inch = 25.4;

// 1 psi is 6894.757293168361 Pa (the pound-force per square inch).
inline constexpr double mpa_per_ksi = 6.894757293168361;

}  // namespace threadlen

#endif
