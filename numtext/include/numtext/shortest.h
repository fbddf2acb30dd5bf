// Numbers as the names of sizes and machine-readable output write them.
#ifndef NUMTEXT_SHORTEST_H
#define NUMTEXT_SHORTEST_H

#include <string>

namespace numtext {

// The shortest text that reads back as the same double ("1.5", "0.25"),
// byte for byte as std::to_chars writes it. Returns the length of the
// text, at most 24, written to out, which holds shortest_room bytes; the
// bytes after the text may be overwritten, and no end is written.
constexpr int shortest_room = 48;
int shortest(char* out, double x);
std::string shortest(double x);

// The same text, made in a fifth of the time where x has up to four
// decimals, from 0.01 and below 10^4, as a size's diameter, pitch and
// threads per inch do (1.5, 0.3125); any other number takes a few
// instructions more than shortest.
int shortest_few_places(char* out, double x);

// The same without an exponent, as a table of limits prints it ("0.0006").
std::string shortest_fixed(double x);

// x with a number of decimals (0 to 4), byte for byte as printf's "%.*f"
// writes it in the "C" locale and rounding to nearest, whatever the locale
// and the mode: from the value's bits, exactly, where |x| is below 2^53 /
// 10^places; by std::to_chars, which writes the same, beyond. Returns the
// length written to out, which holds 400 bytes, its end included.
int fixed(char* out, double x, int places);
std::string fixed(double x, int places);

}  // namespace numtext

#endif
