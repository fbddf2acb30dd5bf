#include "refusal.h"

#include <cstdio>
#include <utility>

#include "ending/status.h"
#include "utf8.h"

namespace {

// How many characters of an escaped text fit a message.
constexpr std::size_t quoted_characters = 80;

// The character at s[at] as a message shows it, and its bytes in n.
std::string shown_as(std::string_view s, std::size_t at, std::size_t& n) {
    n = utf8_character(s, at);
    unsigned char c = static_cast<unsigned char>(s[at]);
    char text[8];
    if (n == 0) {
        n = 1;
        std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(c));
        return text;
    }
    // A C1 control, and a character that shows nothing or turns the text:
    // 'M10<U+FEFF>' would look like 'M10'.
    if (n > 1 && hidden_control(s, at, n)) {
        std::snprintf(text, sizeof text, "\\u%04x", code_point(s, at, n));
        return text;
    }
    if (n > 1) return std::string(s.substr(at, n));
    switch (c) {
    case 0x1b: return "\\e";
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case 0: return "\\0";
    default: break;
    }
    if (c < 0x20 || c == 0x7f) {
        std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(c));
        return text;
    }
    return std::string(1, static_cast<char>(c));
}

// A character counts once, however many bytes it has.
std::size_t characters(const std::string& piece) {
    std::size_t count = 0;
    for (char c : piece)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
    return count;
}

std::string escape(std::string_view text, std::size_t most) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t at = 0, n = 0; at < text.size(); at += n) {
        std::string piece = shown_as(text, at, n);
        std::size_t length = characters(piece);
        // Measured before it is added, so an escape stays whole: after 78 characters, \x01 would
        // make 82, over 80, and the text ends at 78.
        if (count + length > most) return out + "...";
        out += piece;
        count += length;
    }
    return out;
}

}  // namespace

bool refuse(usage_error& e, std::string what, std::string_view text) {
    e.what = std::move(what);
    e.text = text;
    return false;
}

int report_usage(const usage_error& e) {
    std::fprintf(stderr, "threadlen: %s: '%s'\nTry 'threadlen --help'.\n", escaped_whole(e.what).c_str(),
                 escaped(e.text).c_str());
    return status::usage_error;
}

std::string escaped(std::string_view text) { return escape(text, quoted_characters); }

std::string escaped_whole(std::string_view text) { return escape(text, std::string_view::npos); }
