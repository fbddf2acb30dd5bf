#include "csv.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "refusal.h"
#include "row_room.h"

using namespace threadlen;

namespace {

// RFC 4180: a field with a comma, a quote or a line end is quoted, its
// quotes doubled. Other bytes stand as they are given.
bool plain_byte(char c) {
    // The four bytes are below 64: one test of a bit each.
    constexpr std::uint64_t quoted = std::uint64_t{1} << ',' | std::uint64_t{1} << '"' |
                                     std::uint64_t{1} << '\r' | std::uint64_t{1} << '\n';
    auto b = static_cast<unsigned char>(c);
    return b >= 64 || (quoted >> b & 1) == 0;
}

// Writes at most 2 s.size() + 2 bytes.
char* put_quoted(char* at, std::string_view s) {
    std::size_t i = 0;
    for (; i < s.size() && plain_byte(s[i]); ++i) at[i] = s[i];
    if (i == s.size()) return at + i;
    *at++ = '"';
    for (char c : s) {
        if (c == '"') *at++ = '"';
        *at++ = c;
    }
    *at++ = '"';
    return at;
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

void write_csv_row(const std::vector<const column*>& shown, const result& r, std::string& line, bool escape) {
    // Room for every field but the texts at once, with its separator, and
    // for the line's end; a text makes room for itself and the whole row
    // again, which is more than what follows it and spares counting down
    // what that is.
    std::size_t whole = shown.size() * (data_room + 1) + 1;
    char* at = room(line, line.data(), whole);
    needs_met met = needs_of(r);
    std::string shown_input;
    last_number last;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        cell c = value_of(*shown[i], r, met);
        if (escape && shown[i]->id == quantity::input) {
            shown_input = escaped_whole(c.text);
            c.text = shown_input;
        }
        if (c.kind == cell_kind::text) at = room(line, at, whole + 2 * c.text.size() + 2);
        if (i > 0) *at++ = ',';
        if (c.kind == cell_kind::number)
            at = put_shortest(line, at, c.number, last);
        else if (c.kind == cell_kind::text)
            at = put_quoted(at, c.text);
        else if (c.kind != cell_kind::none)
            at = put_data(at, c);
    }
    *at++ = '\n';
    std::fwrite(line.data(), 1, static_cast<std::size_t>(at - line.data()), stdout);
}
