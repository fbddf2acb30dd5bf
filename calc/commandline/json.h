// The results as json: one array of objects, one object a line, with the
// names of csv.
#ifndef COMMANDLINE_JSON_H
#define COMMANDLINE_JSON_H

#include <string>
#include <vector>

#include "columns.h"

// The array's opening, and each column's key as every row writes it
// (", \"size\": "), made once for the rows.
void write_json_start(const std::vector<const column*>& shown, std::vector<std::string>& keys);
// A row is made in object, whose room the next one reuses.
void write_json_row(const std::vector<const column*>& shown, const std::vector<std::string>& keys,
                    const result& r, bool first, std::string& object);
void write_json_end(bool any_row);

#endif
