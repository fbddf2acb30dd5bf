// valueio: reading and showing single values on a console.
//
//   double span = 0;
//   valueio::vin("Span", &span, "lf", 1234.5, "m");  // Span [1,234.5 m] ? 2500
//   valueio::vpr("Span", &span, "le m\n");           // Span = 2.5 E3 m
//
// ---- Specs and kinds -------------------------------------------------------
//
// A value is described by a conversion spec in printf notation. A bare spec
// holds no '%' ("lf", "8d", "lu kB") and is completed here; a whole format
// holds '%' ("%6.2lf", "x=%le m") and is used as it stands.
//
// The kind of variable a spec stands for is read from its letters, wherever
// they stand: EVERY LETTER OF THE SPEC COUNTS, the unit text included. The
// rules, in this order (cf):
//   1. a "c" anywhere makes kind 0; else
//   2. an "s" anywhere makes kind 1; else
//   3. the kind starts at -1; "d" or "i" makes it 4, "u" makes it 5, and one
//      of "eEfFgG" makes it 8, each overruling the one before;
//   4. an "h" subtracts 2; then an "l" or "L" adds 1 to kind 8, 2 to any other.
// A negative kind is misuse. So "lf deg" is a double (9) and "lu kB" a
// 32-bit unsigned (7), but "lu bytes" is a text (1: its "s"), "ld pcs" and
// "lf sec" are characters (0: their "c"), and "d teeth" is a 32-bit signed
// (6: "e" and "h"). A variable of another type than its kind's is undefined
// behaviour: a text (kind 1) is written up to 40 bytes long, a double (kind
// 9) is read as 8 bytes, whatever the variable at the address is.
//
//   kind  constant  C++ variable                 conversions shown
//   0     vchar     char                         c d i o u x X
//   1     vtext     char[40] or more, a text     s
//   2     vshort    std::int16_t                 d i o u x X
//   3     vushort   std::uint16_t                d i o u x X
//   4     vint      std::int16_t                 d i o u x X
//   5     vuint     std::uint16_t                d i o u x X
//   6     vlong     std::int32_t                 d i o u x X
//   7     vulong    std::uint32_t                d i o u x X
//   8     vfloat    float                        a A e E f F g G
//   9     vdouble   double                       a A e E f F g G
//
// Kinds 2 and 3 are the same 16 bits as 4 and 5, shown without separators.
// Length modifiers in a spec ("h", "l", "L", "ll") choose the kind only: the
// value is always passed at the width of its kind. Under d and i a value
// shows as the signed number of its width, under o, u, x and X as the bits
// of its width. The letters o, x and X name no kind: another letter must,
// as in "%X d", which shows an std::int16_t -1 as "FFFF d".
//
// ---- Showing a value (vpr) ---------------------------------------------------
//
// - A label, unless empty, is printed first, then " = ".
// - A bare real spec keeps its conversion letter (the first of "eEfFgG")
//   and what follows it; whatever stands ahead of the letter (flags, width,
//   precision) is dropped. Its precision is the fewest decimals, 0 to 10,
//   with which the value prints and reads back within 1e-9 (ndp). That is
//   an absolute difference: 1e-12 shows as 0. Under g the precision counts
//   significant digits, not decimals: 12345678.9012345 under "lg" shows
//   12,345,678.9. A float reads back as a float: 0.1f under "f" shows 0.1.
// - Any other bare spec is a conversion without its '%' and the text behind
//   it; a width in it stays ("8d" of 1234 shows "    1,234").
// - Kinds 4 to 9 show ',' between groups of three of the number's own
//   integer digits; a digit or a point in the text around the number is
//   not the number's ("lf m2" of 1234 shows "1,234 m2").
// - A real whose shown text holds an "e" or "E", from its exponent or from
//   the text around it ("lf deg"), is shown in engineering notation: a
//   mantissa with the fewest decimals, a blank, "E" and an exponent that is
//   a multiple of three (12.5 E3, 470 E-6, 12.5 E0 deg). The mantissa lies
//   from 1 to below 1000, and shows as 1,000 just below a thousand
//   (999.9999999995 under "le" shows "1,000 E0"). Zero shows as "0 E0"; inf
//   and nan as formatted. Under a whole format the literal text in front of
//   the conversion stays in front and the text behind it stays behind
//   ("x=%le m" shows x=12.5 E3 m); width and precision give way to the
//   mantissa's own decimals.
// - A spec that holds a newline prints one: its own where the shown text
//   keeps it ("lf\n"), else one after the value ("\nlf", whose newline stood
//   ahead of the letter and went with it).
// - The shown text is a zero-terminated text: a character of code 0 ends it,
//   and the text of the spec behind it too ("c rad" of code 0 shows nothing).
// - Misuse prints, on lines of their own, "cf ERROR" and "vpr ERROR" for a
//   spec of no kind, and "vpr ERROR" alone for a spec that cannot be shown
//   safely or in full, and nothing else: more than one conversion, a lone
//   '%', "%n", "%p", '*' or '$', a conversion its kind cannot show (above);
//   a spec longer than 19 characters with the '%' of a bare one, or a bare
//   real's format ("%." with its decimals, 'l' for a double, the letter and
//   the rest of the spec) longer than that; a width of 512 or more, or a
//   precision that makes a text of at least 512 characters (one of digits
//   or decimals, or g with '#'); a shown text, separators and the spec's own
//   text included, longer than 511 characters. A precision that only bounds
//   the text, as under s and g, is no misuse while the text is short
//   (".600s" of "ab" shows ab).
//
// ---- Asking for a value (vin) --------------------------------------------------
//
// - The prompt is "label [default unit] ? ", or "label [default] ? " with an
//   empty unit; the default shows as vpr shows a value of the kind, so a
//   default of 1e-12 under "lf", unit "F", shows [0 F] while Enter keeps 1e-12. The
//   prompt is flushed before one answer line is read from standard input.
// - Of the answer line its first 39 characters count; the rest of the line
//   is read and dropped, so nothing of it answers the next prompt. An answer
//   is read from its start, after leading blanks, as far as it makes a
//   number, and the rest of it is ignored ("0.5 inch" gives 0.5, "1,5" gives
//   1). No number there, an empty line, the end of input or a read error:
//   the default is stored. There is no second prompt and no message.
// - A console answer is a decimal number or none: inf, infinity, nan and
//   hexadecimal forms, which C's conversions would also take, are not read
//   as numbers ("nan" keeps the default, "0x10" gives 0, its decimal start).
// - Whole numbers are read in base 10 with a sign, kept in 64 bits (a number
//   beyond them saturates), and stored, like defaults, with the low-order
//   bits of the kind's width:
//   70000 for a 16-bit kind gives 4,464, and -1 for a 16-bit unsigned
//   65,535. The default is first truncated towards zero (12.9 gives 12).
// - A character (kind 0) is the first character of the line, a blank too;
//   a text (kind 1) is the whole line, blanks included, up to 39 characters,
//   and its current text is the default (no unit is shown).
// - Misuse, after "label [": "cf ERROR" and "VIN ERROR" on lines of their
//   own for a spec of no kind; a line end and "VIN ERROR" for a default the
//   kind cannot hold (not finite or 2^63 or more in magnitude for the whole
//   number kinds, beyond the float range for kind 8). After misuse no
//   answer line is read and the variable keeps its content.
//
// ---- Floating point, locale, pointers ----------------------------------------
//
// - An answer beyond the range of its real kind (1e400) stores infinity and
//   leaves the overflow flag raised, for a caller that watches the flags to
//   see; an answer below it (1e-400) is read as 0 or a subnormal.
// - ndp and vpr, and vin while it shows the default, leave the caller's
//   floating-point flags and trap settings as they were: the trial texts
//   and the engineering mantissa raise flags of their own, which are not
//   the caller's, and no enabled trap is taken for them.
// - The texts assume the C numeric locale, in which a C++ program starts:
//   under another LC_NUMERIC the decimal point of printing and reading
//   changes, and what is shown no longer reads back.
// - No pointer may be null; label, spec and unit are zero-terminated; a
//   text variable holds at least 40 bytes and a zero-terminated text. The
//   routines keep nothing between calls; they use standard input and output
//   and the calling thread's floating-point environment.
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

// The kind of a spec, 0 to 9; negative, after printing "cf ERROR" on a line
// of its own, when its letters name none.
std::int8_t cf(const char* spec);

// The fewest decimals, 0 to 10, with which the real at value (a float for a
// kind 8 spec, a double otherwise) prints under the spec's first letter of
// "eEfFgG" and reads back within 1e-9; 10 for inf and nan, 0 for a spec
// without such a letter. Prints only "cf ERROR", for a spec of no kind.
int ndp(const void* value, const char* spec);

// Prints "label = " (nothing for an empty label) and the value at the
// address as the spec says; a newline only where the spec holds one.
void vpr(const char* label, const void* value, const char* spec);

// Prompts "label [default unit] ? ", reads one answer line and stores into
// the variable either the value read from its start or the default. For a
// text (kind 1) the variable's current text is the default.
void vin(const char* label, void* value, const char* spec, double def, const char* unit);

}  // namespace valueio

#endif
