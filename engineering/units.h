// The conversions between the two systems of units.
#ifndef ENGINEERING_UNITS_H
#define ENGINEERING_UNITS_H

// The inch is 25.4 mm exactly.
inline constexpr double mm_per_inch = 25.4;

// 1 psi is 6894.757293168361 Pa (the pound-force per square inch).
inline constexpr double mpa_per_ksi = 6.894757293168361;

#endif
