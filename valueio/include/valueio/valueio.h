// valueio: reading and showing single values on a console.
//
//   double span = 0;
//   valueio::ask("Span", span, "lf", 1234.5, "m");  // Span [1,234.5 m] ? 2500
//   valueio::show("Span", span, "le m\n");          // Span = 2.5 E3 m
//
// ---- A spec -----------------------------------------------------------------
//
// A spec describes one value in printf notation:
//
//   spec   = bare | whole
//   bare   = [conversion] letter text        no '%': completed here
//   whole  = text ["%" conversion letter] text
//   conversion = [flags] [width] ["." precision] [length]
//   flags  = any of - + blank # 0 '          length = any of h l L q j z t
//   text   = any characters but '%'; in a whole spec "%%" stands for one
//
// Every letter of the spec, its text included, counts for the kind of the
// variable, by these rules in this order: a "c" anywhere makes kind 0; else
// an "s" makes 1; else the kind starts at -1, "d" or "i" makes it 4, "u" 5
// and one of "eEfFgG" 8, each overruling the one before; then an "h"
// subtracts 2, and an "l" or "L" adds 1 to kind 8 and 2 to any other. A
// negative kind is misuse. So "lf deg" is 9 and "lu kB" 7, but "lu bytes"
// is 1 (its "s"), "lf sec" 0 (its "c") and "d teeth" 6 ("e" and "h").
//
//   kind  constant  C++ type        conversions that show it
//   0     vchar     char            c d i o u x X
//   1     vtext     a text          s
//   2     vshort    std::int16_t    d i o u x X     (no separators)
//   3     vushort   std::uint16_t   d i o u x X     (no separators)
//   4     vint      std::int16_t    d i o u x X
//   5     vuint     std::uint16_t   d i o u x X
//   6     vlong     std::int32_t    d i o u x X
//   7     vulong    std::uint32_t   d i o u x X
//   8     vfloat    float           a A e E f F g G
//   9     vdouble   double          a A e E f F g G
//
// o, x, X, a and A name no kind: another letter must ("%X d" shows an
// std::int16_t -1 as "FFFF d"; "%la" is a text by its "l", and refused).
// The length modifiers choose the kind only: a value is passed at the width
// of its kind, shown under d and i as the signed number of that width and
// under o, u, x and X as its bits. A flag that C gives no meaning for the
// conversion is dropped: a blank or a plus under o, u, x and X, a '#' under
// d, i, u, c and s, and "'" always (" u" of 65535 shows "65,535").
//
// ---- What is shown ------------------------------------------------------------
//
// - A bare real keeps its first letter of "eEfFgG" and what follows it;
//   what stands ahead of the letter goes. Its precision is the fewest
//   decimals, 0 to 10, with which the value prints and reads back within
//   1e-9, an absolute difference: 1e-12 shows as 0. Under g it counts
//   significant digits: 12345678.9012345 under "lg" shows 12,345,678.9. A
//   float reads back as a float: 0.1f under "f" shows 0.1.
// - Any other bare spec is its conversion and the text behind it; a width
//   stays ("8d" of 1234 shows "    1,234").
// - Kinds 4 to 9 under a decimal conversion (d, i, u, e, E, f, F, g, G)
//   show ',' between groups of three of the number's own integer digits
//   ("lf m2" of 1234 shows "1,234 m2"); padding zeros are grouped with them
//   ("%08lg" of 100000 shows "00,100,000"). Texts in base 8 and 16 have none.
// - A real whose shown text holds an "e" or "E", from its exponent or from
//   the text around it, is shown in engineering notation: a mantissa with
//   the fewest decimals, a blank, "E" and an exponent that is a multiple of
//   three (12.5 E3, 470 E-6, "lf deg" of 12.5 shows 12.5 E0 deg). The
//   exponent e has 10^e <= |x| < 10^(e+1), the powers taken as their
//   nearest doubles, the same on every platform. The mantissa lies from 1
//   to below 1000, and shows as 1,000 where it lies within 1e-9 of 1000:
//   just below a thousand (999.9999999995 under "le" shows 1,000 E0), and
//   at an exact power of ten whose product with the nearest double of its
//   inverse falls below 1 (1e21 shows 1,000 E18). Zero shows as 0 E0.
//   Under a whole spec the text around the conversion stays around it
//   ("x=%le m" of 12500 shows x=12.5 E3 m); width and precision give way to
//   the mantissa's own decimals.
// - A spec with a newline prints one: its own where the shown text keeps it
//   ("lf\n"), else one behind the value ("\nlf").
// - Infinity and nan show as "inf", "-inf", "nan", "-nan" (upper case under
//   A, E, F and G), the minus from the sign bit, a plus or a blank from the
//   flags, padded with blanks to the width, on every platform.
// - The shown text ends at a character of code 0, the spec's text behind it
//   too ("c rad" of code 0 shows nothing).
//
// ---- Misuse -------------------------------------------------------------------
//
// A spec of no kind prints "cf ERROR"; a spec that cannot be printed
// safely or in full prints "vpr ERROR" (show, vpr) or, behind "label [" and
// a line end, "VIN ERROR" (ask, vin), each on a line of its own, and
// nothing else: nothing is shown, read or stored. Such a spec has:
// - a second conversion, a lone '%', "%n", "%p", '*' or '$', or a
//   conversion that its kind cannot show (the table above);
// - 20 characters or more, counting the '%' that completes a bare one, or,
//   for a bare real, a rebuilt format ("%.", the decimals, 'l' for a
//   double, the letter, the rest) of 20 or more for this value: "le" and
//   14 characters behind it show 0.5, not 12345678.9012345 (10 decimals);
// - a width of 512 or more, or a precision that makes a text of 512
//   characters or more (of digits or decimals, or under g with '#'); a
//   precision that only bounds the text, as under s and g, is no misuse
//   (".600s" of "ab" shows ab);
// - a shown text, separators and the spec's text included, of 512
//   characters or more ("%.200lf" of 1e300).
// For ask and vin a default that the kind cannot hold is misuse too: not
// finite or 2^63 or more in magnitude for the whole number kinds, beyond
// the float range for kind 8.
//
// ---- Floating point, locale, input ----------------------------------------------
//
// - The caller's floating-point flags and traps stay as they were: the
//   library's own arithmetic raises none of the caller's flags and takes no
//   trap, but for one flag that is the caller's: an answer beyond its real
//   kind's range (1e400) stores infinity and sets the overflow flag, on
//   every platform, as a flag, with no trap taken.
// - Texts are written and answers read with a point as the decimal
//   separator whatever locale the caller has set (setlocale(LC_ALL,
//   "de_DE.UTF-8") changes nothing: "1.5" reads as 1.5, "1,5" as 1), in
//   every rounding mode; the library switches the calling thread alone to
//   the C numeric locale while it formats or reads a real, and puts the
//   caller's back.
// - Answers are read from standard input in the mode it is in: a Windows
//   stream in text mode drops the CR of a CR LF line end, which a binary or
//   POSIX stream keeps in the answer ("0.5\r" still reads 0.5).
// - No pointer may be null; label, spec and unit are zero-terminated. The
//   routines keep nothing between calls.
#ifndef VALUEIO_VALUEIO_H
#define VALUEIO_VALUEIO_H

#if __cplusplus < 202002L
#error "valueio needs C++20 or newer (-std=c++20)"
#endif

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "spec.h"

namespace valueio {

namespace detail {

// A set of kinds, bit k for kind k; a negative kind is in none.
constexpr unsigned kind_bit(int kind) { return kind < 0 ? 0u : 1u << kind; }
inline constexpr unsigned any_kind = (1u << (vdouble + 1)) - 1;

// The kinds a C++ type can hold; none for any other type.
template <class T>
inline constexpr unsigned kinds = 0;
template <>
inline constexpr unsigned kinds<char> = kind_bit(vchar);
template <>
inline constexpr unsigned kinds<std::int16_t> = kind_bit(vshort) | kind_bit(vint);
template <>
inline constexpr unsigned kinds<std::uint16_t> = kind_bit(vushort) | kind_bit(vuint);
template <>
inline constexpr unsigned kinds<std::int32_t> = kind_bit(vlong);
template <>
inline constexpr unsigned kinds<std::uint32_t> = kind_bit(vulong);
template <>
inline constexpr unsigned kinds<float> = kind_bit(vfloat);
template <>
inline constexpr unsigned kinds<double> = kind_bit(vdouble);
template <>
inline constexpr unsigned kinds<const char*> = kind_bit(vtext);
template <>
inline constexpr unsigned kinds<char*> = kind_bit(vtext);
template <>
inline constexpr unsigned kinds<std::string_view> = kind_bit(vtext);
template <std::size_t n>
inline constexpr unsigned kinds<char[n]> = kind_bit(vtext);
template <std::size_t n>
inline constexpr unsigned kinds<std::span<char, n>> = kind_bit(vtext);

template <class T>
constexpr bool textual = kinds<T> == kind_bit(vtext);

// The bytes of a text variable: 39 characters and the zero.
inline constexpr std::size_t text_variable = 40;

// Never defined: a compile-time check that calls one fails to compile, and
// the compiler's message names it.
void spec_names_no_kind();
void spec_names_a_kind_the_type_cannot_hold();
void spec_is_20_characters_or_longer();
void spec_holds_a_second_conversion();
void spec_holds_a_conversion_its_kind_cannot_show();
void spec_makes_a_text_of_512_characters_or_more();

// The kind first, then the rest: a spec of another type's kind is that,
// whatever else is wrong with it. A type of no kinds is refused by the
// call, with its own message.
consteval void check(const char* spec, unsigned type_kinds) {
    fields f = read_spec(spec);
    if (f.why == refusal::no_kind) spec_names_no_kind();
    if (type_kinds != 0 && (type_kinds & kind_bit(f.kind)) == 0) spec_names_a_kind_the_type_cannot_hold();
    switch (f.why) {
    case refusal::too_long: spec_is_20_characters_or_longer(); break;
    case refusal::second_conversion: spec_holds_a_second_conversion(); break;
    case refusal::conversion: spec_holds_a_conversion_its_kind_cannot_show(); break;
    case refusal::too_wide: spec_makes_a_text_of_512_characters_or_more(); break;
    default: break;
    }
}

}  // namespace detail

// ---- show and ask ----------------------------------------------------------------

// A spec known only at run time, checked when the call runs.
struct unchecked {
    const char* text;
};

constexpr unchecked runtime(const char* text) { return {text}; }

// The spec of a typed call. A string literal is read while compiling, and
// one that cannot be printed, or names a kind that T cannot hold, does not
// compile: the message names the reason (spec_names_a_kind_the_type_cannot_hold,
// spec_holds_a_second_conversion, ...). A pointer that is not a constant
// does not convert; it comes through runtime().
template <class T>
struct checked {
    const char* text;

    consteval checked(const char* spec) : text(spec) { detail::check(spec, detail::kinds<T>); }
    constexpr checked(unchecked spec) : text(spec.text) {}
};

namespace detail {

bool show_value(const char* label, const void* value, unsigned kinds, const char* spec);
bool show_text(const char* label, std::string_view text, const char* spec);
bool ask_value(const char* label, void* value, unsigned kinds, const char* spec, double def,
               const char* unit);
bool ask_text(const char* label, std::span<char> text, const char* spec);

template <class T>
constexpr bool is_span = false;
template <std::size_t n>
constexpr bool is_span<std::span<char, n>> = true;

// The bytes a text variable holds where its type tells; a std::span<char>
// of no static extent is measured when the call runs.
template <class T>
constexpr std::size_t extent = 0;
template <std::size_t n>
constexpr std::size_t extent<char[n]> = n;
template <std::size_t n>
constexpr std::size_t extent<std::span<char, n>> = n;

// A text as far as its zero, within the array.
template <std::size_t n>
constexpr std::string_view text(const char (&a)[n]) {
    const char* zero = std::char_traits<char>::find(a, n, '\0');
    return {a, zero != nullptr ? static_cast<std::size_t>(zero - a) : n};
}
constexpr std::string_view text(std::string_view s) { return s; }

}  // namespace detail

// Shows the value as vpr does, behind "label = " unless the label is
// empty. T is char, a text (const char*, char*, std::string_view or a char
// array, shown up to its first zero or its end), std::int16_t,
// std::uint16_t, std::int32_t, std::uint32_t, float or double; any other
// type does not compile (long, std::int64_t, long double, double* and the
// like are not narrowed or taken for a value). True when the value was
// shown; false for misuse, whose report is printed instead.
template <class T>
bool show(const char* label, const T& value, std::type_identity_t<checked<T>> spec) {
    static_assert(detail::kinds<T> != 0 && !detail::is_span<T>,
                  "valueio::show takes char, a text (const char*, char*, std::string_view, a char array), "
                  "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float or double");
    if constexpr (detail::textual<T>)
        return detail::show_text(label, detail::text(value), spec.text);
    else
        return detail::show_value(label, &value, detail::kinds<T>, spec.text);
}

// Prompts "label [default unit] ? " ("label [default] ? " for an empty
// unit), reads one answer line and stores the value read from it or the
// default, as vin does. T is char, std::int16_t, std::uint16_t,
// std::int32_t, std::uint32_t, float or double, and the default one of its
// values (ask("n", i16, "d", 12, "")). True when an answer or the default
// was stored; false for misuse, with nothing read or stored.
template <class T>
requires(!detail::textual<T>) bool ask(const char* label, T& variable, std::type_identity_t<checked<T>> spec,
                                       std::type_identity_t<T> def, const char* unit) {
    static_assert(detail::kinds<T> != 0,
                  "valueio::ask takes char, a text (a char array or a std::span<char> of 40 bytes or more), "
                  "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float or double");
    return detail::ask_value(label, &variable, detail::kinds<T>, spec.text, static_cast<double>(def), unit);
}

// Prompts "label [text] ? " with the variable's text as the default and
// reads one answer line into it, as vin does. The variable is a char array
// or a std::span<char> of at least 40 bytes with a zero in them; a smaller
// array or span of static extent does not compile, and one of dynamic
// extent is misuse. A pointer or a std::string_view does not compile.
template <class T>
requires detail::textual<T>
bool ask(const char* label, T& text, std::type_identity_t<checked<T>> spec) {
    constexpr bool variable = !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>;
    static_assert(variable,
                  "valueio::ask takes char, a text (a char array or a std::span<char> of 40 bytes or more), "
                  "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float or double");
    if constexpr (variable) {
        static_assert(detail::extent<T> >= detail::text_variable,
                      "valueio::ask: a text variable holds 40 bytes or more");
        return detail::ask_text(label, std::span<char>(text), spec.text);
    } else {
        return false;
    }
}

// ---- the void functions ----------------------------------------------------------
//
// The typed functions are built on these four, which take the value behind
// a void pointer and trust the spec to name its type: a variable of another
// type than its kind's is undefined behaviour (a text is written up to 40
// bytes long, a double read as 8 bytes). They tell nothing by a result.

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

// Prompts "label [default unit] ? " with the default shown as vpr shows a
// value of the kind ("label [default] ? " for an empty unit; for a text,
// kind 1, its current text and no unit), flushes it, reads one answer line
// and stores the value read from it, or else the default. Of the line its
// first 39 characters count, the rest is read and dropped. A real is a
// decimal number read from the line's start after blanks as far as it
// goes ("0.5 inch" gives 0.5, "1,5" gives 1; inf, nan and hexadecimal forms
// are no numbers); a whole number is read in base 10, kept in 64 bits
// (saturating) and stored, like a default truncated towards zero, with the
// low-order bits of the kind's width (70000 for a 16-bit kind gives 4,464);
// a character is the line's first character, a blank too; a text the whole
// line. An empty line, one that begins with a zero byte, no number, the
// end of input and a read that fails keep the default; a read interrupted
// by a signal is tried again. There is no second prompt and no message.
void vin(const char* label, void* value, const char* spec, double def, const char* unit);

}  // namespace valueio

#endif
