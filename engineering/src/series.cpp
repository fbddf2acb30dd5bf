// The standard thread series, one table each, transcribed from
// tests/engineering/data/threads.json and tests/engineering/data/tables.json (ISO 261, ASME B1.1),
// which the tests hold them against.
#include "threadlen/series.h"

#include "threadlen/words.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace threadlen {

namespace {

// ISO 261: diameter, choice, coarse pitch (0: none), fine pitches.
constexpr metric_size metric_sizes_table[] = {
    {1, 1, 0.25, {0.2}},
    {1.1, 2, 0.25, {0.2}},
    {1.2, 1, 0.25, {0.2}},
    {1.4, 2, 0.3, {0.2}},
    {1.6, 1, 0.35, {0.2}},
    {1.8, 2, 0.35, {0.2}},
    {2, 1, 0.4, {0.25}},
    {2.2, 2, 0.45, {0.25}},
    {2.5, 1, 0.45, {0.35}},
    {3, 1, 0.5, {0.35}},
    {3.5, 2, 0.6, {0.35}},
    {4, 1, 0.7, {0.5}},
    {4.5, 2, 0.75, {0.5}},
    {5, 1, 0.8, {0.5}},
    {5.5, 3, 0, {0.5}},
    {6, 1, 1, {0.75}},
    {7, 2, 1, {0.75}},
    {8, 1, 1.25, {1, 0.75}},
    {9, 3, 1.25, {1, 0.75}},
    {10, 1, 1.5, {1.25, 1, 0.75}},
    {11, 3, 1.5, {1, 0.75}},
    {12, 1, 1.75, {1.5, 1.25, 1}},
    {14, 2, 2, {1.5, 1.25, 1}},
    {15, 3, 0, {1.5, 1}},
    {16, 1, 2, {1.5, 1}},
    {17, 3, 0, {1.5, 1}},
    {18, 2, 2.5, {2, 1.5, 1}},
    {20, 1, 2.5, {2, 1.5, 1}},
    {22, 2, 2.5, {2, 1.5, 1}},
    {24, 1, 3, {2, 1.5, 1}},
    {25, 3, 0, {2, 1.5, 1}},
    {26, 3, 0, {1.5}},
    {27, 2, 3, {2, 1.5, 1}},
    {28, 3, 0, {2, 1.5, 1}},
    {30, 1, 3.5, {3, 2, 1.5, 1}},
    {32, 3, 0, {2, 1.5}},
    {33, 2, 3.5, {3, 2, 1.5}},
    {35, 3, 0, {1.5}},
    {36, 1, 4, {3, 2, 1.5}},
    {38, 3, 0, {1.5}},
    {39, 2, 4, {3, 2, 1.5}},
    {40, 3, 0, {3, 2, 1.5}},
    {42, 1, 4.5, {4, 3, 2, 1.5}},
    {45, 2, 4.5, {4, 3, 2, 1.5}},
    {48, 1, 5, {4, 3, 2, 1.5}},
    {50, 3, 0, {3, 2, 1.5}},
    {52, 2, 5, {4, 3, 2, 1.5}},
    {55, 3, 0, {4, 3, 2, 1.5}},
    {56, 1, 5.5, {4, 3, 2, 1.5}},
    {58, 3, 0, {4, 3, 2, 1.5}},
    {60, 2, 5.5, {4, 3, 2, 1.5}},
    {62, 3, 0, {4, 3, 2, 1.5}},
    {64, 1, 6, {4, 3, 2, 1.5}},
    {65, 3, 0, {4, 3, 2, 1.5}},
    {68, 2, 6, {4, 3, 2, 1.5}},
    // From M70 on, ISO 261 has no coarse pitch (its 6 mm is among the fine
    // ones); transcribed from tests/engineering/data/tables.json.
    {70, 3, 0, {6, 4, 3, 2, 1.5}},
    {72, 1, 0, {6, 4, 3, 2, 1.5}},
    {75, 3, 0, {4, 3, 2, 1.5}},
    {76, 2, 0, {6, 4, 3, 2, 1.5}},
    {78, 3, 0, {2}},
    {80, 1, 0, {6, 4, 3, 2, 1.5}},
    {82, 3, 0, {2}},
    {85, 2, 0, {6, 4, 3, 2}},
    {90, 1, 0, {6, 4, 3, 2}},
    {95, 2, 0, {6, 4, 3, 2}},
    {100, 1, 0, {6, 4, 3, 2}},
    {105, 2, 0, {6, 4, 3, 2}},
    {110, 1, 0, {6, 4, 3, 2}},
    {115, 2, 0, {6, 4, 3, 2}},
    {120, 2, 0, {6, 4, 3, 2}},
    {125, 1, 0, {8, 6, 4, 3, 2}},
    {130, 2, 0, {8, 6, 4, 3, 2}},
    {135, 3, 0, {6, 4, 3, 2}},
    {140, 1, 0, {8, 6, 4, 3, 2}},
    {145, 3, 0, {6, 4, 3, 2}},
    {150, 2, 0, {8, 6, 4, 3, 2}},
    {155, 3, 0, {6, 4, 3}},
    {160, 1, 0, {8, 6, 4, 3}},
    {165, 3, 0, {6, 4, 3}},
    {170, 2, 0, {8, 6, 4, 3}},
    {175, 3, 0, {6, 4, 3}},
    {180, 1, 0, {8, 6, 4, 3}},
    {185, 3, 0, {6, 4, 3}},
    {190, 2, 0, {8, 6, 4, 3}},
    {195, 3, 0, {6, 4, 3}},
    {200, 1, 0, {8, 6, 4, 3}},
    {205, 3, 0, {6, 4, 3}},
    {210, 2, 0, {8, 6, 4, 3}},
    {215, 3, 0, {6, 4, 3}},
    {220, 1, 0, {8, 6, 4, 3}},
    {225, 3, 0, {6, 4, 3}},
    {230, 3, 0, {8, 6, 4, 3}},
    {235, 3, 0, {6, 4, 3}},
    {240, 2, 0, {8, 6, 4, 3}},
    {245, 3, 0, {6, 4, 3}},
    {250, 1, 0, {8, 6, 4, 3}},
    {255, 3, 0, {6, 4}},
    {260, 2, 0, {8, 6, 4}},
    {265, 3, 0, {6, 4}},
    {270, 3, 0, {8, 6, 4}},
    {275, 3, 0, {6, 4}},
    {280, 1, 0, {8, 6, 4}},
    {285, 3, 0, {6, 4}},
    {290, 3, 0, {8, 6, 4}},
    {295, 3, 0, {6, 4}},
    {300, 2, 0, {8, 6, 4}},
};

// The whole number nearest a non-negative x below 2^31: x less its whole
// part is exact, so the comparison is as the rounding mode leaves it.
constexpr int nearest_whole(double x) {
    // The cast drops the fraction, which for a non-negative x is the whole number below it; from
    // 2^31 up the result would not fit an int, so metric_size_of checks its range before it calls.
    auto whole = static_cast<int>(x);
    // Halves go up: 12.5 gives 13, 12.4 gives 12. Adding 0.5 before the cast would not do the
    // same, since 0.49999999999999994 + 0.5 rounds to 1.
    return x - whole >= 0.5 ? whole + 1 : whole;
}

// Each ISO 261 diameter's row (from 1) by its tenths of a millimetre, a
// whole number of them for every diameter: one look instead of a search.
constexpr int largest_tenths = 3000;

// Evaluated by the compiler alone, through the static_assert below: it proves what the index
// needs, that each diameter has a slot, that no two share one, and that ten times the diameter is
// a whole number.
constexpr bool every_diameter_in_a_tenth_of_its_own() {
    bool taken[largest_tenths + 1]{};
    for (const metric_size& m : metric_sizes_table) {
        auto tenths = nearest_whole(m.diameter * 10);
        // The range test comes first, so that taken is never read beyond its end. A diameter of
        // 1.25 would fail the last test: 12.5 goes to 13, which is not 12.5. The largest, 300 mm,
        // gives 3000, the last slot.
        if (tenths > largest_tenths || taken[tenths] || tenths != m.diameter * 10) return false;
        taken[tenths] = true;
    }
    return true;
}
// A row added to the table that breaks the index stops the build here, instead of hiding another
// row from metric_size_of at run time.
static_assert(
    every_diameter_in_a_tenth_of_its_own(),
    "an ISO 261 diameter lies between tenths of a millimetre, beyond the index or in another's place");

// Filled at compile time, so that a lookup costs one read and nothing is set up at start. The
// array sits in a struct because a function cannot return a bare array.
constexpr auto metric_row_by_tenths = [] {
    struct {
        // A byte for each tenth from 0 to 3000, which holds row numbers up to 255; a longer table
        // would need a wider type. The slots start at zero, and zero stays the mark of a tenth
        // without a diameter.
        std::uint8_t at[largest_tenths + 1];
    } rows{};
    int row = 0;
    // The row is counted up before it is stored, so the first gets 1 and not the mark for none: 1
    // mm puts 1 in slot 10, 1.1 mm puts 2 in slot 11, 1.2 mm puts 3 in slot 12.
    for (const metric_size& m : metric_sizes_table)
        rows.at[nearest_whole(m.diameter * 10)] = static_cast<std::uint8_t>(++row);
    return rows;
}();
// Size as written, diameter in inches, threads per inch. Rows must stay in ascending order of
// diameter, in this table and the unified ones below, because unified_size_of searches them by
// halves. The numbered sizes follow 0.060 + 0.013 n inches: #10 is 0.19.
const unified_size unc_sizes[] = {
    {"#1", 0.073, 64},    {"#2", 0.086, 56},   {"#3", 0.099, 48},    {"#4", 0.112, 40},  {"#5", 0.125, 40},
    {"#6", 0.138, 32},    {"#8", 0.164, 32},   {"#10", 0.19, 24},    {"#12", 0.216, 24}, {"1/4", 0.25, 20},
    {"5/16", 0.3125, 18}, {"3/8", 0.375, 16},  {"7/16", 0.4375, 14}, {"1/2", 0.5, 13},   {"9/16", 0.5625, 12},
    {"5/8", 0.625, 11},   {"3/4", 0.75, 10},   {"7/8", 0.875, 9},    {"1", 1, 8},        {"1-1/8", 1.125, 7},
    {"1-1/4", 1.25, 7},   {"1-3/8", 1.375, 6}, {"1-1/2", 1.5, 6},    {"1-3/4", 1.75, 5}, {"2", 2, 4.5},
    {"2-1/4", 2.25, 4.5}, {"2-1/2", 2.5, 4},   {"2-3/4", 2.75, 4},   {"3", 3, 4},        {"3-1/4", 3.25, 4},
    {"3-1/2", 3.5, 4},    {"3-3/4", 3.75, 4},  {"4", 4, 4},
};
// The same diameters as in the coarse table recur here with finer threads, so a diameter alone
// does not settle a thread: 1/4 in has 28 threads here and 20 there.
const unified_size unf_sizes[] = {
    {"#0", 0.06, 80},     {"#1", 0.073, 72},    {"#2", 0.086, 64},    {"#3", 0.099, 56},
    {"#4", 0.112, 48},    {"#5", 0.125, 44},    {"#6", 0.138, 40},    {"#8", 0.164, 36},
    {"#10", 0.19, 32},    {"#12", 0.216, 28},   {"1/4", 0.25, 28},    {"5/16", 0.3125, 24},
    {"3/8", 0.375, 24},   {"7/16", 0.4375, 20}, {"1/2", 0.5, 20},     {"9/16", 0.5625, 18},
    {"5/8", 0.625, 18},   {"3/4", 0.75, 16},    {"7/8", 0.875, 14},   {"1", 1, 12},
    {"1-1/8", 1.125, 12}, {"1-1/4", 1.25, 12},  {"1-3/8", 1.375, 12}, {"1-1/2", 1.5, 12},
};
// Holds sixteenths that neither table above has, such as 11/16 and 1-1/16, and ends at 1-11/16 in.
const unified_size unef_sizes[] = {
    {"#12", 0.216, 32},      {"1/4", 0.25, 32},   {"5/16", 0.3125, 32},   {"3/8", 0.375, 32},
    {"7/16", 0.4375, 28},    {"1/2", 0.5, 28},    {"9/16", 0.5625, 24},   {"5/8", 0.625, 24},
    {"11/16", 0.6875, 24},   {"3/4", 0.75, 20},   {"13/16", 0.8125, 20},  {"7/8", 0.875, 20},
    {"15/16", 0.9375, 20},   {"1", 1, 20},        {"1-1/16", 1.0625, 18}, {"1-1/8", 1.125, 18},
    {"1-3/16", 1.1875, 18},  {"1-1/4", 1.25, 18}, {"1-5/16", 1.3125, 18}, {"1-3/8", 1.375, 18},
    {"1-7/16", 1.4375, 18},  {"1-1/2", 1.5, 18},  {"1-9/16", 1.5625, 18}, {"1-5/8", 1.625, 18},
    {"1-11/16", 1.6875, 18},
};

// ASME B1.1's constant-pitch series 8-UN, 12-UN and 16-UN, every size that
// tests/engineering/data/tables.json lists for them.
const unified_size un8_sizes[] = {
    {"1", 1, 8},        {"1-1/16", 1.0625, 8},  {"1-1/8", 1.125, 8}, {"1-3/16", 1.1875, 8},
    {"1-1/4", 1.25, 8}, {"1-5/16", 1.3125, 8},  {"1-3/8", 1.375, 8}, {"1-7/16", 1.4375, 8},
    {"1-1/2", 1.5, 8},  {"1-9/16", 1.5625, 8},  {"1-5/8", 1.625, 8}, {"1-11/16", 1.6875, 8},
    {"1-3/4", 1.75, 8}, {"1-13/16", 1.8125, 8}, {"1-7/8", 1.875, 8}, {"1-15/16", 1.9375, 8},
    {"2", 2, 8},        {"2-1/8", 2.125, 8},    {"2-1/4", 2.25, 8},  {"2-3/8", 2.375, 8},
    {"2-1/2", 2.5, 8},  {"2-5/8", 2.625, 8},    {"2-3/4", 2.75, 8},  {"2-7/8", 2.875, 8},
    {"3", 3, 8},        {"3-1/8", 3.125, 8},    {"3-1/4", 3.25, 8},  {"3-3/8", 3.375, 8},
    {"3-1/2", 3.5, 8},  {"3-5/8", 3.625, 8},    {"3-3/4", 3.75, 8},  {"3-7/8", 3.875, 8},
    {"4", 4, 8},        {"4-1/8", 4.125, 8},    {"4-1/4", 4.25, 8},  {"4-3/8", 4.375, 8},
    {"4-1/2", 4.5, 8},  {"4-5/8", 4.625, 8},    {"4-3/4", 4.75, 8},  {"4-7/8", 4.875, 8},
    {"5", 5, 8},        {"5-1/8", 5.125, 8},    {"5-1/4", 5.25, 8},  {"5-3/8", 5.375, 8},
    {"5-1/2", 5.5, 8},  {"5-5/8", 5.625, 8},    {"5-3/4", 5.75, 8},  {"5-7/8", 5.875, 8},
    {"6", 6, 8},
};
// Some rows are also threads of another series: 9/16 in with 12 threads stands in unc_sizes too,
// and 1 in with 12 in unf_sizes.
const unified_size un12_sizes[] = {
    {"9/16", 0.5625, 12},    {"5/8", 0.625, 12},   {"11/16", 0.6875, 12},   {"3/4", 0.75, 12},
    {"13/16", 0.8125, 12},   {"7/8", 0.875, 12},   {"15/16", 0.9375, 12},   {"1", 1, 12},
    {"1-1/16", 1.0625, 12},  {"1-1/8", 1.125, 12}, {"1-3/16", 1.1875, 12},  {"1-1/4", 1.25, 12},
    {"1-5/16", 1.3125, 12},  {"1-3/8", 1.375, 12}, {"1-7/16", 1.4375, 12},  {"1-1/2", 1.5, 12},
    {"1-9/16", 1.5625, 12},  {"1-5/8", 1.625, 12}, {"1-11/16", 1.6875, 12}, {"1-3/4", 1.75, 12},
    {"1-13/16", 1.8125, 12}, {"1-7/8", 1.875, 12}, {"1-15/16", 1.9375, 12}, {"2", 2, 12},
    {"2-1/8", 2.125, 12},    {"2-1/4", 2.25, 12},  {"2-3/8", 2.375, 12},    {"2-1/2", 2.5, 12},
    {"2-5/8", 2.625, 12},    {"2-3/4", 2.75, 12},  {"2-7/8", 2.875, 12},    {"3", 3, 12},
    {"3-1/8", 3.125, 12},    {"3-1/4", 3.25, 12},  {"3-3/8", 3.375, 12},    {"3-1/2", 3.5, 12},
    {"3-5/8", 3.625, 12},    {"3-3/4", 3.75, 12},  {"3-7/8", 3.875, 12},    {"4", 4, 12},
    {"4-1/8", 4.125, 12},    {"4-1/4", 4.25, 12},  {"4-3/8", 4.375, 12},    {"4-1/2", 4.5, 12},
    {"4-5/8", 4.625, 12},    {"4-3/4", 4.75, 12},  {"4-7/8", 4.875, 12},    {"5", 5, 12},
    {"5-1/8", 5.125, 12},    {"5-1/4", 5.25, 12},  {"5-3/8", 5.375, 12},    {"5-1/2", 5.5, 12},
    {"5-5/8", 5.625, 12},    {"5-3/4", 5.75, 12},  {"5-7/8", 5.875, 12},    {"6", 6, 12},
};
// Overlaps the others likewise: 3/8 in with 16 threads is also in unc_sizes, 3/4 in with 16 also
// in unf_sizes.
const unified_size un16_sizes[] = {
    {"3/8", 0.375, 16},   {"7/16", 0.4375, 16},    {"1/2", 0.5, 16},    {"9/16", 0.5625, 16},
    {"5/8", 0.625, 16},   {"11/16", 0.6875, 16},   {"3/4", 0.75, 16},   {"13/16", 0.8125, 16},
    {"7/8", 0.875, 16},   {"15/16", 0.9375, 16},   {"1", 1, 16},        {"1-1/16", 1.0625, 16},
    {"1-1/8", 1.125, 16}, {"1-3/16", 1.1875, 16},  {"1-1/4", 1.25, 16}, {"1-5/16", 1.3125, 16},
    {"1-3/8", 1.375, 16}, {"1-7/16", 1.4375, 16},  {"1-1/2", 1.5, 16},  {"1-9/16", 1.5625, 16},
    {"1-5/8", 1.625, 16}, {"1-11/16", 1.6875, 16}, {"1-3/4", 1.75, 16}, {"1-13/16", 1.8125, 16},
    {"1-7/8", 1.875, 16}, {"1-15/16", 1.9375, 16}, {"2", 2, 16},        {"2-1/8", 2.125, 16},
    {"2-1/4", 2.25, 16},  {"2-3/8", 2.375, 16},    {"2-1/2", 2.5, 16},  {"2-5/8", 2.625, 16},
    {"2-3/4", 2.75, 16},  {"2-7/8", 2.875, 16},    {"3", 3, 16},        {"3-1/8", 3.125, 16},
    {"3-1/4", 3.25, 16},  {"3-3/8", 3.375, 16},    {"3-1/2", 3.5, 16},  {"3-5/8", 3.625, 16},
    {"3-3/4", 3.75, 16},  {"3-7/8", 3.875, 16},    {"4", 4, 16},        {"4-1/8", 4.125, 16},
    {"4-1/4", 4.25, 16},  {"4-3/8", 4.375, 16},    {"4-1/2", 4.5, 16},  {"4-5/8", 4.625, 16},
    {"4-3/4", 4.75, 16},  {"4-7/8", 4.875, 16},    {"5", 5, 16},        {"5-1/8", 5.125, 16},
    {"5-1/4", 5.25, 16},  {"5-3/8", 5.375, 16},    {"5-1/2", 5.5, 16},  {"5-5/8", 5.625, 16},
    {"5-3/4", 5.75, 16},  {"5-7/8", 5.875, 16},    {"6", 6, 16},
};

// The order of the rows matters: series_of turns an id into an index. The metric rows carry no
// unified sizes, theirs being in metric_sizes_table, and a null word keeps a row out of
// series_worded. The three constant-pitch rows share the word UN with the row un, which has no
// table of its own.
const thread_series series_table[] = {
    {series_id::metric_coarse, "metric-coarse", nullptr, "ISO 261", true, true, {}},
    {series_id::metric_fine, "metric-fine", nullptr, "ISO 261", true, true, {}},
    {series_id::unc, "unc", "UNC", "ASME B1.1", false, true, unc_sizes},
    {series_id::unf, "unf", "UNF", "ASME B1.1", false, true, unf_sizes},
    {series_id::unef, "unef", "UNEF", "ASME B1.1", false, true, unef_sizes},
    {series_id::un8, "8un", "UN", "ASME B1.1", false, true, un8_sizes, true},
    {series_id::un12, "12un", "UN", "ASME B1.1", false, true, un12_sizes, true},
    {series_id::un16, "16un", "UN", "ASME B1.1", false, true, un16_sizes, true},
    {series_id::un, "un", "UN", "ASME B1.1", false, false, {}},
    {series_id::none, "none", nullptr, "", false, false, {}},
};

// Compared up to b's end, without measuring b first: most words differ at
// their first letter.
bool same_letters(std::string_view a, const char* b) {
    // Declared outside the loop because the last line needs to know where a ended.
    std::size_t i = 0;
    // The test for b's end comes first: with a longer than b, as "UNCX" against "UNC", it stops at
    // b's terminator and reads nothing after it. Letters are compared folded on both sides.
    for (; i < a.size(); ++i)
        if (b[i] == '\0' || folded(a[i]) != folded(b[i])) return false;
    // All of a has matched, but b may go on: "UN" against "UNC" arrives here with i = 2 and b[2] =
    // 'C', and is no match.
    return b[i] == '\0';
}

}  // namespace

// Includes the rows un and none, which have no sizes; the span refers to a static table and stays
// valid throughout.
std::span<const thread_series> all_series() { return series_table; }

// The table is in the order of the ids, none last.
const thread_series& series_of(series_id id) {
    // Ids other than none count from 1 in the order of the rows, so the first id reads row 0. A
    // new series therefore needs its id and its row at the same place, with none kept as the last
    // row.
    return series_table[id == series_id::none ? std::size(series_table) - 1
                                              : static_cast<std::size_t>(id) - 1];
}

// Looks up the names of the tabled series, such as "8un" or "metric-fine"; "un" and "none" have
// rows but no table and give null, like an unknown name.
const thread_series* series_named(std::string_view name) {
    for (const thread_series& s : series_table)
        if (s.tabled && same_letters(name, s.name)) return &s;
    return nullptr;
}

// Finds a series by the word in a thread's designation, or returns null. "UN" yields the row un,
// never one of the constant-pitch rows, though these come earlier in the table with the same word.
const thread_series* series_worded(std::string_view word) {
    // A word ends in a letter: a size, most often asked for, is none.
    if (word.empty() || folded(word.back()) < 'a' || folded(word.back()) > 'z') return nullptr;
    // The null test must precede same_letters, which reads its second argument at once.
    for (const thread_series& s : series_table)
        if (s.word != nullptr && !s.constant_pitch && same_letters(word, s.word)) return &s;
    // The American National series' words, which old drawings still carry:
    // NC, NF and NEF are the profiles that UNC, UNF and UNEF replaced.
    constexpr struct {
        const char* word;
        series_id id;
    } older[] = {{"NC", series_id::unc}, {"NF", series_id::unf}, {"NEF", series_id::unef}};
    // Reached only when no current word matched; an older word returns the row of the series that
    // replaced it, so "NF" and "UNF" give the same pointer.
    for (const auto& o : older)
        if (same_letters(word, o.word)) return &series_of(o.id);
    return nullptr;
}

std::span<const metric_size> metric_sizes() { return metric_sizes_table; }

// Empty for the metric series, un and none, so that a search in it finds nothing.
std::span<const unified_size> unified_sizes(series_id s) { return series_of(s).unified; }

// Returns the row whose diameter equals the argument exactly, or null; the index only proposes a
// candidate.
const metric_size* metric_size_of(double diameter) {
    double tenths = diameter * 10;
    // Written as a negation so that NaN, for which both comparisons are false, is turned away too.
    // The bound also keeps the cast and the index in range: whatever lies below 3000.5 rounds to
    // 3000 at most.
    if (!(tenths >= 0 && tenths < largest_tenths + 0.5)) return nullptr;
    int row = metric_row_by_tenths.at[nearest_whole(tenths)];
    // Row 0 must be ruled out before row - 1 is used. The comparison then rejects near misses:
    // 10.04 gives 100.4, hence slot 100 and the row of 10 mm, which is not 10.04. A diameter of
    // 10.3 finds slot 103 empty.
    if (row == 0 || metric_sizes_table[row - 1].diameter != diameter) return nullptr;
    return &metric_sizes_table[row - 1];
}

// Each table is in the order of its diameters.
const unified_size* unified_size_of(series_id s, double diameter) {
    std::span<const unified_size> sizes = unified_sizes(s);
    // Finds the first row not below the diameter; in an empty table that is the end at once.
    const unified_size* u = std::lower_bound(sizes.data(), sizes.data() + sizes.size(), diameter,
                                             [](const unified_size& a, double d) { return a.diameter < d; });
    // The end is tested before u is read: 7 in lies beyond every UNC row. Within the table the
    // match must be exact: 0.7 in stops at the row of 3/4 in and gives null.
    return u != sizes.data() + sizes.size() && u->diameter == diameter ? u : nullptr;
}

}  // namespace threadlen
