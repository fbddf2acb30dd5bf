// The spec reader, at compile time and at run time alike.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include <valueio/spec.h>

namespace {

using valueio::detail::fields;
using valueio::detail::read_spec;

struct readcase {
    const char* spec;
    int kind;
    bool printable;
    char letter = 0;
    int width = -1;
    int precision = -1;
    std::string_view front = "";
    std::string_view back = "";
};

constexpr readcase cases[] = {
    {"lf", 9, true, 'f'},
    {"8.3lf", 9, true, 'f'},  // a bare real keeps its letter and what follows
    {"lf deg", 9, true, 'f', -1, -1, "", " deg"},
    {"8d", 4, true, 'd', 8},
    {"-6d|", 4, true, 'd', 6, -1, "", "|"},
    {"ld pcs", 0, true, 'd', -1, -1, "", " pcs"},  // the 'c' makes it a character
    {"%6.2lf", 9, true, 'f', 6, 2},
    {"%.lf", 9, true, 'f', -1, 0},
    {"x=%le m", 9, true, 'e', -1, -1, "x=", " m"},
    {"%d%%", 4, true, 'd', -1, -1, "", "%%"},
    {"%%e", 8, true, 0, -1, -1, "%%e"},  // literal text alone
    {"%.600s", 1, true, 's', -1, 512},   // a text shows no more than the buffer anyway
    {"%.600lg", 9, true, 'g', -1, 600},
    {"%.99999lg", 9, true, 'g', -1, 767},  // every double's digits are shown by then
    {"%511d", 4, true, 'd', 511},
    {"lu bytes", 1, false},  // a text by its letters, which u cannot show
    {"q", -1, false},
    {"%d %d", 4, false},
    {"%n d", 4, false},
    {"%*d", 4, false},
    {"%1$d", 4, false},
    {"%d lf", 9, false},
    {"%512d", 4, false},
    {"%.512d", 4, false},
    {"%.600lf", 9, false},
    {"%#.600lg", 9, false},
    {"d%", 4, false},
    {"lf_________________", 9, false},  // 20 characters with its '%'
};

constexpr bool matches(const readcase& c) {
    fields f = read_spec(c.spec);
    if (f.kind != c.kind || f.printable() != c.printable) return false;
    if (!f.printable()) return true;
    return f.letter == c.letter && f.width == c.width && f.precision == c.precision &&
           std::string_view(f.front, f.front_length) == c.front &&
           std::string_view(f.back, f.back_length) == c.back;
}

constexpr bool allmatch() {
    for (const readcase& c : cases)
        if (!matches(c)) return false;
    return true;
}

static_assert(allmatch(), "the reader gives the same fields at compile time");

}  // namespace

TEST(spec, FieldsOfASpec) {
    for (const readcase& c : cases) EXPECT_TRUE(matches(c)) << c.spec;
}
