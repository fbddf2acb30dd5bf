// The limits of size: metric ones from ISO 965-1's tables (iso965_tables.cpp,
// made from tests/engineering/data/iso965_tables.json), and from its formulas
// with their rounding where the tables have no cell; unified ones from ASME
// B1.1's formulas; the published values that neither gives built in over
// them. tests/engineering/data/tolerances.json holds the formulas (some
// recalled), the rounding rules and the published values.
#include "threadlen/tolerances.h"

#include "powers.h"

#include "iso965_tables.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include <numtext/decimal.h>
#include "threadlen/profile.h"

namespace threadlen {

using numtext::read_decimal;

namespace {

// ---- rounding -----------------------------------------------------------------

// A value rounded, half to even, to a number of decimals as its shortest
// decimal text reads: 0.0265 mm to 0.001 is 0.026, as the tables have it.
double decimal_rounded(double x, int places) {
    char text[72];  // a carry's digit in front of the text, and its end
    char* digits = text + 1;
    auto [end, err] = std::to_chars(digits, text + sizeof text - 1, x, std::chars_format::fixed);
    if (err != std::errc()) return x;
    std::string_view s(digits, static_cast<std::size_t>(end - digits));
    std::size_t point = s.find('.');
    if (point == std::string_view::npos || s.size() - point - 1 <= static_cast<std::size_t>(places)) return x;
    std::size_t keep = point + 1 + static_cast<std::size_t>(places);
    std::string_view rest = s.substr(keep);
    std::size_t kept = digits[keep - 1] == '.' ? keep - 1 : keep;
    bool beyond_half = rest.find_first_not_of('0', 1) != std::string_view::npos;
    bool up = rest[0] > '5' || (rest[0] == '5' && (beyond_half || (digits[kept - 1] - '0') % 2 == 1));
    digits[kept] = '\0';
    // The kept digits one up in their last place, the carry moving left.
    for (std::size_t i = kept; up && i-- > 0;) {
        if (digits[i] == '.' || digits[i] == '-') continue;
        if (digits[i] == '9') {
            digits[i] = '0';
            continue;
        }
        ++digits[i];
        up = false;
    }
    const char* rounded = digits;
    if (up) {  // a 1 in front, behind the sign
        rounded = text;
        text[0] = digits[0] == '-' ? '-' : '1';
        if (digits[0] == '-') digits[0] = '1';
    }
    // The rounded digits' value, correctly rounded whatever the locale.
    double value = x;
    read_decimal(rounded, value);
    return value;
}

double to_thousandth(double x) { return decimal_rounded(x, 3); }
double to_ten_thousandth(double x) { return decimal_rounded(x, 4); }

// The R40 preferred numbers of a decade, in hundredths.
constexpr int r40[] = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
                       224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
                       500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950};

// A deviation or tolerance in micrometres as ISO 965-1 gives it: the
// nearest R40 number (a tie to the larger), then to 0.001 mm, half to even.
double iso_rounded_mm(double micrometres) {
    double size = std::fabs(micrometres);
    if (size == 0) return 0;
    // The decade by exact powers of ten, where a logarithm's last bit would
    // differ between C libraries.
    int decade = 0;
    while (decade > -19 && size < powers::ten_to(decade)) --decade;
    while (decade < 19 && size >= powers::ten_to(decade + 1)) ++decade;
    double best = 0, best_distance = std::numeric_limits<double>::infinity();
    for (int k = decade - 1; k <= decade + 1; ++k) {
        for (int r : r40) {
            // The double nearest to the preferred number: an exact product,
            // or one correctly rounded quotient.
            double candidate = k >= 2 ? r * powers::ten_to(k - 2) : r / powers::ten_to(2 - k);
            double distance = std::fabs(candidate - size);
            // Distances within a part in a billion are a tie of exact decimals.
            if (distance < best_distance - 1e-9 * size ||
                (std::fabs(distance - best_distance) <= 1e-9 * size && candidate > best)) {
                best = candidate;
                best_distance = distance;
            }
        }
    }
    return std::copysign(to_thousandth(best / 1000), micrometres);
}

// ---- ISO 965-1 -------------------------------------------------------------------

// The fundamental deviation of a position in micrometres.
double fundamental_deviation_um(char position, double p) {
    switch (position) {
    case 'e': return -(50 + 11 * p);
    case 'f': return -(30 + 11 * p);
    case 'g': return -(15 + 11 * p);
    case 'G': return 15 + 11 * p;
    default: return 0;  // h, H
    }
}

double deviation_mm(char position, double p) { return iso_rounded_mm(fundamental_deviation_um(position, p)); }

// The grade factors of each tolerance, grade 6 being 1.
double factor(int grade, std::span<const std::pair<int, double>> factors) {
    for (const auto& [g, f] : factors)
        if (g == grade) return f;
    return 0;
}
constexpr std::pair<int, double> major_grades[] = {{4, 0.63}, {6, 1.0}, {8, 1.6}};
constexpr std::pair<int, double> internal_minor_grades[] = {
    {4, 0.63}, {5, 0.8}, {6, 1.0}, {7, 1.25}, {8, 1.6}};
constexpr std::pair<int, double> pitch_grades[] = {{3, 0.5},  {4, 0.63}, {5, 0.8}, {6, 1.0},
                                                   {7, 1.25}, {8, 1.6},  {9, 2.0}};
constexpr std::pair<int, double> internal_pitch_grades[] = {
    {4, 0.85}, {5, 1.06}, {6, 1.32}, {7, 1.7}, {8, 2.12}};

// The ranges of basic major diameters of the pitch-diameter tolerance: over
// the lower, up to and including the upper.
constexpr double diameter_ranges[] = {0.99, 1.4, 2.8, 5.6, 11.2, 22.4, 45, 90, 180, 355, 1000};

double range_mean(double d) {
    for (std::size_t i = 0; i + 1 < std::size(diameter_ranges); ++i)
        if (d > diameter_ranges[i] && d <= diameter_ranges[i + 1])
            return std::sqrt(diameter_ranges[i] * diameter_ranges[i + 1]);
    return d;
}

double major_tolerance(int grade, double p) {
    return iso_rounded_mm(factor(grade, major_grades) *
                          (180 * powers::power(p, 2.0 / 3) - 3.15 / std::sqrt(p)));
}
double internal_minor_tolerance(int grade, double p) {
    double six = p <= 0.8 ? 433 * p - 190 * powers::power(p, 1.22) : 230 * powers::power(p, 0.7);
    return iso_rounded_mm(factor(grade, internal_minor_grades) * six);
}
double pitch_tolerance_six(double d, double p) {
    return 90 * powers::power(p, 0.4) * powers::power(range_mean(d), 0.1);
}
double pitch_tolerance(int grade, double d, double p) {
    return iso_rounded_mm(factor(grade, pitch_grades) * pitch_tolerance_six(d, p));
}
double internal_pitch_tolerance(int grade, double d, double p) {
    return iso_rounded_mm(factor(grade, internal_pitch_grades) * pitch_tolerance_six(d, p));
}

// ---- ISO 965-1's tables ------------------------------------------------------------

// A cell of the tables for a size: its value in micrometres, or none, with
// whether its row is there (a class that ISO 965-1 gives not at that pitch)
// or not (a pitch or a diameter that the tables have no row for).
struct table_cell {
    std::int16_t value = iso965::none;
    bool row = false;
};

table_cell deviation_cell(char position, double p) {
    constexpr std::string_view positions = "efghGH";
    std::size_t at = positions.find(position);
    for (const iso965::deviation_row& r : iso965::deviation_rows)
        if (r.pitch == p && at != std::string_view::npos) return {r.of[at], true};
    return {};
}

// A grade's cell by pitch: its place in the row is (grade - first) / step.
table_cell pitch_cell(std::span<const iso965::pitch_row> rows, int grade, int first, int step, double p) {
    for (const iso965::pitch_row& r : rows)
        if (r.pitch == p) return {r.grade[(grade - first) / step], true};
    return {};
}

table_cell range_cell(std::span<const iso965::range_row> rows, int grade, int first, double d, double p) {
    for (const iso965::range_row& r : rows)
        if (d > r.lower && d <= r.upper && r.pitch == p) return {r.grade[grade - first], true};
    return {};
}

// The cell's value in mm where the tables have it, else the formula's; what
// it was taken from is counted in origin.
double tabled(table_cell cell, double formula_mm, limits_origin& origin) {
    if (cell.value != iso965::none) return cell.value / 1000.0;
    origin.from = limits_source::tables_and_formula;
    origin.class_absent = origin.class_absent || cell.row;
    return formula_mm;
}

void metric_limits(const thread& t, const thread_classes& c, size_limits& l) {
    double d = t.diameter, p = t.pitch;
    limits_origin& o = l.origin;
    o.from = limits_source::tables;
    auto deviation = [&](char position) {
        return tabled(deviation_cell(position, p), deviation_mm(position, p), o);
    };
    double d2 = to_thousandth(d - profile::pitch_diameter * p),
           d1 = to_thousandth(d - profile::minor_diameter * p);
    double d3 = to_thousandth(d - profile::root_diameter * p);
    const tolerance_class& e = c.external;
    double es_pitch = deviation(e.pitch_position), es_major = deviation(e.crest_position);
    double td =
        tabled(pitch_cell(iso965::major_rows, e.crest_grade, 4, 2, p), major_tolerance(e.crest_grade, p), o);
    double td2 = tabled(range_cell(iso965::pitch_rows, e.pitch_grade, 3, d, p),
                        pitch_tolerance(e.pitch_grade, d, p), o);
    l.deviation = es_pitch;
    l.major_max = to_thousandth(d + es_major);
    l.major_min = to_thousandth(l.major_max - td);
    l.pitch_max = to_thousandth(d2 + es_pitch);
    l.pitch_min = to_thousandth(l.pitch_max - td2);
    l.minor_max = to_thousandth(d3 + es_pitch);
    const tolerance_class& i = c.internal;
    double ei_pitch = deviation(i.pitch_position), ei_minor = deviation(i.crest_position);
    double tD1 = tabled(pitch_cell(iso965::internal_minor_rows, i.crest_grade, 4, 1, p),
                        internal_minor_tolerance(i.crest_grade, p), o);
    double tD2 = tabled(range_cell(iso965::internal_pitch_rows, i.pitch_grade, 4, d, p),
                        internal_pitch_tolerance(i.pitch_grade, d, p), o);
    l.internal_deviation = ei_pitch;
    l.internal_minor_min = to_thousandth(d1 + ei_minor);
    l.internal_minor_max = to_thousandth(l.internal_minor_min + tD1);
    l.internal_pitch_min = to_thousandth(d2 + ei_pitch);
    l.internal_pitch_max = to_thousandth(l.internal_pitch_min + tD2);
    l.internal_major_min = to_thousandth(d + ei_pitch);
}

// ---- ASME B1.1 -------------------------------------------------------------------

// Each term to 0.0001 in before it is added; an internal minor diameter to
// 0.001 in from 0.138 in up.
void unified_limits(const thread& t, const thread_classes& c, size_limits& l) {
    double d = t.diameter, p = t.pitch;
    double two_a = 0.0015 * powers::cube_root(d) + 0.0015 * std::sqrt(d) + 0.015 * powers::power(p, 2.0 / 3);
    double pitch = to_ten_thousandth(d - profile::pitch_diameter * p),
           minor = d - profile::minor_diameter * p;
    int screw = c.external.pitch_grade;
    double allowance = screw == 3 ? 0 : to_ten_thousandth(0.3 * two_a);
    double pitch_factor = screw == 1 ? 1.5 : screw == 3 ? 0.75 : 1.0;
    double major_factor = screw == 1 ? 0.090 : 0.060;
    l.deviation = allowance > 0 ? -allowance : 0.0;  // no -0 for a class without an allowance
    l.major_max = to_ten_thousandth(d - allowance);
    l.major_min =
        to_ten_thousandth(l.major_max - to_ten_thousandth(major_factor * powers::power(p, 2.0 / 3)));
    l.pitch_max = to_ten_thousandth(pitch - allowance);
    l.pitch_min = to_ten_thousandth(l.pitch_max - to_ten_thousandth(pitch_factor * two_a));
    l.minor_max = std::numeric_limits<double>::quiet_NaN();
    double minor_tolerance =
        d >= 0.25 ? 0.25 * p - 0.4 * p * p : 0.05 * powers::power(p, 2.0 / 3) + 0.03 * p / d - 0.002;
    auto minor_rounded = [&](double x) { return d >= 0.138 ? to_thousandth(x) : to_ten_thousandth(x); };
    l.internal_deviation = 0;
    l.internal_minor_min = minor_rounded(minor);
    l.internal_minor_max = minor_rounded(to_ten_thousandth(minor) + to_ten_thousandth(minor_tolerance));
    l.internal_pitch_min = pitch;
    l.internal_pitch_max = to_ten_thousandth(pitch + to_ten_thousandth(1.3 * two_a));
    l.internal_major_min = d;
}

// ---- published cells -------------------------------------------------------------

// The published limits that the tables do not give: M12x0.5's TD2 is not
// in them (P 0.5 is no pitch of the range 11.2-22.4), and the unified
// formulas miss 1/4-20 UNC 2B's pitch diameter by a ten-thousandth.
const published_cell cells[] = {
    {"M12x0.5", "6H", &size_limits::internal_pitch_max, 11.795, 11.793,
     "engineersedge.com, metric internal thread sizes 6H table"},
    {"1/4-20 UNC", "2B", &size_limits::internal_pitch_max, 0.2224, 0.2223,
     "machinecalcs.com unified thread limits (ASME B1.1), 1/4-20 UNC"},
};

// The class of one diameter of a side: "6H" for the pitch diameter of
// 5H6H is 5H, for its minor diameter 6H; a unified class is one.
std::string class_of_diameter(const tolerance_class& c, bool crest) {
    if (c.pitch_position == 'A' || c.pitch_position == 'B') return c.text;
    return std::to_string(crest ? c.crest_grade : c.pitch_grade) +
           (crest ? c.crest_position : c.pitch_position);
}

// A limit's side and diameter: the hole's or the screw's, its crest
// (major or minor) or its pitch diameter.
bool internal_limit(double size_limits::*limit) {
    return limit == &size_limits::internal_minor_min || limit == &size_limits::internal_minor_max ||
           limit == &size_limits::internal_pitch_min || limit == &size_limits::internal_pitch_max ||
           limit == &size_limits::internal_major_min;
}
bool crest_limit(double size_limits::*limit) {
    return limit == &size_limits::major_max || limit == &size_limits::major_min ||
           limit == &size_limits::internal_minor_min || limit == &size_limits::internal_minor_max;
}

void apply_published(const thread& t, const thread_classes& c, size_limits& l) {
    for (const published_cell& cell : cells) {
        if (t.name != cell.size) continue;
        const tolerance_class& side = internal_limit(cell.limit) ? c.internal : c.external;
        if (class_of_diameter(side, crest_limit(cell.limit)) != cell.class_) continue;
        l.*cell.limit = cell.published;
        limits_source& from = l.origin.from;
        if (from == limits_source::tables) from = limits_source::tables_and_published;
        if (from == limits_source::tables_and_formula) from = limits_source::tables_formula_and_published;
    }
}

// ---- classes -----------------------------------------------------------------------

bool digit(char c) { return c >= '0' && c <= '9'; }

bool one_of(int grade, std::span<const std::pair<int, double>> grades) { return factor(grade, grades) != 0; }

// A metric side: "6g", "5g6g", "6H", "5H6H".
bool read_metric_side(std::string_view s, tolerance_class& c, std::string& why) {
    if (!(s.size() == 2 || s.size() == 4) || !digit(s[0]) || (s.size() == 4 && !digit(s[2]))) {
        why = "not a tolerance class (6g, 5g6g, 6H, 6H/6g)";
        return false;
    }
    bool internal = s[1] == 'G' || s[1] == 'H';
    bool external = s[1] == 'e' || s[1] == 'f' || s[1] == 'g' || s[1] == 'h';
    char crest_position = s.size() == 4 ? s[3] : s[1];
    if ((!internal && !external) ||
        (internal ? crest_position != 'G' && crest_position != 'H'
                  : std::string_view("efgh").find(crest_position) == std::string_view::npos)) {
        why = "not an ISO 965-1 tolerance position (e, f, g, h for a screw, G, H for a hole)";
        return false;
    }
    c.given = true;
    c.pitch_grade = s[0] - '0';
    c.pitch_position = s[1];
    c.crest_grade = s.size() == 4 ? s[2] - '0' : c.pitch_grade;
    c.crest_position = crest_position;
    s.copy(c.text, s.size());
    if (internal) {
        if (!one_of(c.pitch_grade, internal_pitch_grades) || !one_of(c.crest_grade, internal_minor_grades)) {
            why = "a hole's grades are 4 to 8 (ISO 965-1)";
            return false;
        }
        return true;
    }
    if (!one_of(c.pitch_grade, pitch_grades)) {
        why = "a screw's pitch-diameter grades are 3 to 9 (ISO 965-1)";
        return false;
    }
    if (!one_of(c.crest_grade, major_grades)) {
        // A single grade that is no major-diameter grade needs the crest's
        // beside it: the next one that the standard has.
        int crest = c.pitch_grade <= 4 ? 4 : c.pitch_grade <= 7 ? 6 : 8;
        why = s.size() == 4 ? "a screw's major-diameter grades are 4, 6 and 8 (ISO 965-1)"
                            : "the major diameter has no grade " + std::string(1, s[0]) + ": write " +
                                  std::string(s) + std::to_string(crest) + s[1];
        return false;
    }
    return true;
}

// A unified side: 1A, 2A, 3A, 2B.
bool read_unified_side(std::string_view s, tolerance_class& c, std::string& why) {
    if (s.size() != 2 || s[0] < '1' || s[0] > '3' ||
        (s[1] != 'A' && s[1] != 'B' && s[1] != 'a' && s[1] != 'b')) {
        why = "not a tolerance class (1A, 2A, 3A, 2B, 2B/2A)";
        return false;
    }
    char side = s[1] == 'a' || s[1] == 'A' ? 'A' : 'B';
    if (side == 'B' && s[0] != '2') {
        why = std::string("class ") + s[0] + "B's minor-diameter tolerance is not built in: 2B is";
        return false;
    }
    c.given = true;
    c.pitch_grade = c.crest_grade = s[0] - '0';
    c.pitch_position = c.crest_position = side;
    c.text[0] = s[0];
    c.text[1] = side;
    return true;
}

bool looks_metric(std::string_view s) {
    for (char ch : s)
        if (std::string_view("efghGH").find(ch) != std::string_view::npos) return true;
    return false;
}

bool looks_unified(std::string_view s) {
    return s.size() == 2 && digit(s[0]) && std::string_view("AaBb").find(s[1]) != std::string_view::npos;
}

// The defaults, read once.
thread_classes read_defaults(bool metric);

// The pair of a text, or false with why.
bool classes_in(std::string_view text, bool metric, thread_classes& c, std::string& why) {
    c = thread_classes{};
    std::size_t slash = text.find('/');
    std::string_view sides[2] = {text.substr(0, slash),
                                 slash == std::string_view::npos ? "" : text.substr(slash + 1)};
    for (std::string_view s : sides) {
        if (s.empty()) {
            if (slash == std::string_view::npos) break;
            why = "not a tolerance class (6g, 5g6g, 6H, 6H/6g)";
            return false;
        }
        if (metric ? looks_unified(s) : looks_metric(s)) {
            // The class named: a pair's wrong side may be either.
            why = metric ? "the unified class " : "the metric class ";
            why.append(s);
            why += metric ? " (ASME B1.1) on a metric size" : " (ISO 965-1) on an inch size";
            return false;
        }
        tolerance_class side;
        if (!(metric ? read_metric_side(s, side, why) : read_unified_side(s, side, why))) return false;
        bool internal =
            side.pitch_position == 'G' || side.pitch_position == 'H' || side.pitch_position == 'B';
        tolerance_class& place = internal ? c.internal : c.external;
        if (place.given) {
            why = internal ? "two classes of the hole" : "two classes of the screw";
            return false;
        }
        place = side;
    }
    return true;
}

thread_classes read_defaults(bool metric) {
    thread_classes defaults;
    std::string unused;
    classes_in(metric ? "6H/6g" : "2B/2A", metric, defaults, unused);
    return defaults;
}

}  // namespace

error read_classes(std::string_view text, bool metric, thread_classes& c) {
    error e;
    if (!classes_in(text, metric, c, e.message)) e.kind = error_kind::tolerance_class;
    return e;
}

thread_classes classes_of(const thread_classes& first, const thread_classes& second, bool metric) {
    static const thread_classes metric_defaults = read_defaults(true),
                                unified_defaults = read_defaults(false);
    const thread_classes& defaults = metric ? metric_defaults : unified_defaults;
    thread_classes c;
    c.external = first.external.given    ? first.external
                 : second.external.given ? second.external
                                         : defaults.external;
    c.internal = first.internal.given    ? first.internal
                 : second.internal.given ? second.internal
                                         : defaults.internal;
    return c;
}

size_limits limits_of(const thread& t, const thread_classes& c) {
    size_limits l;
    if (t.metric)
        metric_limits(t, c, l);
    else
        unified_limits(t, c, l);
    apply_published(t, c, l);
    return l;
}

std::span<const published_cell> published_cells() { return cells; }

const char* words_of(limits_source from) {
    switch (from) {
    case limits_source::tables: return "tables";
    case limits_source::tables_and_formula: return "tables and formula";
    case limits_source::tables_and_published: return "tables and published";
    case limits_source::tables_formula_and_published: return "tables, formula and published";
    case limits_source::none: break;
    }
    return "";
}

}  // namespace threadlen
