// show and ask: the variable's type decides which kinds a spec may name; a
// spec known at run time that names another is refused, and the result
// tells.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include <valueio/valueio.h>

#include "console.h"

using valueio::runtime;

namespace {

// One spec and the result expected of both show and ask for it, as the two must agree on which
// kinds a type may take.
struct verdict {
    const char* spec;
    bool accepted;
};

// Each spec shown with the value and asked into a variable of its type;
// refused, the screen holds the report alone and the variable and the input
// are untouched.
template <class T>
void expectverdicts(T value, T answer, const char* typed, std::initializer_list<verdict> cases) {
    for (const verdict& c : cases) {
        std::string name = std::string(typed) + " under \"" + c.spec + "\"";
        bool result = false;
        // The spec comes from a table and is no constant here, so runtime puts off its check until
        // the call.
        std::string screen = captured([&] { result = valueio::show("", value, runtime(c.spec)); });
        EXPECT_EQ(result, c.accepted) << name;
        if (c.accepted)
            EXPECT_TRUE(!screen.empty() && screen.find("ERROR") == std::string::npos) << name << screen;
        else
            EXPECT_EQ(screen, "vpr ERROR\n") << name;

        // A fresh copy for each spec, so an answer stored by an earlier one cannot hide a change
        // or the lack of one.
        T variable = value;
        // The answer 7 differs from the default 3 below, so a variable that ends as 7 was read
        // from the input and not filled from the default.
        feed("7\nnext");
        screen = captured([&] { result = valueio::ask("V", variable, runtime(c.spec), 3, "u"); });
        EXPECT_EQ(result, c.accepted) << name;
        if (c.accepted) {
            EXPECT_EQ(variable, answer) << name;
            continue;
        }
        // The label and the bracket are already out when the spec is refused, so the report starts
        // on a new line behind them.
        EXPECT_EQ(screen, "V [\nVIN ERROR\n") << name;
        EXPECT_EQ(variable, value) << name;
        // The first character still waiting shows that the refused call took nothing from the
        // line.
        EXPECT_EQ(std::getchar(), '7') << name << ": an answer was read";
    }
}

}  // namespace

// The cases a void pointer let through: a text written past a 32-bit
// variable, 32 bits shown from 16, 16 from 32.
TEST(typed, WhatTheVoidFunctionsCouldNotCatchIsRefused) {
    // The bytes behind size catch an overrun: "512 bytes" stored as a text takes 10 bytes with its
    // zero, 4 in size and 6 in behind.
    struct {
        std::uint32_t size = 7;
        unsigned char behind[8] = {};
    } guarded;
    feed("512 bytes\n");
    // Starts as true, so the false expected below must come from the call.
    bool result = true;
    std::string screen =
        captured([&] { result = valueio::ask("Size", guarded.size, runtime("lu bytes"), 512, ""); });
    EXPECT_FALSE(result);
    EXPECT_EQ(screen, "Size [\nVIN ERROR\n");
    EXPECT_EQ(guarded.size, 7u);
    for (unsigned char b : guarded.behind) EXPECT_EQ(b, 0);

    // The 'c' of "pcs" makes the spec name a character, which a 32-bit variable may not be shown
    // as.
    std::int32_t pieces = 1234567;
    EXPECT_EQ(captured([&] { result = valueio::show("", pieces, runtime("ld pcs")); }), "vpr ERROR\n");
    EXPECT_FALSE(result);
    std::int16_t teeth = 40;
    EXPECT_EQ(captured([&] { result = valueio::show("", teeth, runtime("d teeth")); }), "vpr ERROR\n");
    EXPECT_FALSE(result);
    int minus5 = -5;  // 32 bits: "d" is a 16-bit kind
    EXPECT_EQ(captured([&] { result = valueio::show("", minus5, runtime("d")); }), "vpr ERROR\n");
    EXPECT_FALSE(result);

    // The same variables under kinds of their own width, to show that the refusals above came from
    // the specs and not from the values.
    EXPECT_EQ(captured([&] { result = valueio::show("", pieces, "ld"); }), "1,234,567");
    EXPECT_TRUE(result);
    EXPECT_EQ(captured([&] { valueio::show("", minus5, "ld"); }), "-5");
    EXPECT_EQ(captured([&] { valueio::show("", guarded.size, "lu kB"); }), "7 kB");
}

TEST(typed, EachTypeTakesTheKindsOfItsWidth) {
    // The answer is the character '7', not the number 7. "d sec" is taken because its 'c' names a
    // character, which is then shown as its number.
    expectverdicts<char>('x', '7', "char", {{"c", true}, {"d sec", true}, {"d", false}, {"lf", false}});
    expectverdicts<std::int16_t>(
        -5, 7, "int16_t",
        {{"d", true}, {"hd", true}, {"i", true}, {"ld", false}, {"u", false}, {"hu", false}});
    // 65535 needs all 16 bits unsigned. In "x u" the x is the conversion shown and the u names the
    // kind.
    expectverdicts<std::uint16_t>(65535, 7, "uint16_t",
                                  {{"u", true}, {"hu", true}, {"x u", true}, {"d", false}, {"lu kB", false}});
    expectverdicts<std::int32_t>(-5, 7, "int32_t",
                                 {{"ld", true}, {"li", true}, {"d", false}, {"ld pcs", false}});
    // 4000000000 lies above the largest int32_t, 2147483647, so it needs the unsigned kind.
    expectverdicts<std::uint32_t>(4000000000u, 7, "uint32_t",
                                  {{"lu kB", true}, {"%lX u", true}, {"u", false}, {"lu bytes", false}});
    expectverdicts<float>(0.1f, 7, "float",
                          {{"f", true}, {"e", true}, {"g N", true}, {"lf", false}, {"d", false}});
    expectverdicts<double>(0.25, 7, "double",
                           {{"lf", true}, {"le m", true}, {"lf deg", true}, {"f", false}, {"lf sec", false}});
}

TEST(typed, MisuseOfTheVoidFunctionsIsReportedByTheResult) {
    double d = 1.5;
    bool result = true;
    // "x" names no kind, which adds the "cf ERROR" line; "%n lf" below names one but cannot be
    // printed, so it gives the second report alone.
    EXPECT_EQ(captured([&] { result = valueio::show("L", d, runtime("x")); }), "cf ERROR\nvpr ERROR\n");
    EXPECT_FALSE(result);
    EXPECT_EQ(captured([&] { result = valueio::show("L", d, runtime("%n lf")); }), "vpr ERROR\n");
    EXPECT_FALSE(result);

    // Fed once for the three refused calls that follow; the '2' read after them shows that none of
    // them consumed it.
    feed("2\n");
    EXPECT_EQ(captured([&] { result = valueio::ask("L", d, runtime("x"), 1, "m"); }),
              "L [cf ERROR\nVIN ERROR\n");
    EXPECT_FALSE(result);
    std::int16_t h = 3;
    EXPECT_EQ(captured([&] { result = valueio::ask("L", h, runtime("%n d"), 1, "m"); }), "L [\nVIN ERROR\n");
    EXPECT_FALSE(result);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(captured([&] { result = valueio::ask("L", d, runtime("%lf %lf"), 1, "m"); }),
              "L [\nVIN ERROR\n");
    EXPECT_FALSE(result);
    EXPECT_EQ(std::getchar(), '2') << "an answer was read";

    // An answer, the default for an empty line and at the end of input.
    for (const char* input : {"2\n", "\n", ""}) {
        feed(input);
        EXPECT_EQ(captured([&] { result = valueio::ask("L", d, "lf", 1, "m"); }), "L [1 m] ? ") << input;
        EXPECT_TRUE(result) << input;
        // d is still 2 from the first pass when the empty line comes, so the 1 found then is the
        // default being stored.
        EXPECT_EQ(d, input[0] == '2' ? 2 : 1) << input;
    }
}

TEST(typed, TextsAreReadOnlyWithinTheirBounds) {
    const char* pointer = "bolt";
    char unended[4] = {'n', 'u', 't', 's'};  // no zero: the array's end ends it
    // Seven characters and the closing zero fill the array, but the text ends at the first zero,
    // after "pin".
    char ended[8] = "pin\0xyz";
    // The view stops inside "washers" with no zero at its end, so reading on would show "ers" as
    // well.
    std::string_view part = std::string_view("washers").substr(0, 4);
    const std::string longer(600, 'a');
    // The calls run while this table is being built, in the order written; the loop below just
    // compares what they left on the screen.
    struct {
        std::string screen;
        std::string expected;
    } cases[] = {
        {captured([&] { valueio::show("T", pointer, "s\n"); }), "T = bolt\n"},
        {captured([&] { valueio::show("T", unended, "s|"); }), "T = nuts|"},
        {captured([&] { valueio::show("T", ended, "s|"); }), "T = pin|"},
        {captured([&] { valueio::show("T", part, "s|"); }), "T = wash|"},
        {captured([&] { valueio::show("T", "literal", "s|"); }), "T = literal|"},
        {captured([&] { valueio::show("T", std::string_view(longer), ".5s|"); }), "T = aaaaa|"},
        {captured([&] { valueio::show("T", std::string_view(longer), "s"); }), "vpr ERROR\n"},
        {captured([&] { valueio::show("T", std::string_view(longer).substr(0, 400), "s"); }),
         "T = " + longer.substr(0, 400)},
    };
    for (auto& c : cases) EXPECT_EQ(c.screen, c.expected);
}

TEST(typed, ATextVariableHoldsFortyBytesAndAZero) {
    // 40 bytes for the variable and 8 more of '#' behind them, where a write past the end would
    // show.
    char buffer[48];
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "M6");
    bool result = false;

    std::span<char> whole(buffer, 40);
    feed("M8 x 1\n");
    EXPECT_EQ(captured([&] { result = valueio::ask("Thread", whole, "s"); }), "Thread [M6] ? ");
    EXPECT_TRUE(result);
    EXPECT_STREQ(buffer, "M8 x 1");
    EXPECT_EQ(buffer[40], '#');

    feed(std::string(60, 'z') + "\n");  // 39 characters count
    // The whole array of 48 is passed here: more than 40 bytes is accepted, yet no more than 40
    // are written. The 39 characters end with a zero at index 39, so index 40 keeps its '#'.
    captured([&] { result = valueio::ask("Thread", buffer, "s"); });
    EXPECT_TRUE(result);
    EXPECT_EQ(std::string(buffer), std::string(39, 'z'));
    EXPECT_EQ(buffer[40], '#');

    std::strcpy(buffer, "M6");
    // One byte short of the 40 a text variable must have, though the text in it is properly ended.
    std::span<char> small(buffer, 39);
    std::span<char> noend(buffer + 41, 7);  // '#' alone
    char unended[40];
    std::memset(unended, '#', sizeof unended);
    // The right size, but without a zero there is no current text to offer as the default.
    std::span<char> nozero(unended);
    for (std::span<char> refused : {small, noend, nozero}) {
        // Fed anew for each span, as the getchar below takes the 'M' of the line before.
        feed("M10\n");
        EXPECT_EQ(captured([&] { result = valueio::ask("Thread", refused, "s"); }), "Thread [\nVIN ERROR\n");
        EXPECT_FALSE(result);
        EXPECT_EQ(std::getchar(), 'M');
    }
    EXPECT_STREQ(buffer, "M6");
}

// The default is of the variable's type: a character is written as one, a
// float as a float literal would be.
TEST(typed, TheDefaultIsOfTheVariablesType) {
    char go = 'n';
    float ratio = 0;
    std::int16_t count = 0;
    // Three empty lines, one for each prompt, so every variable takes its default.
    feed("\n\n\n");
    EXPECT_EQ(captured([&] {
                  valueio::ask("Go", go, "c", 'Y', "");
                  // Shown as 0.1 because it is handled as a float; the same value widened to
                  // double shows as 0.100000001 under "lf" in vpr_test.cpp.
                  valueio::ask("Ratio", ratio, "f", 0.1f, "");
                  valueio::ask("Count", count, "d", 12, "pcs");
              }),
              "Go [Y] ? Ratio [0.1] ? Count [12 pcs] ? ");
    EXPECT_EQ(go, 'Y');
    EXPECT_EQ(ratio, 0.1f);
    EXPECT_EQ(count, 12);
}
