// Conversion specs, each read once into plain fields, and what the value
// routines share. Every safety rule of the library lives in the reader: one
// conversion, a conversion whose argument the kind passes with a matching
// type, and lengths that fit the buffers; the routines above act only on a
// spec it found printable. The reader runs at compile time too, so that a
// spec written in the source can be checked where it is written.
#ifndef VALUEIO_SPEC_H
#define VALUEIO_SPEC_H

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "valueio.h"

namespace valueio::detail {

// ---- sizes -----------------------------------------------------------------

// A working format, terminator included: the spec with '%' put in front of
// a bare one, or a bare real's format rebuilt around its letter.
inline constexpr std::size_t fmtsize = 20;

// The longest value text is a double near DBL_MAX with ten decimals and its
// separators, behind a sign and in front of the rest of a bare spec.
inline constexpr std::size_t intdigits = DBL_MAX_10_EXP + 1;
inline constexpr std::size_t longest = 1 + intdigits + (intdigits - 1) / 3 + 1 + 10 + fmtsize;
inline constexpr std::size_t textsize = 512;
static_assert(longest < textsize, "every real of a bare spec must show in full");

// The exact decimal expansion of a double has at most 767 significant
// digits. Under g a larger precision cannot change the text: every digit is
// shown already, and the trailing zeros go.
inline constexpr int alldigits = 767;

// A conversion as handed to the platform's printing: '%', six flags, a
// width below textsize, a precision of at most alldigits, "ll", the letter.
inline constexpr std::size_t convsize = 1 + 6 + 3 + 1 + 3 + 2 + 1 + 1;

// ---- characters --------------------------------------------------------------

constexpr bool digit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

// ---- the kind ----------------------------------------------------------------

// The kind rules, in, find and has are in valueio.h, where the typed
// functions check a spec while compiling.

constexpr bool isreal(std::int8_t kind) { return kind == vfloat || kind == vdouble; }

// ---- the fields of a spec ----------------------------------------------------

// The flags of printf notation; bit i of fields::flags stands for flagletters[i].
inline constexpr char flagletters[] = "-+ #0'";
inline constexpr unsigned altflag = 1u << 3;  // '#'

constexpr unsigned flagbit(char flag) {
    unsigned bit = 1;
    for (const char* f = flagletters; *f != flag; ++f) bit <<= 1;
    return bit;
}

struct fields {
    std::int8_t kind = -1;   // by the kind rules; negative: the letters name none
    bool bare = false;       // holds no '%': completed here
    bool newline = false;    // holds '\n' anywhere
    bool printable = false;  // the rest below is valid; false is misuse
    char realletter = 0;     // first of "eEfFgG" anywhere: whose decimals ndp counts

    // The one conversion, as it is handed to the platform's printing.
    unsigned flags = 0;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none; a bare real's comes from its value
    char letter = 0;     // 0: a whole format of literal text alone

    // The literal text in front of the conversion and behind it, "%%" still
    // doubled as a whole format writes it.
    const char* front = nullptr;
    std::size_t frontlen = 0;
    const char* back = nullptr;
    std::size_t backlen = 0;
};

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

// A width or precision, read saturating: past a million it means the same
// to every rule below, and the reading cannot overflow.
constexpr int readnumber(const char*& p) {
    int n = 0;
    for (; digit(*p); ++p) n = n < 1000000 ? n * 10 + (*p - '0') : n;
    return n;
}

// Whether a text under this precision has at least that many characters:
// a minimum of digits for whole numbers, the digits behind the point for
// reals, and under g with '#' the significant digits it keeps.
constexpr bool lengthens(char letter, unsigned flags) {
    if (in(letter, "gG")) return (flags & altflag) != 0;
    return !in(letter, "sc");
}

// Width and precision are judged by the text they make. A width is the
// least length of the text, so one the buffer cannot hold is misuse; so is
// a precision that lengthens the text as far. Any other precision is handed
// on no larger than can make a difference (a text bounds what s shows, c
// ignores it), and the formatting tells whether the text fits.
constexpr bool sized(fields& f) {
    constexpr int textmax = static_cast<int>(textsize);
    if (f.width >= textmax) return false;
    if (f.precision < 0) return true;
    if (lengthens(f.letter, f.flags)) return f.precision < textmax;
    int most = in(f.letter, "gG") ? alldigits : textmax;
    if (f.precision > most) f.precision = most;
    return true;
}

// The conversion at p, just behind its '%': flags, width, precision, any
// length modifier (the printing passes an argument of its own type), and a
// letter the kind allows. Returns what stands behind it, or nullptr.
constexpr const char* conversion(const char* p, fields& f) {
    for (; in(*p, flagletters); ++p) f.flags |= flagbit(*p);
    if (digit(*p)) f.width = readnumber(p);
    if (*p == '.') f.precision = readnumber(++p);
    while (in(*p, "hlLqjzt")) ++p;
    if (!in(*p, letters(f.kind))) return nullptr;
    f.letter = *p;
    return sized(f) ? p + 1 : nullptr;
}

// A bare real is rebuilt around its letter with the decimals its value
// needs: whatever stood ahead of the letter goes. Any other bare spec is a
// conversion without its '%', and the text behind it.
constexpr const char* readbare(const char* spec, fields& f) {
    if (!isreal(f.kind)) return conversion(spec, f);
    f.letter = f.realletter;
    return find(spec, "eEfFgG") + 1;
}

// A whole format: literal text with one conversion at most.
constexpr const char* readwhole(const char* spec, fields& f) {
    const char* behind = nullptr;
    for (const char* p = spec; *p != '\0'; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        if (behind != nullptr) return nullptr;  // a second conversion
        f.frontlen = static_cast<std::size_t>(p - spec);
        behind = conversion(p + 1, f);
        if (behind == nullptr) return nullptr;
        p = behind - 1;
    }
    if (behind != nullptr) return behind;
    f.frontlen = length(spec);  // literal text alone: it all stands in front
    return spec + f.frontlen;
}

constexpr fields readspec(const char* spec) {
    fields f;
    f.kind = kindof(spec);
    f.bare = !has(spec, "%");
    f.newline = has(spec, "\n");
    const char* real = find(spec, "eEfFgG");
    f.realletter = real != nullptr ? *real : '\0';
    f.front = spec;
    if (f.kind < 0 || length(spec) + (f.bare ? 1 : 0) >= fmtsize) return f;
    f.back = f.bare ? readbare(spec, f) : readwhole(spec, f);
    if (f.back == nullptr) return f;
    f.backlen = length(f.back);
    f.printable = true;
    return f;
}

// A bare real takes its precision from the value; its rebuilt format ("%.",
// the count, 'l' for a double, the letter and the rest of the spec) must
// still fit a working format.
constexpr bool withdecimals(fields& f, int count) {
    f.precision = count;
    std::size_t len = 2 + (count >= 10 ? 2 : 1) + (f.kind == vdouble ? 1 : 0) + 1 + f.backlen;
    return len < fmtsize;
}

// The conversion alone, as handed to the platform's printing: each flag
// once, width, precision, and the length modifier of the argument that the
// printing passes (long long for whole numbers, none for reals and texts).
void render(const fields& f, char (&conv)[convsize]);

// ---- misuse ------------------------------------------------------------------

enum failure { cferror, vprerror, vinerror };

// Prints the fixed text of the failure on a line of its own.
void fail(failure what);

// ---- what the routines share -------------------------------------------------

// A real of the kind at the address: a float for kind 8, else a double.
inline double real(const void* v, std::int8_t kind) {
    if (kind == vfloat) return *static_cast<const float*>(v);
    return *static_cast<const double*>(v);
}

// The fewest decimals, 0 to 10, with which x prints under the letter and
// reads back within 1e-9, read back as a float for kind 8.
int decimals(double x, std::int8_t kind, char letter);

// The largest power of ten a double holds, and the power below every
// positive double (1e-324 rounds to 0).
inline constexpr int maxpower = DBL_MAX_10_EXP;
inline constexpr int minpower = -DBL_MAX_10_EXP - 16;

// Ten to the power e as the nearest double: 0 below 1e-323, infinity above
// 1e308.
double tenpower(int e);

// Rewrites num, the text of a real of the kind (8 or 9) at value, in
// engineering notation. False when the result does not fit.
bool engineer(char* num, std::size_t size, std::int8_t kind, const void* value);

// The text that vpr shows for the value under a spec already read, with a
// kind of 0 to 9, and the caller's floating-point flags and traps as they
// were; false when it cannot be shown in full.
bool text_of(char (&shown)[textsize], const void* value, const fields& f);

// Prints a text made by text_of as vpr does: behind "label = " unless the
// label is empty, with the newline that the spec asks for.
void put(const char* label, const char* shown, const fields& f);

// vpr's work on a spec already read: text_of, then put; false when the
// value could not be shown, "vpr ERROR" printed instead.
bool show(const char* label, const void* value, const fields& f);

}  // namespace valueio::detail

#endif
