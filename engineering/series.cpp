// The standard thread series, one table each, transcribed from
// tests/data/threads.json (ISO 261, ASME B1.1), which the tests hold them
// against.
#include "series.h"

#include <iterator>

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
// Rows run by rising diameter. A numbered size is 0.06 in plus 0.013 in for each step of its
// number: #10 is 0.06 + 10 * 0.013 = 0.19. The threads per inch are a double because 2 and 2-1/4
// have 4.5.
const unified_size unc_sizes[] = {
    {"#1", 0.073, 64},    {"#2", 0.086, 56},   {"#3", 0.099, 48},    {"#4", 0.112, 40},  {"#5", 0.125, 40},
    {"#6", 0.138, 32},    {"#8", 0.164, 32},   {"#10", 0.19, 24},    {"#12", 0.216, 24}, {"1/4", 0.25, 20},
    {"5/16", 0.3125, 18}, {"3/8", 0.375, 16},  {"7/16", 0.4375, 14}, {"1/2", 0.5, 13},   {"9/16", 0.5625, 12},
    {"5/8", 0.625, 11},   {"3/4", 0.75, 10},   {"7/8", 0.875, 9},    {"1", 1, 8},        {"1-1/8", 1.125, 7},
    {"1-1/4", 1.25, 7},   {"1-3/8", 1.375, 6}, {"1-1/2", 1.5, 6},    {"1-3/4", 1.75, 5}, {"2", 2, 4.5},
    {"2-1/4", 2.25, 4.5}, {"2-1/2", 2.5, 4},   {"2-3/4", 2.75, 4},   {"3", 3, 4},        {"3-1/4", 3.25, 4},
    {"3-1/2", 3.5, 4},    {"3-3/4", 3.75, 4},  {"4", 4, 4},
};
// The same diameter stands in more than one table with another pitch: 1/4 has 20 threads per inch
// in unc, 28 here and 32 in unef, so a diameter alone does not settle the row.
const unified_size unf_sizes[] = {
    {"#0", 0.06, 80},     {"#1", 0.073, 72},    {"#2", 0.086, 64},    {"#3", 0.099, 56},
    {"#4", 0.112, 48},    {"#5", 0.125, 44},    {"#6", 0.138, 40},    {"#8", 0.164, 36},
    {"#10", 0.19, 32},    {"#12", 0.216, 28},   {"1/4", 0.25, 28},    {"5/16", 0.3125, 24},
    {"3/8", 0.375, 24},   {"7/16", 0.4375, 20}, {"1/2", 0.5, 20},     {"9/16", 0.5625, 18},
    {"5/8", 0.625, 18},   {"3/4", 0.75, 16},    {"7/8", 0.875, 14},   {"1", 1, 12},
    {"1-1/8", 1.125, 12}, {"1-1/4", 1.25, 12},  {"1-3/8", 1.375, 12}, {"1-1/2", 1.5, 12},
};
// The name 1-11/16 takes seven characters and its terminator, which fills the eight bytes of a
// row's name; a longer one would not compile.
const unified_size unef_sizes[] = {
    {"#12", 0.216, 32},      {"1/4", 0.25, 32},   {"5/16", 0.3125, 32},   {"3/8", 0.375, 32},
    {"7/16", 0.4375, 28},    {"1/2", 0.5, 28},    {"9/16", 0.5625, 24},   {"5/8", 0.625, 24},
    {"11/16", 0.6875, 24},   {"3/4", 0.75, 20},   {"13/16", 0.8125, 20},  {"7/8", 0.875, 20},
    {"15/16", 0.9375, 20},   {"1", 1, 20},        {"1-1/16", 1.0625, 18}, {"1-1/8", 1.125, 18},
    {"1-3/16", 1.1875, 18},  {"1-1/4", 1.25, 18}, {"1-5/16", 1.3125, 18}, {"1-3/8", 1.375, 18},
    {"1-7/16", 1.4375, 18},  {"1-1/2", 1.5, 18},  {"1-9/16", 1.5625, 18}, {"1-5/8", 1.625, 18},
    {"1-11/16", 1.6875, 18},
};

// The row for none has to stay last, since series_of falls back on the last row. The metric rows
// have an empty span because their sizes have a row type of their own, in metric_sizes_table.
const thread_series series_table[] = {
    {series_id::metric_coarse, "metric-coarse", nullptr, "ISO 261", true, true, {}},
    {series_id::metric_fine, "metric-fine", nullptr, "ISO 261", true, true, {}},
    {series_id::unc, "unc", "UNC", "ASME B1.1", false, true, unc_sizes},
    {series_id::unf, "unf", "UNF", "ASME B1.1", false, true, unf_sizes},
    {series_id::unef, "unef", "UNEF", "ASME B1.1", false, true, unef_sizes},
    {series_id::un, "un", "UN", "ASME B1.1", false, false, {}},
    {series_id::none, "none", nullptr, "", false, false, {}},
};

// Only ASCII letters change, whatever the locale; digits, signs and other bytes pass as they are.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only the first argument is folded, so the second must already be in capitals, as the words of
// series_table are; swapping the two would break the match.
bool same_letters(std::string_view a, std::string_view word) {
    // Equal lengths keep word[i] within bounds below, and keep UN from matching the front of UNC.
    if (a.size() != word.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != word[i]) return false;
    return true;
}

}  // namespace

std::span<const thread_series> all_series() { return series_table; }

const thread_series& series_of(series_id id) {
    for (const thread_series& s : series_table)
        if (s.id == id) return s;
    // An id without a row of its own gets the none row, so the reference is valid for every id.
    return series_table[std::size(series_table) - 1];
}

const thread_series* series_named(std::string_view name) {
    // The tabled test leaves out un and none, which have names but no sizes to list.
    for (const thread_series& s : series_table)
        if (s.tabled && name == s.name) return &s;
    return nullptr;
}

const thread_series* series_worded(std::string_view word) {
    // The null test must come first: a string_view cannot be made from the null word of the metric
    // rows.
    for (const thread_series& s : series_table)
        if (s.word != nullptr && same_letters(word, s.word)) return &s;
    return nullptr;
}

// Both metric series share these rows; one whose coarse pitch is 0, such as 15 mm, serves the fine
// series only.
std::span<const metric_size> metric_sizes() { return metric_sizes_table; }

// The span views a static table, so it stays valid after the call; for the metric series, un and
// none it is empty.
std::span<const unified_size> unified_sizes(series_id s) { return series_of(s).unified; }

// The comparison is exact: the diameter must be the same double as the table's literal, and a
// computed one that is off in its last bit finds nothing. A row found need not have a coarse
// pitch: 5.5 gives one with 0.
const metric_size* metric_size_of(double diameter) {
    for (const metric_size& m : metric_sizes_table)
        if (m.diameter == diameter) return &m;
    return nullptr;
}

// The match is exact here too. With 0.06, unf gives #0 while unc gives nullptr; a series without
// unified sizes gives nullptr for any diameter, as the loop has nothing to run over.
const unified_size* unified_size_of(series_id s, double diameter) {
    for (const unified_size& u : unified_sizes(s))
        if (u.diameter == diameter) return &u;
    return nullptr;
}
