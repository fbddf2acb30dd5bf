// Value printing: format one value, group its digits, show it.
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <valueio/valueio.h>

#include "internal.h"
#include "platform.h"

namespace valueio::detail {

// "%.<count>f" of a value whose digits are known: the sign, the digits
// with count of them behind a point, zeros in front where they are fewer.
// Written backwards, two digits at a time, then copied once.
int decimal_text(char* out, bool negative, std::uint64_t digits, int count) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char text[32];
    char* end = text + sizeof text;
    char* p = end;
    int written = 0;
    auto put_digit = [&](char c) {
        if (written == count && count > 0) *--p = '.';
        *--p = c;
        ++written;
    };
    while (digits >= 100) {
        std::size_t pair = static_cast<std::size_t>(digits % 100) * 2;
        digits /= 100;
        put_digit(pairs[pair + 1]);
        put_digit(pairs[pair]);
    }
    if (digits >= 10) {
        std::size_t pair = static_cast<std::size_t>(digits) * 2;
        put_digit(pairs[pair + 1]);
        put_digit(pairs[pair]);
    } else {
        put_digit(static_cast<char>('0' + digits));
    }
    while (written <= count) put_digit('0');
    if (negative) *--p = '-';
    auto n = static_cast<std::size_t>(end - p);
    std::memcpy(out, p, n);
    out[n] = '\0';
    return static_cast<int>(n);
}

namespace {

// The value as a signed conversion shows it: its own number.
long long signed_value(const void* v, std::int8_t kind) {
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
unsigned long long unsigned_bits(const void* v, std::int8_t kind) {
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
int non_finite(char* out, const fields& f, double x) {
    const char* sign = std::signbit(x)                  ? "-"
                       : (f.flags & flag_bit('+')) != 0 ? "+"
                       : (f.flags & flag_bit(' ')) != 0 ? " "
                                                        : "";
    bool upper = in(f.letter, "AEFG");
    const char* word = std::isinf(x) ? (upper ? "INF" : "inf") : (upper ? "NAN" : "nan");
    char text[8];
    std::snprintf(text, sizeof text, "%s%s", sign, word);
    int width = f.width < 0 ? 0 : f.width;
    bool left = (f.flags & flag_bit('-')) != 0;
    return std::snprintf(out, text_size, left ? "%-*s" : "%*s", width, text);
}

// The length of a text that to_chars wrote, or one that tells the caller
// that it did not fit.
int written_length(char* out, std::to_chars_result r) {
    if (r.ec != std::errc()) return static_cast<int>(text_size);
    *r.ptr = '\0';
    return static_cast<int>(r.ptr - out);
}

void upper_case(char* s) {
    for (; *s != '\0'; ++s)
        if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
}

// A conversion with no flag to hand on and no width, whose text
// std::to_chars writes as C++ defines it, as printf's: reals under e, f and
// g at their precision (printf's 6 by default), whole numbers without a
// precision. Anything else goes to the platform's printing.
int plain(char* out, const fields& f, const void* v) {
    if (f.width >= 0 || handed_flags(f.flags, f.letter) != 0) return -1;
    // std::to_chars rounds to nearest whatever the rounding mode, printf by it.
    if (is_real(f.kind) && std::fegetround() != FE_TONEAREST) return -1;
    char* end = out + text_size - 1;
    if (is_real(f.kind) && in(f.letter, "eEfFgG")) {
        double x = real(v, f.kind);
        auto form = in(f.letter, "fF")   ? std::chars_format::fixed
                    : in(f.letter, "eE") ? std::chars_format::scientific
                                         : std::chars_format::general;
        int len = written_length(out, std::to_chars(out, end, x, form, f.precision < 0 ? 6 : f.precision));
        if (in(f.letter, "EG")) upper_case(out);
        return len;
    }
    if (f.precision >= 0 || !in(f.letter, "diuoxX")) return -1;
    if (in(f.letter, "di")) return written_length(out, std::to_chars(out, end, signed_value(v, f.kind)));
    int base = f.letter == 'o' ? 8 : in(f.letter, "xX") ? 16 : 10;
    int len = written_length(out, std::to_chars(out, end, unsigned_bits(v, f.kind), base));
    if (f.letter == 'X') upper_case(out);
    return len;
}

// Formats the value alone, under the conversion rebuilt for the type that
// is passed; returns the length the formatting needs.
int format(char* out, const fields& f, const void* v) {
    if (f.letter == '\0') {
        out[0] = '\0';
        return 0;
    }
    if (!is_real(f.kind) || std::isfinite(real(v, f.kind))) {
        int len = plain(out, f, v);
        if (len >= 0) return len;
    }
    char conv[conversion_size];
    render(f, conv);
    switch (f.letter) {
    case 's': return std::snprintf(out, text_size, conv, static_cast<const char*>(v));
    case 'c': return std::snprintf(out, text_size, conv, *static_cast<const signed char*>(v));
    case 'd':
    case 'i': return std::snprintf(out, text_size, conv, signed_value(v, f.kind));
    case 'o':
    case 'u':
    case 'x':
    case 'X': return format_bits(out, text_size, f, unsigned_bits(v, f.kind));
    default: {
        double x = real(v, f.kind);
        if (!std::isfinite(x)) return non_finite(out, f, x);
        return format_real(out, text_size, f, x);
    }
    }
}

bool has_exponent_letter(const char* s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (s[i] == 'e' || s[i] == 'E') return true;
    return false;
}

// Any "e" or "E" in the shown text calls for engineering notation: the
// exponent of the conversion, or one in the text around it ("lf deg").
bool wants_engineering(const char* num, const fields& f) {
    return has_exponent_letter(f.front, f.front_length) || has_exponent_letter(num, std::strlen(num)) ||
           has_exponent_letter(f.back, f.back_length);
}

// Puts ',' between groups of three integer digits of the number, counted
// from the end of those digits (a '.', a blank, the end of the text). The
// walk goes on towards the start past a sign or padding, but puts no
// separator behind anything but a digit. The tail moves up in place.
// All the points are found first, in the text as formatted, and the text
// moves up once, from its end.
bool group(char* num, std::size_t size) {
    const char* first = num;
    while (*first != '\0' && !digit(*first)) ++first;
    if (*first == '\0') return true;  // no digit: nothing to group
    const char* end = first;
    while (digit(*end)) ++end;
    std::size_t points[text_size / 3];
    std::size_t count = 0;
    for (std::ptrdiff_t pos = (end - num) - 3; pos >= 1; pos -= 3)
        if (digit(num[pos - 1])) points[count++] = static_cast<std::size_t>(pos);
    if (count == 0) return true;
    std::size_t len = std::strlen(num);
    if (len + count >= size) return false;
    // points run from the end towards the start: each segment behind a
    // point moves up by the points at or before it.
    std::size_t tail = len + 1;  // the zero moves too
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = points[i];
        std::memmove(num + at + count - i, num + at, tail - at);
        num[at + count - i - 1] = ',';
        tail = at;
    }
    return true;
}

// Appends n characters of literal text, a doubled "%%" as one '%'.
bool append_literal(char* out, std::size_t size, const char* from, std::size_t n) {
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
    if (!f.printable()) return false;
    bool realkind = is_real(f.kind);
    double x = realkind ? real(value, f.kind) : 0;
    char num[text_size];
    // A finite bare e or E text is replaced by its engineering notation
    // whole: it is not made. Its decimals matter only where ten would not
    // fit the rebuilt format.
    if (realkind && f.bare && in(f.letter, "eE") && std::isfinite(x)) {
        f.precision = 10;
        if (!rebuilt_fits(f)) f.precision = decimals(x, f.kind, f.letter);
        if (!rebuilt_fits(f) || !engineer(num, sizeof num, f.kind, value)) return false;
        shown[0] = '\0';
        return group(num, sizeof num) && append(shown, size, num) &&
               append_literal(shown, size, f.back, f.back_length);
    }
    // A bare real's precision is its count; under f its text comes from the
    // digits the count computed, where it did.
    int len = -1;
    if (realkind && f.bare) {
        std::uint64_t digits = 0;
        f.precision = in(f.letter, "fF") ? fixed_digits(x, f.kind, digits) : -1;
        if (f.precision >= 0)
            len = decimal_text(num, std::signbit(x), digits, f.precision);
        else
            f.precision = decimals(x, f.kind, f.letter);
        if (!rebuilt_fits(f)) return false;
    }
    if (len < 0) len = format(num, f, value);
    if (len < 0 || static_cast<std::size_t>(len) >= sizeof num) return false;
    // The shown text is a zero-terminated text: a character of code 0 ends it.
    bool ended = std::strlen(num) < static_cast<std::size_t>(len);
    if (realkind && wants_engineering(num, f) && !engineer(num, sizeof num, f.kind, value)) return false;
    // Groups of three are decimal groups: a number in base 8 or 16 has none.
    if (f.kind >= vint && !in(f.letter, "oxX") && !group(num, sizeof num)) return false;
    shown[0] = '\0';
    return append_literal(shown, size, f.front, f.front_length) && append(shown, size, num) &&
           (ended || append_literal(shown, size, f.back, f.back_length));
}

}  // namespace

// Reading back trial texts and working out a mantissa raise flags of their
// own (overflow, underflow): none of them is the caller's business. The
// whole number and text kinds do no floating-point arithmetic: no hold.
bool text_of(char (&shown)[text_size], const void* value, const fields& f) {
    if (!is_real(f.kind)) return compose(shown, sizeof shown, value, f);
    fp_state caller;
    fp_hold(caller);
    bool made = compose(shown, sizeof shown, value, f);
    fp_restore(caller);
    return made;
}

// One write for the text, with the " = " in front of it and the newline
// behind it, and one for a label.
void put(const char* label, const char* shown, const fields& f) {
    char line[text_size + 5];
    std::size_t n = 0;
    if (label[0] != '\0') {
        std::fputs(label, stdout);
        std::memcpy(line, " = ", 3);
        n = 3;
    }
    std::size_t length = std::strlen(shown);
    std::memcpy(line + n, shown, length);
    n += length;
    if (f.newline && std::string_view(shown, length).find('\n') == std::string_view::npos) line[n++] = '\n';
    line[n] = '\0';
    std::fputs(line, stdout);
}

bool show_value(const char* label, const void* value, unsigned kinds, const char* spec) {
    fields f = read_spec(spec);
    if (f.kind < 0) fail(cf_error);
    char shown[text_size];
    if ((kinds & kind_bit(f.kind)) == 0 || !text_of(shown, value, f)) {
        fail(vpr_error);
        return false;
    }
    put(label, shown, f);
    return true;
}

// A text up to its first zero, as a zero-terminated copy. Of a longer text
// the first text_size characters tell the same as the whole: what a spec
// shows of them fits, or the whole would not fit either.
bool show_text(const char* label, std::string_view text, const char* spec) {
    char copy[text_size + 1];
    std::size_t n = text.copy(copy, text_size);
    copy[n] = '\0';
    return show_value(label, copy, kind_bit(vtext), spec);
}

}  // namespace valueio::detail

namespace valueio {

void vpr(const char* label, const void* value, const char* spec) {
    detail::show_value(label, value, detail::any_kind, spec);
}

}  // namespace valueio
