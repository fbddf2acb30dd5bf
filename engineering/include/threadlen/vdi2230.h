// Alexander's method for a screw in a tapped hole as VDI 2230-1 gives it:
// the thread's stripping forces with the shear strengths of the materials,
// the threads' bending (C2, C3) weighed by the ratio of their strengths
// R_S, and the least length of engagement at which the screw breaks
// before either thread strips. Lengths, strengths and forces in one
// system: mm, MPa and N, or inches, psi and lbf.
#ifndef THREADLEN_VDI2230_H
#define THREADLEN_VDI2230_H

#include "designation.h"
#include "error.h"
#include "tolerances.h"

namespace threadlen {

// 2015: R_S of the tensile strengths at the basic diameters, the shear
// areas at the classes' limits, the screw's force at R_m,max = 1.2 R_m,
// 2P not carrying. 2003: R_S of the shear strengths, every diameter
// basic, the force at R_m, 0.8P not carrying.
enum class vdi_edition { of_2015, of_2003 };

struct vdi_diameters {
    double major, pitch, minor;  // basic: d, d2 = D2, D1
    // The screw's least major and pitch diameters and the hole's greatest
    // pitch and minor diameters, which 2015 shears at.
    double major_min, pitch_min, internal_pitch_max, internal_minor_max;
};

struct vdi_joint {
    vdi_edition edition = vdi_edition::of_2015;
    double pitch = 0;
    vdi_diameters diameters{};
    double screw_force = 0;  // F_mS, which the threads must carry
    double screw_strength = 0, hole_strength = 0;
    double screw_shear_ratio = 0, hole_shear_ratio = 0;  // tau_B / R_m
    double c1 = 1;                                       // a nut's dilation; 1 in a tapped hole
};

struct vdi_engagement {
    double strength_ratio = 0;  // R_S as computed
    bool clamped = false;       // R_S beyond 0.4 to 2.2, where C2 and C3 are fitted: taken at the nearer end
    double c2 = 0, c3 = 0;
    double hole_shear_per_length = 0;   // A_SGM over m_eff
    double screw_shear_per_length = 0;  // A_SGS over m_eff
    double hole_force_per_length = 0;   // F_mGM over m_eff
    double screw_force_per_length = 0;  // F_mGS over m_eff
    double effective = 0;               // m_eff,min
    double allowance = 0;               // the length that carries nothing: 2P or 0.8P
    double engagement = 0;              // m_ges,min = m_eff,min + the allowance
    bool hole_governs = false;          // the hole's threads strip first
};

// An error of the kind not_finite where a result is not a finite,
// positive number.
error engage_by_vdi(const vdi_joint& j, vdi_engagement& e);

// The joint of those diameters: the screw's force of the tensile stress
// area as the edition takes it (R_m,max = 1.2 R_m in 2015, R_m in 2003),
// and the materials' tensile strengths and shear ratios.
vdi_joint joint_at(vdi_edition edition, double pitch, const vdi_diameters& diameters, double tensile_area,
                   double screw_strength, double hole_strength, double screw_shear_ratio,
                   double hole_shear_ratio);

// The joint of a thread: its basic diameters and its classes' limits, the
// screw's force of its tensile stress area as the edition takes it, and
// the materials' tensile strengths and shear ratios.
vdi_joint joint_of(const thread& t, double tensile_area, const size_limits& limits, vdi_edition edition,
                   double screw_strength, double hole_strength, double screw_shear_ratio,
                   double hole_shear_ratio);

// C1 of a nut of width across flats s on a screw of diameter d, by s/d.
double nut_dilation(double width_over_diameter);

}  // namespace threadlen

#endif
