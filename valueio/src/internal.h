// What the library's files share beyond the public reader of a spec: the
// rendering of a conversion, the one way misuse is reported, and the steps
// of showing a value. Not installed.
#ifndef VALUEIO_INTERNAL_H
#define VALUEIO_INTERNAL_H

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include <valueio/spec.h>

namespace valueio::detail {

// ---- the conversion as printed -----------------------------------------------

// '%', six flags, a width below text_size, a precision of at most
// all_digits, "ll", the letter.
inline constexpr std::size_t conversion_size = 1 + 6 + 3 + 1 + 3 + 2 + 1 + 1;

// The flags of the conversion that C defines for its letter, the only ones
// handed on.
unsigned handed_flags(unsigned flags, char letter);

// The conversion alone, as handed to the platform's printing: each flag
// that C defines for it once, width, precision, and the length modifier of
// the argument that the printing passes (long long for whole numbers, none
// for reals and texts).
void render(const fields& f, char (&conversion)[conversion_size]);

// ---- misuse ------------------------------------------------------------------

enum failure { cf_error, vpr_error, vin_error };

// Prints the fixed text of the failure on a line of its own.
void fail(failure what);

// ---- decimals ----------------------------------------------------------------

// A real of the kind at the address: a float for kind 8, else a double.
inline double real(const void* v, std::int8_t kind) {
    if (kind == vfloat) return *static_cast<const float*>(v);
    return *static_cast<const double*>(v);
}

// The fewest decimals, 0 to 10, with which x prints under the letter and
// reads back within 1e-9, read back as a float for kind 8. It may raise
// flags: the callers hold the caller's. With the rounding mode known
// (nearest: the caller rounds to nearest), as fp_hold reads it.
int decimals(double x, std::int8_t kind, char letter);
int decimals(double x, std::int8_t kind, char letter, bool nearest);

// For a bare real under f from 1e-9 to 2^23 in rounding to nearest: the
// count, and the digits of its text, the value's magnitude times 10^count
// rounded half to even; -1 for any other value.
int fixed_digits(double x, std::int8_t kind, std::uint64_t& digits);
int fixed_digits(double x, std::int8_t kind, std::uint64_t& digits, bool nearest);

// "%.<count>f" of a value whose fixed_digits are known, into out (24
// bytes suffice); its length.
int decimal_text(char* out, bool negative, std::uint64_t digits, int count);

// The same count by its definition: each count printed with the platform's
// printf and read back with its strtod. decimals gives its result, faster
// where it can.
int trial_decimals(double x, std::int8_t kind, char letter);

// ---- engineering notation ----------------------------------------------------

// The largest power of ten a double holds, and the power below every
// positive double (1e-324 rounds to 0).
inline constexpr int max_power = DBL_MAX_10_EXP;
inline constexpr int min_power = -DBL_MAX_10_EXP - 16;

// Ten to the power e as the nearest double: 0 below 1e-323, infinity above
// 1e308.
double ten_power(int e);

// Rewrites num, the text of a real of the kind (8 or 9) at value, in
// engineering notation. False when the result does not fit.
bool engineer(char* num, std::size_t size, std::int8_t kind, const void* value);

// ---- showing -----------------------------------------------------------------

// The text that vpr shows for the value under a spec already read, with a
// kind of 0 to 9, and the caller's floating-point flags and traps as they
// were; its length, or -1 when it cannot be shown in full.
int text_of(char (&shown)[text_size], const void* value, const fields& f);

// Prints a text made by text_of, of its length, as vpr does: behind
// "label = " unless the label is empty, with the newline that the spec
// asks for.
void put(const char* label, const char* shown, std::size_t length, const fields& f);

}  // namespace valueio::detail

#endif
