// The materials table, transcribed from tests/engineering/data/tables.json
// (materials_min_tensile_strength), which the tests hold it against: each
// row whose minimum tensile strength the file marks as read in a source,
// and the two copper alloys, whose temper R430 is the minimum strength by
// name. EN AW-6061-T6 to EN 755-2 is left out: its value was not read
// (6061-T6 to ASTM B221 is in). Each strength is in its standard's own
// unit (ksi for the ASTM rows, MPa for the EN and ISO rows); the file's
// conversions are not used.
#include "threadlen/materials.h"

#include <algorithm>
#include <string>

#include "threadlen/words.h"

namespace threadlen {

namespace {

// A tapped part's strength: one band, whatever the size.
constexpr strength_band any_size(double strength) { return {0, true, 0, strength, 0}; }

// tau_B / R_m by kind, VDI 2230-1:2015 (tables 6 and 7, a range's lower
// end: a lower shear strength asks a longer length) and 2003. 2015's values
// are second-hand transcriptions of the tables; brass has none in VDI and
// takes 0.60 (recalled, the ISO/TR method's one ratio), as grey iron's
// 2003 value 1.1 is recalled.
constexpr shear_ratios structural{0.80, 0.6};
constexpr shear_ratios tempering{0.65, 0.6};
constexpr shear_ratios grey_iron{1.15, 1.1};
constexpr shear_ratios nodular_iron{0.90, 0.90};
constexpr shear_ratios wrought_aluminium{0.60, 0.70};
constexpr shear_ratios brass{0.60, 0.60};
constexpr shear_ratios solution_annealed{0.80, 0.80};      // A2-50, A4-50
constexpr shear_ratios cold_worked_austenite{0.65, 0.65};  // F60/90: A4-70, A4-80
constexpr shear_ratios a2_70{0.72, 0.65};                  // table 7's own; 2003 as F60/90
constexpr shear_ratios a2_80{0.68, 0.65};
constexpr shear_ratios bolt_8_8{0.65, 0.6};   // ASTM A193 B7, 125 ksi: nearest 8.8
constexpr shear_ratios bolt_12_9{0.60, 0.6};  // ASTM A574, 170-180 ksi: as 12.9

const material table[] = {
    // Structural steels, EN 10025-2 Table 7.
    {"S235JR", "S235JR", "EN 10025-2", false, false, "3 mm <= t <= 100 mm", {any_size(360)}, structural},
    {"S275JR", "S275JR", "EN 10025-2", false, false, "3 mm <= t <= 100 mm", {any_size(410)}, structural},
    {"S355J2", "S355J2", "EN 10025-2", false, false, "3 mm <= t <= 100 mm", {any_size(470)}, structural},
    // Steel for quenching and tempering, EN 10083-2.
    {"C45+N", "C45+N", "EN 10083-2", false, false, "d <= 16 mm", {any_size(620)}, tempering},
    {"C45+QT", "C45+QT", "EN 10083-2", false, false, "d <= 16 mm (t <= 8 mm)", {any_size(700)}, tempering},
    // Grey cast iron, EN 1561 Table 1.
    {"EN-GJL-150",
     "EN-GJL-150",
     "EN 1561",
     false,
     false,
     "separately cast test piece (30 mm bar)",
     {any_size(150)},
     grey_iron},
    {"EN-GJL-200",
     "EN-GJL-200",
     "EN 1561",
     false,
     false,
     "separately cast test piece (30 mm bar)",
     {any_size(200)},
     grey_iron},
    {"EN-GJL-250",
     "EN-GJL-250",
     "EN 1561",
     false,
     false,
     "separately cast test piece (30 mm bar)",
     {any_size(250)},
     grey_iron},
    {"EN-GJL-300",
     "EN-GJL-300",
     "EN 1561",
     false,
     false,
     "separately cast test piece (30 mm bar)",
     {any_size(300)},
     grey_iron},
    {"EN-GJL-350",
     "EN-GJL-350",
     "EN 1561",
     false,
     false,
     "separately cast test piece (30 mm bar)",
     {any_size(350)},
     grey_iron},
    // Spheroidal graphite cast iron, EN 1563.
    {"EN-GJS-400-15",
     "EN-GJS-400-15",
     "EN 1563",
     false,
     false,
     "separately cast sample (later editions: relevant wall thickness <= 30 mm)",
     {any_size(400)},
     nodular_iron},
    {"EN-GJS-500-7",
     "EN-GJS-500-7",
     "EN 1563",
     false,
     false,
     "separately cast sample (later editions: relevant wall thickness <= 30 mm)",
     {any_size(500)},
     nodular_iron},
    {"EN-GJS-600-3",
     "EN-GJS-600-3",
     "EN 1563",
     false,
     false,
     "separately cast sample (later editions: relevant wall thickness <= 30 mm)",
     {any_size(600)},
     nodular_iron},
    // Aluminium alloys: extruded bar (EN 755-2, ASTM B221) and plate (EN 485-2).
    {"6061-T6 (T6510, T6511)",
     "6061-T6|6061-T6510|6061-T6511",
     "ASTM B221",
     false,
     true,
     "all thicknesses (elongation 8 % t <= 0.249 in, 10 % t >= 0.250 in)",
     {any_size(38)},
     wrought_aluminium},
    {"EN AW-6082-T6",
     "EN AW-6082-T6|6082-T6",
     "EN 755-2",
     false,
     false,
     "D <= 20 mm",
     {any_size(295)},
     wrought_aluminium},
    {"EN AW-6082-T6/T651",
     "EN AW-6082-T6|EN AW-6082-T651|6082-T6|6082-T651",
     "EN 485-2",
     false,
     false,
     "0.4 < t <= 6 mm",
     {any_size(310)},
     wrought_aluminium},
    {"EN AW-7075-T6 (T6510, T6511)",
     "EN AW-7075-T6|7075-T6|7075-T6510|7075-T6511",
     "EN 755-2",
     false,
     false,
     "D <= 25 mm",
     {any_size(540)},
     wrought_aluminium},
    {"EN AW-5083-O/H111",
     "EN AW-5083-O|EN AW-5083-H111|5083-O|5083-H111",
     "EN 485-2",
     false,
     false,
     "0.2 < t <= 50 mm",
     {any_size(275)},
     wrought_aluminium},
    {"EN AW-2024-T3 (T3510, T3511)",
     "EN AW-2024-T3|2024-T3|2024-T3510|2024-T3511",
     "EN 755-2",
     false,
     false,
     "D <= 50 mm",
     {any_size(450)},
     wrought_aluminium},
    {"EN AW-2024-T351",
     "EN AW-2024-T351|2024-T351",
     "EN 485-2",
     false,
     false,
     "12.5 < t <= 40 mm (T3 sheet 1.5-3 mm: 435/290)",
     {any_size(430)},
     wrought_aluminium},
    // Copper alloys, EN 12164: the temper R430 is the minimum strength.
    {"CW614N (CuZn39Pb3) R430",
     "CW614N R430|CW614N|CuZn39Pb3|CuZn39Pb3 R430",
     "EN 12164",
     false,
     false,
     "round 2-40 mm (recalled range)",
     {any_size(430)},
     brass},
    {"CW617N (CuZn40Pb2) R430",
     "CW617N R430|CW617N|CuZn40Pb2|CuZn40Pb2 R430",
     "EN 12164 / EN 12165",
     false,
     false,
     "round 2-40 mm (recalled)",
     {any_size(430)},
     brass},
    // US grey cast iron and structural steel.
    {"ASTM A48 Class 30",
     "ASTM A48 Class 30",
     "ASTM A48",
     false,
     true,
     "test bar A/B/C/S per controlling section",
     {any_size(30)},
     grey_iron},
    {"ASTM A48 Class 40",
     "ASTM A48 Class 40",
     "ASTM A48",
     false,
     true,
     "test bar A/B/C/S",
     {any_size(40)},
     grey_iron},
    {"ASTM A36",
     "ASTM A36",
     "ASTM A36",
     false,
     true,
     "plates, shapes, bars (yield 32 ksi for plates over 8 in)",
     {any_size(58)},
     structural},
    // Stainless screws, ISO 3506-1, to M39 (older editions held classes 70
    // and 80 to M20 or M24; the manual names them).
    {"A2-50", "A2-50", "ISO 3506-1", true, false, "up to M39", {{0, false, 39, 500, 0}}, solution_annealed},
    {"A4-50", "A4-50", "ISO 3506-1", true, false, "up to M39", {{0, false, 39, 500, 0}}, solution_annealed},
    {"A2-70", "A2-70", "ISO 3506-1", true, false, "up to M39", {{0, false, 39, 700, 0}}, a2_70},
    {"A4-70",
     "A4-70",
     "ISO 3506-1",
     true,
     false,
     "up to M39",
     {{0, false, 39, 700, 0}},
     cold_worked_austenite},
    {"A2-80", "A2-80", "ISO 3506-1", true, false, "up to M39", {{0, false, 39, 800, 0}}, a2_80},
    {"A4-80",
     "A4-80",
     "ISO 3506-1",
     true,
     false,
     "up to M39",
     {{0, false, 39, 800, 0}},
     cold_worked_austenite},
    // ASTM inch bolts and socket head cap screws.
    {"ASTM A307 Grade A",
     "ASTM A307 Grade A",
     "ASTM A307",
     true,
     true,
     "1/4 in to 4 in",
     {{0.25, true, 4, 60, 0}},
     structural},
    {"ASTM A193 B7",
     "ASTM A193 B7",
     "ASTM A193",
     true,
     true,
     "up to 7 in",
     {{0, false, 2.5, 125, 0}, {2.5, false, 4, 115, 0}, {4, false, 7, 100, 0}},
     bolt_8_8},
    {"ASTM A574",
     "ASTM A574",
     "ASTM A574",
     true,
     true,
     "0.060 in to 4 in",
     {{0.06, true, 0.5, 180, 140}, {0.5, false, 4, 170, 135}},
     bolt_12_9},
};

// The names that DIN standards gave the built-in materials before the EN
// ones replaced them, as many drawings still carry them: each the same
// material by the standards' tables of equivalents (recalled, not read in
// a stored source).
constexpr former_name formers[] = {
    {"GG15", "DIN 1691", "EN-GJL-150"},    {"GG20", "DIN 1691", "EN-GJL-200"},
    {"GG25", "DIN 1691", "EN-GJL-250"},    {"GG30", "DIN 1691", "EN-GJL-300"},
    {"GG35", "DIN 1691", "EN-GJL-350"},    {"GGG40", "DIN 1693", "EN-GJS-400-15"},
    {"GGG50", "DIN 1693", "EN-GJS-500-7"}, {"GGG60", "DIN 1693", "EN-GJS-600-3"},
    {"St37", "DIN 17100", "S235JR"},       {"St37-2", "DIN 17100", "S235JR"},
    {"St44", "DIN 17100", "S275JR"},       {"St44-2", "DIN 17100", "S275JR"},
    {"St52", "DIN 17100", "S355J2"},       {"St52-3", "DIN 17100", "S355J2"},
    {"Ms58", "DIN 17660", "CW614N"},       {"AlMgSi1", "DIN 1725-1", "6082-T6"},
};

// A name as it is matched: lower case, without blanks and hyphens.
std::string key_of(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        key += folded(c);
    }
    return key;
}

// The edits (a byte put in, left out or changed) from one key to another.
std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::span<const material> materials() { return table; }

error strength_for_size(const material& m, const thread& t, size_strength& s) {
    bool own_system = m.inch == !t.metric;
    const strength_band* band = !m.screw ? &m.bands[0] : own_system ? band_for(m.bands, t.diameter) : nullptr;
    // "ASTM A574" names its standard already.
    std::string_view designation = m.designation;
    bool names_standard = designation.rfind(m.standard, 0) == 0;
    if (band == nullptr) {
        std::string named =
            names_standard ? std::string(designation) : std::string(designation) + " (" + m.standard + ")";
        return {error_kind::not_for_size,
                own_system ? named + " holds for sizes " + m.band
                           : named + (m.inch ? " is for inch screws" : " is for metric screws")};
    }
    s = given_strength(band->strength, m.inch);
    s.proof = band->proof;
    s.shear = m.shear;
    s.source = names_standard ? std::string(designation) : std::string(m.standard) + ", " + m.designation;
    if (!m.screw) s.source += std::string(", ") + m.band;
    return {};
}

std::vector<std::string_view> names_of(const material& m) {
    std::vector<std::string_view> names;
    std::string_view all = m.names;
    for (std::size_t start = 0;;) {
        std::size_t bar = all.find('|', start);
        names.push_back(all.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return names;
}

const former_name* former_named(std::string_view name) {
    std::string key = key_of(name);
    for (const former_name& f : formers)
        if (key_of(f.name) == key) return &f;
    return nullptr;
}

std::vector<const material*> materials_named(std::string_view name) {
    std::vector<const material*> found;
    std::string key = key_of(name);
    if (key.empty()) return found;
    for (const material& m : table)
        for (std::string_view n : names_of(m))
            if (key_of(n) == key && (found.empty() || found.back() != &m)) found.push_back(&m);
    if (const former_name* f = found.empty() ? former_named(name) : nullptr)
        return materials_named(f->current);
    return found;
}

std::vector<const material*> materials_of_alloy(std::string_view number) {
    std::vector<const material*> found;
    if (number.size() != 4) return found;
    for (char c : number)
        if (c < '0' || c > '9') return found;
    for (const material& m : table)
        for (std::string_view n : names_of(m))
            if (n.size() > 5 && n.substr(0, 4) == number && n[4] == '-') {
                found.push_back(&m);
                break;
            }
    return found;
}

std::vector<std::string_view> nearest_material_names(std::string_view name, std::size_t how_many,
                                                     bool screw) {
    std::string key = key_of(name);
    // The names of the same kind first: a screw's or a tapped part's as
    // asked, then those that begin as the name does, then the fewest edits.
    struct rank {
        bool other_kind;
        std::size_t common;
        bool former;  // a former name, after the current ones of as long a beginning
        std::size_t edits;
        std::string_view name;
    };
    std::vector<rank> ranked;
    for (const material& m : table)
        for (std::string_view n : names_of(m)) {
            std::string k = key_of(n);
            std::size_t common = 0;
            while (common < k.size() && common < key.size() && k[common] == key[common]) ++common;
            ranked.push_back({m.screw != screw, common, false, distance(key, k), n});
        }
    // A former name is offered as it is written: the program reads it.
    for (const former_name& f : formers) {
        std::string k = key_of(f.name);
        std::size_t common = 0;
        while (common < k.size() && common < key.size() && k[common] == key[common]) ++common;
        ranked.push_back({screw, common, true, distance(key, k), f.name});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const rank& a, const rank& b) {
        if (a.other_kind != b.other_kind) return !a.other_kind;
        if (a.common != b.common) return a.common > b.common;
        if (a.former != b.former) return !a.former;
        return a.edits < b.edits;
    });
    std::vector<std::string_view> nearest;
    for (const rank& r : ranked) {
        if (nearest.size() == how_many) break;
        if (std::find(nearest.begin(), nearest.end(), r.name) == nearest.end()) nearest.push_back(r.name);
    }
    return nearest;
}

}  // namespace threadlen
