// Decimal places: the fewest with which a real prints and reads back.
#include <cmath>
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
int decimals(double x, std::int8_t kind, char letter) {
    if (!std::isfinite(x)) return 10;  // no count reproduces inf or nan
    const char trial[] = {'%', '.', '*', letter, '\0'};
    for (int count = 0; count <= 9; ++count) {
        char text[text_size];
        std::snprintf(text, sizeof text, trial, count, x);
        if (std::fabs(x - read_back(text, kind)) < tolerance) return count;
    }
    return 10;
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
