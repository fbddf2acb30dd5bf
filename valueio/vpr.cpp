// Value printing: format one value, group its digits, show it.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "fpenv.h"
#include "spec.h"
#include "valueio.h"

namespace valueio::detail {

namespace {

// The value as a signed conversion shows it: its own number.
long long signedvalue(const void* v, std::int8_t kind) {
    switch (kind) {
    case vchar: return *static_cast<const signed char*>(v);
    case vshort:
    case vint: return *static_cast<const std::int16_t*>(v);
    case vushort:
    case vuint: return *static_cast<const std::uint16_t*>(v);
    case vlong: return *static_cast<const std::int32_t*>(v);
    default: return *static_cast<const std::uint32_t*>(v);
    }
}

// The value as an unsigned conversion shows it: the bits of its width.
unsigned long long unsignedbits(const void* v, std::int8_t kind) {
    switch (kind) {
    case vchar: return *static_cast<const unsigned char*>(v);
    case vshort:
    case vint:
    case vushort:
    case vuint: return *static_cast<const std::uint16_t*>(v);
    default: return *static_cast<const std::uint32_t*>(v);
    }
}

// Infinity and nan as glibc writes them, on every platform: the sign is
// the value's sign bit (so "-nan" too), a plus or a blank as the flags ask
// for one, upper case under A, E, F and G; the width pads with blanks.
int nonfinite(char* out, const fields& f, double x) {
    const char* sign = std::signbit(x)                 ? "-"
                       : (f.flags & flagbit('+')) != 0 ? "+"
                       : (f.flags & flagbit(' ')) != 0 ? " "
                                                       : "";
    bool upper = in(f.letter, "AEFG");
    const char* word = std::isinf(x) ? (upper ? "INF" : "inf") : (upper ? "NAN" : "nan");
    char text[8];
    std::snprintf(text, sizeof text, "%s%s", sign, word);
    int width = f.width < 0 ? 0 : f.width;
    bool left = (f.flags & flagbit('-')) != 0;
    return std::snprintf(out, textsize, left ? "%-*s" : "%*s", width, text);
}

// Formats the value alone, under the conversion rebuilt for the type that
// is passed; returns the length the formatting needs.
int format(char* out, const fields& f, const void* v) {
    if (f.letter == '\0') {
        out[0] = '\0';
        return 0;
    }
    char conv[convsize];
    render(f, conv);
    switch (f.letter) {
    case 's': return std::snprintf(out, textsize, conv, static_cast<const char*>(v));
    case 'c': return std::snprintf(out, textsize, conv, *static_cast<const signed char*>(v));
    case 'd':
    case 'i': return std::snprintf(out, textsize, conv, signedvalue(v, f.kind));
    case 'o':
    case 'u':
    case 'x':
    case 'X': return std::snprintf(out, textsize, conv, unsignedbits(v, f.kind));
    default: {
        double x = real(v, f.kind);
        if (!std::isfinite(x)) return nonfinite(out, f, x);
        return std::snprintf(out, textsize, conv, x);
    }
    }
}

bool hasexponentletter(const char* s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (s[i] == 'e' || s[i] == 'E') return true;
    return false;
}

// Any "e" or "E" in the shown text calls for engineering notation: the
// exponent of the conversion, or one in the text around it ("lf deg").
bool wantsengineering(const char* num, const fields& f) {
    return hasexponentletter(f.front, f.frontlen) || hasexponentletter(num, std::strlen(num)) ||
           hasexponentletter(f.back, f.backlen);
}

// Puts ',' between groups of three integer digits of the number, counted
// from the end of those digits (a '.', a blank, the end of the text). The
// walk goes on towards the start past a sign or padding, but puts no
// separator behind anything but a digit. The tail moves up in place.
bool group(char* num, std::size_t size) {
    const char* first = num;
    while (*first != '\0' && !digit(*first)) ++first;
    if (*first == '\0') return true;  // no digit: nothing to group
    const char* end = first;
    while (digit(*end)) ++end;
    std::size_t len = std::strlen(num);
    for (std::ptrdiff_t pos = (end - num) - 3; pos >= 1; pos -= 3) {
        auto at = static_cast<std::size_t>(pos);
        if (!digit(num[at - 1])) continue;
        if (len + 1 >= size) return false;
        std::memmove(num + at + 1, num + at, len - at + 1);
        num[at] = ',';
        ++len;
    }
    return true;
}

// Appends n characters of literal text, a doubled "%%" as one '%'.
bool appendliteral(char* out, std::size_t size, const char* from, std::size_t n) {
    std::size_t len = std::strlen(out);
    for (const char* p = from; p < from + n; ++p) {
        if (p[0] == '%' && p + 1 < from + n && p[1] == '%') ++p;
        if (len + 1 >= size) return false;
        out[len++] = *p;
    }
    out[len] = '\0';
    return true;
}

bool append(char* out, std::size_t size, const char* s) {
    std::size_t len = std::strlen(out);
    std::size_t add = std::strlen(s);
    if (len + add >= size) return false;
    std::memcpy(out + len, s, add + 1);
    return true;
}

// The text of the value with the literal text of the spec around it; false
// for a spec or a value that cannot be shown in full.
bool compose(char* shown, std::size_t size, const void* value, fields f) {
    if (!f.printable) return false;
    bool realkind = isreal(f.kind);
    if (realkind && f.bare && !withdecimals(f, decimals(real(value, f.kind), f.kind, f.letter))) return false;
    char num[textsize];
    int len = format(num, f, value);
    if (len < 0 || static_cast<std::size_t>(len) >= sizeof num) return false;
    // The shown text is a zero-terminated text: a character of code 0 ends it.
    bool ended = std::strlen(num) < static_cast<std::size_t>(len);
    if (realkind && wantsengineering(num, f) && !engineer(num, sizeof num, f.kind, value)) return false;
    // Groups of three are decimal groups: a number in base 8 or 16 has none.
    if (f.kind >= vint && !in(f.letter, "oxX") && !group(num, sizeof num)) return false;
    shown[0] = '\0';
    return appendliteral(shown, size, f.front, f.frontlen) && append(shown, size, num) &&
           (ended || appendliteral(shown, size, f.back, f.backlen));
}

}  // namespace

// Reading back trial texts and working out a mantissa raise flags of their
// own (overflow, underflow): none of them is the caller's business.
bool text_of(char (&shown)[textsize], const void* value, const fields& f) {
    fpstate caller;
    fphold(caller);
    bool made = compose(shown, sizeof shown, value, f);
    fprestore(caller);
    return made;
}

void put(const char* label, const char* shown, const fields& f) {
    if (label[0] != '\0') std::printf("%s = ", label);
    std::printf(f.newline && std::strchr(shown, '\n') == nullptr ? "%s\n" : "%s", shown);
}

bool show(const char* label, const void* value, const fields& f) {
    char shown[textsize];
    if (!text_of(shown, value, f)) {
        fail(vprerror);
        return false;
    }
    put(label, shown, f);
    return true;
}

bool show(const char* label, const void* value, unsigned kinds, const char* spec) {
    fields f = readspec(spec);
    if (f.kind < 0) fail(cferror);
    if ((kinds & kindbit(f.kind)) == 0) {
        fail(vprerror);
        return false;
    }
    return show(label, value, f);
}

// A text up to its first zero, as a zero-terminated copy. Of a longer text
// the first textsize characters tell the same as the whole: what a spec
// shows of them fits, or the whole would not fit either.
bool show(const char* label, std::string_view text, const char* spec) {
    char copy[textsize + 1];
    std::size_t n = text.copy(copy, textsize);
    copy[n] = '\0';
    return show(label, copy, kindbit(vtext), spec);
}

}  // namespace valueio::detail

namespace valueio {

void vpr(const char* label, const void* value, const char* spec) {
    detail::show(label, value, detail::anykind, spec);
}

}  // namespace valueio
