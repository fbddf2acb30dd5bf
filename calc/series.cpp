// The standard thread series that the command line knows by name, and the
// strengths of the property classes and grades of screws: one table each,
// transcribed from tests/data/threads.json (ISO 261, ASME B1.1, ISO 898-1,
// SAE J429), which the tests hold them against.
#include "series.h"

#include <cstring>

namespace {

// ISO 261: diameter, choice, coarse pitch (0: none), fine pitches.
const metric_size metric_sizes_table[] = {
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
};
// Ordered by diameter, each diameter once. Threads per inch is a double because some sizes have a
// fractional count: 2 in has 4.5, a pitch of 1/4.5 = 0.2222 in.
const unified_size unc_sizes[] = {
    {"#1", 0.073, 64},    {"#2", 0.086, 56},   {"#3", 0.099, 48},    {"#4", 0.112, 40},  {"#5", 0.125, 40},
    {"#6", 0.138, 32},    {"#8", 0.164, 32},   {"#10", 0.19, 24},    {"#12", 0.216, 24}, {"1/4", 0.25, 20},
    {"5/16", 0.3125, 18}, {"3/8", 0.375, 16},  {"7/16", 0.4375, 14}, {"1/2", 0.5, 13},   {"9/16", 0.5625, 12},
    {"5/8", 0.625, 11},   {"3/4", 0.75, 10},   {"7/8", 0.875, 9},    {"1", 1, 8},        {"1-1/8", 1.125, 7},
    {"1-1/4", 1.25, 7},   {"1-3/8", 1.375, 6}, {"1-1/2", 1.5, 6},    {"1-3/4", 1.75, 5}, {"2", 2, 4.5},
    {"2-1/4", 2.25, 4.5}, {"2-1/2", 2.5, 4},   {"2-3/4", 2.75, 4},   {"3", 3, 4},        {"3-1/4", 3.25, 4},
    {"3-1/2", 3.5, 4},    {"3-3/4", 3.75, 4},  {"4", 4, 4},
};
// The same diameter may stand in several of the unified tables with another thread count: 0.25 in
// has 20 threads per inch in unc_sizes, 28 here and 32 in unef_sizes. A diameter alone therefore
// doesn't settle the thread.
const unified_size unf_sizes[] = {
    {"#0", 0.06, 80},     {"#1", 0.073, 72},    {"#2", 0.086, 64},    {"#3", 0.099, 56},
    {"#4", 0.112, 48},    {"#5", 0.125, 44},    {"#6", 0.138, 40},    {"#8", 0.164, 36},
    {"#10", 0.19, 32},    {"#12", 0.216, 28},   {"1/4", 0.25, 28},    {"5/16", 0.3125, 24},
    {"3/8", 0.375, 24},   {"7/16", 0.4375, 20}, {"1/2", 0.5, 20},     {"9/16", 0.5625, 18},
    {"5/8", 0.625, 18},   {"3/4", 0.75, 16},    {"7/8", 0.875, 14},   {"1", 1, 12},
    {"1-1/8", 1.125, 12}, {"1-1/4", 1.25, 12},  {"1-3/8", 1.375, 12}, {"1-1/2", 1.5, 12},
};
const unified_size unef_sizes[] = {
    {"#12", 0.216, 32},      {"1/4", 0.25, 32},   {"5/16", 0.3125, 32},   {"3/8", 0.375, 32},
    {"7/16", 0.4375, 28},    {"1/2", 0.5, 28},    {"9/16", 0.5625, 24},   {"5/8", 0.625, 24},
    {"11/16", 0.6875, 24},   {"3/4", 0.75, 20},   {"13/16", 0.8125, 20},  {"7/8", 0.875, 20},
    {"15/16", 0.9375, 20},   {"1", 1, 20},        {"1-1/16", 1.0625, 18}, {"1-1/8", 1.125, 18},
    {"1-3/16", 1.1875, 18},  {"1-1/4", 1.25, 18}, {"1-5/16", 1.3125, 18}, {"1-3/8", 1.375, 18},
    {"1-7/16", 1.4375, 18},  {"1-1/2", 1.5, 18},  {"1-9/16", 1.5625, 18}, {"1-5/8", 1.625, 18},
    {"1-11/16", 1.6875, 18},
};

// ISO 898-1: the minimum tensile strength Rm,min of each class in MPa; 8.8
// has two, 9.8 holds up to 16 mm only.
const strength_rule classes[] = {
    {"4.6", 0, true, 0, 400},   {"4.8", 0, true, 0, 420},  {"5.6", 0, true, 0, 500},
    {"5.8", 0, true, 0, 520},   {"6.8", 0, true, 0, 600},  {"8.8", 0, true, 16, 800},
    {"8.8", 16, false, 0, 830}, {"9.8", 0, true, 16, 900}, {"10.9", 0, true, 0, 1040},
    {"12.9", 0, true, 0, 1220},
};

// SAE J429: the minimum tensile strength of each grade in ksi, from 1/4 in
// through 1-1/2 in.
const strength_rule grades[] = {
    {"sae1", 0.25, true, 1.5, 60}, {"sae2", 0.25, true, 0.75, 74}, {"sae2", 0.75, false, 1.5, 60},
    {"sae5", 0.25, true, 1, 120},  {"sae5", 1, false, 1.5, 105},   {"sae8", 0.25, true, 1.5, 150},
};

}  // namespace

// The strings are literals, so the pointer stays valid for the whole run and the caller frees
// nothing.
const char* series_name(series s) {
    switch (s) {
    case series::metric_coarse: return "metric-coarse";
    case series::metric_fine: return "metric-fine";
    case series::unc: return "unc";
    case series::unf: return "unf";
    case series::unef: return "unef";
    case series::un: return "un";
    // Takes series::none and also a value outside the enumeration, so the result is never null.
    default: return "none";
    }
}

// The span views a constant table of static lifetime: it may be kept, and its length follows the
// rows.
std::span<const metric_size> metric_sizes() { return metric_sizes_table; }

std::span<const unified_size> unified_sizes(series s) {
    switch (s) {
    case series::unc: return unc_sizes;
    case series::unf: return unf_sizes;
    case series::unef: return unef_sizes;
    // An empty span, not an error: metric series, none and un end here. un has a name above but no
    // table of sizes.
    default: return {};
    }
}

// The entry found may have no coarse pitch: 5.5 gives a row whose coarse is 0, which a caller must
// test before dividing by it.
const metric_size* metric_size_of(double diameter) {
    // The comparison is exact. A diameter read from the same decimal text matches, but one that
    // went through arithmetic, such as a conversion from inches, may differ in its last bit and
    // find nothing.
    for (const metric_size& m : metric_sizes_table)
        if (m.diameter == diameter) return &m;
    return nullptr;
}

const unified_size* unified_size_of(series s, double diameter) {
    // For a series without a table the loop has no rows, so the answer is nullptr, the same as for
    // a diameter that the series lacks.
    for (const unified_size& u : unified_sizes(s))
        if (u.diameter == diameter) return &u;
    return nullptr;
}

std::span<const strength_rule> property_classes() { return classes; }
std::span<const strength_rule> sae_grades() { return grades; }

// The diameter must be in the unit of the table passed in, mm for property_classes() and inches
// for sae_grades(); nothing here checks it. The pointer returned points into that table.
const strength_rule* strength_for(std::span<const strength_rule> rules, const char* name, double diameter,
                                  bool& known) {
    known = false;
    for (const strength_rule& r : rules) {
        // A name may have several rows, one for each range of diameters, so the search goes on
        // after a row whose range doesn't fit. The match is exact, case included.
        if (std::strcmp(r.name, name) != 0) continue;
        // Set before the range is tested, so that a caller can tell an unknown name from a known
        // one that doesn't cover the diameter: "9.8" at 20 mm returns nullptr with known true.
        known = true;
        // Where two rows of a name meet, the upper one has from_equal false, so the boundary
        // belongs to the lower row alone: "sae5" at 1 in gives 120, just above it 105.
        bool from = diameter > r.above || (r.from_equal && diameter == r.above);
        // For "8.8" at 16 mm the first row holds, as 16 <= 16, and gives 800. At 18 mm it fails,
        // and the second row, above 16 and without a limit, gives 830.
        if (from && (r.upto == 0 || diameter <= r.upto)) return &r;
    }
    return nullptr;
}
