// One table each, transcribed from tests/engineering/data/threads.json (ISO 898-1, SAE
// J429), which the tests hold them against.
#include "threadlen/screw_strengths.h"

#include <string>

#include <numtext/shortest.h>
#include "inches.h"
#include "threadlen/units.h"
#include "threadlen/words.h"

namespace threadlen {

using numtext::shortest;

namespace {

// tau_B / R_m of VDI 2230-1:2015's table 7 for 8.8, 10.9 and 12.9; a class
// or grade of like strength takes the nearest of those by R_m, the classes
// below 8.8 and SAE grades 1 and 2 structural steel's (the lower end of
// table 6's 0.80-0.85). The 2003 edition has 0.6 for every steel.
constexpr shear_ratios below_8_8{0.80, 0.6};
constexpr shear_ratios as_8_8{0.65, 0.6};
constexpr shear_ratios as_10_9{0.62, 0.6};
constexpr shear_ratios as_12_9{0.60, 0.6};

// ISO 898-1: the minimum tensile strength Rm,min and the proof stress
// Sp,nom of each class in MPa, for the diameters that the standard covers,
// M1.6 to M39; 8.8 has two, 9.8 holds up to 16 mm only.
const screw_grade classes[] = {
    {"4.6", "ISO 898-1 class 4.6", true, {{1.6, true, 39, 400, 225}}, below_8_8},
    {"4.8", "ISO 898-1 class 4.8", true, {{1.6, true, 39, 420, 310}}, below_8_8},
    {"5.6", "ISO 898-1 class 5.6", true, {{1.6, true, 39, 500, 280}}, below_8_8},
    {"5.8", "ISO 898-1 class 5.8", true, {{1.6, true, 39, 520, 380}}, below_8_8},
    {"6.8", "ISO 898-1 class 6.8", true, {{1.6, true, 39, 600, 440}}, below_8_8},
    {"8.8", "ISO 898-1 class 8.8", true, {{1.6, true, 16, 800, 580}, {16, false, 39, 830, 600}}, as_8_8},
    {"9.8", "ISO 898-1 class 9.8", true, {{1.6, true, 16, 900, 650}}, as_8_8},
    {"10.9", "ISO 898-1 class 10.9", true, {{1.6, true, 39, 1040, 830}}, as_10_9},
    {"12.9", "ISO 898-1 class 12.9", true, {{1.6, true, 39, 1220, 970}}, as_12_9},
};

// SAE J429: the minimum tensile strength and the proof stress of each
// grade in ksi, from 1/4 in through 1-1/2 in.
const screw_grade grades[] = {
    {"sae1", "SAE J429 grade 1", false, {{0.25, true, 1.5, 60, 33}}, below_8_8},
    {"sae2", "SAE J429 grade 2", false, {{0.25, true, 0.75, 74, 55}, {0.75, false, 1.5, 60, 33}}, below_8_8},
    {"sae5", "SAE J429 grade 5", false, {{0.25, true, 1, 120, 85}, {1, false, 1.5, 105, 74}}, as_8_8},
    {"sae8", "SAE J429 grade 8", false, {{0.25, true, 1.5, 150, 120}}, as_10_9},
};

}  // namespace

std::span<const screw_grade> property_classes() { return classes; }
std::span<const screw_grade> sae_grades() { return grades; }

const screw_grade* grade_named(std::span<const screw_grade> grades, std::string_view word) {
    for (const screw_grade& g : grades)
        if (same_word(word, g.word)) return &g;
    return nullptr;
}

const screw_grade* sae_grade_named(std::string_view text) {
    std::string key;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '.' && c != '\t') key += folded(c);
    std::string_view k = key;
    auto drop = [&k](std::string_view prefix) {
        if (k.substr(0, prefix.size()) != prefix) return false;
        k.remove_prefix(prefix.size());
        return true;
    };
    bool sae = drop("sae");
    bool j429 = drop("j429");
    bool grade = drop("grade") || drop("gr");
    // A bare digit is a number, not a grade.
    if (!(sae || j429 || grade) || k.size() != 1) return nullptr;
    std::string word = "sae";
    word += k;
    return grade_named(grades, word);
}

const strength_band* band_for(std::span<const strength_band> bands, double diameter) {
    for (const strength_band& b : bands) {
        if (b.strength == 0) continue;
        bool from = diameter > b.above || (b.from_equal && diameter == b.above);
        if (from && (b.upto == 0 || diameter <= b.upto)) return &b;
    }
    return nullptr;
}

namespace {

// The diameters that a grade's bands cover, as its message tells them:
// "diameters up to 16 mm", "unified screws from 1/4 in to 1-1/2 in".
std::string sizes_of_bands(const screw_grade& g) {
    double least = g.bands[0].above, most = 0;
    for (const strength_band& b : g.bands)
        if (b.strength != 0) most = b.upto;
    if (g.metric) return "diameters from " + shortest(least) + " mm to " + shortest(most) + " mm";
    auto in_64ths = [](double inches) { return sixty_fourths(static_cast<int>(inches * 64)) + " in"; };
    return "unified screws from " + in_64ths(least) + " to " + in_64ths(most);
}

}  // namespace

error strength_for_size(const screw_grade& grade, const thread& t, size_strength& s) {
    const strength_band* band = grade.metric == t.metric ? band_for(grade.bands, t.diameter) : nullptr;
    if (band == nullptr) {
        if (grade.metric)
            return {error_kind::not_for_size, std::string("property class ") + grade.word +
                                                  (t.metric ? " holds for " + sizes_of_bands(grade)
                                                            : " is for metric screws (ISO 898-1)")};
        return {error_kind::not_for_size,
                std::string("grade ") + grade.word + " (SAE J429) holds for " + sizes_of_bands(grade)};
    }
    s = given_strength(band->strength, !grade.metric);
    s.source = grade.source;
    s.proof = band->proof;
    s.shear = grade.shear;
    s.grade = &grade;
    return {};
}

size_strength given_strength(double value, bool inch) {
    size_strength s;
    s.mpa = inch ? value * mpa_per_ksi : value;
    s.value = value;
    s.inch = inch;
    s.source = "given";
    return s;
}

double in_unit_of(const thread& t, double mpa, double value, bool inch) {
    if (t.metric) return mpa;
    return (inch ? value : mpa / mpa_per_ksi) * 1000;
}

}  // namespace threadlen
