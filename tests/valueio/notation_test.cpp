#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include <valueio/valueio.h>

#include "console.h"
#include "internal.h"

struct floatcase {
    float value;
    const char* spec;
    const char* out;
};

TEST(eng, Doubles) {
    const shownas cases[] = {
        {12500, "le", "12.5 E3"},  // one round of the loop
        {12500, "lE", "12.5 E3"},
        {123456, "le", "123.456 E3"},         // two rounds
        {1234567.89, "le", "1.23456789 E6"},  // none
        {0.00047, "le", "470 E-6"},           // a whole mantissa: no point
        {-3.2e-7, "le", "-320 E-9"},
        {-0.5, "le", "-500 E-3"},
        {1.0 / 3, "le", "333.333333333 E-3"},
        {999.5, "le", "999.5 E0"},
        {0.0009995, "le", "999.5 E-6"},
        {0.00001234, "lg", "12.34 E-6"},  // g chose the exponent form
        {12.5, "lg", "12.5"},             // g chose the plain form
        {1.7e308, "le", "170 E306"},
        {2.5e-300, "le", "2.5 E-300"},
        {12000, "le", "12 E3"},
        {1e6, "le", "1 E6"},
        {std::nextafter(1000.0, 0.0), "le", "1,000 E0"},       // log10 gives 3: three more rounds
        {999.9999999995, "le", "1,000 E0"},                    // within the tolerance of 1000
        {12500, "le\n", "12.5 E3\n"},                          // the newline once
        {12.5, "lf deg", "12.5 E0 deg"},                       // an "e" behind the conversion
        {12500, "%.3le", "12.5 E3"},                           // a whole format
        {12500, "x=%le m", "x=12.5 E3 m"},                     // its literal text stays around the number
        {4.9406564584124654e-324, "le", "4.940656458 E-324"},  // a subnormal
        {2.2250738585072014e-308, "le", "22.250738585 E-309"},
    };
    for (const shownas& c : cases) EXPECT_EQ(shown(c.value, c.spec), c.out) << c.spec << " " << c.value;
}

// The powers of ten are the nearest doubles and the exponent is found by
// comparing with them, not taken from the platform's pow and log10: the
// same text everywhere.
TEST(eng, PowersOfTenAreTheNearestDoublesOnEveryPlatform) {
    const shownas cases[] = {
        {3.33914343745e-23, "le", "33.391434374 E-24"},  // a unit off with glibc's pow(10, 23)
        {9.999999999999999e-277, "le",
         "1,000 E-279"},  // log10 rounds up to the power's; the comparison mends it
        {999999999999999.9, "le", "1,000 E12"},
        {1e21, "le", "1,000 E18"},  // 1e21 times the double nearest 1e-21 falls below 1: the test against 1
        {1e45, "le", "1,000 E42"},
        {1e-300, "le", "1 E-300"},
        {1e300, "le", "1 E300"},
    };
    for (const shownas& c : cases) EXPECT_EQ(shown(c.value, c.spec), c.out) << c.spec << " " << c.value;
}

// Each power against the C library's reading of its decimal text, which C
// recommends to be the nearest double for so short a text.
TEST(eng, EveryPowerOfTenIsItsDecimalReadBack) {
    for (int e = valueio::detail::min_power; e <= valueio::detail::max_power; ++e) {
        std::string text = "1e" + std::to_string(e);
        EXPECT_EQ(valueio::detail::ten_power(e), std::strtod(text.c_str(), nullptr)) << text;
    }
    EXPECT_EQ(valueio::detail::ten_power(valueio::detail::max_power + 1), HUGE_VAL);
}

TEST(eng, FloatsAreWorkedInSinglePrecision) {
    const floatcase cases[] = {
        {12500, "e", "12.5 E3"},
        {0.00047f, "e", "470 E-6"},
        {0.1f, "e", "100 E-3"},
        {999.99f, "e", "999.99 E0"},
        {std::nextafter(1000.0f, 0.0f), "e", "999.99994 E0"},  // log10 below 3: two rounds
        {FLT_MAX, "e", "340.28235 E36"},
        {FLT_TRUE_MIN, "e", "1.4012985 E-45"},  // a subnormal float
    };
    for (const floatcase& c : cases) EXPECT_EQ(shown(c.value, c.spec), c.out) << c.spec << " " << c.value;
}

// Zero has no logarithm and inf and nan no mantissa: neither goes through
// the steps, and none of them may hang the loop.
TEST(eng, ZeroInfinityAndNan) {
    EXPECT_EQ(shown(0.0, "le"), "0 E0");
    EXPECT_EQ(shown(-0.0, "le"), "0 E0");
    EXPECT_EQ(shown(0.0f, "e"), "0 E0");
    EXPECT_EQ(shown(0.0, "le kg"), "0 E0 kg");
    EXPECT_EQ(shown(HUGE_VAL, "le"), "inf");
    EXPECT_EQ(shown(-HUGE_VAL, "lE"), "-INF");
    EXPECT_EQ(shown(double{NAN}, "le"), "nan");
    EXPECT_EQ(shown(NAN, "E"), "NAN");
    EXPECT_EQ(shown(HUGE_VAL, "lf deg"), "inf deg");
}
