/*
 * Turns a computed result into output through one constant table, where a row ties a quantity to
 * its names, the condition for showing it, the data that it needs, and two functions: one gives a
 * typed cell, the other appends readable text. The request alone picks the columns, by walking the
 * table in order, so their order is the table's and all rows of a report share them. A row's text
 * is then appended column by column into one string, and a column whose needs the result does not
 * meet appends nothing. Typed cells of numbers, counts and booleans go through put_data, which
 * writes them bare, without unit or rounding to a fixed number of places.
 */
#include "columns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <numtext/shortest.h>
#include <threadlen/units.h>

using namespace threadlen;
using namespace numtext;

namespace {

cell number(double x) { return {cell_kind::number, x, {}, false}; }
// Differs from number in its kind alone, which makes put_data write it by shortest_few_places
// instead of shortest. It is meant for values that tend to have few decimals, such as a diameter
// of 10 or a pitch of 1.5.
cell size_number(double x) { return {cell_kind::size_number, x, {}, false}; }
// The count travels as a double, which is exact up to 2^53, and put_data casts it back to an
// integer before writing it.
cell count(long n) { return {cell_kind::count, static_cast<double>(n), {}, false}; }
// The cell refers to the characters of s and does not own them, so the result or table that they
// belong to must outlive the cell.
cell text(std::string_view s) { return {cell_kind::text, 0, s, false}; }
cell boolean(bool b) { return {cell_kind::boolean, 0, {}, b}; }
// Stands for a value that the row does not have, such as the threads per inch of a metric size, as
// distinct from a zero or an empty text.
cell none() { return {}; }

// A cell's text is appended to the row that it stands in, piece by piece:
// no cell is a string of its own.
void put_fixed(std::string& out, double x, int places) {
    // The largest double has 309 digits before its point; with a sign, the point and four places
    // that makes 315 characters, so 400 hold whatever the callers here ask for. Many more places
    // would need a larger buffer.
    char text[400];
    // fixed returns how many characters it wrote, and append takes that length, so the buffer
    // needs no terminating zero.
    out.append(text, static_cast<std::size_t>(fixed(text, x, places)));
}

void put_shortest(std::string& out, double x) {
    // shortest_room is the library's own bound for what shortest writes; a smaller buffer could be
    // overrun, as shortest is not told its size.
    char text[shortest_room];
    out.append(text, static_cast<std::size_t>(shortest(text, x)));
}

void put_shortest_fixed(std::string& out, double x) { out += shortest_fixed(x); }

void put_count(std::string& out, long n) {
    // A 64-bit long takes at most 20 characters with its sign, so to_chars cannot run out of room
    // and its error code need not be looked at.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, n).ptr);
}

// The unit of the size's lengths as it follows a number: " mm", " in".
std::string_view unit_behind(const result& r) { return r.t.metric ? " mm" : " in"; }

void put_unit(std::string& out, const result& r, const char* power = "") {
    out += unit_behind(r);
    out += power;
}

// Four decimals and the unit, " mm^2" with its power: in one append, as
// each row has several.
void put_length(std::string& out, double x, const result& r, std::string_view power = "") {
    // The 8 extra characters are for the unit and the power. The longest pair passed in is " mm"
    // with "^2/", 6 characters; a longer unit or power needs this raised, since copy_n does not
    // check the room.
    char text[400 + 8];
    auto n = static_cast<std::size_t>(fixed(text, x, 4));
    std::string_view unit = unit_behind(r);
    // The unit goes right behind the digits and the power right behind the unit: 57.9896 with "
    // mm" and "^2" becomes "57.9896 mm^2". Both copies start from n, the number of digits written,
    // so this order of offsets must match the length appended below.
    std::copy_n(unit.data(), unit.size(), text + n);
    std::copy_n(power.data(), power.size(), text + n + unit.size());
    out.append(text, n + unit.size() + power.size());
}

// A number of the size itself, its diameter, pitch or threads per inch,
// and its unit.
void put_size_number(std::string& out, double x, std::string_view unit) {
    // The longest unit passed in is " tpi", 4 characters, within the 8 kept for it beside the
    // number.
    char text[shortest_room + 8];
    auto n = static_cast<std::size_t>(shortest_few_places(text, x));
    std::copy_n(unit.data(), unit.size(), text + n);
    out.append(text, n + unit.size());
}

// An area per unit of length: mm^2/mm.
void put_per_length(std::string& out, double x, const result& r) {
    // The slash is passed as part of the power, and the unit's bare name, without the leading
    // blank of unit_behind, is added after it: "15.1791 mm^2/" and then "mm".
    put_length(out, x, r, "^2/");
    out += unit_of(r.t);
}

// A missing length is rounded up, so that it never shows as 0.0000, and
// the ratio of a length too short down, so that it never shows as 1.0000.
void put_missing(std::string& out, double x) { put_fixed(out, std::ceil(x * 1e4) / 1e4, 4); }
void put_short_ratio(std::string& out, double x) { put_fixed(out, std::floor(x * 1e4) / 1e4, 4); }

// A force in the size's unit, to the whole newton or pound.
void put_force(std::string& out, double x, const result& r) {
    // Nothing is converted here: x must already be in newtons for a metric size and in
    // pounds-force for an inch one, since the size alone decides which name follows.
    put_fixed(out, x, 0);
    out += r.t.metric ? " N" : " lbf";
}

// Whatever is not one of the two thread failures reads as the screw itself, so an enumerator added
// to failure needs a case here or it will be told as "screw".
const char* failure_words(failure f) {
    switch (f) {
    case failure::hole_threads: return "hole threads";
    case failure::screw_threads: return "screw threads";
    default: return "screw";
    }
}

// The default is the favourable answer: a verdict added to load_verdict without a case here would
// be reported as "holds".
const char* carries_words(load_verdict v) {
    switch (v) {
    case load_verdict::screw_breaks: return "screw breaks";
    case load_verdict::too_short: return "too short";
    default: return "holds";
    }
}

// The tolerance method keeps its areas in te; for any other method this reads ve. A row by the
// basic method must therefore be turned away by the caller first, as the table's entries do, or it
// would be given a figure from ve that does not belong to its method.
double hole_shear(const result& r) {
    return r.by == method::tolerance ? r.te.internal_shear_per_length : r.ve.hole_shear_per_length;
}

// Picks between te and ve as hole_shear does, with the same precondition that the row is not by
// the basic method.
const char* governing(const result& r) {
    bool hole = r.by == method::tolerance ? r.te.hole_governs : r.ve.hole_governs;
    return hole ? "hole" : "screw";
}

// The shortfall is the needed length less the given one, positive whenever the row is not enough,
// and rounded up. With 8.12341 mm needed and 8 mm given, 0.12341 is 1234.1 ten-thousandths, raised
// to 1235, and the text is "too short by 0.1235 mm".
void put_verdict(std::string& out, const result& r) {
    if (r.enough) {
        out += "enough";
        return;
    }
    out += "too short by ";
    put_missing(out, r.e.length - r.length);
    put_unit(out, r);
}

// Builds one phrase from the verdict, the required safety factor and the load, such as "carries
// 1.5 x 20000 N" or "too short for 1.5 x 20000 N by 0.6000 mm". The product is left unmultiplied,
// so that the reader sees both figures as they entered the calculation.
void put_load_verdict(std::string& out, const result& r) {
    out += r.carries == load_verdict::screw_breaks ? "the screw breaks below "
           : r.carries == load_verdict::too_short  ? "too short for "
                                                   : "carries ";
    put_shortest(out, r.safety_required);
    out += " x ";
    put_force(out, r.load, r);
    // The other two verdicts end with the load: length_for_load is read for a length too short and
    // no other case, because it need not exist otherwise.
    if (r.carries != load_verdict::too_short) return;
    out += " by ";
    put_missing(out, r.length_for_load - r.length);
    put_unit(out, r);
}

// A strength in the unit system of the size (ksi for inch sizes, MPa for
// metric ones): with its fewest decimals where it was given in that
// system, else converted, with one.
void put_strength(std::string& out, const size_strength& s, const thread& t) {
    // True when strength and size are of the same system: an inch strength for an inch size, or a
    // metric one for a metric size. The value is then printed as given, without a trip through MPa
    // that could add stray decimals.
    if (s.inch == !t.metric) {
        put_shortest(out, s.value);
        out += s.inch ? " ksi" : " MPa";
        return;
    }
    // mpa holds the strength in megapascals whatever it was given in, so a metric size prints it
    // directly and an inch size divides: 800 MPa on an inch size shows as 116.0 ksi.
    put_fixed(out, t.metric ? s.mpa : s.mpa / mpa_per_ksi, 1);
    out += t.metric ? " MPa" : " ksi";
}

}  // namespace

// Reads the verdict, load and safety factor without asking whether a load was given, so the caller
// must know that one was.
std::string load_verdict_text(const result& r) {
    std::string text;
    put_load_verdict(text, r);
    return text;
}

namespace {

// A null first name keeps a quantity out of the data columns, and a null heading, the next string,
// keeps it out of tables. The first of the two flags marks what shown_for drops when nothing but
// limits was asked for. Of the two functions, the first gives the typed cell and the second the
// text; they are separate, so a change to when a value is absent must be made in both. Rows must
// stand in the order of quantity, which the assertion below the table checks.
constexpr column table[] = {
    {quantity::line, "line", nullptr, nullptr, shown::in_batch, needs::nothing, false, false,
     [](const result& r) { return count(r.line); },
     [](const result& r, std::string& out) { put_count(out, r.line); }},
    {quantity::input, "input", nullptr, nullptr, shown::in_batch, needs::nothing, false, true,
     [](const result& r) { return text(r.input); },
     [](const result& r, std::string& out) { out += r.input; }},
    {quantity::size, "size", "Size", "Size", shown::always, needs::size, false, true,
     [](const result& r) { return text(r.t.name); },
     [](const result& r, std::string& out) { append_designation(out, r.t); }},
    {quantity::series, "series", "Series", nullptr, shown::always, needs::size, false, true,
     [](const result& r) { return text(series_of(r.t.series).name); },
     [](const result& r, std::string& out) {
         // The words replace the name for a size of no series in the text alone; the cell passes
         // on the name that series_of holds for none.
         out += r.t.series == series_id::none ? "not standard" : series_of(r.t.series).name;
     }},
    {quantity::tolerance_class, "class", nullptr, nullptr, shown::always, needs::size, false, true,
     [](const result& r) { return r.t.tolerance_class.empty() ? none() : text(r.t.tolerance_class); },
     [](const result& r, std::string& out) { out += r.t.tolerance_class; }},
    {quantity::method, "method", "Method", nullptr, shown::with_method, needs::size, false, true,
     [](const result& r) { return text(name_of(r.by).name); },
     [](const result& r, std::string& out) { out += name_of(r.by).name; }},
    {quantity::class_external, "class_external", nullptr, nullptr, shown::with_classes, needs::limits, false,
     true, [](const result& r) { return text(r.classes.external.text); },
     [](const result& r, std::string& out) { out += r.classes.external.text; }},
    {quantity::class_internal, "class_internal", nullptr, nullptr, shown::with_classes, needs::limits, false,
     true, [](const result& r) { return text(r.classes.internal.text); },
     [](const result& r, std::string& out) { out += r.classes.internal.text; }},
    {quantity::unit, "unit", nullptr, nullptr, shown::always, needs::size, false, true,
     [](const result& r) { return text(unit_of(r.t)); },
     [](const result& r, std::string& out) { out += unit_of(r.t); }},
    {quantity::diameter, "diameter", "Diameter", "Basic diameter", shown::always, needs::size, false, false,
     [](const result& r) { return size_number(r.t.diameter); },
     [](const result& r, std::string& out) { put_size_number(out, r.t.diameter, unit_behind(r)); }},
    {quantity::pitch, "pitch", "Pitch", "Pitch", shown::always, needs::size, false, false,
     // An inch size's pitch, 1/tpi, has few decimals seldom.
     [](const result& r) { return r.t.metric ? size_number(r.t.pitch) : number(r.t.pitch); },
     [](const result& r, std::string& out) {
         // The text gives an inch size its threads per inch under the heading of pitch, while the
         // cell keeps the pitch as a length: for 20 threads per inch the text is "20 tpi" and the
         // cell holds 0.05.
         put_size_number(out, r.t.metric ? r.t.pitch : r.t.tpi, r.t.metric ? unit_behind(r) : " tpi");
     }},
    {quantity::tpi, "tpi", nullptr, nullptr, shown::always, needs::size, false, false,
     [](const result& r) { return r.t.metric ? none() : size_number(r.t.tpi); },
     [](const result& r, std::string& out) {
         // A metric size leaves the text empty, matching the none that its cell gives.
         if (!r.t.metric) put_shortest(out, r.t.tpi);
     }},
    {quantity::major_diameter_max, "major_diameter_max", "d max", nullptr, shown::in_limits, needs::limits,
     false, false, [](const result& r) { return number(r.limits.major_max); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.major_max); }},
    {quantity::major_diameter_min, "major_diameter_min", "d min", nullptr, shown::with_tolerance_limits,
     needs::limits, false, false, [](const result& r) { return number(r.limits.major_min); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.major_min); }},
    {quantity::pitch_diameter_max, "pitch_diameter_max", "d2 max", nullptr, shown::in_limits, needs::limits,
     false, false, [](const result& r) { return number(r.limits.pitch_max); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.pitch_max); }},
    {quantity::pitch_diameter_min, "pitch_diameter_min", "d2 min", nullptr, shown::with_tolerance_limits,
     needs::limits, false, false, [](const result& r) { return number(r.limits.pitch_min); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.pitch_min); }},
    {quantity::minor_diameter_max, "minor_diameter_max", "d3 max", nullptr, shown::in_limits, needs::limits,
     false, false, [](const result& r) { return r.t.metric ? number(r.limits.minor_max) : none(); },
     [](const result& r, std::string& out) {
         if (r.t.metric) put_shortest_fixed(out, r.limits.minor_max);
     }},
    {quantity::fundamental_deviation, "fundamental_deviation", "es", nullptr, shown::in_limits, needs::limits,
     false, false, [](const result& r) { return number(r.limits.deviation); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.deviation); }},
    {quantity::internal_minor_diameter_min, "internal_minor_diameter_min", "D1 min", nullptr,
     shown::in_limits, needs::limits, false, false,
     [](const result& r) { return number(r.limits.internal_minor_min); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.internal_minor_min); }},
    {quantity::internal_minor_diameter_max, "internal_minor_diameter_max", "D1 max", nullptr,
     shown::with_tolerance_limits, needs::limits, false, false,
     [](const result& r) { return number(r.limits.internal_minor_max); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.internal_minor_max); }},
    {quantity::internal_pitch_diameter_min, "internal_pitch_diameter_min", "D2 min", nullptr,
     shown::in_limits, needs::limits, false, false,
     [](const result& r) { return number(r.limits.internal_pitch_min); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.internal_pitch_min); }},
    {quantity::internal_pitch_diameter_max, "internal_pitch_diameter_max", "D2 max", nullptr,
     shown::with_tolerance_limits, needs::limits, false, false,
     [](const result& r) { return number(r.limits.internal_pitch_max); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.internal_pitch_max); }},
    {quantity::internal_major_diameter_min, "internal_major_diameter_min", "D min", nullptr, shown::in_limits,
     needs::limits, false, false, [](const result& r) { return number(r.limits.internal_major_min); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.internal_major_min); }},
    {quantity::internal_fundamental_deviation, "internal_fundamental_deviation", "EI", nullptr,
     shown::in_limits, needs::limits, false, false,
     [](const result& r) { return number(r.limits.internal_deviation); },
     [](const result& r, std::string& out) { put_shortest_fixed(out, r.limits.internal_deviation); }},
    {quantity::limits_from, "limits_from", nullptr, nullptr, shown::with_tolerance_limits, needs::limits,
     false, true, [](const result& r) { return r.t.metric ? text(words_of(r.limits.origin.from)) : none(); },
     [](const result& r, std::string& out) {
         if (r.t.metric) out += words_of(r.limits.origin.from);
     }},
    {quantity::pitch_diameter, "pitch_diameter", nullptr, "Pitch diameter", shown::always, needs::result,
     true, false, [](const result& r) { return number(r.e.pitch_diameter); },
     [](const result& r, std::string& out) { put_length(out, r.e.pitch_diameter, r); }},
    {quantity::tensile_area, "tensile_area", "Tensile area", "Tensile stress area", shown::always,
     needs::result, true, false, [](const result& r) { return number(r.e.tensile_area); },
     [](const result& r, std::string& out) { put_length(out, r.e.tensile_area, r, "^2"); }},
    {quantity::shear_area, "shear_area", nullptr, "Thread shear area", shown::always, needs::result, true,
     false, [](const result& r) { return number(r.e.shear_per_length); },
     [](const result& r, std::string& out) { put_per_length(out, r.e.shear_per_length, r); }},
    {quantity::internal_shear_area, "internal_shear_area", nullptr, "Hole thread shear area",
     shown::with_limits_method, needs::limits, true, false,
     [](const result& r) { return r.by == method::basic ? none() : number(hole_shear(r)); },
     [](const result& r, std::string& out) {
         // The column is chosen from the request, so it can be present although this row was
         // computed by the basic method; without the test hole_shear would answer such a row from
         // ve.
         if (r.by != method::basic) put_per_length(out, hole_shear(r), r);
     }},
    {quantity::engagement_same_material, "engagement_same_material", nullptr,
     "Length of engagement, same material", shown::with_ratio, needs::result, true, false,
     [](const result& r) { return number(r.e.same_material); },
     [](const result& r, std::string& out) { put_length(out, r.e.same_material, r); }},
    {quantity::ratio, "ratio", "J", "Strength ratio J", shown::with_ratio, needs::result, true, false,
     [](const result& r) { return number(r.e.ratio); },
     [](const result& r, std::string& out) { put_fixed(out, r.e.ratio, 4); }},
    {quantity::strength_factor, "strength_factor", nullptr, "Strength factor J", shown::with_tolerance,
     needs::tolerance, true, false, [](const result& r) { return number(r.te.strength_factor); },
     [](const result& r, std::string& out) { put_fixed(out, r.te.strength_factor, 4); }},
    {quantity::factor, "factor", nullptr, nullptr, shown::always, needs::result, true, false,
     [](const result& r) { return number(r.e.factor); },
     [](const result& r, std::string& out) { put_fixed(out, r.e.factor, 4); }},
    {quantity::engagement, "engagement", "Engagement", "Length of engagement", shown::always, needs::result,
     true, false, [](const result& r) { return number(r.e.length); },
     [](const result& r, std::string& out) { put_length(out, r.e.length, r); }},
    {quantity::engagement_diameters, "engagement_diameters", nullptr, nullptr, shown::always, needs::result,
     true, false, [](const result& r) { return number(r.e.length / r.t.diameter); },
     [](const result& r, std::string& out) {
         // The length as a multiple of the basic diameter: 8.12 mm on a 10 mm screw is 0.812,
         // shown as "0.81 D".
         put_fixed(out, r.e.length / r.t.diameter, 2);
         out += " D";
     }},
    {quantity::threads, "threads", "Threads", nullptr, shown::always, needs::result, true, false,
     [](const result& r) { return number(r.e.threads); },
     [](const result& r, std::string& out) { put_fixed(out, r.e.threads, 4); }},
    {quantity::governs, "governs", nullptr, nullptr, shown::with_limits_method, needs::limits, true, true,
     [](const result& r) { return r.by == method::basic ? none() : text(governing(r)); },
     [](const result& r, std::string& out) {
         // Guards governing as the hole's shear area is guarded above: a row by the basic method
         // has no governing side to name.
         if (r.by != method::basic) out += governing(r);
     }},
    {quantity::strength_ratio_rs, "strength_ratio_rs", nullptr, "Strength ratio R_S", shown::with_vdi,
     needs::vdi, true, false, [](const result& r) { return number(r.ve.strength_ratio); },
     [](const result& r, std::string& out) { put_fixed(out, r.ve.strength_ratio, 4); }},
    {quantity::c2, "c2", nullptr, nullptr, shown::with_vdi, needs::vdi, true, false,
     [](const result& r) { return number(r.ve.c2); },
     [](const result& r, std::string& out) { put_fixed(out, r.ve.c2, 4); }},
    {quantity::c3, "c3", nullptr, nullptr, shown::with_vdi, needs::vdi, true, false,
     [](const result& r) { return number(r.ve.c3); },
     [](const result& r, std::string& out) { put_fixed(out, r.ve.c3, 4); }},
    {quantity::effective_engagement, "effective_engagement", nullptr, "Effective length of engagement",
     shown::with_vdi, needs::vdi, true, false, [](const result& r) { return number(r.ve.effective); },
     [](const result& r, std::string& out) { put_length(out, r.ve.effective, r); }},
    {quantity::length, "length", "Length", "Given length", shown::with_length, needs::length, true, false,
     [](const result& r) { return number(r.length); },
     [](const result& r, std::string& out) { put_length(out, r.length, r); }},
    {quantity::margin, "margin", "Margin", nullptr, shown::with_length, needs::length, true, false,
     [](const result& r) { return number(r.margin); },
     [](const result& r, std::string& out) {
         // Rounding down is kept for a length that is too short, so that the figure cannot read
         // 1.0000 beside a verdict of too short. A length that is enough is rounded in the usual
         // way.
         r.enough ? put_fixed(out, r.margin, 4) : put_short_ratio(out, r.margin);
     }},
    {quantity::enough, "enough", nullptr, nullptr, shown::with_length, needs::length, true, true,
     [](const result& r) { return boolean(r.enough); },
     [](const result& r, std::string& out) { put_verdict(out, r); }},
    {quantity::verdict, nullptr, "Verdict", nullptr, shown::with_verdict, needs::nothing, false, true,
     [](const result&) { return none(); },
     [](const result& r, std::string& out) {
         // This column needs nothing, so it is also asked about rows that failed and has to test
         // for itself what the row holds. The error comes first, since such a row has no verdict;
         // a load comes before a length, so when both are given the load's verdict is the one
         // told. With none of the three the text stays empty.
         if (!r.error.empty())
             out += r.error;
         else if (r.load_given)
             put_load_verdict(out, r);
         else if (r.length_given)
             put_verdict(out, r);
     }},
    {quantity::screw_strength, "screw_strength_mpa", nullptr, "Screw strength", shown::with_screw,
     needs::screw, true, false, [](const result& r) { return number(r.screw.mpa); },
     [](const result& r, std::string& out) { put_strength(out, r.screw, r.t); }},
    {quantity::screw_source, "screw_source", nullptr, nullptr, shown::with_screw, needs::screw, true, true,
     [](const result& r) { return text(r.screw.source); },
     [](const result& r, std::string& out) { out += r.screw.source; }},
    {quantity::hole_strength, "hole_strength_mpa", nullptr, "Hole strength", shown::with_materials,
     needs::hole, true, false, [](const result& r) { return number(r.hole.mpa); },
     [](const result& r, std::string& out) { put_strength(out, r.hole, r.t); }},
    {quantity::hole_source, "hole_source", nullptr, nullptr, shown::with_materials, needs::hole, true, true,
     [](const result& r) { return text(r.hole.source); },
     [](const result& r, std::string& out) { out += r.hole.source; }},
    {quantity::shear_ratio_hole, "shear_ratio_hole", nullptr, nullptr, shown::with_vdi, needs::vdi, true,
     false, [](const result& r) { return number(r.shear_ratio_hole); },
     [](const result& r, std::string& out) { put_shortest(out, r.shear_ratio_hole); }},
    {quantity::shear_ratio_screw, "shear_ratio_screw", nullptr, nullptr, shown::with_vdi, needs::vdi, true,
     false, [](const result& r) { return number(r.shear_ratio_screw); },
     [](const result& r, std::string& out) { put_shortest(out, r.shear_ratio_screw); }},
    {quantity::breaking_load, "breaking_load", "Breaking load", "Breaking load", shown::with_screw,
     needs::screw, true, false, [](const result& r) { return number(r.loads.breaking); },
     [](const result& r, std::string& out) { put_force(out, r.loads.breaking, r); }},
    {quantity::proof_load, "proof_load", nullptr, "Proof load", shown::with_screw, needs::screw, true, false,
     [](const result& r) { return r.loads.proof == 0 ? none() : number(r.loads.proof); },
     [](const result& r, std::string& out) {
         // A proof load of zero means that there is none to tell, so the text is left empty
         // instead of showing "0 N"; the cell is none for the same reason.
         if (r.loads.proof != 0) put_force(out, r.loads.proof, r);
     }},
    {quantity::loads_from, "loads_from", nullptr, nullptr, shown::with_screw, needs::screw, true, true,
     [](const result& r) { return text(words_of(r.loads.from)); },
     [](const result& r, std::string& out) { out += words_of(r.loads.from); }},
    {quantity::stripping_load_hole, "stripping_load_hole", nullptr, "Stripping load, hole threads",
     shown::with_length_loads, needs::length_loads, true, false,
     [](const result& r) { return number(r.stripping_hole); },
     [](const result& r, std::string& out) { put_force(out, r.stripping_hole, r); }},
    {quantity::stripping_load_screw, "stripping_load_screw", nullptr, "Stripping load, screw threads",
     shown::with_length_loads, needs::length_loads, true, false,
     [](const result& r) { return number(r.stripping_screw); },
     [](const result& r, std::string& out) { put_force(out, r.stripping_screw, r); }},
    {quantity::fails_first, "fails_first", "Fails first", "Fails first", shown::with_length_loads,
     needs::length_loads, true, true, [](const result& r) { return text(failure_words(r.fails_first)); },
     [](const result& r, std::string& out) { out += failure_words(r.fails_first); }},
    {quantity::load, "load", nullptr, "Load", shown::with_load, needs::load, true, false,
     [](const result& r) { return number(r.load); },
     [](const result& r, std::string& out) { put_force(out, r.load, r); }},
    {quantity::safety_required, "safety_required", nullptr, nullptr, shown::with_load, needs::load, true,
     false, [](const result& r) { return number(r.safety_required); },
     [](const result& r, std::string& out) { put_shortest(out, r.safety_required); }},
    {quantity::safety_factor, "safety_factor", "Safety", "Safety factor", shown::with_load, needs::load, true,
     false, [](const result& r) { return number(r.safety_factor); },
     [](const result& r, std::string& out) { put_short_ratio(out, r.safety_factor); }},
    {quantity::length_for_load, "length_for_load", "For load", "Length for the load", shown::with_load,
     needs::load, true, false,
     [](const result& r) { return r.length_for_load_exists ? number(r.length_for_load) : none(); },
     [](const result& r, std::string& out) {
         // The text says "none" in words where the cell is merely absent, so a reader of the table
         // can tell that no length will do from a value left out.
         if (!r.length_for_load_exists) {
             out += "none";
             return;
         }
         // Rounded up, so that the length shown is not below the one needed: 12.00001 shows as
         // 12.0001.
         put_missing(out, r.length_for_load);
         put_unit(out, r);
     }},
    {quantity::load_verdict, "load_verdict", nullptr, nullptr, shown::with_load, needs::load, true, true,
     [](const result& r) { return text(carries_words(r.carries)); },
     [](const result& r, std::string& out) { out += carries_words(r.carries); }},
    {quantity::tap_drill, "tap_drill", "Tap drill", "Tap drill", shown::with_tap_drill, needs::limits, false,
     false, [](const result& r) { return text(r.drill.name); },
     [](const result& r, std::string& out) {
         // For a metric size the unit is added to the name, as in "8.5 mm"; the name of an inch
         // drill stands as it is.
         out += r.drill.name;
         if (r.t.metric) out += " mm";
     }},
    {quantity::tap_drill_diameter, "tap_drill_diameter", nullptr, nullptr, shown::with_tap_drill,
     needs::limits, false, false, [](const result& r) { return number(r.drill.diameter); },
     [](const result& r, std::string& out) { put_shortest(out, r.drill.diameter); }},
    {quantity::thread_percent, "thread_percent", "Thread %", nullptr, shown::with_tap_drill, needs::limits,
     false, false, [](const result& r) { return number(r.drill.thread_percent); },
     [](const result& r, std::string& out) { put_fixed(out, r.drill.thread_percent, 1); }},
    {quantity::tap_drill_in_band, "tap_drill_in_band", nullptr, nullptr, shown::with_tap_drill, needs::limits,
     false, false, [](const result& r) { return boolean(r.drill_in_band); },
     [](const result& r, std::string& out) {
         out += r.drill_in_band ? "within the minor diameter" : "outside the minor diameter";
     }},
    {quantity::tap, "tap", nullptr, nullptr, shown::with_blind, needs::blind, true, true,
     [](const result& r) { return text(r.tap->name); },
     [](const result& r, std::string& out) { out += r.tap->standard; }},
    {quantity::thread_depth, "thread_depth", "Thread depth", "Thread depth", shown::with_blind, needs::blind,
     true, false, [](const result& r) { return number(r.depths.thread_depth); },
     [](const result& r, std::string& out) { put_length(out, r.depths.thread_depth, r); }},
    {quantity::drill_depth, "drill_depth", "Drill depth", "Drill depth", shown::with_blind, needs::blind,
     true, false, [](const result& r) { return number(r.depths.drill_depth); },
     [](const result& r, std::string& out) { put_length(out, r.depths.drill_depth, r); }},
    {quantity::drill_point, "drill_point", nullptr, "Drill point", shown::with_blind, needs::blind, true,
     false, [](const result& r) { return number(r.depths.drill_point); },
     [](const result& r, std::string& out) { put_length(out, r.depths.drill_point, r); }},
    {quantity::depth_to_point, "depth_to_point", nullptr, "Depth to the point", shown::with_blind,
     needs::blind, true, false, [](const result& r) { return number(r.depths.depth_to_point); },
     [](const result& r, std::string& out) { put_length(out, r.depths.depth_to_point, r); }},
    {quantity::notes, "notes", nullptr, nullptr, shown::with_notes, needs::result, false, true,
     [](const result& r) { return r.notes.empty() ? none() : text(r.notes); },
     [](const result& r, std::string& out) { out += r.notes; }},
    {quantity::error, "error", nullptr, nullptr, shown::with_errors, needs::nothing, false, true,
     [](const result& r) { return r.error.empty() ? none() : text(r.error); },
     [](const result& r, std::string& out) { out += r.error; }},
};

// Each quantity's row at its own place, so that a quantity's column is
// found without a search that could miss.
constexpr bool in_the_order_of_quantity() {
    // Comparing every id with its index catches a swapped, repeated or skipped quantity, but not
    // rows lacking at the end, which the count below catches.
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (table[i].id != static_cast<quantity>(i)) return false;
    // The count is taken from error, which must therefore stay the last quantity. One added behind
    // it without a row would pass this check, and column_of would then index past the table.
    return std::size(table) == static_cast<std::size_t>(quantity::error) + 1;
}
// A row out of place stops the build here; otherwise column_of would quietly hand out another
// quantity's column.
static_assert(in_the_order_of_quantity(), "the columns are in the order of quantity, one for each");

// Asks what the request may lead to, not what a row did, because the columns are settled without
// looking at any result.
bool tolerance_rows(const request& q) { return method_possible(q, method::tolerance); }

// Rows computed at the classes' limits: by the tolerance method or by
// Alexander's.
bool limits_rows(const request& q) { return tolerance_rows(q) || vdi_in_play(q); }

// Decides from the request alone whether a column appears. in_text is true for the readable table
// and false for data, which gets more columns: several cases hide from the text what the data
// still carries.
bool shown_for(const column& c, const request& q, bool in_text) {
    // Comes before the switch so that it overrides every case, even those whose own condition
    // holds, such as a given screw strength.
    if (q.limits_only && c.length) return false;
    switch (c.when) {
    case shown::with_method: return method_in_play(q);
    case shown::with_classes: return method_in_play(q) || q.limits_only;
    case shown::in_limits: return q.limits_only;
    // The limits appear in the text just where they were asked for, but the data also lists them
    // when rows may be computed from them, so that the inputs of such a row can be seen.
    case shown::with_tolerance_limits: return q.limits_only || (!in_text && limits_rows(q));
    case shown::with_tolerance: return !q.limits_only && tolerance_rows(q) && !in_text;
    case shown::with_limits_method: return !q.limits_only && limits_rows(q) && !in_text;
    case shown::with_vdi: return vdi_in_play(q) && !in_text;
    // Data carries the tap drill for a blind hole too, even when no row is computed at limits.
    case shown::with_tap_drill: return q.limits_only || (!in_text && (limits_rows(q) || q.blind));
    // The data has the strength ratio and the same-material length whatever was asked, so those
    // columns do not come and go with the request; the text has them when a ratio plays a part.
    case shown::with_ratio: return !in_text || ratio_in_play(q);
    case shown::with_length: return q.length.given;
    case shown::with_materials: return q.hole.given;
    case shown::with_screw: return q.screw.given;
    case shown::with_length_loads: return q.screw.given && q.length.given;
    case shown::with_load: return q.load.given;
    case shown::with_blind: return q.blind;
    case shown::with_notes: return q.input_csv;
    case shown::in_batch: return q.batch;
    case shown::with_errors: return rows_may_fail(q);
    case shown::with_verdict:
        // A verdict needs a given length or load, or a row that may fail, whose error then stands
        // in this column. A batch is excepted from the last reason, because run_batch writes no
        // failed row in text and tells it on standard error instead. The limits test is repeated
        // here since this row's flag does not drop it above.
        return !q.limits_only && (q.length.given || q.load.given || (rows_may_fail(q) && !q.batch));
    // Reached by shown::always, and by any condition added to the enumeration without a case here,
    // whose column would then appear in every report.
    default: return true;
    }
}

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it and
// pointers into it.
std::span<const column> columns() { return table; }

// Indexes without a search or a bounds check, relying on the assertion that row i describes
// quantity i.
const column& column_of(quantity q) { return table[static_cast<std::size_t>(q)]; }

// Takes the quantities that have a data name, which leaves out the verdict, in table order. The
// pointers refer to the constant table and stay valid after the request is gone.
std::vector<const column*> data_columns(const request& q) {
    std::vector<const column*> shown;
    for (const column& c : table)
        if (c.name != nullptr && shown_for(c, q, false)) shown.push_back(&c);
    return shown;
}

// The same walk for the readable table: a heading is required in place of a name, and the
// conditions are those for text, so the two lists can differ for one request.
std::vector<const column*> table_columns(const request& q) {
    std::vector<const column*> shown;
    for (const column& c : table)
        if (c.heading != nullptr && shown_for(c, q, true)) shown.push_back(&c);
    return shown;
}

// The text functions read their part of the result unchecked, so this test is what keeps a failed
// or partial row from showing figures that were never computed. The caller passes met in, so that
// it can be worked out once for a row and used for all its columns.
void append_cell_text(const column& c, const result& r, const needs_met& met, std::string& out) {
    if (met[static_cast<std::size_t>(c.what)]) c.text(r, out);
}

// Works out the needs afresh on each call and returns a string of its own, which suits a single
// cell; for a whole row append_cell_text with shared needs does less work.
std::string cell_text(const column& c, const result& r) {
    std::string text;
    append_cell_text(c, r, needs_of(r), text);
    return text;
}

// Writes a boolean or a number at the given place and returns the end of what it wrote, with no
// terminating zero. The caller provides data_room characters and must deal with text and none
// cells beforehand: this function does not look at c.text, and a text cell would come out as its
// number, 0.
char* put_data(char* at, const cell& c) {
    // shortest is given no size, so the room promised to callers must cover the most that it can
    // write; lowering data_room too far fails here at build time.
    static_assert(data_room >= shortest_room);
    if (c.kind == cell_kind::boolean) {
        std::memcpy(at, c.flag ? "true" : "false", c.flag ? 4 : 5);
        return at + (c.flag ? 4 : 5);
    }
    // The double is turned back into an integer, so that a line number is written with all its
    // digits and without a point or an exponent.
    if (c.kind == cell_kind::count)
        return std::to_chars(at, at + data_room, static_cast<long long>(c.number)).ptr;
    if (c.kind == cell_kind::size_number) return at + shortest_few_places(at, c.number);
    return at + shortest(at, c.number);
}

void append_data(std::string& out, const cell& c) {
    char text[data_room];
    // put_data returns the end of its output, which serves as the end of the range to append.
    out.append(text, put_data(text, c));
}

// Gives other files the same four-decimal form that the columns use, without a unit, so that a
// number quoted elsewhere agrees with the one in the row.
std::string fixed4(double x) {
    std::string text;
    put_fixed(text, x, 4);
    return text;
}
