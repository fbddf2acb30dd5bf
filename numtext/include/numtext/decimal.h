// Decimal numbers read whatever the locale: a program's or a caller's
// setlocale() changes no reading of the library's, and none depends on a
// C library's conversion, whose last bit differs between platforms.
#ifndef NUMTEXT_DECIMAL_H
#define NUMTEXT_DECIMAL_H

#include <cstddef>
#include <string_view>

namespace numtext {

// Reads the decimal number at the start of text as strtod reads one in the
// "C" locale: an optional sign, digits with an optional point ("10",
// "1.25", ".5", "5."), an optional exponent ("2e3", "1.5E-4"), correctly
// rounded in the current rounding mode, however many digits it has; beyond
// the doubles, an infinity or a zero as the mode rounds it. Unlike strtod it
// skips no blanks and reads no hexadecimal, infinity or NaN. Returns how
// many bytes it read, 0 (x untouched) where text begins with no number;
// "1e" and "1e+" are read as "1", as strtod reads them.
std::size_t read_decimal(std::string_view text, double& x);

}  // namespace numtext

#endif
