/*
 * Checks the kind number cf returns for a spec, and what it prints meanwhile: nothing when a kind
 * is found, one error line when the result is negative.
 */
#include <gtest/gtest.h>

#include <valueio/valueio.h>

#include "console.h"

using valueio::cf;

struct kindcase {
    const char* spec;
    int kind;
};

TEST(cf, KindsFromLettersAnywhereInTheSpec) {
    // Letters of a unit count too: "lu bytes" gives 1, as "s" does, and in "ld pcs" the c wins
    // over the later s.
    const kindcase cases[] = {
        {"c", 0},        {"s", 1},      {"hd", 2},     {"hi", 2},      {"hu", 3},     {"d", 4},
        {"i", 4},        {"u", 5},      {"ld", 6},     {"Ld", 6},      {"lu", 7},     {"f", 8},
        {"e", 8},        {"G", 8},      {"lf", 9},     {"Le", 9},      {"8d", 4},     {"%6.2lf", 9},
        {"du", 5},       {"uf", 8},     {"d sec", 0},  {"f mass", 1},  {"lf deg", 9}, {"lu kB", 7},
        {"lu bytes", 1}, {"ld pcs", 0}, {"lf sec", 0}, {"d teeth", 6}, {"l", 1},      {"hf", 6},
        {"hlf", 8},      {"hld", 4},    {"hlu", 5},
    };
    for (const kindcase& k : cases) {
        std::string out = captured([&] { EXPECT_EQ(cf(k.spec), k.kind) << k.spec; });
        EXPECT_EQ(out, "") << k.spec;
    }
}

TEST(cf, NoKindIsReportedOnStandardOutput) {
    // A lone h gives -3, two below -1, just as "hd" is two below "d".
    const kindcase cases[] = {{"x", -1}, {"q", -1}, {"", -1}, {"h", -3}, {"hl", -1}, {"%", -1}};
    for (const kindcase& k : cases) {
        std::string out = captured([&] { EXPECT_EQ(cf(k.spec), k.kind) << k.spec; });
        EXPECT_EQ(out, "cf ERROR\n") << k.spec;
    }
}
