#include "csv.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// RFC 4180: a field with a comma, a quote or a line end is quoted, its
// quotes doubled. Other bytes stand as they are given.
bool needs_quotes(std::string_view s) {
    for (char c : s)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

void append_quoted(std::string& out, std::string_view s) {
    if (!needs_quotes(s)) {
        out += s;
        return;
    }
    out += '"';
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void append_field(std::string& out, const cell& c) {
    if (c.kind == cell_kind::text)
        append_quoted(out, c.text);
    else if (c.kind != cell_kind::none)
        append_data(out, c);
}

void write_line(std::string& line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace

void write_csv_header(const std::vector<const column*>& shown, std::string& line) {
    line.clear();
    for (const column* c : shown) {
        if (!line.empty()) line += ',';
        line += c->name;
    }
    write_line(line);
}

void write_csv_row(const std::vector<const column*>& shown, const result& r, std::string& line) {
    line.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) line += ',';
        append_field(line, value_of(*shown[i], r));
    }
    write_line(line);
}
