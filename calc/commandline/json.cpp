#include "json.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "row_room.h"
#include "utf8.h"

using namespace threadlen;

namespace {

// What a json string of n bytes takes at the most: an ill-formed byte or a
// control character is six ("\ufffd", "\u001b"), and two quotes.
constexpr std::size_t quoted_room(std::size_t n) { return 6 * n + 2; }

// A json string: quotes, backslashes and control characters escaped (DEL,
// the C1 controls and those that show nothing or turn the text too, so
// that no reader's terminal acts on them), each maximal ill-formed
// subsequence of UTF-8 as one U+FFFD. Writes at most quoted_room bytes.
char* put_quoted(char* at, std::string_view s) {
    // Printable ASCII but the quote and the backslash stands as it is: one
    // look in a table a byte, each moved as it is looked at (the texts are
    // short: a call to copy a run would cost more than the run).
    static constexpr auto plain = [] {
        std::array<bool, 256> is{};
        for (int b = 0x20; b < 0x7f; ++b) is[static_cast<std::size_t>(b)] = b != '"' && b != '\\';
        return is;
    }();
    *at++ = '"';
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (plain[static_cast<unsigned char>(c)]) {
            *at++ = c;
            ++i;
            continue;
        }
        std::size_t n = utf8_character(s, i);
        if (n == 0) {
            at = std::copy_n("\\ufffd", 6, at);
            i += utf8_ill_formed(s, i);
            continue;
        }
        if (c == '"' || c == '\\') {
            *at++ = '\\';
            *at++ = c;
        } else if (static_cast<unsigned char>(c) < 0x20 || hidden_control(s, i, n)) {
            char esc[12];
            int made = std::snprintf(esc, sizeof esc, "\\u%04x", code_point(s, i, n));
            std::memcpy(at, esc, static_cast<std::size_t>(made));
            at += made;
        } else {
            std::memcpy(at, s.data() + i, n);
            at += n;
        }
        i += n;
    }
    *at++ = '"';
    return at;
}

// Every key is copied as this many bytes at once (the longest, with a
// null behind it, is 40): a copy of a fixed size is a few moves, one of
// the key's own size a call.
constexpr std::size_t key_copy = 48;

}  // namespace

void write_json_start(const std::vector<const column*>& shown, json_keys& keys) {
    keys = {};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::string_view name = shown[i]->name;
        std::size_t begin = keys.text.size();
        keys.text.resize(begin + quoted_room(name.size()) + 8);
        char* at = keys.text.data() + begin;
        if (i > 0) at = std::copy_n(", ", 2, at);
        at = put_quoted(at, name);
        at = std::copy_n(": ", 2, at);
        auto size = static_cast<std::size_t>(at - (keys.text.data() + begin));
        std::copy_n("null", 4, at);
        keys.text.resize(begin + size + 4);
        keys.at.push_back({begin, size});
        keys.room += std::max(key_copy, size + 4) + data_room;
    }
    // What the last copies read past the last key.
    keys.text.append(key_copy, '\0');
    std::putc('[', stdout);
}

void write_json_row(const std::vector<const column*>& shown, const json_keys& keys, const result& r,
                    bool first, std::string& object) {
    std::string_view start = first ? "\n  {" : ",\n  {";
    // Room for the start, every key with a number (or null), and the end;
    // a text makes room for itself and the whole row again, which is more
    // than what follows it and spares counting down what that is.
    std::size_t whole = start.size() + keys.room + 1;
    char* at = room(object, object.data(), whole);
    at = std::copy_n(start.data(), start.size(), at);
    needs_met met = needs_of(r);
    last_number last;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const json_key& key = keys.at[i];
        const char* text = keys.text.data() + key.begin;
        cell c = value_of(*shown[i], r, met);
        if (c.kind == cell_kind::text) at = room(object, at, whole + quoted_room(c.text.size()));
        // The key, and a null behind it that a value overwrites.
        if (key.size + 4 <= key_copy)
            std::memcpy(at, text, key_copy);
        else
            std::memcpy(at, text, key.size + 4);
        at += key.size;
        if (c.kind == cell_kind::text)
            at = put_quoted(at, c.text);
        else if (c.kind == cell_kind::none)
            at += 4;
        else if (c.kind == cell_kind::number)
            at = put_shortest(object, at, c.number, last);
        else
            at = put_data(at, c);
    }
    *at++ = '}';
    std::fwrite(object.data(), 1, static_cast<std::size_t>(at - object.data()), stdout);
}

// Without rows this closes the bracket on the same line: "[]".
void write_json_end(bool any_row) { std::fputs(any_row ? "\n]\n" : "]\n", stdout); }
