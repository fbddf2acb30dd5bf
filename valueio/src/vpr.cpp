// Value printing: format one value, group its digits, show it.
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <valueio/valueio.h>

#include <numtext/tables.h>

#include "internal.h"
#include "platform.h"

namespace valueio::detail {

namespace {

void put_pair(char* at, std::uint64_t pair) { std::memcpy(at, numtext::digit_pairs.at + 2 * pair, 2); }

// The digits of n in the width of its type: the divisions by 100 of a
// number below 2^32 (nine decimals always are) are of 32 bits, and cheaper.
template <typename whole_number>
char* backwards_in(char* end, whole_number n, int width) {
    char* p = end;
    for (; width >= 2; width -= 2, n /= 100) put_pair(p -= 2, n % 100);
    if (width == 1) *--p = static_cast<char>('0' + n % 10);
    return p;
}

template <typename whole_number>
char* backwards_in(char* end, whole_number n) {
    char* p = end;
    for (; n >= 100; n /= 100) put_pair(p -= 2, n % 100);
    if (n >= 10)
        put_pair(p -= 2, n);
    else
        *--p = static_cast<char>('0' + n);
    return p;
}

bool fits_32_bits(std::uint64_t n) { return n <= 0xffffffff; }

// n's last width digits, zeros in front, ending at end; where they begin.
char* backwards(char* end, std::uint64_t n, int width) {
    return fits_32_bits(n) ? backwards_in(end, static_cast<std::uint32_t>(n), width)
                           : backwards_in(end, n, width);
}

// All of n's digits, ending at end; where they begin.
char* backwards(char* end, std::uint64_t n) {
    return fits_32_bits(n) ? backwards_in(end, static_cast<std::uint32_t>(n)) : backwards_in(end, n);
}

}  // namespace

// "%.<count>f" of a value whose digits are known: the sign, the digits
// with count of them behind a point, zeros in front where they are fewer.
// Written backwards, two digits at a time, the decimals and then the whole
// part, and copied once.
int decimal_text(char* out, bool negative, std::uint64_t digits, int count) {
    char text[32];
    char* end = text + sizeof text;
    char* p = end;
    std::uint64_t whole = digits;
    if (count > 0) {
        auto power = numtext::tens[static_cast<std::size_t>(count)];
        whole = digits / power;
        p = backwards(end, digits - whole * power, count);
        *--p = '.';
    }
    p = backwards(p, whole);
    if (negative) *--p = '-';
    auto n = static_cast<std::size_t>(end - p);
    std::memcpy(out, p, n);
    out[n] = '\0';
    return static_cast<int>(n);
}

namespace {

// The same as a bare "lf" shows it: with ',' between groups of three whole
// digits, made where it is shown, backwards from its end, in one pass (a
// copy of bytes just written costs more than their making). Writes at most
// 20 digits, 6 separators, a point and a sign, and a zero behind them.
int grouped_decimal_text(char* out, bool negative, std::uint64_t digits, int count) {
    std::uint64_t whole = digits;
    std::uint64_t decimals = 0;
    if (count > 0) {
        auto power = numtext::tens[static_cast<std::size_t>(count)];
        whole = digits / power;
        decimals = digits - whole * power;
    }
    int whole_digits = 1;
    while (whole_digits < 20 && whole >= numtext::tens[static_cast<std::size_t>(whole_digits)])
        ++whole_digits;
    int n = (negative ? 1 : 0) + whole_digits + (whole_digits - 1) / 3 + (count > 0 ? 1 + count : 0);
    char* p = out + n;
    *p = '\0';
    if (count > 0) {
        p = backwards(p, decimals, count);
        *--p = '.';
    }
    for (; whole >= 1000; whole /= 1000) {
        auto group = static_cast<unsigned>(whole % 1000);
        put_pair(p -= 2, group % 100);
        *--p = static_cast<char>('0' + group / 100);
        *--p = ',';
    }
    p = backwards(p, whole);
    if (negative) *--p = '-';
    return n;
}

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
int plain(char* out, const fields& f, const void* v, bool nearest) {
    if (f.width >= 0 || handed_flags(f.flags, f.letter) != 0) return -1;
    // std::to_chars rounds to nearest whatever the rounding mode, printf by it.
    if (is_real(f.kind) && !nearest) return -1;
    char* end = out + text_size - 1;
    char letter = f.letter;
    bool fixed = letter == 'f' || letter == 'F', scientific = letter == 'e' || letter == 'E';
    if (is_real(f.kind) && (fixed || scientific || letter == 'g' || letter == 'G')) {
        double x = real(v, f.kind);
        auto form = fixed        ? std::chars_format::fixed
                    : scientific ? std::chars_format::scientific
                                 : std::chars_format::general;
        int len = written_length(out, std::to_chars(out, end, x, form, f.precision < 0 ? 6 : f.precision));
        if (letter == 'E' || letter == 'G') upper_case(out);
        return len;
    }
    bool hex = letter == 'x' || letter == 'X';
    if (letter == 'd' || letter == 'i') {
        if (f.precision >= 0) return -1;
        return written_length(out, std::to_chars(out, end, signed_value(v, f.kind)));
    }
    if (f.precision >= 0 || !(letter == 'u' || letter == 'o' || hex)) return -1;
    int base = letter == 'o' ? 8 : hex ? 16 : 10;
    int len = written_length(out, std::to_chars(out, end, unsigned_bits(v, f.kind), base));
    if (f.letter == 'X') upper_case(out);
    return len;
}

// Formats the value alone, under the conversion rebuilt for the type that
// is passed; returns the length the formatting needs.
int format(char* out, const fields& f, const void* v, bool nearest) {
    if (f.letter == '\0') {
        out[0] = '\0';
        return 0;
    }
    if (!is_real(f.kind) || std::isfinite(real(v, f.kind))) {
        int len = plain(out, f, v, nearest);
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
bool wants_engineering(const char* num, std::size_t length, const fields& f) {
    return has_exponent_letter(f.front, f.front_length) || has_exponent_letter(num, length) ||
           has_exponent_letter(f.back, f.back_length);
}

// Where a shown text is built: its length so far, within size bytes.
struct text_out {
    char* text;
    std::size_t size;
    std::size_t length = 0;
};

// Appends the number's text with ',' between groups of three integer
// digits, counted from the end of those digits (a '.', a blank, the end of
// the text); the text before the first digit (a sign, padding) and after
// the digits as it stands. One pass: each byte is copied once.
bool append_grouped(text_out& out, const char* num, std::size_t length) {
    std::size_t first = 0;
    while (first < length && !digit(num[first])) ++first;
    std::size_t end = first;
    while (end < length && digit(num[end])) ++end;
    std::size_t separators = end > first ? (end - first - 1) / 3 : 0;
    if (out.length + length + separators >= out.size) return false;
    char* o = out.text + out.length;
    auto copy = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) *o++ = num[i];
    };
    // The first group has one to three digits, every later one three.
    std::size_t at = first + (end - first - separators * 3);
    copy(0, at);
    for (; at < end; at += 3) {
        *o++ = ',';
        copy(at, at + 3);
    }
    copy(end, length);
    *o = '\0';
    out.length += length + separators;
    return true;
}

// Appends n characters of literal text, a doubled "%%" as one '%'.
bool append_literal(text_out& out, const char* from, std::size_t n) {
    for (const char* p = from; p < from + n; ++p) {
        if (p[0] == '%' && p + 1 < from + n && p[1] == '%') ++p;
        if (out.length + 1 >= out.size) return false;
        out.text[out.length++] = *p;
    }
    out.text[out.length] = '\0';
    return true;
}

bool append(text_out& out, const char* s, std::size_t n) {
    if (out.length + n >= out.size) return false;
    std::memcpy(out.text + out.length, s, n);
    out.length += n;
    out.text[out.length] = '\0';
    return true;
}

// The text of the value with the literal text of the spec around it, and
// its length; -1 for a spec or a value that cannot be shown in full.
int compose(char* shown, std::size_t size, const void* value, fields f, bool nearest) {
    if (!f.printable()) return -1;
    bool realkind = is_real(f.kind);
    double x = realkind ? real(value, f.kind) : 0;
    char num[text_size];
    text_out out{shown, size};
    shown[0] = '\0';
    // A finite bare e or E text is replaced by its engineering notation
    // whole: it is not made. Its decimals matter only where ten would not
    // fit the rebuilt format.
    if (realkind && f.bare && (f.letter == 'e' || f.letter == 'E') && std::isfinite(x)) {
        f.precision = 10;
        if (!rebuilt_fits(f)) f.precision = decimals(x, f.kind, f.letter, nearest);
        if (!rebuilt_fits(f) || !engineer(num, sizeof num, f.kind, value)) return -1;
        bool made = append_grouped(out, num, std::strlen(num)) && append_literal(out, f.back, f.back_length);
        return made ? static_cast<int>(out.length) : -1;
    }
    // A bare real's precision is its count; under f its text comes from the
    // digits the count computed, where it did: digits, a point and a sign
    // alone.
    int len = -1;
    bool digits_alone = false;
    if (realkind && f.bare) {
        std::uint64_t digits = 0;
        f.precision = f.letter == 'f' || f.letter == 'F' ? fixed_digits(x, f.kind, digits, nearest) : -1;
        if (f.precision >= 0 && f.front_length + f.back_length == 0 && rebuilt_fits(f))
            return grouped_decimal_text(shown, std::signbit(x), digits, f.precision);
        if (f.precision >= 0) {
            len = grouped_decimal_text(num, std::signbit(x), digits, f.precision);
            digits_alone = true;
        } else {
            f.precision = decimals(x, f.kind, f.letter, nearest);
        }
        if (!rebuilt_fits(f)) return -1;
    }
    if (len < 0) len = format(num, f, value, nearest);
    if (len < 0 || static_cast<std::size_t>(len) >= sizeof num) return -1;
    auto length = static_cast<std::size_t>(len);
    // The shown text is a zero-terminated text: a character of code 0 (of
    // a char) ends it.
    bool ended = false;
    if (f.kind == vchar) {
        std::size_t upto = std::strlen(num);
        ended = upto < length;
        length = upto;
    }
    // Digits alone hold no 'e': only a text around them can.
    if (realkind && (!digits_alone || f.front_length + f.back_length > 0) &&
        wants_engineering(num, length, f)) {
        if (!engineer(num, sizeof num, f.kind, value)) return -1;
        length = std::strlen(num);
        digits_alone = false;
    }
    // Groups of three are decimal groups: a number in base 8 or 16 has none,
    // and digits alone have theirs.
    bool grouped = f.kind >= vint && f.letter != 'o' && f.letter != 'x' && f.letter != 'X' && !digits_alone;
    bool made = append_literal(out, f.front, f.front_length) &&
                (grouped ? append_grouped(out, num, length) : append(out, num, length)) &&
                (ended || append_literal(out, f.back, f.back_length));
    return made ? static_cast<int>(out.length) : -1;
}

}  // namespace

// Reading back trial texts and working out a mantissa raise flags of their
// own (overflow, underflow): none of them is the caller's business. The
// whole number and text kinds do no floating-point arithmetic: no hold.
int text_of(char (&shown)[text_size], const void* value, const fields& f) {
    if (!is_real(f.kind)) return compose(shown, sizeof shown, value, f, true);
    fp_state caller;
    fp_hold(caller);
    int length = compose(shown, sizeof shown, value, f, caller.nearest);
    fp_restore(caller);
    return length;
}

// One write for the text, with the " = " in front of it and the newline
// behind it, and one for a label.
void put(const char* label, const char* shown, std::size_t length, const fields& f) {
    bool newline = f.newline && std::string_view(shown, length).find('\n') == std::string_view::npos;
    char line[text_size + 5];
    std::size_t n = 0;
    if (label[0] != '\0') {
        std::fputs(label, stdout);
        line[n++] = ' ';
        line[n++] = '=';
        line[n++] = ' ';
    }
    std::memcpy(line + n, shown, length);
    n += length;
    if (newline) line[n++] = '\n';
    std::fwrite(line, 1, n, stdout);
}

bool show_value(const char* label, const void* value, unsigned kinds, const char* spec) {
    fields f = read_spec(spec);
    if (f.kind < 0) fail(cf_error);
    char shown[text_size];
    int length = (kinds & kind_bit(f.kind)) == 0 ? -1 : text_of(shown, value, f);
    if (length < 0) {
        fail(vpr_error);
        return false;
    }
    auto n = static_cast<std::size_t>(length);
    // Without a label the text is written from where it was made: a copy
    // of bytes just written costs more than their making.
    if (label[0] == '\0' && n + 1 < sizeof shown) {
        if (f.newline && std::string_view(shown, n).find('\n') == std::string_view::npos) shown[n++] = '\n';
        std::fwrite(shown, 1, n, stdout);
        return true;
    }
    put(label, shown, n, f);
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
