#include "quantities.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engineering/units.h"
#include "refusal.h"

namespace {

// A positive finite decimal number ("800", "1.5", "2e3") and the rest of
// the text behind it, blanks skipped.
bool read_positive(std::string_view text, double& x, std::string_view& rest) {
    std::string s(text);
    std::size_t n = std::strspn(s.c_str(), "0123456789.eE+-");
    if (n == 0) return false;
    std::string number = s.substr(0, n);
    char* end = nullptr;
    x = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size() || !(x > 0) || !std::isfinite(x)) return false;
    rest = text.substr(n);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return true;
}

// A tensile strength in MPa: a number, then MPa (the default), N/mm2, ksi
// or psi.
bool strength_in_mpa(std::string_view text, double& mpa) {
    std::string_view unit;
    if (!read_positive(text, mpa, unit)) return false;
    if (unit.empty() || unit == "MPa" || unit == "N/mm2") return true;
    if (unit == "ksi") {
        mpa *= mpa_per_ksi;
        return std::isfinite(mpa);
    }
    if (unit == "psi") {
        mpa *= mpa_per_ksi / 1000;
        return mpa > 0;
    }
    return false;
}

// Digits, a point and one digit: a property class, never a number of MPa.
bool looks_like_class(std::string_view s) {
    std::size_t point = s.find('.');
    if (point == std::string_view::npos || point == 0 || point + 2 != s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != point && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

// The formats by their names, in the order of the usage text.
const format_name formats[] = {
    {"text", output_format::text}, {"csv", output_format::csv}, {"json", output_format::json}};

}  // namespace

std::span<const format_name> output_formats() { return formats; }

output_format read_format(std::string_view text) {
    for (auto& f : formats)
        if (text == f.name) return f.format;
    std::string names;
    for (auto& f : formats) {
        if (!names.empty()) names += ", ";
        names += f.name;
    }
    refuse("no such format (" + names + ")", text);
}

// A number is read in place; a class or grade is looked up last.
strength read_screw_strength(std::string_view text) {
    strength s;
    s.given = true;
    bool is_class = looks_like_class(text);
    if (!is_class && strength_in_mpa(text, s.mpa)) return s;
    s.grade = grade_named(is_class ? property_classes() : sae_grades(), text);
    if (s.grade != nullptr) return s;
    if (is_class)
        refuse("no ISO 898-1 property class (4.6 to 12.9); a strength in MPa is written with its unit, as " +
                   std::string(text) + "MPa",
               text);
    refuse(
        "not a strength (a number with MPa, N/mm2, ksi or psi, a property class such as 8.8, or sae1, "
        "sae2, sae5, sae8)",
        text);
}

hole_strength read_hole_strength(std::string_view text) {
    hole_strength s;
    s.given = true;
    if (!strength_in_mpa(text, s.mpa)) refuse("not a strength (a number with MPa, N/mm2, ksi or psi)", text);
    return s;
}

bool strength_for(const strength& s, const thread& t, double& mpa, std::string& source, std::string& why) {
    if (s.grade == nullptr) {
        mpa = s.mpa;
        source = "given";
        return true;
    }
    const screw_grade& g = *s.grade;
    const strength_band* band = g.metric == t.metric ? band_for(g, t.diameter) : nullptr;
    if (band == nullptr) {
        if (g.metric)
            why = std::string("property class ") + g.word +
                  (t.metric ? " holds for diameters up to 16 mm" : " is for metric screws (ISO 898-1)");
        else
            why = std::string("grade ") + g.word +
                  " (SAE J429) holds for unified screws from 1/4 in to 1-1/2 in";
        return false;
    }
    mpa = g.metric ? band->strength : band->strength * mpa_per_ksi;
    source = g.source;
    return true;
}

double read_ratio(std::string_view text) {
    double ratio = 0;
    std::string_view rest;
    if (!read_positive(text, ratio, rest) || !rest.empty()) refuse("not a positive number", text);
    return ratio;
}

length_check read_length(std::string_view text) {
    length_check l;
    std::string_view unit;
    if (!read_positive(text, l.value, unit) || (!unit.empty() && unit != "mm" && unit != "in"))
        refuse("not a length (a number, with mm or in behind it where it is in the other unit)", text);
    l.given = true;
    l.unit = unit.empty() ? length_unit::unstated : unit == "mm" ? length_unit::mm : length_unit::in;
    return l;
}

bool length_in_unit_of(const length_check& l, const thread& t, length_unit run_unit, double& length,
                       std::string& why) {
    length_unit unit = l.unit != length_unit::unstated ? l.unit : run_unit;
    if (unit == length_unit::unstated) {
        why = "sizes of both systems: write the length's unit (mm or in)";
        return false;
    }
    length = l.value;
    if (unit == length_unit::mm && !t.metric) length = l.value / mm_per_inch;
    if (unit == length_unit::in && t.metric) length = l.value * mm_per_inch;
    return true;
}
