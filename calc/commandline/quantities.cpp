#include "quantities.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <numtext/decimal.h>
#include <numtext/shortest.h>
#include <threadlen/tolerances.h>
#include <threadlen/units.h>
#include <threadlen/words.h>
#include "refusal.h"

using namespace threadlen;
using namespace numtext;

namespace {

// ---- bounds ------------------------------------------------------------------

// A quantity's least and most values in a unit, checked in one place each,
// its message made from them.
struct bound {
    const char* what;  // "a strength ratio"
    double least, most;
    const char* unit;  // behind each number: " MPa", " mm"; "" for a ratio
};

// A strength in MPa: no material is weaker or stronger.
constexpr bound strength_bound = {"a strength", 1, 5000, " MPa"};
constexpr bound ratio_bound = {"a strength ratio", 0.001, 1000, ""};
// A length in either unit; none is 0 or less.
constexpr bound length_mm_bound = {"a length", 0, 10000, " mm"},
                length_in_bound = {"a length", 0, 400, " in"};
// A load: above 0, and up to what the largest screw of the series carries
// ten times over.
constexpr bound load_n_bound = {"a load", 0, 1e9, " N"}, load_lbf_bound = {"a load", 0, 2.2e8, " lbf"};
constexpr bound safety_bound = {"a safety factor", 1, 20, ""};
// tau_B / R_m: VDI 2230-1's materials lie between 0.52 and 1.15.
constexpr bound shear_ratio_bound = {"a shear ratio", 0.1, 2, ""};

// 1 lbf in N: the pound of 0.45359237 kg under the standard gravity of
// 9.80665 m/s^2.
constexpr double newtons_per_pound = 4.4482216152605;

bool within(const bound& b, double x) { return x >= b.least && x <= b.most; }

// A bound's number as the messages write it: its digits, thousands apart by
// commas ("10,000", "0.001").
std::string told(double x) {
    std::string digits = shortest_fixed(x), out;
    std::size_t point = std::min(digits.find('.'), digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i < point && (point - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string from_to(const bound& b) { return told(b.least) + b.unit + " to " + told(b.most) + b.unit; }

// The strength's bounds in the inch system's units beside the MPa: psi for
// the least, ksi for the most, whole and within them (1 MPa is 145.04 psi:
// 146 psi passes, 145 does not).
std::string strength_message() {
    return std::string(strength_bound.what) + " is from " + from_to(strength_bound) + " (" +
           told(std::ceil(strength_bound.least * 1000 / mpa_per_ksi)) + " psi to " +
           told(std::floor(strength_bound.most / mpa_per_ksi)) + " ksi)";
}

std::string length_message() {
    return std::string(length_mm_bound.what) + " is above " + told(length_mm_bound.least) + " and up to " +
           told(length_mm_bound.most) + length_mm_bound.unit + " or " + told(length_in_bound.most) +
           length_in_bound.unit;
}

// A length's bound in the unit that it is in; without its unit, a length is
// in the size's, which the sizes tell, and the larger holds until then.
bool length_within(const length_check& l, length_unit unit) {
    return within(unit == length_unit::in ? length_in_bound : length_mm_bound, l.value);
}

// ---- readings ------------------------------------------------------------------

// A positive finite decimal number ("800", "1.5", "2e3") and the rest of
// the text behind it, blanks skipped.
bool read_number(std::string_view text, double& x, std::string_view& rest);

bool read_positive(std::string_view text, double& x, std::string_view& rest) {
    return read_number(text, x, rest) && x > 0;
}

// A finite decimal number, of any sign, and the rest of the text behind
// it, blanks skipped: for a quantity whose bounds tell a number out of
// range (0, -5) better than "not a number" does.
bool read_number(std::string_view text, double& x, std::string_view& rest) {
    std::size_t n = std::min(text.find_first_not_of("0123456789.eE+-"), text.size());
    if (n == 0 || read_decimal(text.substr(0, n), x) != n || !std::isfinite(x)) return false;
    rest = text.substr(n);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return true;
}

// Begins as strtod's number does, after blanks and a sign: a digit, a
// point and a digit, inf or nan in any case; then it is meant as one.
bool numeric(std::string_view s) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::string_view rest = s.substr(i);
    if (!rest.empty() && digit(rest[0])) return true;
    if (rest.size() >= 2 && rest[0] == '.' && digit(rest[1])) return true;
    return rest.size() >= 3 && (same_word(rest.substr(0, 3), "inf") || same_word(rest.substr(0, 3), "nan"));
}

// A tensile strength: a number, then MPa (the default), N/mm2, ksi or psi,
// in ksi for the inch system's units. False where it is none; whether it
// is within the bounds is for strength_within to tell.
bool read_number_strength(std::string_view text, strength& s) {
    std::string_view unit;
    double x = 0;
    if (!read_positive(text, x, unit)) return false;
    if (unit.empty() || same_word(unit, "MPa") || same_word(unit, "N/mm2"))
        s.number = given_strength(x, false);
    else if (same_word(unit, "ksi"))
        s.number = given_strength(x, true);
    else if (same_word(unit, "psi"))
        s.number = given_strength(x / 1000, true);
    else
        return false;
    s.given = true;
    return true;
}

// A strength read as a number, checked against the bounds.
bool strength_within(const strength& s, std::string_view text, usage_error& e) {
    if (!within(strength_bound, s.number.mpa)) return refuse(e, strength_message(), text);
    return true;
}

// The material of that name for a screw or a hole; a usage error where the
// name names none, or only materials of the other.
// The rows of an alloy as a message lists them: "6061-T6 (ASTM B221)".
std::string rows_text(const std::vector<const material*>& rows) {
    std::string text;
    for (const material* m : rows) {
        if (!text.empty()) text += ", ";
        text += std::string(m->designation) + " of " + m->standard;
    }
    return text;
}

// The four digits of an aluminium alloy in a name with a temper
// ("6061-T651", "EN AW-6061-T651"), or none.
std::string_view alloy_in(std::string_view text) {
    for (std::size_t i = 0; i + 5 <= text.size(); ++i) {
        bool digits = true;
        for (std::size_t j = i; j < i + 4; ++j) digits = digits && text[j] >= '0' && text[j] <= '9';
        if (digits && text[i + 4] == '-' && (i == 0 || text[i - 1] < '0' || text[i - 1] > '9'))
            return text.substr(i, 4);
    }
    return {};
}

bool material_for(std::string_view text, bool screw, strength& s, usage_error& e) {
    std::vector<const material*> found = materials_named(text);
    if (found.empty()) {
        // A temper of a built-in alloy that the table does not hold: the
        // alloy's rows, not the nearest spellings.
        std::vector<const material*> alloy = materials_of_alloy(alloy_in(text));
        if (!alloy.empty())
            return refuse(e,
                          "no such temper of " + std::string(alloy_in(text)) + " built in (the table holds " +
                              rows_text(alloy) + "; --list-materials lists every one)",
                          text);
        std::string nearest;
        for (std::string_view n : nearest_material_names(text, 3, screw)) {
            if (!nearest.empty()) nearest += ", ";
            nearest += n;
        }
        return refuse(e, "no such material (the nearest: " + nearest + "; --list-materials lists every one)",
                      text);
    }
    // Where a name is that of several rows, the one that asks for the
    // longer engagement: the weakest hole, the strongest screw.
    const material* chosen = nullptr;
    for (const material* m : found) {
        if (m->screw != screw) continue;
        double strength = m->bands[0].strength, best = chosen == nullptr ? 0 : chosen->bands[0].strength;
        if (chosen == nullptr || (screw ? strength > best : strength < best)) chosen = m;
    }
    if (chosen == nullptr)
        return refuse(e,
                      std::string(found[0]->designation) +
                          (screw ? " is a material of the tapped part: give it with --hole"
                                 : " is a screw's material: give it with --screw"),
                      text);
    s.named = chosen;
    s.written = text;
    s.former = former_named(text);
    std::size_t other = 0;
    for (const material* m : found)
        if (m != chosen && m->screw == screw && other < std::size(s.others)) s.others[other++] = m;
    return true;
}

// One or two digits, a point and one digit: a property class, never a
// number of MPa.
bool looks_like_class(std::string_view s) {
    std::size_t point = s.find('.');
    if (point == std::string_view::npos || point == 0 || point > 2 || point + 2 != s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != point && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

// The formats by their names, in the order of the usage text.
const format_name formats[] = {
    {"text", output_format::text}, {"csv", output_format::csv}, {"json", output_format::json}};

constexpr method_name methods[] = {
    {"basic", method::basic, "basic method, as the dialogue"},
    {"tolerance", method::tolerance, "tolerance method, FED-STD-H28/2B"},
    {"vdi2230", method::vdi2230, "Alexander's method, VDI 2230-1:2015"},
    {"vdi2230-2003", method::vdi2230_2003, "Alexander's method, VDI 2230-1:2003"},
    {"both", method::both, nullptr},
    {"all", method::all, nullptr}};

// Each method's row one before its place in method, which begins with unset.
constexpr bool in_the_order_of_method() {
    for (std::size_t i = 0; i < std::size(methods); ++i)
        if (methods[i].by != static_cast<method>(i + 1)) return false;
    return std::size(methods) == static_cast<std::size_t>(method::all);
}
static_assert(in_the_order_of_method(), "the methods' rows in the order of method, one for each");

// "text, csv, json", "sae1, sae2, sae5, sae8": a word of each row of a
// table, for a message.
template <class T>
std::string words_of_rows(std::span<const T> table, const char* T::*word) {
    std::string words;
    for (const T& t : table) {
        if (!words.empty()) words += ", ";
        words += t.*word;
    }
    return words;
}

}  // namespace

std::span<const format_name> output_formats() { return formats; }

bool read_format(std::string_view text, output_format& format, usage_error& e) {
    for (auto& f : formats)
        if (same_word(text, f.name)) {
            format = f.format;
            return true;
        }
    return refuse(e, "no such format (" + words_of_rows<format_name>(formats, &format_name::name) + ")",
                  text);
}

// A number is read in place; a class, a grade or a material is looked up.
bool read_screw_strength(std::string_view text, strength& s, usage_error& e) {
    s = strength{};
    bool is_class = looks_like_class(text);
    if (!is_class && read_number_strength(text, s)) return strength_within(s, text, e);
    s.given = true;
    s.grade = is_class ? grade_named(property_classes(), text) : sae_grade_named(text);
    if (s.grade != nullptr) return true;
    std::span<const screw_grade> classes = property_classes();
    if (is_class)
        return refuse(e,
                      std::string("no ISO 898-1 property class (") + classes.front().word + " to " +
                          classes.back().word + "); a strength in MPa is written with its unit, as " +
                          std::string(text) + "MPa",
                      text);
    if (numeric(text) && materials_named(text).empty())
        return refuse(e,
                      "not a strength (a number with MPa, N/mm2, ksi or psi, a property class such as 8.8, " +
                          words_of_rows(sae_grades(), &screw_grade::word) + ", or a screw's material)",
                      text);
    return material_for(text, true, s, e);
}

bool read_hole_strength(std::string_view text, strength& s, usage_error& e) {
    s = strength{};
    if (looks_like_class(text) || sae_grade_named(text) != nullptr)
        return refuse(
            e,
            "a property class or grade is a screw's: give the hole's strength with its unit (250MPa) or its "
            "material",
            text);
    if (read_number_strength(text, s)) {
        // 6061 is no strength in MPa but an alloy without its temper; 2024,
        // a strength in range, stays one.
        std::vector<const material*> alloy = materials_of_alloy(text);
        if (!within(strength_bound, s.number.mpa) && !alloy.empty())
            return refuse(e, "an alloy without its temper: the table holds " + rows_text(alloy), text);
        return strength_within(s, text, e);
    }
    if (numeric(text) && materials_named(text).empty() && materials_of_alloy(alloy_in(text)).empty())
        return refuse(
            e, "not a strength (a number with MPa, N/mm2, ksi or psi, or the tapped part's material)", text);
    s.given = true;
    return material_for(text, false, s, e);
}

bool strength_for(const strength& s, const thread& t, size_strength& used, std::string& why) {
    error e;
    if (s.named != nullptr)
        e = strength_for_size(*s.named, t, used);
    else if (s.grade != nullptr)
        e = strength_for_size(*s.grade, t, used);
    else
        used = s.number;
    if (e) why = std::move(e.message);
    return !e;
}

bool read_class_option(std::string_view text, class_option& classes, usage_error& e) {
    classes.text = text;
    classes.metric_error = read_classes(text, true, classes.metric);
    classes.unified_error = read_classes(text, false, classes.unified);
    if (!classes.metric_error || !classes.unified_error) return true;
    bool metric = text.find_first_of("efghGH") != std::string_view::npos;
    bool unified = text.find_first_of("AaBb") != std::string_view::npos;
    if (metric && unified) return refuse(e, "a pair of classes is of one system: 6H/6g or 2B/2A", text);
    return refuse(e, metric ? classes.metric_error.message : classes.unified_error.message, text);
}

std::span<const method_name> method_names() { return methods; }

const method_name& name_of(method by) {
    return methods[by == method::unset ? 0 : static_cast<std::size_t>(by) - 1];
}

bool read_method(std::string_view text, method& m, usage_error& e) {
    for (const method_name& n : methods)
        if (same_word(text, n.name)) {
            m = n.by;
            return true;
        }
    return refuse(e, "no such method (" + words_of_rows<method_name>(methods, &method_name::name) + ")",
                  text);
}

bool read_ratio(std::string_view text, double& ratio, usage_error& e) {
    std::string_view rest;
    if (!read_positive(text, ratio, rest) || !rest.empty()) return refuse(e, "not a positive number", text);
    if (!within(ratio_bound, ratio))
        return refuse(e, std::string(ratio_bound.what) + " is from " + from_to(ratio_bound), text);
    return true;
}

bool read_length(std::string_view text, length_check& l, usage_error& e) {
    l = length_check{};
    std::string_view unit;
    bool read = read_number(text, l.value, unit);
    bool mm = same_word(unit, "mm"), in = same_word(unit, "in");
    if (!read || (!unit.empty() && !mm && !in))
        return refuse(e, "not a length (a number, with mm or in behind it where it is in the other unit)",
                      text);
    l.given = true;
    l.unit = unit.empty() ? length_unit::unstated : mm ? length_unit::mm : length_unit::in;
    l.text = text;
    if (!(l.value > 0) || !length_within(l, l.unit)) return refuse(e, length_message(), text);
    return true;
}

bool length_fits_sizes(const length_check& l, length_unit sizes_unit, usage_error& e) {
    if (!l.given || l.unit != length_unit::unstated || length_within(l, sizes_unit)) return true;
    return refuse(e, length_message(), l.text);
}

double strongest_mpa() { return strength_bound.most; }
double strongest_ratio() { return strength_bound.most / strength_bound.least; }

std::string ratio_range() { return from_to(ratio_bound); }

namespace {

std::string load_message() {
    return std::string(load_n_bound.what) + " is above 0 and up to " + told(load_n_bound.most) +
           load_n_bound.unit + " or " + told(load_lbf_bound.most) + load_lbf_bound.unit;
}

bool load_within(double value, force_unit unit) {
    return within(unit == force_unit::pound ? load_lbf_bound : load_n_bound, value) && value > 0;
}

// A number of its bound's, with nothing behind it.
bool read_bounded(std::string_view text, const bound& b, double& x, usage_error& e) {
    std::string_view rest;
    if (!read_positive(text, x, rest) || !rest.empty()) return refuse(e, "not a positive number", text);
    if (!within(b, x)) return refuse(e, std::string(b.what) + " is from " + from_to(b), text);
    return true;
}

}  // namespace

bool read_load(std::string_view text, load_option& l, usage_error& e) {
    l = load_option{};
    std::string_view unit;
    double x = 0;
    if (!read_number(text, x, unit))
        return refuse(e, "not a load (a number, with N, kN, lbf or kip behind it)", text);
    if (unit.empty())
        l.unit = force_unit::unstated;
    else if (same_word(unit, "N"))
        l.unit = force_unit::newton;
    else if (same_word(unit, "kN"))
        l.unit = force_unit::newton, x *= 1000;
    else if (same_word(unit, "lbf"))
        l.unit = force_unit::pound;
    else if (same_word(unit, "kip"))
        l.unit = force_unit::pound, x *= 1000;
    else
        return refuse(e, "not a load (a number, with N, kN, lbf or kip behind it)", text);
    l.given = true;
    l.value = x;
    l.text = text;
    // Without its unit a load is in the size's: the larger bound holds
    // until the sizes tell.
    if (!load_within(x, l.unit == force_unit::pound ? force_unit::pound : force_unit::newton))
        return refuse(e, load_message(), text);
    return true;
}

bool load_in_unit_of(const load_option& l, const thread& t, length_unit run_unit, double& load,
                     std::string& why) {
    force_unit unit = l.unit;
    if (unit == force_unit::unstated) {
        if (run_unit == length_unit::unstated) {
            why = "sizes of both systems: write the load's unit (N or lbf)";
            return false;
        }
        unit = run_unit == length_unit::in ? force_unit::pound : force_unit::newton;
    }
    if (!load_within(l.value, unit)) {
        why = load_message();
        return false;
    }
    load = l.value;
    if (unit == force_unit::newton && !t.metric) load = l.value / newtons_per_pound;
    if (unit == force_unit::pound && t.metric) load = l.value * newtons_per_pound;
    return true;
}

bool load_fits_sizes(const load_option& l, length_unit sizes_unit, usage_error& e) {
    if (!l.given || l.unit != force_unit::unstated || sizes_unit == length_unit::unstated) return true;
    if (load_within(l.value, sizes_unit == length_unit::in ? force_unit::pound : force_unit::newton))
        return true;
    return refuse(e, load_message(), l.text);
}

bool read_safety(std::string_view text, double& safety, usage_error& e) {
    return read_bounded(text, safety_bound, safety, e);
}

bool read_shear_option(std::string_view text, shear_option& s, usage_error& e) {
    s = shear_option{};
    std::size_t slash = text.find('/');
    if (!read_bounded(text.substr(0, slash), shear_ratio_bound, s.hole, e)) return false;
    if (slash != std::string_view::npos &&
        !read_bounded(text.substr(slash + 1), shear_ratio_bound, s.screw, e))
        return false;
    s.given = true;
    return true;
}

bool length_in_unit_of(const length_check& l, const thread& t, length_unit run_unit, double& length,
                       std::string& why) {
    length_unit unit = l.unit != length_unit::unstated ? l.unit : run_unit;
    if (unit == length_unit::unstated) {
        why = "sizes of both systems: write the length's unit (mm or in)";
        return false;
    }
    if (!length_within(l, unit)) {
        why = length_message();
        return false;
    }
    length = l.value;
    if (unit == length_unit::mm && !t.metric) length = l.value / mm_per_inch;
    if (unit == length_unit::in && t.metric) length = l.value * mm_per_inch;
    return true;
}
