// The results as json: one array of objects, one object a line, with the
// names of csv.
#ifndef COMMANDLINE_JSON_H
#define COMMANDLINE_JSON_H

#include <cstddef>
#include <string>
#include <vector>

#include "columns.h"

// Each column's key as every row writes it (", \"size\": "), made once for
// the rows, and the room that the keys and their numbers take at the most.
struct json_key {
    std::size_t begin, size;  // in text; "null" follows each
};
struct json_keys {
    std::string text;
    std::vector<json_key> at;
    std::size_t room = 0;
};

// The array's opening, and the keys.
void write_json_start(const std::vector<const column*>& shown, json_keys& keys);
// A row is made in object, whose room the next one reuses.
void write_json_row(const std::vector<const column*>& shown, const json_keys& keys, const result& r,
                    bool first, std::string& object);
void write_json_end(bool any_row);

#endif
