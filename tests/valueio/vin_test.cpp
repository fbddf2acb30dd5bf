#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <valueio/valueio.h>

#include "console.h"

template <class T>
struct asked {
    std::string screen;
    T value;
};

// One vin call on a variable that starts as initial, with the given input.
template <class T>
static asked<T> ask(const char* label, T initial, const char* spec, double def, const char* unit,
                    const std::string& input) {
    feed(input);
    asked<T> a{"", initial};
    a.screen = captured([&] { valueio::vin(label, &a.value, spec, def, unit); });
    return a;
}

TEST(vin, CalculatorPrompts) {
    EXPECT_EQ(ask("Basic diameter of screw", 0.0, "lf", 0.25, "in", "\n").screen,
              "Basic diameter of screw [0.25 in] ? ");
    EXPECT_EQ(ask("Basic diameter of screw", 0.0, "lf", 4, "mm", "\n").screen,
              "Basic diameter of screw [4 mm] ? ");
    EXPECT_EQ(ask("Pitch of screw", 0.0, "lf", 20, "tpi", "\n").screen, "Pitch of screw [20 tpi] ? ");
    EXPECT_EQ(ask("Pitch of screw", 0.0, "lf", 0.7, "mm", "\n").screen, "Pitch of screw [0.7 mm] ? ");
}

struct answercase {
    const char* input;
    double value;
};

TEST(vin, RealAnswersReadAsDecimalNumbersOrKeepTheDefault) {
    const answercase cases[] = {
        {"\n", 0.25},       {"", 0.25},           {"abc\n", 0.25}, {"0.5 inch\n", 0.5},   {"3/8\n", 3},
        {"1e-1\n", 0.1},    {"   .375\n", 0.375}, {"1,5\n", 1},    {"1,234.5\n", 1},      {"-2\n", -2},
        {"7", 7},           {"0.5\r\n", 0.5},     {"inf\n", 0.25}, {"-Infinity\n", 0.25}, {"nan\n", 0.25},
        {"NAN(1)\n", 0.25}, {"+nan\n", 0.25},     {"0x10\n", 0},   {"1e\n", 1},           {"1e-400\n", 0},
    };
    for (const answercase& c : cases) {
        auto a = ask("D", -1.0, "lf", 0.25, "in", c.input);
        EXPECT_EQ(a.value, c.value) << c.input;
        EXPECT_EQ(a.screen, "D [0.25 in] ? ") << c.input;
    }
}

TEST(vin, AnswerBeyondTheRangeRaisesOverflow) {
    std::feclearexcept(FE_ALL_EXCEPT);
    auto a = ask("D", 0.0, "lf", 0.25, "in", "1e400\n");
    EXPECT_TRUE(std::isinf(a.value));
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
    auto f = ask("F", 0.0f, "f", 0.25, "", "1e39\n");
    EXPECT_TRUE(std::isinf(f.value));
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Showing the default raises flags of its own (its engineering mantissa
// is scaled by a subnormal power of ten): they are not the caller's.
TEST(vin, ShowingTheDefaultLeavesTheCallersFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    auto a = ask("X", 0.0, "le", 1.7e308, "", "\n");
    EXPECT_EQ(a.screen, "X [170 E306] ? ");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The default is shown with the decimals that reproduce it within 1e-9,
// and stored as it is.
TEST(vin, TinyDefaultShowsAsZeroAndIsKept) {
    auto a = ask("C", 0.0, "lf", 1e-12, "F", "\n");
    EXPECT_EQ(a.screen, "C [0 F] ? ");
    EXPECT_EQ(a.value, 1e-12);
}

// Only the first 39 characters of a line count, and the rest of it is not
// left for the next prompt.
TEST(vin, LongLineIsConsumedWhole) {
    feed(std::string(39, ' ') + "5\n7\n");
    double first = 0, second = 0;
    captured([&] {
        valueio::vin("A", &first, "lf", 1, "");
        valueio::vin("B", &second, "lf", 2, "");
    });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 7);
}

TEST(vin, EndOfInputKeepsEveryDefault) {
    feed("");
    double d = 0, p = 0;
    std::string screen = captured([&] {
        valueio::vin("Basic diameter of screw", &d, "lf", 0.25, "in");
        valueio::vin("Pitch of screw", &p, "lf", 20, "tpi");
    });
    EXPECT_EQ(screen, "Basic diameter of screw [0.25 in] ? Pitch of screw [20 tpi] ? ");
    EXPECT_EQ(d, 0.25);
    EXPECT_EQ(p, 20);
}

TEST(vin, IntegerKindsTruncateAndWrapTheDefault) {
    EXPECT_EQ(ask("Count", std::int16_t{0}, "d", 12.9, "", "\n").screen, "Count [12] ? ");
    auto neg = ask("Count", std::int16_t{0}, "d", -7.8, "", "\n");
    EXPECT_EQ(neg.screen, "Count [-7] ? ");
    EXPECT_EQ(neg.value, -7);
    EXPECT_EQ(ask("N", std::uint16_t{0}, "u", -1, "", "\n").value, 65535);
    auto l = ask("L", std::int32_t{0}, "ld", 3000000000.0, "", "\n");
    EXPECT_EQ(l.screen, "L [-1,294,967,296] ? ");
    EXPECT_EQ(l.value, -1294967296);
    auto limit = ask("Limit", std::uint32_t{0}, "lu", 3000000000.0, "bytes", "\n");
    EXPECT_EQ(limit.screen, "Limit [3,000,000,000 bytes] ? ");
    EXPECT_EQ(limit.value, 3000000000u);
    EXPECT_EQ(ask("Limit", std::uint32_t{0}, "lu", 3000000000.0, "bytes", "3,000,000,000\n").value, 3u);
}

TEST(vin, IntegerAnswersKeepTheLowOrderBitsOfTheirWidth) {
    EXPECT_EQ(ask("N", std::int16_t{0}, "d", 0, "", "-1234\n").value, -1234);
    EXPECT_EQ(ask("N", std::int16_t{0}, "d", 0, "", "40000\n").value, -25536);
    EXPECT_EQ(ask("N", std::uint16_t{0}, "u", 0, "", "-1\n").value, 65535);
    EXPECT_EQ(ask("N", std::int32_t{0}, "ld", 0, "", "3000000000\n").value, -1294967296);
    EXPECT_EQ(ask("N", std::uint32_t{0}, "lu", 0, "", " 4294967295 apples\n").value, 4294967295u);
    EXPECT_EQ(ask("N", std::int16_t{5}, "d", 9, "", "x1\n").value, 9);
    EXPECT_EQ(ask("N", std::int16_t{5}, "d", 9, "", "0x1F\n").value, 0);
    EXPECT_EQ(ask("N", std::int16_t{5}, "d", 9, "", "99999999999999999999999\n").value, -1);  // saturated
}

// Kinds 2 and 3 are 16 bits wide throughout: shown, stored and scanned.
TEST(vin, ShortKindsAreSixteenBitsWide) {
    auto a = ask("S", std::int16_t{0}, "hd", 1000, "", "\n");
    EXPECT_EQ(a.screen, "S [1000] ? ");
    EXPECT_EQ(a.value, 1000);
    EXPECT_EQ(ask("S", std::int16_t{0}, "hd", 70000, "", "\n").value, 4464);
    auto wide = ask("S", std::int16_t{0}, "d", 70000, "", "\n");
    EXPECT_EQ(wide.screen, "S [4,464] ? ");
    EXPECT_EQ(wide.value, 4464);
    EXPECT_EQ(ask("S", std::int16_t{0}, "hd", 0, "", "-300\n").value, -300);
    auto u = ask("U", std::uint16_t{0}, "hu", 65535, "", "\n");
    EXPECT_EQ(u.screen, "U [65535] ? ");
    EXPECT_EQ(u.value, 65535);
}

TEST(vin, SingleCharacter) {
    auto y = ask("Go", 'n', "c", 89, "", "\n");
    EXPECT_EQ(y.screen, "Go [Y] ? ");
    EXPECT_EQ(y.value, 'Y');
    EXPECT_EQ(ask("Go", 'n', "c", 89, "", " x\n").value, ' ');
    EXPECT_EQ(ask("Go", 'n', "c", 89, "", "no\n").value, 'n');
}

TEST(vin, FloatKind) {
    auto f = ask("F", 0.0f, "f", 0.1, "", "\n");
    EXPECT_EQ(f.screen, "F [0.1] ? ");
    EXPECT_EQ(f.value, 0.1f);
    EXPECT_EQ(ask("F", 0.0f, "f", 0.1, "", "2.5\n").value, 2.5f);
    EXPECT_EQ(ask("F", 0.0f, "f", 0.1, "", "nan\n").value, 0.1f);
}

TEST(vin, Text) {
    auto run = [](const char* input) {
        feed(input);
        char name[40] = "bolt";
        std::string screen = captured([&] { valueio::vin("Name", name, "s", 0, "mm"); });
        return std::pair{screen, std::string(name)};
    };
    EXPECT_EQ(run("hex bolt\n"), (std::pair<std::string, std::string>{"Name [bolt] ? ", "hex bolt"}));
    EXPECT_EQ(run("\n").second, "bolt");
    EXPECT_EQ(run("").second, "bolt");
    EXPECT_EQ(run("  x \n").second, "  x ");
    EXPECT_EQ(run((std::string(50, 'a') + "\n").c_str()).second, std::string(39, 'a'));
}

TEST(vin, PerCentSignsAreWrittenLiterally) {
    EXPECT_EQ(ask("Load %d", 0.0, "lf", 5, "%s", "\n").screen, "Load %d [5 %s] ? ");
    feed("\n");
    char text[40] = "50%n";
    EXPECT_EQ(captured([&] { valueio::vin("T%s", text, "s", 0, ""); }), "T%s [50%n] ? ");
}

// Misuse reads no answer: the line is left for whoever reads next.
TEST(vin, MisuseReadsNothingAndChangesNothing) {
    auto q = ask("Size", 3.5, "q", 1, "", "42\n");
    EXPECT_EQ(q.screen, "Size [cf ERROR\nVIN ERROR\n");
    EXPECT_EQ(q.value, 3.5);
    EXPECT_EQ(std::getchar(), '4');

    struct {
        const char* spec;
        double def;
    } defaults[] = {{"d", NAN}, {"d", INFINITY}, {"ld", 0x1p63}, {"lu", -0x1p63}, {"c", 1e300}, {"f", 1e39}};
    for (auto [spec, def] : defaults) {
        auto a = ask("Count", std::int32_t{77}, spec, def, "", "5\n");
        EXPECT_EQ(a.screen, "Count [\nVIN ERROR\n") << spec << " " << def;
        EXPECT_EQ(a.value, 77);
    }
}

TEST(vin, EveryDoubleDefaultIsShown) {
    EXPECT_EQ(ask("X", 0.0, "lf", INFINITY, "", "\n").screen, "X [inf] ? ");
    EXPECT_EQ(ask("X", 0.0, "lf", -1234.5, "kg", "\n").screen, "X [-1,234.5 kg] ? ");
}

// A spec that names a kind but cannot show the default is misuse as one
// that names none: whether no value could be shown under it or this
// default alone cannot, nothing is read and nothing stored.
TEST(vin, ASpecThatCannotShowTheDefaultReadsNothing) {
    struct {
        const char* spec;
        double def;
    } cases[] = {
        {"%n lf", 1},                            // writes through its argument
        {"%lf %lf", 1},                          // two conversions
        {"lf__________________", 1},             // a working format of 20 characters
        {"le______________", 12345678.9012345},  // fits with 9 decimals, not with the 10 this one needs
        {"lf______________", INFINITY},          // 10 decimals too
        {"%.400lf", 1e300},                      // a text beyond the buffer
    };
    for (auto [spec, def] : cases) {
        auto a = ask("L", 5.0, spec, def, "m", "42\n");
        EXPECT_EQ(a.screen, "L [\nVIN ERROR\n") << spec;
        EXPECT_EQ(a.value, 5.0) << spec;
        EXPECT_EQ(std::getchar(), '4') << spec << ": the answer was read";
    }
    EXPECT_EQ(ask("L", 5.0, "lf______________", 0.5, "m", "42\n").value, 42);  // this default fits
}

// An answer line whose first byte is 0 is an empty answer.
TEST(vin, AnAnswerThatBeginsWithAZeroByteIsEmpty) {
    EXPECT_EQ(ask("D", 0.0, "lf", 0.25, "in",
                  std::string("\0"
                              "7\n",
                              3))
                  .value,
              0.25);
    feed(
        std::string("\0"
                    "nut\n",
                    5));
    char name[40] = "bolt";
    captured([&] { valueio::vin("Name", name, "s", 0, ""); });
    EXPECT_STREQ(name, "bolt");
}

// With the caller's overflow trap on, the answer still overflows to
// infinity with the flag set, and no trap is taken.
TEST(vin, AnAnswerBeyondTheRangeTakesNoTrapOfTheCaller) {
    std::feclearexcept(FE_ALL_EXCEPT);
    if (!enabletraps(FE_OVERFLOW)) GTEST_SKIP() << "this processor has no floating-point traps";
    auto a = ask("D", 0.0, "lf", 0.25, "in", "1e400\n");
    auto f = ask("F", 0.0f, "f", 0.25, "", "1e39\n");
    int flags = std::fetestexcept(FE_ALL_EXCEPT);
    int traps = enabledtraps();
    disabletraps(FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isinf(a.value));
    EXPECT_TRUE(std::isinf(f.value));
    EXPECT_EQ(flags, FE_OVERFLOW);
    EXPECT_EQ(traps, FE_OVERFLOW);
}
