// The formulas of the length of engagement, for the dialogue and the
// command line alike: a screw thread in a tapped hole of the same material
// strips at the length where the threads' shear area carries the load that
// breaks the screw's tensile stress area. Lengths in any one unit.
#ifndef THREADLEN_FORMULAS_H
#define THREADLEN_FORMULAS_H

namespace threadlen {

// The pitch circle diameter: D - 0.64952 P.
double pitch_diameter(double diameter, double pitch);

// The tensile stress area of ISO 898-1: 0.78539816339745 (D - 0.938194 P)^2.
double tensile_stress_area(double diameter, double pitch);

// The tensile stress area of ASME B1.1: 0.7854 (D - 0.9743 / n)^2, n the
// threads per inch.
double unified_tensile_stress_area(double diameter, double tpi);

// The shear area of the threads per unit length of engagement: the pitch
// diameter times 1.5707963267949.
double shear_per_length(double pitch_diameter);

// The length of engagement for screw and hole of the same material: twice
// the tensile stress area over the shear area per unit length.
double engagement_length(double tensile_area, double shear_per_length);

// A length as a number of threads.
double threads_in(double length, double pitch);

// The tolerance method (FED-STD-H28/2B, appendix), n the threads per unit
// length: the screw's threads shear at the hole's largest minor diameter
// kn_max, the hole's at the screw's smallest major diameter ds_min.
//
// The screw threads' shear area per unit length of engagement:
// pi n kn_max [1/(2n) + 0.57735 (es_min - kn_max)], es_min the screw's
// smallest pitch diameter.
double external_shear_per_length(double n, double kn_max, double es_min);

// The hole threads' shear area per unit length of engagement:
// pi n ds_min [1/(2n) + 0.57735 (ds_min - en_max)], en_max the hole's
// largest pitch diameter.
double internal_shear_per_length(double n, double ds_min, double en_max);

// The length of engagement for screw and hole of the same material:
// 2 At / (pi kn_max [1/2 + 0.57735 n (es_min - kn_max)]), which is the
// dialogue's with kn_max = es_min = the pitch diameter.
double tolerance_length(double tensile_area, double n, double kn_max, double es_min);

}  // namespace threadlen

#endif
