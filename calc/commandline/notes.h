// The notes that a row's answer carries: how a material's name was read,
// and what a length without its unit would be in the other unit. The text
// report gives each on a line of its own, a table's rows in one field.
#ifndef COMMANDLINE_NOTES_H
#define COMMANDLINE_NOTES_H

#include <string>

#include "quantities.h"
#include "result.h"

// "GG25 (DIN 1691) is read as EN-GJL-250"; empty where the name is current.
std::string former_note(const strength& s);

// "6082-T6 names more than one row: EN AW-6082-T6 is taken, the weaker,
// over ..."; empty where the name names one.
std::string rows_note(const strength& s, bool screw);

// "10 in is 40.00 D; 10 mm would be 1.57 D"; empty where the length has
// its unit or is plausible.
std::string length_note(const result& r);

// Every note of the row, apart by "; ".
std::string notes_of(const result& r);

#endif
