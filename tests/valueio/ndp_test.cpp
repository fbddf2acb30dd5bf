#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

#include <valueio/valueio.h>

#include "console.h"

using valueio::ndp;

struct doublecase {
    double value;
    const char* spec;
    int count;
};

TEST(ndp, FewestDecimalsThatReadBackWithinTolerance) {
    const doublecase cases[] = {
        {0.25, "lf", 2},
        {4, "lf", 0},
        {0.7, "lf", 1},
        {1.0 / 3, "lf", 9},
        {1e-10, "lf", 0},
        {-1234.5, "lf", 1},
        {12345.678, "lf", 3},
        {0.100000001490116, "lf", 9},
        {2.0 / 3, "lf", 9},
        {1e-9, "lf", 9},
        {12345678.9012345, "le", 10},  // ten significant digits are not enough
        {12500, "le", 2},
        {0.00047, "le", 1},
        {1234567.89, "lg", 9},
        {1.7e308, "lf", 0},
        {std::numeric_limits<double>::infinity(), "lf", 10},
    };
    for (const doublecase& c : cases) EXPECT_EQ(ndp(&c.value, c.spec), c.count) << c.value << " " << c.spec;
}

TEST(ndp, SpecWithoutARealLetter) {
    double x = 1.5;
    EXPECT_EQ(captured([&] { EXPECT_EQ(ndp(&x, "d"), 0); }), "");
    EXPECT_EQ(captured([&] { EXPECT_EQ(ndp(&x, "x"), 0); }), "cf ERROR\n");
}

TEST(ndp, FloatReadsBackInSinglePrecision) {
    float tenth = 0.1f;
    EXPECT_EQ(ndp(&tenth, "f"), 1);
    float f = 999.99f;
    EXPECT_EQ(ndp(&f, "e"), 4);  // 9.9999e+02: two decimals of the mantissa
    double same = tenth;
    EXPECT_EQ(ndp(&same, "lf"), 9);
    // From "%.3e" (3.403e+38) on, the trials read back beyond the float
    // range, until 3.4028235e+38 rounds to FLT_MAX.
    float largest = FLT_MAX;
    EXPECT_EQ(ndp(&largest, "e"), 7);
}

// "%.0e" of 1.7e308 reads back as 2e+308, beyond the range, and scaling it
// to a mantissa makes a subnormal power of ten: overflow and underflow,
// which are neither the caller's flags nor a reason to trap.
TEST(ndp, LeavesTheCallersFloatingPointFlagsAndTrapsAsTheyWere) {
    double big = 1.7e308;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_EQ(ndp(&big, "le"), 1);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
    EXPECT_EQ(captured([&] { valueio::vpr("", &big, "le"); }), "170 E306");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
    std::feclearexcept(FE_ALL_EXCEPT);

    const int traps = FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO;
    if (!enabletraps(traps)) GTEST_SKIP() << "this processor has no floating-point traps";
    EXPECT_EQ(ndp(&big, "le"), 1);  // a trap would end the test
    EXPECT_EQ(captured([&] { valueio::vpr("", &big, "le"); }), "170 E306");
    EXPECT_EQ(enabledtraps(), traps);
    disabletraps(traps);
}
