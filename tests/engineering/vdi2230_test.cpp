// Alexander's method against the worked examples of
// tests/engineering/data/alexander.json, each from its printed inputs (its
// stress area, its diameters as it prints them, its ratios), met to the
// digits that the file gives.
#include <gtest/gtest.h>

#include <cmath>

#include <threadlen/vdi2230.h>

using namespace threadlen;

namespace {

// The basic diameters of ISO 68-1 as the examples take them.
vdi_diameters basic(double d, double p) {
    double d2 = d - 0.649519 * p, d1 = d - 1.082532 * p;
    return {d, d2, d1, d, d2, d2, d1};
}

// The joint of an example's printed inputs, as the library makes it.
vdi_joint joint(vdi_edition edition, double p, vdi_diameters dia, double area, double screw, double hole,
                double screw_ratio, double hole_ratio) {
    return joint_at(edition, p, dia, area, screw, hole, screw_ratio, hole_ratio);
}

// Within half a unit of the last digit printed.
void near_printed(double x, double printed, double unit) { EXPECT_NEAR(x, printed, unit / 2) << printed; }

}  // namespace

// E1: a nut (C1 of s/d = 1.6), 2003, the bolt's thread strips first.
TEST(vdi2230, NutOf2003) {
    vdi_joint j = joint(vdi_edition::of_2003, 1.5, basic(10, 1.5), 57.99, 800, 800, 0.65, 0.65);
    j.c1 = nut_dilation(16.0 / 10);
    near_printed(j.c1, 0.91, 0.01);
    vdi_engagement e;
    ASSERT_FALSE(engage_by_vdi(j, e));
    // To a unit of the last digit: the example's basic diameters are
    // rounded otherwise than ISO 68-1's factors make them.
    near_printed(e.hole_shear_per_length, 27.48894, 2e-5);
    near_printed(e.screw_shear_per_length, 19.73596, 2e-5);
    near_printed(e.strength_ratio, 1.392835, 1e-6);
    near_printed(e.c2, 1.05819, 1e-5);
    EXPECT_EQ(e.c3, 0.897);
    near_printed(e.hole_force_per_length * 7.2, 84009, 1);
    near_printed(e.screw_force_per_length * 7.2, 71154, 1);
    near_printed(e.effective, 4.694, 1e-3);
    near_printed(e.engagement, 5.894, 1e-3);
    EXPECT_FALSE(e.hole_governs);
    EXPECT_FALSE(e.clamped);
}

// E2: a tapped hole in aluminium, 2003, the hole's thread strips first. The
// example prints A_SGS/m as 15.66142, a slip: 0.75 pi 6.646835 is 15.66124,
// and its R_S and the rest follow from that.
TEST(vdi2230, TappedHoleOf2003) {
    vdi_engagement e;
    ASSERT_FALSE(
        engage_by_vdi(joint(vdi_edition::of_2003, 1.25, basic(8, 1.25), 36.61, 800, 260, 0.65, 0.65), e));
    near_printed(e.hole_shear_per_length, 21.99115, 1e-5);
    near_printed(e.screw_shear_per_length, 15.66124, 1e-5);
    near_printed(e.strength_ratio, 0.45636, 1e-5);
    near_printed(e.c3, 1.05534, 1e-5);
    near_printed(e.hole_force_per_length, 3922.2, 0.1);
    near_printed(e.screw_force_per_length, 7305.0, 0.1);
    near_printed(e.effective, 7.467, 1e-3);
    near_printed(e.engagement, 8.467, 1e-3);
    EXPECT_TRUE(e.hole_governs);
}

// E3 (VDI 2230-1:2015, B3): a hollow bolt, whose force is its permitted
// assembly preload, not R_m,max A_s. Its printed m_ges,min of 7.25 mm shears
// the bolt's thread on pi d_min and adds 1.2P; the rule (pi D1,max, 2P)
// gives m_eff,min 5.086 (7.486 - 1.2P in the file's reckoning).
TEST(vdi2230, HollowBoltOf2015ByTheRule) {
    vdi_diameters dia{27, 25.7, 24.83, 26.682, 25.493, 25.925, 25.21};
    vdi_joint j = joint(vdi_edition::of_2015, 2, dia, 0, 830, 1000, 0.65, 0.65);
    j.screw_force = 140516;
    j.c1 = 3.8 * 50 / 27 - (50.0 / 27) * (50.0 / 27) - 2.61;  // the part's outside diameter as s
    near_printed(j.c1, 0.9977, 1e-4);
    vdi_engagement e;
    ASSERT_FALSE(engage_by_vdi(j, e));
    near_printed(e.strength_ratio, 1.5266, 1e-4);
    near_printed(e.c2, 1.1141, 1e-4);
    near_printed(j.screw_shear_ratio * j.screw_strength, 539.5, 0.1);
    EXPECT_FALSE(e.hole_governs);
    near_printed(e.effective, 7.486 - 1.2 * 2, 1e-3);
    near_printed(e.engagement, 7.486 - 1.2 * 2 + 2 * 2, 1e-3);
}

// E4 (B1): a cap screw into a part of tau_BM 460 MPa. The 2015 form at
// 6g/6H meets the chart's 9.6 mm; the file's 2003 figure of 6.35 mm takes
// R_S of the tensile strengths, where 2003 takes the shear strengths: the
// rule gives 6.43 mm.
TEST(vdi2230, CapScrewBothEditions) {
    vdi_diameters dia = basic(12, 1.75);
    dia.major_min = 11.701;
    dia.internal_pitch_max = 11.063;
    dia.internal_minor_max = 10.441;
    dia.pitch_min = 10.679;
    vdi_engagement e;
    ASSERT_FALSE(
        engage_by_vdi(joint(vdi_edition::of_2015, 1.75, dia, 84.3, 1040, 700, 0.62, 460.0 / 700), e));
    near_printed(e.strength_ratio, 0.9329, 1e-3);  // printed 0.93; the file's 0.9329 with d2 to 3 decimals
    near_printed(e.c3, 0.9101, 1e-3);
    near_printed(e.effective, 9.62, 0.01);
    EXPECT_TRUE(e.hole_governs);
    ASSERT_FALSE(
        engage_by_vdi(joint(vdi_edition::of_2003, 1.75, dia, 84.3, 1040, 700, 0.62, 460.0 / 700), e));
    near_printed(e.effective, 6.43, 0.01);
}

// E5 (B5) and E6: 2015 at the limits, the hole's thread governing.
TEST(vdi2230, TappedPartsOf2015) {
    vdi_diameters m20{20, 18.376, 17.294, 19.623, 18.164, 18.6, 17.744};
    vdi_engagement e;
    ASSERT_FALSE(engage_by_vdi(joint(vdi_edition::of_2015, 2.5, m20, 245, 1040, 470, 0.62, 380.0 / 470), e));
    near_printed(e.strength_ratio, 0.6099, 1e-4);
    near_printed(e.c3, 1.0237, 1e-4);
    near_printed(e.effective, 17.32, 0.01);
    vdi_diameters m10 = basic(10, 1.5);
    m10.major_min = 9.732;
    m10.internal_pitch_max = 9.206;
    m10.internal_minor_max = 8.676;
    m10.pitch_min = 8.862;
    ASSERT_FALSE(engage_by_vdi(joint(vdi_edition::of_2015, 1.5, m10, 58.0, 800, 300, 0.65, 0.60), e));
    near_printed(e.strength_ratio, 0.5223, 1e-4);
    near_printed(e.c3, 1.0466, 1e-4);
    near_printed(e.hole_shear_per_length, 21.4769, 1e-4);
    near_printed(e.effective, 13.76, 0.01);
    near_printed(e.engagement, 16.76, 0.01);
    ASSERT_FALSE(
        engage_by_vdi(joint(vdi_edition::of_2003, 1.5, basic(10, 1.5), 58.0, 800, 300, 0.60, 0.70), e));
    near_printed(e.strength_ratio, 0.6094, 1e-4);
    near_printed(e.engagement, 9.05, 0.01);
}

// Beyond the fitted range R_S is taken at its nearer end, and said so.
TEST(vdi2230, StrengthRatioClampedToTheFit) {
    vdi_engagement e;
    ASSERT_FALSE(
        engage_by_vdi(joint(vdi_edition::of_2015, 1.5, basic(10, 1.5), 58, 1220, 150, 0.6, 1.15), e));
    EXPECT_TRUE(e.clamped);
    EXPECT_LT(e.strength_ratio, 0.4);
    near_printed(e.c3, 1.0552, 1e-4);
    ASSERT_FALSE(engage_by_vdi(joint(vdi_edition::of_2015, 1.5, basic(10, 1.5), 58, 300, 1000, 0.8, 0.8), e));
    EXPECT_TRUE(e.clamped);
    near_printed(e.c2, 1.1865, 1e-4);
    vdi_joint none = joint(vdi_edition::of_2015, 1.5, basic(10, 1.5), 58, 800, 300, 0, 0.6);
    EXPECT_EQ(engage_by_vdi(none, e).kind, error_kind::not_finite);
}
