// The reader of a conversion spec: its kind, its fields and whether it can
// be printed safely, in one constexpr pass. It is a detail of valueio.h,
// installed beside it so that the typed functions check a literal spec
// while compiling with the very reader that the library runs: include
// <valueio/valueio.h>, not this.
//
// Every safety rule of the library lives here: one conversion, a
// conversion whose argument the kind passes with a matching type, and
// lengths that fit the buffers. The routines act only on a spec this
// reader found printable.
#ifndef VALUEIO_SPEC_H
#define VALUEIO_SPEC_H

#include <cfloat>
#include <cstddef>
#include <cstdint>

namespace valueio {

inline constexpr std::int8_t vchar = 0;
inline constexpr std::int8_t vtext = 1;
inline constexpr std::int8_t vshort = 2;
inline constexpr std::int8_t vushort = 3;
inline constexpr std::int8_t vint = 4;
inline constexpr std::int8_t vuint = 5;
inline constexpr std::int8_t vlong = 6;
inline constexpr std::int8_t vulong = 7;
inline constexpr std::int8_t vfloat = 8;
inline constexpr std::int8_t vdouble = 9;

namespace detail {

// ---- sizes -----------------------------------------------------------------

// A working format, terminator included: the spec with '%' put in front of
// a bare one, or a bare real's format rebuilt around its letter.
inline constexpr std::size_t format_size = 20;

// The longest value text is a double near DBL_MAX with ten decimals and its
// separators, behind a sign and in front of the rest of a bare spec.
inline constexpr std::size_t integer_digits = DBL_MAX_10_EXP + 1;
inline constexpr std::size_t longest = 1 + integer_digits + (integer_digits - 1) / 3 + 1 + 10 + format_size;
inline constexpr std::size_t text_size = 512;
static_assert(longest < text_size, "every real of a bare spec must show in full");

// The exact decimal expansion of a double has at most 767 significant
// digits. Under g a larger precision cannot change the text: every digit is
// shown already, and the trailing zeros go.
inline constexpr int all_digits = 767;

// ---- characters --------------------------------------------------------------

// '\0' is in no set.
constexpr bool in(char c, const char* set) {
    for (; *set != '\0'; ++set)
        if (*set == c) return true;
    return false;
}

constexpr const char* find(const char* s, const char* set) {
    for (; *s != '\0'; ++s)
        if (in(*s, set)) return s;
    return nullptr;
}

constexpr bool has(const char* s, const char* set) { return find(s, set) != nullptr; }

constexpr bool digit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

// ---- the kind ----------------------------------------------------------------

// What one pass over a spec finds: the letters that decide the kind, a
// '%' and a newline anywhere, the first real letter and the length.
struct scan {
    bool c = false, s = false, di = false, u = false, real = false, h = false, l = false;
    bool percent = false, newline = false;
    const char* first_real = nullptr;
    std::size_t length = 0;
};

constexpr scan scan_of(const char* spec) {
    scan r;
    for (const char* p = spec; *p != '\0'; ++p) {
        switch (*p) {
        case 'c': r.c = true; break;
        case 's': r.s = true; break;
        case 'd':
        case 'i': r.di = true; break;
        case 'u': r.u = true; break;
        case 'h': r.h = true; break;
        case 'l':
        case 'L': r.l = true; break;
        case '%': r.percent = true; break;
        case '\n': r.newline = true; break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
            r.real = true;
            if (r.first_real == nullptr) r.first_real = p;
            break;
        default: break;
        }
        ++r.length;
    }
    return r;
}

// The letters count wherever they stand, so text around the conversion
// takes part: "d sec" is a character, "lf deg" a double. A later rule
// overrules an earlier one.
constexpr std::int8_t kind_of(const scan& r) {
    if (r.c) return vchar;
    if (r.s) return vtext;
    int kind = -1;
    if (r.di) kind = vint;
    if (r.u) kind = vuint;
    if (r.real) kind = vfloat;
    if (r.h) kind -= 2;
    if (r.l) kind += kind == vfloat ? 1 : 2;
    return static_cast<std::int8_t>(kind);
}

constexpr std::int8_t kind_of(const char* s) { return kind_of(scan_of(s)); }

constexpr bool is_real(std::int8_t kind) { return kind == vfloat || kind == vdouble; }

// The conversions whose argument each kind passes with a matching type.
constexpr const char* letters(std::int8_t kind) {
    switch (kind) {
    case vchar: return "cdiouxX";
    case vtext: return "s";
    case vfloat:
    case vdouble: return "aAeEfFgG";
    default: return "diouxX";
    }
}

// ---- the fields of a spec ----------------------------------------------------

// The flags of printf notation; bit i of fields::flags stands for
// flag_letters[i].
inline constexpr char flag_letters[] = "-+ #0'";

// One comparison each, where a walk over flag_letters takes several for
// every character of every spec read.
constexpr bool is_flag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

constexpr bool is_length_modifier(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

constexpr unsigned flag_bit(char flag) {
    unsigned bit = 1;
    for (const char* f = flag_letters; *f != flag; ++f) bit <<= 1;
    return bit;
}

// Why a spec cannot be printed; each is one message of a compile-time check.
enum class refusal : std::uint8_t {
    none,
    no_kind,            // its letters name no kind
    too_long,           // its working format is 20 characters or more
    second_conversion,  // more than one conversion
    conversion,         // a conversion its kind cannot show, '%' alone, %n, %p, '*' or '$'
    too_wide,           // a width, or a precision that lengthens the text, of 512 or more
};

struct fields {
    std::int8_t kind = -1;  // by the kind rules; negative: the letters name none
    bool bare = false;      // holds no '%': completed by the library
    bool newline = false;   // holds '\n' anywhere
    refusal why = refusal::none;
    char real_letter = 0;  // the first of "eEfFgG" anywhere: whose decimals ndp counts

    // The one conversion, as it is handed to the platform's printing.
    unsigned flags = 0;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none; a bare real's comes from its value
    char letter = 0;     // 0: a whole format of literal text alone

    // The literal text in front of the conversion and behind it, "%%" still
    // doubled as a whole format writes it.
    const char* front = nullptr;
    std::size_t front_length = 0;
    const char* back = nullptr;
    std::size_t back_length = 0;

    constexpr bool printable() const { return why == refusal::none; }
};

// A width or precision, read saturating: past a million it means the same
// to every rule below, and the reading cannot overflow.
constexpr int read_number(const char*& p) {
    int n = 0;
    for (; digit(*p); ++p) n = n < 1000000 ? n * 10 + (*p - '0') : n;
    return n;
}

// Whether a text under this precision has at least that many characters:
// a minimum of digits for whole numbers, the digits behind the point for
// reals, and under g with '#' the significant digits it keeps.
constexpr bool lengthens(char letter, unsigned flags) {
    if (letter == 'g' || letter == 'G') return (flags & flag_bit('#')) != 0;
    return letter != 's' && letter != 'c';
}

// A precision that only bounds the text (a text bounds what s shows, c
// ignores it, g shows every digit by all_digits) is handed on no larger
// than can make a difference; the formatting then tells whether the text
// fits.
constexpr int bounded_precision(const fields& f) {
    if (f.precision < 0 || lengthens(f.letter, f.flags)) return f.precision;
    int most = f.letter == 'g' || f.letter == 'G' ? all_digits : static_cast<int>(text_size);
    return f.precision > most ? most : f.precision;
}

// A width is the least length of the text, so one the buffer cannot hold
// is misuse; so is a precision that lengthens the text as far.
constexpr bool fits_text(const fields& f) {
    constexpr int most = static_cast<int>(text_size);
    return f.width < most && (f.precision < most || !lengthens(f.letter, f.flags));
}

// The conversion at p, just behind its '%': flags, width, precision, any
// length modifier (the printing passes an argument of its own type), and a
// letter the kind allows. Returns what stands behind it, or nullptr with
// the reason.
constexpr const char* read_conversion(const char* p, fields& f) {
    for (; is_flag(*p); ++p) f.flags |= flag_bit(*p);
    if (digit(*p)) f.width = read_number(p);
    if (*p == '.') f.precision = read_number(++p);
    while (is_length_modifier(*p)) ++p;
    if (!in(*p, letters(f.kind))) {
        f.why = refusal::conversion;
        return nullptr;
    }
    f.letter = *p;
    f.precision = bounded_precision(f);
    if (!fits_text(f)) {
        f.why = refusal::too_wide;
        return nullptr;
    }
    return p + 1;
}

// A bare real is rebuilt around its letter with the decimals its value
// needs: whatever stood ahead of the letter goes. Any other bare spec is a
// conversion without its '%', and the text behind it.
constexpr const char* read_bare(const char* spec, const char* first_real, fields& f) {
    if (!is_real(f.kind)) return read_conversion(spec, f);
    f.letter = f.real_letter;
    return first_real + 1;
}

// A whole format: literal text with one conversion at most.
constexpr const char* read_whole(const char* spec, fields& f) {
    const char* behind = nullptr;
    for (const char* p = spec; *p != '\0'; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        if (behind != nullptr) {
            f.why = refusal::second_conversion;
            return nullptr;
        }
        f.front_length = static_cast<std::size_t>(p - spec);
        behind = read_conversion(p + 1, f);
        if (behind == nullptr) return nullptr;
        p = behind - 1;
    }
    if (behind != nullptr) return behind;
    f.front_length = length(spec);  // literal text alone: it all stands in front
    return spec + f.front_length;
}

constexpr fields read_spec(const char* spec) {
    scan r = scan_of(spec);
    fields f;
    f.kind = kind_of(r);
    f.bare = !r.percent;
    f.newline = r.newline;
    f.real_letter = r.first_real != nullptr ? *r.first_real : '\0';
    f.front = spec;
    if (f.kind < 0) {
        f.why = refusal::no_kind;
        return f;
    }
    if (r.length + (f.bare ? 1 : 0) >= format_size) {
        f.why = refusal::too_long;
        return f;
    }
    f.back = f.bare ? read_bare(spec, r.first_real, f) : read_whole(spec, f);
    if (f.back != nullptr) f.back_length = r.length - static_cast<std::size_t>(f.back - spec);
    return f;
}

// The format of a bare real rebuilt with its decimals ("%.", the count,
// 'l' for a double, the letter and the rest of the spec) must still fit a
// working format: with ten decimals it is a character longer than with
// nine.
constexpr bool rebuilt_fits(const fields& f) {
    std::size_t len = 2 + (f.precision >= 10 ? 2 : 1) + (f.kind == vdouble ? 1 : 0) + 1 + f.back_length;
    return len < format_size;
}

}  // namespace detail
}  // namespace valueio

#endif
