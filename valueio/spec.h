// Conversion specs and working formats, each read once into plain fields.
// Every safety rule of the library (one conversion, a type that matches the
// value, lengths that fit the buffers) is checked here, so that the
// routines above only act on what these readers accepted.
#ifndef VALUEIO_SPEC_H
#define VALUEIO_SPEC_H

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "valueio.h"

namespace valueio::detail {

// A working format, terminator included.
inline constexpr std::size_t fmtsize = 20;

// The longest value text is a double near DBL_MAX with ten decimals and its
// separators, behind a sign and in front of the rest of a bare spec.
inline constexpr std::size_t intdigits = DBL_MAX_10_EXP + 1;
inline constexpr std::size_t longest = 1 + intdigits + (intdigits - 1) / 3 + 1 + 10 + fmtsize;
inline constexpr std::size_t textsize = 512;
static_assert(longest < textsize, "every real of a bare spec must show in full");

inline bool digit(char c) { return c >= '0' && c <= '9'; }

// A real of the kind at the address: a float for kind 8, else a double.
inline double real(const void* v, std::int8_t kind) {
    if (kind == vfloat) return *static_cast<const float*>(v);
    return *static_cast<const double*>(v);
}

// What the letters of a spec say, by the rules of cf.
struct spec {
    std::int8_t kind;    // negative: no kind
    bool whole;          // holds '%': used unchanged
    bool newline;        // holds '\n'
    const char* letter;  // first of "eEfFgG", or nullptr
};

spec readspec(const char* s);

// A working format split around its one conversion. The conversion is
// rebuilt with the length modifier of the argument type that the printing
// passes, whatever modifier the spec carried.
struct conv {
    char fmt[fmtsize + 4];  // "%", flags, width, precision, length, type
    char type;              // 0 when the format has no conversion
    const char* pre;        // literal text in front of the conversion,
    std::size_t prelen;     // this many characters of it
    const char* post;       // literal text behind, to the terminator
};

// False when the format cannot be printed safely for a value of the kind.
bool readconv(const char* working, std::int8_t kind, conv* c);

// Copies a format's literal text into out, "%%" as '%'. False when it
// does not fit.
bool literal(char* out, std::size_t size, const char* from, const char* to);

// Rewrites num, the text of a real of the kind (8 or 9) at value, in
// engineering notation. False when the result does not fit.
bool engineer(char* num, std::size_t size, std::int8_t kind, const void* value);

}  // namespace valueio::detail

#endif
