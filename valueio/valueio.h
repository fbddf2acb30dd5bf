// valueio: reading and showing single values on a console.
//
// A value is described by a conversion spec in printf notation. A bare spec
// holds no '%' ("lf", "8d", "lu bytes") and is completed here; a whole format
// holds '%' ("%6.2lf") and is used as it stands. The letters of the spec tell
// what kind of variable the value lives in (cf).
//
//   kind  variable              ordinary letters
//   0     char                  c
//   1     char array (text)     s
//   2     std::int16_t          d or i, with h
//   3     std::uint16_t         u, with h
//   4     std::int16_t          d or i
//   5     std::uint16_t         u
//   6     std::int32_t          d or i, with l or L
//   7     std::uint32_t         u, with l or L
//   8     float                 one of eEfFgG
//   9     double                one of eEfFgG, with l or L
//
// Misuse is reported on standard output, never by a result: "cf ERROR" for
// a spec that names no kind, then "vpr ERROR" or "VIN ERROR".
//
// Shown values carry ',' between groups of three integer digits (kinds 4 to
// 9); a real under a bare spec is shown with the fewest decimals (0 to 10)
// that read back within 1e-9. A real whose text holds an "e" or "E" (an
// exponent, or a letter of the text around it) is shown in engineering
// notation: a mantissa of one to three integer digits with the fewest
// decimals, a blank, "E" and an exponent that is a multiple of three
// (12.5 E3, 470 E-6; 1000 E0 just below a thousand). Zero shows as 0 E0;
// inf and nan as formatted. Under a whole format the literal text in front
// of the conversion stays in front and the text behind it stays behind
// ("x=%le m" shows x=12.5 E3 m); width and precision give way to the
// mantissa's own decimals.
//
// Limits: a working format (the spec with '%' in front, or a real's rebuilt
// format) holds at most 19 characters; a shown value at most 511. A spec
// beyond them, one with more than one conversion, "%n", '*' or a conversion
// that does not fit its kind prints "vpr ERROR". An answer line counts with
// its first 39 characters; a text variable (kind 1) holds at least 40 bytes.
#ifndef VALUEIO_VALUEIO_H
#define VALUEIO_VALUEIO_H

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

// The value kind of a spec; negative, after printing "cf ERROR", when the
// spec names none.
std::int8_t cf(const char* spec);

// The fewest decimals, 0 to 10, with which the real at value (float for a
// kind 8 spec, double otherwise) prints under the spec's conversion letter
// and reads back within 1e-9.
int ndp(const void* value, const char* spec);

// Prints "label = " (nothing for an empty label) and the value at the address
// as the spec says; a newline only where the spec holds one.
void vpr(const char* label, const void* value, const char* spec);

// Prompts "label [default unit] ? ", reads one answer line and stores into
// the variable either the value read from its start or the default. For a
// text (kind 1) the variable's current text is the default. A default that
// the kind cannot hold (not finite or 2^63 or more for an integer kind,
// beyond the float range for kind 8) is misuse, like a spec of no kind.
void vin(const char* label, void* value, const char* spec, double def, const char* unit);

}  // namespace valueio

#endif
