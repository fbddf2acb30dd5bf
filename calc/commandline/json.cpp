#include "json.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "utf8.h"

using namespace threadlen;

namespace {

// A json string: quotes, backslashes and control characters escaped (DEL,
// the C1 controls and those that show nothing or turn the text too, so
// that no reader's terminal acts on them), each maximal ill-formed
// subsequence of UTF-8 as one U+FFFD.
void append_quoted(std::string& q, std::string_view s) {
    q += '"';
    for (std::size_t i = 0; i < s.size();) {
        // A run of printable ASCII stands as it is, appended at once.
        std::size_t plain = i;
        while (plain < s.size()) {
            auto b = static_cast<unsigned char>(s[plain]);
            if (b < 0x20 || b >= 0x7f || b == '"' || b == '\\') break;
            ++plain;
        }
        q.append(s, i, plain - i);
        i = plain;
        if (i == s.size()) break;
        char c = s[i];
        std::size_t n = utf8_character(s, i);
        if (n == 0) {
            q += "\\ufffd";
            i += utf8_ill_formed(s, i);
            continue;
        }
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || hidden_control(s, i, n)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", code_point(s, i, n));
            q += esc;
        } else {
            q.append(s, i, n);
        }
        i += n;
    }
    q += '"';
}

void append_value(std::string& out, const cell& c) {
    if (c.kind == cell_kind::text)
        append_quoted(out, c.text);
    else if (c.kind == cell_kind::none)
        out += "null";
    else
        append_data(out, c);
}

}  // namespace

void write_json_start(const std::vector<const column*>& shown, std::vector<std::string>& keys) {
    keys.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::string key = i > 0 ? ", " : "";
        append_quoted(key, shown[i]->name);
        keys.push_back(key + ": ");
    }
    std::putc('[', stdout);
}

void write_json_row(const std::vector<const column*>& shown, const std::vector<std::string>& keys,
                    const result& r, bool first, std::string& object) {
    object = first ? "\n  {" : ",\n  {";
    needs_met met = needs_of(r);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        object += keys[i];
        append_value(object, value_of(*shown[i], r, met));
    }
    object += '}';
    std::fwrite(object.data(), 1, object.size(), stdout);
}

void write_json_end(bool any_row) { std::fputs(any_row ? "\n]\n" : "]\n", stdout); }
