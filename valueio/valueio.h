// valueio: reading and showing single values on a console.
//
//   double span = 0;
//   valueio::ask("Span", span, "lf", 1234.5, "m");  // Span [1,234.5 m] ? 2500
//   valueio::show("Span", span, "le m\n");          // Span = 2.5 E3 m
//
// ---- The typed functions: show and ask ----------------------------------------
//
//   bool show(const char* label, const T& value, spec)
//   bool ask(const char* label, T& variable, spec, double def, const char* unit)
//
// show prints as vpr does and ask prompts and reads as vin does, the same
// texts to the byte (below); the variable's C++ type decides which kinds
// its spec may name, so that a value is never read or written at another
// width than its own:
//
//   C++ type                                            kinds
//   char                                                0
//   a text: for show a const char*, a char*, a          1
//     std::string_view or a char array of any length;
//     for ask a char array or a std::span<char> of at
//     least 40 bytes
//   std::int16_t                                        2 or 4
//   std::uint16_t                                       3 or 5
//   std::int32_t                                        6
//   std::uint32_t                                       7
//   float                                               8
//   double                                              9
//
// Any other type does not compile, with a message that names these: long,
// long long, std::int64_t, long double, signed char or a pointer such as
// double* are not narrowed or taken for a value. Nor does ask compile with
// a char array or a std::span<char, N> under 40 bytes; a std::span<char>
// of dynamic extent is measured when the call runs.
//
// A spec written as a string literal is checked by the kind rules (below)
// while compiling, and one whose kind the type cannot hold does not compile;
// the message names spec_names_a_kind_the_type_cannot_hold:
//   show("Size", u32, "lu bytes")       does not compile: a text (its "s")
//   show("Size", u32, "lu kB")          kind 7
// A spec in a variable is no constant and does not compile as it stands; it
// is passed as runtime(spec), and is then checked when the call runs. A kind
// the type cannot hold is misuse, reported as vpr and vin report theirs:
//   show: "vpr ERROR" on a line of its own, and nothing else;
//   ask: "label [", a line end, "VIN ERROR" on a line of its own; nothing
//   is read, and the variable keeps its content.
// Only the kind is checked while compiling: a literal spec that vpr or vin
// would refuse for another reason ("%n ld", a second conversion) compiles,
// and is refused when the call runs.
//
// Both return false for misuse of any kind: the spec (as above, or as vpr
// and vin refuse it), a default the kind cannot hold, a text variable under
// 40 bytes or without a zero in it. They return true when the value was
// shown, or an answer or the default stored. A text shown ends at its first
// zero, or at the end of the string_view or the array, whichever is first;
// a text asked for is read as vin reads it (39 characters at most, then the
// zero), and its current text is the default.
//
// ---- The void functions: vpr, vin, cf, ndp -------------------------------------
//
// The typed functions are built on these four, which take the value behind
// a void pointer and trust the spec to name its type: nothing can check
// that. They stay for C-style callers, and tell nothing by their result.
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
// as in "%X d", which shows an std::int16_t -1 as "FFFF d". A flag that C
// gives no meaning for the conversion is dropped: a blank or a plus under
// o, u, x and X, a '#' under d, i, u, c and s (" u" of 65535 shows
// "65,535").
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
//   (999.9999999995 under "le" shows "1,000 E0"). The exponent is the e
//   with 10^e <= |x| < 10^(e+1), the powers taken as their nearest doubles:
//   the platform's pow and log10 play no part, so the text is the same on
//   every platform. Zero shows as "0 E0"; inf and nan as formatted (below).
//   Under a whole format the literal text in front of
//   the conversion stays in front and the text behind it stays behind
//   ("x=%le m" shows x=12.5 E3 m); width and precision give way to the
//   mantissa's own decimals.
// - A spec that holds a newline prints one: its own where the shown text
//   keeps it ("lf\n"), else one after the value ("\nlf", whose newline stood
//   ahead of the letter and went with it).
// - An infinity or a nan of a real kind shows as "inf", "-inf", "nan" or
//   "-nan", in upper case under A, E, F and G; the minus is the value's
//   sign bit, a plus or a blank comes from those flags, the width pads with
//   blanks. It is the same on every platform, whatever its C library writes.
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
//   see, on every platform (the library raises it where the C library does
//   not); an answer below it (1e-400) is read as 0 or a subnormal.
// - ndp and vpr, and vin while it shows the default, leave the caller's
//   floating-point flags and trap settings as they were: the trial texts
//   and the engineering mantissa raise flags of their own, which are not
//   the caller's, and no enabled trap is taken for them.
// - Answers are read from standard input in the mode it is in: on Windows
//   text mode drops the CR of a CR LF line end, which binary mode, like a
//   POSIX stream, keeps as part of the answer ("0.5\r" still reads 0.5).
// - The texts assume the C numeric locale, in which a C++ program starts:
//   under another LC_NUMERIC the decimal point of printing and reading
//   changes, and what is shown no longer reads back.
// - No pointer may be null; label, spec and unit are zero-terminated; a
//   text variable holds at least 40 bytes and a zero-terminated text. The
//   routines keep nothing between calls; they use standard input and output
//   and the calling thread's floating-point environment.
#ifndef VALUEIO_VALUEIO_H
#define VALUEIO_VALUEIO_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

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

// ---- the kind rules ------------------------------------------------------------

// Shared by the library and the compile-time check of a spec.
namespace detail {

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

// The letters count wherever they stand, so text around the conversion
// takes part: "d sec" is a character, "lf deg" a double.
constexpr std::int8_t kindof(const char* s) {
    if (has(s, "c")) return vchar;
    if (has(s, "s")) return vtext;
    int kind = -1;
    if (has(s, "di")) kind = vint;
    if (has(s, "u")) kind = vuint;
    if (has(s, "eEfFgG")) kind = vfloat;
    if (has(s, "h")) kind -= 2;
    if (has(s, "lL")) kind += kind == vfloat ? 1 : 2;
    return static_cast<std::int8_t>(kind);
}

// A set of kinds, bit k for kind k; a negative kind is in none.
constexpr unsigned kindbit(int kind) { return kind < 0 ? 0u : 1u << kind; }
inline constexpr unsigned anykind = (1u << (vdouble + 1)) - 1;

// The kinds a C++ type can hold; none for any other type.
template <class T>
inline constexpr unsigned kinds = 0;
template <>
inline constexpr unsigned kinds<char> = kindbit(vchar);
template <>
inline constexpr unsigned kinds<std::int16_t> = kindbit(vshort) | kindbit(vint);
template <>
inline constexpr unsigned kinds<std::uint16_t> = kindbit(vushort) | kindbit(vuint);
template <>
inline constexpr unsigned kinds<std::int32_t> = kindbit(vlong);
template <>
inline constexpr unsigned kinds<std::uint32_t> = kindbit(vulong);
template <>
inline constexpr unsigned kinds<float> = kindbit(vfloat);
template <>
inline constexpr unsigned kinds<double> = kindbit(vdouble);
template <>
inline constexpr unsigned kinds<const char*> = kindbit(vtext);
template <>
inline constexpr unsigned kinds<char*> = kindbit(vtext);
template <>
inline constexpr unsigned kinds<std::string_view> = kindbit(vtext);
template <std::size_t n>
inline constexpr unsigned kinds<char[n]> = kindbit(vtext);
template <std::size_t n>
inline constexpr unsigned kinds<std::span<char, n>> = kindbit(vtext);

// Never defined: a compile-time check that calls it fails to compile, and
// the compiler's message names it.
void spec_names_a_kind_the_type_cannot_hold();

}  // namespace detail

// ---- show and ask ----------------------------------------------------------------

// A spec known only at run time, checked when the call runs.
struct unchecked {
    const char* text;
};

constexpr unchecked runtime(const char* text) { return {text}; }

// The spec of a typed call. From a string literal it is checked against the
// type while compiling; a pointer that is not a constant does not convert,
// and must come through runtime().
template <class T>
struct checked {
    const char* text;

    consteval checked(const char* spec) : text(spec) {
        // A type of no kinds is refused by the call, with its own message.
        if (detail::kinds<T> != 0 && (detail::kinds<T> & detail::kindbit(detail::kindof(spec))) == 0)
            detail::spec_names_a_kind_the_type_cannot_hold();
    }
    constexpr checked(unchecked spec) : text(spec.text) {}
};

namespace detail {

// The minimum size of a text variable: 39 characters and the zero.
inline constexpr std::size_t textvar = 40;

bool show(const char* label, const void* value, unsigned kinds, const char* spec);
bool show(const char* label, std::string_view text, const char* spec);
bool ask(const char* label, void* value, unsigned kinds, const char* spec, double def, const char* unit);
bool ask(const char* label, std::span<char> text, const char* spec);

template <class T>
constexpr bool textual = kinds<T> == kindbit(vtext);

template <class T>
constexpr bool isspan = false;
template <std::size_t n>
constexpr bool isspan<std::span<char, n>> = true;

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

template <class T>
bool show(const char* label, const T& value, std::type_identity_t<checked<T>> spec) {
    static_assert(detail::kinds<T> != 0 && !detail::isspan<T>,
                  "valueio::show takes char, a text (const char*, char*, std::string_view, a char array), "
                  "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float or double");
    if constexpr (detail::textual<T>)
        return detail::show(label, detail::text(value), spec.text);
    else
        return detail::show(label, &value, detail::kinds<T>, spec.text);
}

template <class T>
bool ask(const char* label, T& variable, std::type_identity_t<checked<T>> spec, double def,
         const char* unit) {
    static_assert(detail::kinds<T> != 0 && !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>,
                  "valueio::ask takes char, a text (a char array or a std::span<char> of 40 bytes or more), "
                  "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float or double");
    if constexpr (detail::textual<T>) {
        static_assert(detail::extent<T> >= detail::textvar,
                      "valueio::ask: a text variable holds 40 bytes or more");
        return detail::ask(label, std::span<char>(variable), spec.text);
    } else {
        return detail::ask(label, &variable, detail::kinds<T>, spec.text, def, unit);
    }
}

// ---- the void functions ----------------------------------------------------------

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
