// The powers and roots that every platform computes alike, against values
// correctly rounded from 60 digits (Python's decimal): among them cases
// where a C library's pow or cbrt rounds the other way.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "powers.h"

using namespace threadlen::powers;

TEST(powers, CorrectlyRounded) {
    const struct {
        double x, y, want;
    } cases[] = {
        {19.036520542846933, 0.10000000000000001, 1.342637451388019},
        {5.9103927869857493, 0.69999999999999996, 3.4684180735987185},
        {26.462092494753961, 0.66666666666666663, 8.88006453704531},
        {89.664387246304912, 0.69999999999999996, 23.272015068696486},
        {57.409465773803525, 0.66666666666666663, 14.881807083088686},
        {47.299763372886183, 0.66666666666666663, 13.078942949853007},
        {8, 2.0 / 3, 3.9999999999999996},
        {2, 0.5, 1.4142135623730951},
    };
    for (const auto& c : cases) EXPECT_EQ(power(c.x, c.y), c.want) << c.x << "^" << c.y;
    const struct {
        double x, want;
    } roots[] = {{0.3125, 0.6786044041487267},
                 {1.7, 1.193483191927337},
                 {2.0, 1.2599210498948732},
                 {3.0, 1.4422495703074083},
                 {10.0, 2.154434690031884},
                 {0.19, 0.5748897078944831},
                 {27, 3},
                 {0.001, 0.1},
                 {1e-300, 1e-100}};
    for (const auto& r : roots) EXPECT_EQ(cube_root(r.x), r.want) << r.x;
    for (int n = -22; n <= 22; ++n) EXPECT_EQ(ten_to(n), std::stod("1e" + std::to_string(n))) << n;
}

// Near the C library everywhere the limits take them (a pitch or diameter
// from 0.001 to 1,000): pow within an ulp, cbrt within four (glibc's is up
// to three off); and a square root's power its root.
TEST(powers, NearTheLibrarysEverywhere) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> exponent(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        double x = std::pow(10.0, exponent(random));
        for (double y : {2.0 / 3, 1.22, 0.7, 0.4, 0.1}) {
            double mine = power(x, y), theirs = std::pow(x, y);
            EXPECT_LE(std::fabs(mine - theirs), std::fabs(theirs) * 2.3e-16) << x << "^" << y;
        }
        EXPECT_LE(std::fabs(cube_root(x) - std::cbrt(x)), std::cbrt(x) * 9e-16) << x;
        EXPECT_EQ(power(x, 0.5), std::sqrt(x)) << x;
    }
}
