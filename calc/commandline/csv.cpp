#include "csv.h"

#include <cstdio>
#include <string>

#include "columns.h"

namespace {

// RFC 4180: a field with a comma, a quote or a line end is quoted, its
// quotes doubled.
std::string quoted(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string field(const cell& c) {
    if (c.kind == cell_kind::text) return quoted(c.text);
    return c.kind == cell_kind::none ? "" : data_text(c);
}

}  // namespace

void write_csv(std::span<const result> results, const request& q) {
    std::string line;
    for (const column& c : columns()) {
        if (!shown_in_data(c, q)) continue;
        if (!line.empty()) line += ',';
        line += c.name;
    }
    std::printf("%s\n", line.c_str());
    for (const result& r : results) {
        line.clear();
        bool first = true;
        for (const column& c : columns()) {
            if (!shown_in_data(c, q)) continue;
            if (!first) line += ',';
            line += field(c.value(r));
            first = false;
        }
        std::printf("%s\n", line.c_str());
    }
}
