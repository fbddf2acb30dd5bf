#include "csv.h"

#include <cstdio>
#include <string>

namespace {

// RFC 4180: a field with a comma, a quote or a line end is quoted, its
// quotes doubled. Other bytes stand as they are given.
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

void write_line(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::putchar('\n');
}

}  // namespace

void write_csv_header(const std::vector<const column*>& shown) {
    std::string line;
    for (const column* c : shown) {
        if (!line.empty()) line += ',';
        line += c->name;
    }
    write_line(line);
}

void write_csv_row(const std::vector<const column*>& shown, const result& r) {
    std::string line;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) line += ',';
        line += field(value_of(*shown[i], r));
    }
    write_line(line);
}
