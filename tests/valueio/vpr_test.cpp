#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <valueio/valueio.h>

#include "console.h"

TEST(vpr, RealsWithFewestDecimalsAndSeparators) {
    const shownas cases[] = {
        {0.25, "lf", "0.25"},
        {4, "lf", "4"},
        {0.7, "lf", "0.7"},
        {1.0 / 3, "lf", "0.333333333"},
        {1e-10, "lf", "0"},
        {1e-12, "lf", "0"},                        // within 1e-9 is an absolute difference
        {12345678.9012345, "lg", "12,345,678.9"},  // g counts significant digits
        {-1234.5, "lf", "-1,234.5"},
        {-123.5, "lf", "-123.5"},
        {12345.678, "lf", "12,345.678"},
        {1000000.5, "lf", "1,000,000.5"},
        {double{0.1f}, "lf", "0.100000001"},
        {1234.5, "%6.2lf", "1,234.50"},   // a whole format: no decimals of its own
        {1234.5, "%Lf", "1,234.500000"},  // a double, whatever the modifier says
        {0.25, "lf\n", "0.25\n"},         // the newline behind is printed once
        {0.25, "\nlf", "0.25\n"},         // the newline ahead is dropped, then added
        {0.25, "8.3lf", "0.25"},          // width and precision ahead of the letter go
        {1234, "lf mm", "1,234 mm"},
        {1234, "lf m2", "1,234 m2"},    // the unit's digit is not the number's
        {1234, "lf ft.", "1,234 ft."},  // nor its point
        {1234.5, "L=%.1lf", "L=1,234.5"},
        {1234.5, "%.1lf m2", "1,234.5 m2"},
        {-0.0, "lf", "-0"},
    };
    for (const shownas& c : cases) EXPECT_EQ(shown(c.value, c.spec), c.out) << c.spec << " " << c.value;
}

TEST(vpr, LabelInFront) {
    EXPECT_EQ(shown(0.7, "lf", "Pitch"), "Pitch = 0.7");
    EXPECT_EQ(shown(0.7, "lf", "50% load"), "50% load = 0.7");
}

// The longest value of all shows in full: no digit is lost to a buffer.
TEST(vpr, LargestDoubleInFull) {
    const std::string largest =
        "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,803,157,260,"
        "780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,326,889,464,182,768,467,"
        "546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,328,944,075,868,508,455,133,942,304,"
        "583,236,903,222,948,165,808,559,332,123,348,274,797,826,204,144,723,168,738,177,180,919,299,881,"
        "250,404,026,184,124,858,368";
    EXPECT_EQ(shown(DBL_MAX, "lf"), largest);
    EXPECT_EQ(shown(-DBL_MAX, "lf"), "-" + largest);
}

TEST(vpr, Integers) {
    EXPECT_EQ(shown(std::int32_t{1234567}, "ld"), "1,234,567");
    EXPECT_EQ(shown(std::int32_t{INT32_MIN}, "ld"), "-2,147,483,648");
    EXPECT_EQ(shown(std::uint32_t{4294967295u}, "lu"), "4,294,967,295");
    EXPECT_EQ(shown(std::uint32_t{3000000000u}, "lu mm"), "3,000,000,000 mm");
    EXPECT_EQ(shown(std::uint16_t{65535}, "u"), "65,535");
    EXPECT_EQ(shown(std::int16_t{1234}, "8d"), "    1,234");
    EXPECT_EQ(shown(std::int16_t{1234}, "-6d|"), "1,234  |");
    EXPECT_EQ(shown(std::int16_t{-1}, "%X d"), "FFFF d");  // the bits of its own width
    EXPECT_EQ(shown(std::int16_t{50}, "%d%%"), "50%");
    for (auto [v, out] : {std::pair{1000, "1,000"}, {-1000, "-1,000"}, {-100, "-100"}, {-32768, "-32,768"}})
        EXPECT_EQ(shown(static_cast<std::int16_t>(v), "d"), out);
}

TEST(vpr, CharactersTextsAndShortsGetNoSeparators) {
    EXPECT_EQ(shown('A', "c"), "A");
    EXPECT_EQ(shown(std::int16_t{12345}, "hd"), "12345");
    EXPECT_EQ(shown(std::uint16_t{65535}, "hu"), "65535");
    char text[] = "1234567 50%";
    EXPECT_EQ(captured([&] { valueio::vpr("Name", text, "s"); }), "Name = 1234567 50%");
    EXPECT_EQ(shown(0.1f, "f"), "0.1");
}

// C gives a blank or a plus no meaning on an unsigned conversion, nor '#'
// on d, i, u, c and s; C libraries differ on what they make of them, so
// they are dropped: the text is the same everywhere.
TEST(vpr, FlagsWithoutMeaningForTheirConversionAreDropped) {
    EXPECT_EQ(shown(std::uint16_t{65535}, " u"), "65,535");
    EXPECT_EQ(shown(std::uint16_t{65535}, "+u"), "65,535");
    EXPECT_EQ(shown(std::int16_t{-1}, "% X d"), "FFFF d");
    EXPECT_EQ(shown(std::int16_t{12}, "#d"), "12");
    EXPECT_EQ(shown('A', "#c"), "A");
    EXPECT_EQ(shown(std::int16_t{255}, "%#x d"), "0xff d");  // meant for x: kept
    EXPECT_EQ(shown(std::int16_t{12}, "+d"), "+12");
    EXPECT_EQ(shown(std::int16_t{12}, " d"), " 12");
    EXPECT_EQ(shown(std::int16_t{1234}, "'d"), "1,234");  // a flag C does not have
    EXPECT_EQ(shown(1234.5, "%'.1lf"), "1,234.5");
}

// What C says of widths and of '#', on every platform: a g text whose
// integer part ends in zeros is padded as any other, and '#' under o shows
// the one digit of 0 even at precision 0.
TEST(vpr, WidthAndAlternateFormAsCSaysThem) {
    EXPECT_EQ(shown(300.0, "%4lg"), " 300");
    EXPECT_EQ(shown(300.0, "%-5lg|"), "300  |");
    EXPECT_EQ(shown(-300.0, "%06lg"), "-00,300");
    EXPECT_EQ(shown(100000.0, "%08lg"), "00,100,000");
    EXPECT_EQ(shown(2500.0, "%+8lG"), "   +2,500");
    EXPECT_EQ(shown(std::int16_t{0}, "%#.0o d"), "0 d");
    EXPECT_EQ(shown(std::int16_t{0}, "%#3.0o d"), "  0 d");
    EXPECT_EQ(shown(std::int16_t{8}, "%#.0o d"), "010 d");
    EXPECT_EQ(shown(std::int32_t{0}, "%#08.lo d"), "       0 d");  // the 0 flag is ignored with a precision
    EXPECT_EQ(shown(std::int32_t{8}, "%#08.lo d"), "     010 d");
}

// Groups of three are decimal: a number written in base 8 or 16 has none.
TEST(vpr, OctalAndHexadecimalTextsHaveNoSeparators) {
    EXPECT_EQ(shown(std::uint32_t{0x12345678}, "%lX u"), "12345678 u");
    EXPECT_EQ(shown(std::uint32_t{0x12345678}, "%#lx u"), "0x12345678 u");
    EXPECT_EQ(shown(std::int16_t{01234}, "%o d"), "1234 d");
    EXPECT_EQ(shown(std::int32_t{-1}, "%lo d"), "37777777777 d");
    EXPECT_EQ(shown(std::int32_t{1234567}, "ld"), "1,234,567");
}

// Infinity and nan as one C library writes them, on every platform: the
// sign from the sign bit, upper case under the upper-case letters.
TEST(vpr, InfinityAndNanShowAlikeEverywhere) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const shownas cases[] = {
        {HUGE_VAL, "lf", "inf"},
        {-HUGE_VAL, "lf", "-inf"},
        {nan, "lf", "nan"},
        {-nan, "lf", "-nan"},
        {HUGE_VAL, "lF", "INF"},
        {-nan, "lG", "-NAN"},
        {HUGE_VAL, "%+lf", "+inf"},
        {nan, "% lf", " nan"},
        {HUGE_VAL, "%8.2lf|", "     inf|"},
        {-HUGE_VAL, "%-8lf|", "-inf    |"},
        {HUGE_VAL, "%08lf", "     inf"},
        {nan, "%lA f", "NAN f"},
        {HUGE_VAL, "lf mm", "inf mm"},
    };
    for (const shownas& c : cases) EXPECT_EQ(shown(c.value, c.spec), c.out) << c.spec << " " << c.value;
    EXPECT_EQ(shown(-std::numeric_limits<float>::quiet_NaN(), "f"), "-nan");
}

TEST(vpr, SpecThatNamesNoKind) { EXPECT_EQ(shown(1.0, "x", "Label"), "cf ERROR\nvpr ERROR\n"); }

// Formats that cannot be printed safely or in full are refused, never
// truncated or handed to the platform with a mismatched argument.
TEST(vpr, UnsafeSpecsAreRefused) {
    const char* specs[] = {
        "%d %d",  // two conversions
        "%n d",   // writes through the argument
        "%*d",    // reads a second argument
        "%1$d",   // positional
        "%d lf",  // a whole number conversion for a double
        "%p lf",
        "lf_________________",  // working format of 20 characters
        "%600lf",               // wider than the text buffer
        "%.600lf",              // at least 600 decimals
        "%#.600lg",             // '#' keeps the trailing zeros
        "%.600d",               // at least 600 digits
        "d%",                   // a lone per-cent sign
    };
    for (const char* spec : specs) {
        EXPECT_EQ(shown(1.0, spec), "vpr ERROR\n") << spec;
    }
    EXPECT_EQ(shown(1.0, "%la"), "vpr ERROR\n");  // a text by its 'l': a names no kind
    EXPECT_EQ(shown(1.0, "%la f"), "0x1p+0 f");
    // A bare real's rebuilt format fits with the decimals of one value, not another's.
    EXPECT_EQ(shown(0.5, "le______________"), "500 E-3______________");
    EXPECT_EQ(shown(12345678.9012345, "le______________"), "vpr ERROR\n");
    std::string big(600, 'a');
    EXPECT_EQ(captured([&] { valueio::vpr("", big.c_str(), "s"); }), "vpr ERROR\n");
    EXPECT_EQ(shown(1e300, "%.200lf"), "vpr ERROR\n");         // beyond the buffer once grouped
    EXPECT_EQ(shown(DBL_TRUE_MIN, "%.600lg"), "vpr ERROR\n");  // 751 digits, cut at 600
}

// A precision is judged by the text it makes, not by its size: one that
// only bounds the text, as under s and g, leaves a short text short.
TEST(vpr, LongPrecisionWithAShortText) {
    char ab[] = "ab";
    EXPECT_EQ(captured([&] { valueio::vpr("", ab, ".600s"); }), "ab");
    EXPECT_EQ(captured([&] { valueio::vpr("", ab, "%.99999999999999s"); }), "ab");
    EXPECT_EQ(shown(0.5, "%.600lg"), "0.5");
    EXPECT_EQ(shown(0.5, "%.99999999999999lg"), "0.5");
    EXPECT_EQ(shown(1.0 / 3, "%.600lg"), "0.333333333333333314829616256247390992939472198486328125");
    EXPECT_EQ(shown('x', "%.600c"), "x");
}

// The text a conversion makes is a zero-terminated text: a character of
// code 0 ends it, and the text of the spec behind it with it.
TEST(vpr, CharacterOfCodeZeroEndsTheText) {
    EXPECT_EQ(shown('\0', "c rad"), "");
    EXPECT_EQ(shown('\0', "c\nc"), "\n");  // the spec's newline is still printed
    EXPECT_EQ(shown('\0', "x=%c rad"), "x=");
    EXPECT_EQ(shown('\0', "%3c|"), "  ");
    EXPECT_EQ(shown('\0', "d sec"), "0 sec");  // a character shown as its number
}
