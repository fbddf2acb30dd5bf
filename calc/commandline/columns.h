// The quantities of a result, in one list that every report reads: the
// name of each in csv and json, its heading in the text table, its label in
// the text report, when it is shown, its value and its text.
#ifndef COMMANDLINE_COLUMNS_H
#define COMMANDLINE_COLUMNS_H

#include <span>
#include <string>

#include "request.h"
#include "result.h"

enum class quantity {
    size,
    series,
    tolerance_class,
    unit,
    diameter,
    pitch,
    tpi,
    pitch_diameter,
    tensile_area,
    shear_area,
    engagement_same_material,
    ratio,
    factor,
    engagement,
    engagement_diameters,
    threads,
    length,
    margin,
    enough,
    screw_strength,
    screw_source,
    hole_strength,
    hole_source,
};

enum class shown {
    always,
    with_ratio,  // in csv and json always (the ratio is 1 without one), in text where a ratio is in play
    with_length,
    with_materials,
};

// A value as csv and json write it.
enum class cell_kind { number, text, boolean, none };

struct cell {
    cell_kind kind = cell_kind::none;
    double number = 0;
    std::string text;
    bool flag = false;
};

struct column {
    quantity id;
    const char* name;     // csv and json
    const char* heading;  // the text table's, or nullptr where it has none
    const char* label;    // the text report's, or nullptr where its line is of its own form
    shown when;
    bool left;                           // a text cell, aligned left in the table
    cell (*value)(const result&);        // csv and json
    std::string (*text)(const result&);  // as text shows it, with its unit
};

// Every column, in the order of csv and json.
std::span<const column> columns();

const column& column_of(quantity q);

// Whether a column is shown for a request in csv and json, and in text,
// where a ratio that is in play counts too.
bool shown_in_data(const column& c, const request& q);
bool shown_in_text(const column& c, const request& q);

// A number or a truth as csv and json write it: the shortest text that
// reads back, true or false.
std::string data_text(const cell& c);

// A number as text shows it: four decimals.
std::string fixed4(double x);

#endif
