// The decimal count against its definition, the trial loop through this
// platform's printf and strtod, on seeded families of values chosen where
// the count is decided close: random bits, short decimals, the tolerance's
// boundary under f and under e, exact binary ties, rollovers to the next
// digit, the whole range, and every power of two with its neighbours, both
// signs, as doubles and as floats, under every letter; and above 2^23,
// where only a round trip passes, random bits and short decimals.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <valueio/valueio.h>

#include "console.h"
#include "internal.h"

namespace {

using valueio::detail::decimals;
using valueio::detail::trial_decimals;

struct family {
    const char* name;
    std::vector<double> values;
};

// count consecutive doubles upwards from the one that lies below steps
// beneath x (x positive).
void neighbours(std::vector<double>& into, double x, int below, int count) {
    for (int k = 0; k < below; ++k) x = std::nextafter(x, 0.0);
    for (int k = 0; k < count; ++k, x = std::nextafter(x, HUGE_VAL)) into.push_back(x);
}

std::vector<family> families() {
    std::mt19937_64 random(2026);
    std::vector<family> all;
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto whole = [&](std::uint64_t hi) {
        return std::uniform_int_distribution<std::uint64_t>(0, hi)(random);
    };

    family bits{"random bits, 2^-31 to 2^24", {}};
    for (int i = 0; i < 20000; ++i)
        bits.values.push_back(std::ldexp(uniform(0.5, 1), static_cast<int>(whole(55)) - 31));
    all.push_back(bits);

    family decimal{"short decimals", {}};
    for (int i = 0; i < 15000; ++i) {
        int places = static_cast<int>(whole(11));
        decimal.values.push_back(static_cast<double>(whole(9999999)) / std::pow(10.0, places));
    }
    all.push_back(decimal);

    // A decimal of c places, 1e-9 off to either side, and the doubles around.
    family boundary{"at the tolerance from a decimal", {}};
    for (int i = 0; i < 1500; ++i) {
        int places = static_cast<int>(whole(9));
        double d = static_cast<double>(whole(99999999)) / std::pow(10.0, places);
        for (double x : {d + 1e-9, d - 1e-9}) neighbours(boundary.values, x, 6, 12);
    }
    all.push_back(boundary);

    // Dyadic values: their products with a power of ten end in an exact half.
    family ties{"exact binary ties", {}};
    for (int t = 1; t <= 40; ++t)
        for (int i = 0; i < 500; ++i)
            ties.values.push_back(std::ldexp(static_cast<double>(whole(1u << 20)), -t));
    all.push_back(ties);

    family rollover{"digit rollovers", {}};
    for (int j = -9; j <= 7; ++j)
        for (int c = 0; c <= 10; ++c)
            neighbours(rollover.values, std::pow(10.0, j) - 0.5 * std::pow(10.0, -c), 8, 16);
    all.push_back(rollover);

    // Above 2^23 a count passes only by a round trip: random bits, short
    // decimals (few places round-trip) and the halfway points between two
    // doubles, where strtod's tie goes to the even one.
    family above{"random bits, 2^23 to 2^53", {}};
    for (int i = 0; i < 20000; ++i)
        above.values.push_back(std::ldexp(uniform(0.5, 1), 24 + static_cast<int>(whole(29))));
    for (int i = 0; i < 8000; ++i) {
        int places = static_cast<int>(whole(9));
        double d = static_cast<double>(whole(std::uint64_t{1} << 52)) / std::pow(10.0, places);
        if (d > 0x1p23) neighbours(above.values, d, 1, 3);
    }
    all.push_back(above);

    family wide{"random bits over the whole range", {}};
    for (int i = 0; i < 10000; ++i)
        wide.values.push_back(std::ldexp(uniform(0.5, 1), static_cast<int>(whole(2100)) - 1070));
    all.push_back(wide);

    // Under e: a decimal of a few significant digits at any exponent, 1e-9
    // off to either side.
    family eboundary{"at the tolerance from a decimal of few digits", {}};
    for (int i = 0; i < 1000; ++i) {
        int digits = 1 + static_cast<int>(whole(8));
        int exponent = static_cast<int>(whole(16)) - 9;
        double d = static_cast<double>(whole(static_cast<std::uint64_t>(std::pow(10.0, digits)))) *
                   std::pow(10.0, exponent - digits + 1);
        for (double x : {d + 1e-9, d - 1e-9}) neighbours(eboundary.values, x, 4, 8);
    }
    all.push_back(eboundary);

    family powers{"powers of two and their neighbours", {}};
    for (int e = -1074; e <= 1023; ++e) neighbours(powers.values, std::ldexp(1.0, e), 3, 7);
    all.push_back(powers);
    return all;
}

}  // namespace

// Every family as doubles and as floats (the float nearest each value),
// under each letter; upper case every eighth value, its digits being the
// same.
TEST(ndp, TheCountIsTheTrialLoopsOnEveryFamily) {
    long trials = 0;
    for (const family& f : families()) {
        for (std::int8_t kind : {valueio::vdouble, valueio::vfloat}) {
            long differ = 0;
            double first = 0;
            char at = 0;
            for (std::size_t i = 0; i < f.values.size(); ++i) {
                double v = kind == valueio::vfloat ? static_cast<double>(static_cast<float>(f.values[i]))
                                                   : f.values[i];
                if (!std::isfinite(v)) continue;
                const char* letters = i % 8 == 0 ? "fFeEgG" : "feg";
                for (double x : {v, -v})
                    for (const char* l = letters; *l != '\0'; ++l) {
                        ++trials;
                        if (decimals(x, kind, *l) != trial_decimals(x, kind, *l) && differ++ == 0) {
                            first = x;
                            at = *l;
                        }
                    }
            }
            EXPECT_EQ(differ, 0) << f.name << (kind == valueio::vfloat ? ", floats" : ", doubles")
                                 << ", first at " << first << " under " << at;
        }
    }
    EXPECT_GT(trials, 400000) << trials;
}

// The routes meet without a seam: at 2^23, 2^52, the tolerance, 0.9e-8
// and 1e8, and the doubles around them.
TEST(ndp, TheRoutesMeetWithoutASeam) {
    for (double edge : {0x1p23, 0x1p52, 1e-9, 0.9e-8, 1e8})
        for (double x : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, HUGE_VAL)})
            for (std::int8_t kind : {valueio::vdouble, valueio::vfloat})
                for (char letter : {'f', 'e', 'g'}) {
                    double v = kind == valueio::vfloat ? static_cast<double>(static_cast<float>(x)) : x;
                    EXPECT_EQ(decimals(v, kind, letter), trial_decimals(v, kind, letter))
                        << v << " " << letter;
                }
}

// A plain conversion's text is made by std::to_chars, a bare real's under f
// from its digits, one with a width by the platform's printf; a width of 1,
// which no text is shorter than, must give the same bytes, on every family
// of doubles and floats and at every precision, and for whole numbers in
// every base.
TEST(vpr, PlainTextsAreThePlatformsPrintf) {
    std::mt19937 pick(7);
    long compared = 0, differ = 0;
    std::string first;
    auto compare = [&](auto value, const std::string& plain, const std::string& padded) {
        ++compared;
        std::string a = shown(value, plain.c_str()), b = shown(value, padded.c_str());
        if (a != b && differ++ == 0) first = plain + ": " + a + " against " + b;
    };
    for (const family& f : families()) {
        for (std::size_t i = 0; i < f.values.size(); i += 113) {
            double x = (pick() & 1) != 0 ? -f.values[i] : f.values[i];
            if (!std::isfinite(x) || std::fabs(x) > 1e300) continue;
            for (char letter : {'f', 'e', 'g', 'E', 'G'}) {
                int p = static_cast<int>(pick() % 11);
                std::string l(1, letter);
                compare(x, "%." + std::to_string(p) + "l" + l, "%1." + std::to_string(p) + "l" + l);
                compare(static_cast<float>(x), "%." + std::to_string(p) + l, "%1." + std::to_string(p) + l);
            }
            compare(x, "%lf", "%1lf");
            // A bare real: its text at its own count, as printf writes it.
            compare(x, "lf", "%1." + std::to_string(valueio::ndp(&x, "lf")) + "lf");
            auto xf = static_cast<float>(x);
            compare(xf, "f", "%1." + std::to_string(valueio::ndp(&xf, "f")) + "f");
        }
    }
    std::mt19937 bits(11);
    for (int i = 0; i < 600; ++i) {
        auto v = static_cast<std::int32_t>(bits());
        for (const char* letter : {"ld", "li", "lu", "lo d", "lx d", "lX d"})
            compare(v, std::string("%") + letter, std::string("%1") + letter);
        auto h = static_cast<std::int16_t>(bits());
        compare(h, "%d", "%1d");
        compare(h, "%X d", "%1X d");
    }
    EXPECT_EQ(differ, 0) << first;
    EXPECT_GT(compared, 5000) << compared;
}

// Under another rounding mode, which printf follows and std::to_chars does
// not, the count and the texts are the platform's, as they were.
TEST(vpr, AnotherRoundingModeKeepsThePlatformsTexts) {
    if (std::fesetround(FE_UPWARD) != 0) GTEST_SKIP() << "no upward rounding here";
    struct {
        double x;
        const char* spec;
    } cases[] = {{2.675, "%.2lf"}, {1.0 / 3, "lf"}, {12500.1, "le"}, {-0.125, "%.2le"}, {2.5, "%.0lf"}};
    std::string plain[5], padded[5];
    for (int i = 0; i < 5; ++i) {
        plain[i] = shown(cases[i].x, cases[i].spec);
        padded[i] = cases[i].spec[0] == '%'
                        ? shown(cases[i].x, (std::string("%1") + (cases[i].spec + 1)).c_str())
                        : plain[i];
        EXPECT_EQ(decimals(cases[i].x, valueio::vdouble, 'f'),
                  trial_decimals(cases[i].x, valueio::vdouble, 'f'));
    }
    std::fesetround(FE_TONEAREST);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(plain[i], padded[i]) << cases[i].spec;
}
