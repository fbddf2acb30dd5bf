// The engineering library's numbers: its decimal reader bit for bit as an
// exact reader in the "C" locale, in every rounding mode; and every text it
// reads or writes the same under a caller's locale whose decimal separator
// is a comma.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <numtext/decimal.h>
#include <numtext/shortest.h>
#include <threadlen/designation.h>
#include <threadlen/tap_drills.h>
#include <threadlen/tolerances.h>

#include "comma_locale.h"

using namespace threadlen;
using namespace numtext;

namespace {

// ---- the texts --------------------------------------------------------------

// A decimal's digits times 2 or 5, as text: the exact expansions of the
// midpoints between doubles.
std::string times(const std::string& digits, int factor) {
    std::string out(digits.size(), '0');
    int carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        int d = (digits[i] - '0') * factor + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    return carry != 0 ? std::string(1, static_cast<char>('0' + carry)) + out : out;
}

// The exact decimal of the midpoint between x (positive, finite) and the
// double above it: (2m + 1) 2^(k - 1), written as digits and an exponent.
std::string midpoint_of(double x) {
    auto bits = std::bit_cast<std::uint64_t>(x);
    auto biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int k = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) m |= std::uint64_t{1} << 52;
    std::string digits = std::to_string(2 * m + 1);
    int power = k - 1;
    // n 2^p with p < 0 is n 5^-p 10^p.
    for (; power > 0; --power) digits = times(digits, 2);
    int ten = 0;
    for (; power < 0; ++power, --ten) digits = times(digits, 5);
    return digits + "e" + std::to_string(ten);
}

// The texts the reader is held to: short and long decimals, exponents and
// signs, the edges of the doubles, midpoints and their neighbours, and
// random ones of up to 40 digits across every decade.
std::vector<std::string> texts() {
    std::vector<std::string> t = {"0",
                                  "-0",
                                  "+0.0e5",
                                  "10",
                                  "1.25",
                                  ".5",
                                  "5.",
                                  "+2.5",
                                  "-2.5",
                                  "2e3",
                                  "1.5E-4",
                                  "1e",
                                  "1e+",
                                  "1e-",
                                  "1.5.2",
                                  "1e5-3",
                                  "0.3",
                                  "0.1",
                                  "123456789012345",
                                  "1234567890123456",
                                  "12345678901234567890",
                                  "9007199254740993",
                                  "0.000000000000000000000000000001",
                                  "1e22",
                                  "1e23",
                                  "1e-22",
                                  "1e-23",
                                  "4.9e-324",
                                  "2.4703282292062327e-324",
                                  "2.4703282292062328e-324",
                                  "1e-320",
                                  "2.2250738585072011e-308",
                                  "2.2250738585072012e-308",
                                  "1e-400",
                                  "-1e-400",
                                  "1.7976931348623157e308",
                                  "1.7976931348623158e308",
                                  "1.7976931348623159e308",
                                  "1e309",
                                  "-1e400",
                                  "1e99999999999",
                                  "1e-99999999999",
                                  "10.5000000000000000001",
                                  "10.4999999999999999999"};
    std::string long_one = "0.";
    for (int i = 0; i < 1200; ++i) long_one += static_cast<char>('0' + (i * 7 + 3) % 10);
    t.push_back(long_one);
    t.push_back(std::string(1, '1').append(900, '0').append("e-890"));
    t.push_back(std::string(1000, '0').append("1.5"));
    std::mt19937_64 draw(2026);
    for (double x : {1.0, 0.1, 1e-310, 5e-324, 1.7976931348623157e308 / 2, 0.3, 1e22, 123.456}) {
        std::string mid = midpoint_of(x);
        t.push_back(mid);
        std::size_t e = mid.find('e');
        t.push_back(mid.substr(0, e) + "0000000000001" + "e" +
                    std::to_string(std::stoi(mid.substr(e + 1)) - 13));
    }
    for (int i = 0; i < 3000; ++i) {
        double x = std::bit_cast<double>(draw() & 0x7fefffffffffffffULL);
        t.push_back(midpoint_of(std::abs(x)).substr(0, 1 + draw() % 40));
        std::string digits;
        for (auto n = 1 + draw() % 40; n > 0; --n) digits += static_cast<char>('0' + draw() % 10);
        auto point = draw() % (digits.size() + 1);
        std::string text = draw() % 3 == 0 ? "-" : "";
        text.append(digits, 0, point).append(".").append(digits, point);
        if (draw() % 2 == 0) text.append("e").append(std::to_string(static_cast<int>(draw() % 700) - 350));
        t.push_back(text);
    }
    return t;
}

bool same_bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// ---- the locale --------------------------------------------------------------

// Everything the library reads and writes with numbers for a few sizes:
// their names, every limit of size rounded from the formulas, the tap drill,
// and the fixed and shortest texts beyond 2^53.
std::vector<std::string> numbers_of_the_library() {
    std::vector<std::string> out;
    for (const char* text :
         {"M10", "M10.5000000000000000001x1.25", "M10x0.75-6g", "M20x1.5-6H/6g", "M3", "1/4-20",
          "1/4-20 UNC-2A", "#10-32", "1-1/2-6", "M300x8", "M1.0123456789012345678x0.25"}) {
        thread t;
        error e = read_thread(text, t);
        out.push_back(std::string(text) + ": " + e.message + " " + t.name + " " + shortest(t.diameter) + " " +
                      shortest(t.pitch));
        if (e) continue;
        thread_classes given;
        static_cast<void>(read_classes(t.metric ? "6H/6g" : "2B/2A", t.metric, given));
        size_limits l = limits_of(t, classes_of(given, {}, t.metric));
        for (double x : {l.major_max, l.major_min, l.pitch_max, l.pitch_min, l.minor_max, l.deviation,
                         l.internal_minor_min, l.internal_minor_max, l.internal_pitch_min,
                         l.internal_pitch_max, l.internal_major_min, l.internal_deviation})
            out.push_back(shortest(x) + " " + fixed(x, 4));
        tap_drill d = tap_drill_for(t);
        out.push_back(d.name + " " + shortest(d.diameter) + " " + fixed(d.thread_percent, 1));
    }
    for (double x : {1e17, 123456789012345678.0, -9.5e20, 1.7976931348623157e308, 2.5e15 + 0.5})
        for (int places = 0; places <= 4; ++places) out.push_back(fixed(x, places) + " " + shortest_fixed(x));
    return out;
}

}  // namespace

// In rounding to nearest the reference is std::from_chars, exact on every
// platform (msvcrt's strtod is not: it reads the midpoint above the least
// double as the least normal one), with strtod beyond the doubles, where
// from_chars gives no value; in the other modes it is strtod, where the C
// library's follows the mode (glibc's does).
TEST(decimal, ReadsAsStrtodReadsInTheCLocale) {
    auto strtod_in = [](int mode, const std::string& text, std::size_t& length) {
        EXPECT_EQ(std::fesetround(mode), 0);
        char* end = nullptr;
        double x = std::strtod(text.c_str(), &end);
        std::fesetround(FE_TONEAREST);
        length = static_cast<std::size_t>(end - text.c_str());
        return x;
    };
    auto exact = [&](const std::string& text, std::size_t& length) {
        // from_chars reads no '+'.
        std::size_t plus = !text.empty() && text[0] == '+' ? 1 : 0;
        double x = 0;
        auto [end, err] = std::from_chars(text.data() + plus, text.data() + text.size(), x);
        if (err == std::errc::result_out_of_range) return strtod_in(FE_TONEAREST, text, length);
        length = err == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0;
        return x;
    };
    auto read_in = [](int mode, const std::string& text, std::size_t& length) {
        EXPECT_EQ(std::fesetround(mode), 0);
        double x = -7;
        length = read_decimal(text, x);
        std::fesetround(FE_TONEAREST);
        return x;
    };
    const std::vector<std::string> all = texts();
    auto same_as_reference = [&](int mode) {
        for (const std::string& text : all) {
            std::size_t expected_length = 0, length = 0;
            double expected =
                mode == FE_TONEAREST ? exact(text, expected_length) : strtod_in(mode, text, expected_length);
            double x = read_in(mode, text, length);
            if (expected_length == 0) continue;  // no number, which the next test holds
            ASSERT_EQ(length, expected_length) << text;
            EXPECT_TRUE(same_bits(x, expected)) << text << " in rounding mode " << mode << ": " << shortest(x)
                                                << " against " << shortest(expected);
        }
    };
    same_as_reference(FE_TONEAREST);
    // 0.3 lies between two doubles: upward, strtod gives the one above.
    std::size_t unused = 0;
    if (strtod_in(FE_UPWARD, "0.3", unused) == strtod_in(FE_TONEAREST, "0.3", unused))
        GTEST_SKIP() << "this C library's strtod rounds to nearest in every mode";
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) same_as_reference(mode);
}

TEST(decimal, ReadsNothingThatIsNoNumber) {
    for (const char* text : {"", "+", "-", ".", "+.", "e5", " 5", "x", "inf", "INFINITY", "-Inf", "nan",
                             "nAnA++", "+NaN", "0x", ",5"}) {
        double x = 42;
        EXPECT_EQ(read_decimal(text, x), text[0] == '0' ? 1u : 0u) << text;
        if (text[0] != '0') {
            EXPECT_EQ(x, 42) << text;
        }
    }
    double x = 0;
    EXPECT_EQ(read_decimal("0x10", x), 1u);
    EXPECT_EQ(read_decimal("2,5", x), 1u);
    EXPECT_EQ(x, 2);
}

TEST(decimal, ACallersCommaLocaleChangesNoNumberOfTheLibrary) {
    const std::vector<std::string> in_c = numbers_of_the_library();
    EXPECT_EQ(in_c[0], "M10:  M10x1.5 10 1.5");
    EXPECT_EQ(in_c[in_c.size() - 25], "100000000000000000 100000000000000000");
    EXPECT_EQ(in_c.back(), "2500000000000000.5000 2500000000000000.5");
    if (!comma_locale()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    const std::vector<std::string> in_comma = numbers_of_the_library();
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(in_comma.size(), in_c.size());
    for (std::size_t i = 0; i < in_c.size(); ++i) EXPECT_EQ(in_comma[i], in_c[i]);
}
