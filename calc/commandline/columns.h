// The quantities of a result, in one list that every report reads: the
// name of each in csv and json, its heading in the text table, its label in
// the text report, when it is shown, what it needs, its value and its text.
#ifndef COMMANDLINE_COLUMNS_H
#define COMMANDLINE_COLUMNS_H

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "request.h"
#include "result.h"

enum class quantity {
    line,
    input,
    size,
    series,
    tolerance_class,
    method,
    class_external,
    class_internal,
    unit,
    diameter,
    pitch,
    tpi,
    major_diameter_max,
    major_diameter_min,
    pitch_diameter_max,
    pitch_diameter_min,
    minor_diameter_max,
    fundamental_deviation,
    internal_minor_diameter_min,
    internal_minor_diameter_max,
    internal_pitch_diameter_min,
    internal_pitch_diameter_max,
    internal_major_diameter_min,
    internal_fundamental_deviation,
    limits_from,
    pitch_diameter,
    tensile_area,
    shear_area,
    internal_shear_area,
    engagement_same_material,
    ratio,
    strength_factor,
    factor,
    engagement,
    engagement_diameters,
    threads,
    governs,
    strength_ratio_rs,
    c2,
    c3,
    effective_engagement,
    length,
    margin,
    enough,
    verdict,
    screw_strength,
    screw_source,
    hole_strength,
    hole_source,
    shear_ratio_hole,
    shear_ratio_screw,
    breaking_load,
    proof_load,
    loads_from,
    stripping_load_hole,
    stripping_load_screw,
    fails_first,
    load,
    safety_required,
    safety_factor,
    length_for_load,
    load_verdict,
    tap_drill,
    tap_drill_diameter,
    thread_percent,
    tap_drill_in_band,
    tap,
    thread_depth,
    drill_depth,
    drill_point,
    depth_to_point,
    notes,
    error,
};

enum class shown {
    always,
    with_ratio,  // in csv and json always (the ratio is 1 without one), in text where a ratio is in play
    with_length,
    with_materials,     // where both strengths are given
    with_screw,         // where the screw's strength is given: its loads
    with_length_loads,  // the loads of a given length, where the screw's strength is known
    with_load,          // --load's
    with_vdi,           // Alexander's method's own quantities
    in_batch,           // the rows of standard input's lines
    with_errors,   // where a row may have no result: a batch, or a table of a screw that holds for some sizes
    with_verdict,  // where a row has a verdict: a length given, or an error to tell
    with_method,   // where --method or a class is given
    with_classes,  // with a method in play, and with --limits
    in_limits,     // with --limits only
    with_tolerance_limits,  // the four limits of the tolerance method: with it, and with --limits
    with_tolerance,         // the tolerance method's own quantities
    with_limits_method,     // what the tolerance method and Alexander's share: the hole's shear area, which
                            // governs
    with_tap_drill,         // with the tolerance method, and with --limits
    with_blind,             // --blind's depths
    with_notes,             // a table's rows: their notes
};

// What a cell needs to have a value: nothing, the size that a row names,
// its whole result, or a part of it that a row may lack (a length, a
// screw's strength, a load of its own). A row that lacks it leaves it empty.
enum class needs {
    nothing,
    size,
    result,
    limits,
    tolerance,
    vdi,
    length,
    screw,
    hole,
    length_loads,
    load,
    blind
};

// A value as csv and json write it.
// A count (a line's number) is written in its digits, where a number's
// shortest text may have an exponent (100000 is 1e+05). A size's number
// (its diameter, pitch, threads per inch) is a number, written by a way
// quicker for its few decimals.
enum class cell_kind { number, size_number, count, text, boolean, none };

// A text is the result's own or a constant: a cell lives no longer than
// the result that it is read from, and copies nothing.
struct cell {
    cell_kind kind = cell_kind::none;
    double number = 0;
    std::string_view text;
    bool flag = false;
};

struct column {
    quantity id;
    const char* name;     // csv and json, or nullptr where they do not have it
    const char* heading;  // the text table's, or nullptr where it has none
    const char* label;    // the text report's, or nullptr where its line is of its own form
    shown when;
    needs what;
    bool length;                                    // a length's, which --limits has none of
    bool left;                                      // a text cell, aligned left in the table
    cell (*value)(const result&);                   // csv and json
    void (*text)(const result&, std::string& out);  // as text shows it, with its unit: appended to out
};

// Every column, in the order of csv and json.
std::span<const column> columns();

const column& column_of(quantity q);

// The columns of csv and json for a request, and those of its text table.
std::vector<const column*> data_columns(const request& q);
std::vector<const column*> table_columns(const request& q);

// Which of the things that columns need a row has, found once for all of
// its cells: here, with value_of, so that a row's cells are read without
// a call for each.
using needs_met = std::array<bool, static_cast<std::size_t>(needs::blind) + 1>;
inline needs_met needs_of(const result& r) {
    bool whole = r.sized && r.error.empty();
    needs_met met{};
    met[static_cast<std::size_t>(needs::nothing)] = true;
    met[static_cast<std::size_t>(needs::size)] = r.sized;
    met[static_cast<std::size_t>(needs::result)] = whole;
    met[static_cast<std::size_t>(needs::limits)] = whole && r.limited;
    met[static_cast<std::size_t>(needs::tolerance)] = whole && r.by == method::tolerance;
    met[static_cast<std::size_t>(needs::vdi)] = whole && by_vdi(r.by);
    // A table's rows may each give their own length, materials and load.
    met[static_cast<std::size_t>(needs::length)] = whole && r.length_given;
    met[static_cast<std::size_t>(needs::screw)] = whole && r.screw_known;
    met[static_cast<std::size_t>(needs::hole)] = whole && r.materials;
    met[static_cast<std::size_t>(needs::length_loads)] = whole && r.length_given && r.screw_known;
    met[static_cast<std::size_t>(needs::load)] = whole && r.load_given;
    met[static_cast<std::size_t>(needs::blind)] = whole && r.limited && r.blind;
    return met;
}

// A row's value and text of a column: none where the row lacks what the
// column needs.
inline cell value_of(const column& c, const result& r, const needs_met& met) {
    return met[static_cast<std::size_t>(c.what)] ? c.value(r) : cell{};
}
std::string cell_text(const column& c, const result& r);
// The same appended to out, as a row of the text table is made.
void append_cell_text(const column& c, const result& r, const needs_met& met, std::string& out);

// A number or a truth as csv and json write it: the shortest text that
// reads back, a count's digits, true or false. put_data writes it at at,
// at most data_room bytes, and returns the end; append_data appends it.
constexpr std::size_t data_room = 48;
char* put_data(char* at, const cell& c);
void append_data(std::string& out, const cell& c);

// What a load meets, as text tells it: "carries 2 x 20000 N", "the screw
// breaks below 2 x 20000 N", "too short for 2 x 20000 N by 1.2345 mm".
std::string load_verdict_text(const result& r);

// A number as text shows it: four decimals.
std::string fixed4(double x);

#endif
