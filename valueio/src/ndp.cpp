// Decimal places: the fewest with which a real prints and reads back.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <valueio/valueio.h>

#include "internal.h"
#include "platform.h"

namespace valueio::detail {

// The nearest double to 1e-9; an absolute difference, so that tiny values
// round to 0 decimals (1e-10 shows as 0).
static constexpr double tolerance = 1e-9;

// From here up a double rounds to infinity as a float (FLT_MAX plus half
// its last place, where the tie goes to the even infinity).
static constexpr double float_beyond = 0x1.ffffffp127;

// Reads a trial text back in the width of the value, so that a float stops
// at the decimals a float carries (0.1f needs 1, not 9). A text of a value
// near FLT_MAX can read back beyond the float range ("3.403e+38"): it is
// infinity, as the rounding would give, without a conversion out of range.
static double read_back(const char* text, std::int8_t kind) {
    double back = std::strtod(text, nullptr);
    if (kind != vfloat) return back;
    if (std::fabs(back) >= float_beyond) return std::copysign(HUGE_VAL, back);
    return static_cast<float>(back);
}

// A trial text of a huge value can read back beyond the range ("2e+308")
// and raise overflow: the public routines hold the caller's flags around it.
int trial_decimals(double x, std::int8_t kind, char letter) {
    if (!std::isfinite(x)) return 10;  // no count reproduces inf or nan
    const char trial[] = {'%', '.', '*', letter, '\0'};
    for (int count = 0; count <= 9; ++count) {
        char text[text_size];
        std::snprintf(text, sizeof text, trial, count, x);
        if (std::fabs(x - read_back(text, kind)) < tolerance) return count;
    }
    return 10;
}

namespace {

// GCC's and Clang's 128-bit integer, on every platform the library builds for.
__extension__ typedef unsigned __int128 u128;

// The trials of a double under f from the tolerance up to 2^23, without a
// text. The trial text of count c is the value times 10^c rounded half to
// even on its exact binary value, as printf rounds it; for these values
// that integer is below 2^53, and strtod's reading of the text is the
// integer divided by 10^c in one correctly rounded division, both being
// exact doubles. With a = m 2^-s (s from 29 to 83 here), the integer is the
// 128-bit m 10^c shifted right by s, rounded half to even.
int fixed_decimals(double a) {
    int exponent = 0;
    double fraction = std::frexp(a, &exponent);
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int s = 53 - exponent;
    const u128 half = static_cast<u128>(1) << (s - 1);
    u128 scaled = m;
    double power = 1;
    for (int count = 0; count <= 9; ++count) {
        u128 q = scaled >> s;
        u128 rest = scaled - (q << s);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        double back = static_cast<double>(static_cast<std::uint64_t>(q)) / power;
        if (std::fabs(a - back) < tolerance) return count;
        scaled *= 10;
        power *= 10;
    }
    return 10;
}

}  // namespace

// The trials as exact arithmetic where that is proven to be what printf and
// strtod give: a double under f in rounding to nearest, below 2^23 (and
// below the tolerance, where "%.0f" reads back as 0 within it). Elsewhere
// the trials themselves.
int decimals(double x, std::int8_t kind, char letter) {
    if (kind == vdouble && (letter == 'f' || letter == 'F') && std::fegetround() == FE_TONEAREST) {
        double a = std::fabs(x);
        if (a < tolerance) return 0;
        if (a <= 0x1p23) return fixed_decimals(a);
    }
    return trial_decimals(x, kind, letter);
}

}  // namespace valueio::detail

namespace valueio {

int ndp(const void* value, const char* spec) {
    detail::fields f = detail::read_spec(spec);
    if (f.kind < 0) detail::fail(detail::cf_error);
    if (f.real_letter == '\0') return 0;  // no real conversion: nothing to try
    detail::fp_state caller;
    detail::fp_hold(caller);
    int count = detail::decimals(detail::real(value, f.kind), f.kind, f.real_letter);
    detail::fp_restore(caller);
    return count;
}

}  // namespace valueio
