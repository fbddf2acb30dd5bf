// ISO 898-1's loads transcribed from tests/engineering/data/loads.json
// (its nominal stress areas and the cells where the standard prints another
// value than its rule), ASME B1.1's printed stress areas from
// tests/engineering/data/threads.json; the tests hold both against them.
#include "threadlen/loads.h"

#include <cmath>
#include <cstdint>

#include "threadlen/units.h"
#include "threadlen/words.h"

namespace threadlen {

namespace {

// A coarse size of ISO 898-1's tables and its nominal stress area in
// hundredths of a mm^2, to three significant figures as the standard
// prints it.
struct nominal_area {
    double diameter, pitch;
    std::int64_t hundredths;
};

constexpr nominal_area iso898_areas[] = {
    {3, 0.5, 503},    {3.5, 0.6, 678},  {4, 0.7, 878},    {5, 0.8, 1420},   {6, 1.0, 2010},
    {7, 1.0, 2890},   {8, 1.25, 3660},  {10, 1.5, 5800},  {12, 1.75, 8430}, {14, 2.0, 11500},
    {16, 2.0, 15700}, {18, 2.5, 19200}, {20, 2.5, 24500}, {22, 2.5, 30300}, {24, 3.0, 35300},
    {27, 3.0, 45900}, {30, 3.5, 56100}, {33, 3.5, 69400}, {36, 4.0, 81700}, {39, 4.0, 97600},
};

enum class load_kind { breaking, proof };

// The cells that the standard prints otherwise than its rule gives, as
// two copies of its table print them alike. (One copy's M4 10.9 of
// 91,130 N is a typo for the rule's 9,130 N.)
struct printed_cell {
    double diameter;
    const char* class_word;
    load_kind kind;
    double newtons;
};

constexpr printed_cell printed_cells[] = {
    {3, "5.6", load_kind::breaking, 2510},      {3, "10.9", load_kind::proof, 4180},
    {3.5, "8.8", load_kind::proof, 3940},       {4, "8.8", load_kind::proof, 5100},
    {5, "8.8", load_kind::breaking, 11350},     {5, "8.8", load_kind::proof, 8230},
    {6, "5.8", load_kind::breaking, 10400},     {6, "8.8", load_kind::proof, 11600},
    {8, "4.8", load_kind::proof, 11400},        {8, "8.8", load_kind::breaking, 29200},
    {8, "12.9", load_kind::breaking, 44600},    {10, "8.8", load_kind::proof, 33700},
    {14, "10.9", load_kind::proof, 95500},      {16, "6.8", load_kind::breaking, 94000},
    {16, "8.8", load_kind::breaking, 125000},   {16, "8.8", load_kind::proof, 91000},
    {22, "8.8", load_kind::breaking, 252000},   {22, "10.9", load_kind::proof, 252000},
    {27, "5.6", load_kind::proof, 128000},      {33, "4.8", load_kind::breaking, 292000},
    {39, "12.9", load_kind::breaking, 1200000},
};

// ASME B1.1's printed tensile stress areas of the UNC and UNF sizes, in
// units of 0.00001 in^2: diameter, threads per inch, area.
struct printed_area {
    double diameter, tpi;
    std::int64_t units;
};

constexpr printed_area asme_areas[] = {
    {0.073, 64, 263},    {0.086, 56, 370},    {0.099, 48, 487},    {0.112, 40, 604},    {0.125, 40, 796},
    {0.138, 32, 909},    {0.164, 32, 1400},   {0.19, 24, 1750},    {0.216, 24, 2420},   {0.25, 20, 3180},
    {0.3125, 18, 5240},  {0.375, 16, 7750},   {0.4375, 14, 10630}, {0.5, 13, 14190},    {0.5625, 12, 18200},
    {0.625, 11, 22600},  {0.75, 10, 33400},   {0.875, 9, 46200},   {1, 8, 60600},       {1.125, 7, 76300},
    {1.25, 7, 96900},    {1.375, 6, 115500},  {1.5, 6, 140500},    {1.75, 5, 190000},   {2, 4.5, 250000},
    {2.25, 4.5, 325000}, {2.5, 4, 400000},    {2.75, 4, 493000},   {3, 4, 597000},      {3.25, 4, 710000},
    {3.5, 4, 833000},    {3.75, 4, 966000},   {4, 4, 1108000},     {0.06, 80, 180},     {0.073, 72, 278},
    {0.086, 64, 394},    {0.099, 56, 523},    {0.112, 48, 661},    {0.125, 44, 830},    {0.138, 40, 1015},
    {0.164, 36, 1474},   {0.19, 32, 2000},    {0.216, 28, 2580},   {0.25, 28, 3640},    {0.3125, 24, 5800},
    {0.375, 24, 8780},   {0.4375, 20, 11870}, {0.5, 20, 15990},    {0.5625, 18, 20300}, {0.625, 18, 25600},
    {0.75, 16, 37300},   {0.875, 14, 50900},  {1, 12, 66300},      {1.125, 12, 85600},  {1.25, 12, 107300},
    {1.375, 12, 131500}, {1.5, 12, 158100},
};

// The product of the nominal area and an integral strength, in hundredths
// of a newton, to three significant figures with exact ties to even: in
// integers, so that no tie is lost to a binary fraction.
double three_figures(std::int64_t hundredths, std::int64_t mpa) {
    std::int64_t product = hundredths * mpa, scale = 1;
    while (product / scale >= 1000) scale *= 10;
    std::int64_t kept = product / scale, rest = product % scale;
    if (2 * rest > scale || (2 * rest == scale && kept % 2 == 1)) ++kept;
    return static_cast<double>(kept * scale) / 100;
}

// The nearest whole number, exact ties to even, as the published tables
// round.
double nearest_even(double x) {
    double below = std::floor(x), rest = x - below;
    if (rest != 0.5) return rest < 0.5 ? below : below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

double iso898_load(const nominal_area& a, const size_strength& s, load_kind kind) {
    for (const printed_cell& c : printed_cells)
        if (c.diameter == a.diameter && c.kind == kind && same_word(c.class_word, s.grade->word))
            return c.newtons;
    double mpa = kind == load_kind::breaking ? s.value : s.proof;
    return three_figures(a.hundredths, static_cast<std::int64_t>(mpa));
}

}  // namespace

screw_loads loads_of(const thread& t, double tensile_area, const size_strength& screw) {
    screw_loads loads;
    if (t.metric && screw.grade != nullptr && screw.grade->metric) {
        for (const nominal_area& a : iso898_areas)
            if (a.diameter == t.diameter && a.pitch == t.pitch) {
                loads.breaking = iso898_load(a, screw, load_kind::breaking);
                loads.proof = screw.proof == 0 ? 0 : iso898_load(a, screw, load_kind::proof);
                loads.from = load_origin::iso898_table;
                return loads;
            }
    }
    double strength = in_unit_of(t, screw.mpa, screw.value, screw.inch);
    double proof_mpa = screw.inch ? screw.proof * mpa_per_ksi : screw.proof;
    double proof = in_unit_of(t, proof_mpa, screw.proof, screw.inch);
    if (!t.metric)
        for (const printed_area& a : asme_areas)
            if (a.diameter == t.diameter && a.tpi == t.tpi) {
                double area = static_cast<double>(a.units);
                loads.breaking = nearest_even(area * strength / 100000);
                loads.proof = nearest_even(area * proof / 100000);
                loads.from = load_origin::asme_area;
                return loads;
            }
    loads.breaking = tensile_area * strength;
    loads.proof = tensile_area * proof;
    return loads;
}

const char* words_of(load_origin from) {
    switch (from) {
    case load_origin::iso898_table: return "ISO 898-1";
    case load_origin::asme_area: return "ASME B1.1 area";
    default: return "stress area";
    }
}

}  // namespace threadlen
