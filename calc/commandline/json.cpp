#include "json.h"

#include <cstdio>
#include <string>

namespace {

// The bytes of a UTF-8 character that begins with lead, or 0 where it is
// none (a continuation byte, an overlong or a surrogate lead is no start).
std::size_t utf8_length(const std::string& s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    std::size_t n = lead < 0x80                   ? 1
                    : lead >= 0xc2 && lead < 0xe0 ? 2
                    : lead >= 0xe0 && lead < 0xf0 ? 3
                    : lead >= 0xf0 && lead < 0xf5 ? 4
                                                  : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
    // No overlong three- or four-byte form, no surrogate, nothing past U+10FFFF.
    if (n == 3 && ((lead == 0xe0 && byte(at + 1) < 0xa0) || (lead == 0xed && byte(at + 1) >= 0xa0))) return 0;
    if (n == 4 && ((lead == 0xf0 && byte(at + 1) < 0x90) || (lead == 0xf4 && byte(at + 1) >= 0x90))) return 0;
    return n;
}

// A json string: quotes, backslashes and control characters escaped, a
// byte that is no UTF-8 as U+FFFD.
std::string quoted(const std::string& s) {
    std::string q = "\"";
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        std::size_t n = utf8_length(s, i);
        if (n == 0) {
            q += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            q += esc;
        } else {
            q.append(s, i, n);
        }
        i += n;
    }
    return q + "\"";
}

std::string value(const cell& c) {
    if (c.kind == cell_kind::text) return quoted(c.text);
    return c.kind == cell_kind::none ? "null" : data_text(c);
}

}  // namespace

void write_json_start() { std::fputs("[", stdout); }

void write_json_row(const std::vector<const column*>& shown, const result& r, bool first) {
    std::string object = first ? "\n  {" : ",\n  {";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) object += ", ";
        object += quoted(shown[i]->name);
        object += ": ";
        object += value(value_of(*shown[i], r));
    }
    object += '}';
    std::fwrite(object.data(), 1, object.size(), stdout);
}

void write_json_end(bool any_row) { std::fputs(any_row ? "\n]\n" : "]\n", stdout); }
