// Decimal places: the fewest with which a real prints and reads back.
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "spec.h"
#include "valueio.h"

namespace valueio {

// The nearest double to 1e-9; an absolute difference, so that tiny values
// round to 0 decimals (1e-10 shows as 0).
static constexpr double tolerance = 1e-9;

// From here up a double rounds to infinity as a float (FLT_MAX plus half
// its last place, where the tie goes to the even infinity).
static constexpr double floatbeyond = 0x1.ffffffp127;

// Reads a trial text back in the width of the value, so that a float stops
// at the decimals a float carries (0.1f needs 1, not 9). A text of a value
// near FLT_MAX can read back beyond the float range ("3.403e+38"): it is
// infinity, as the rounding would give, without a conversion out of range.
static double readback(const char* text, std::int8_t kind) {
    double back = std::strtod(text, nullptr);
    if (kind != vfloat) return back;
    if (std::fabs(back) >= floatbeyond) return std::copysign(HUGE_VAL, back);
    return static_cast<float>(back);
}

static int trials(double v, std::int8_t kind, char letter) {
    for (int count = 0; count <= 9; ++count) {
        char fmt[40];
        char text[detail::textsize];
        std::snprintf(fmt, sizeof fmt, "%%.%d%s%c", count, kind == vdouble ? "l" : "", letter);
        std::snprintf(text, sizeof text, fmt, v);
        if (std::fabs(v - readback(text, kind)) < tolerance) return count;
    }
    return 10;
}

int ndp(const void* v, const char* spec) {
    std::int8_t kind = cf(spec);
    const char* letter = std::strpbrk(spec, "eEfFgG");
    if (letter == nullptr) return 0;  // no real conversion: nothing to try
    double x = detail::real(v, kind);
    if (!std::isfinite(x)) return 10;  // no count reproduces inf or nan
    // A trial text of a huge value can read back beyond the range ("2e+308")
    // and raise overflow; that is this routine's business, not the caller's.
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    int count = trials(x, kind, *letter);
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    return count;
}

}  // namespace valueio
