// Engineering notation: a real whose text carries an exponent is shown as a
// mantissa of one to three integer digits, a blank, "E" and an exponent that
// is a multiple of three (12.5 E3, 470 E-6).
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <valueio/valueio.h>

#include "internal.h"
#include "platform.h"

// A float mantissa is worked in float throughout: each step below rounds to
// float where it stores, and nothing may linger in a wider register.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in float");

namespace valueio::detail {

namespace {

// The magnitude times ten to the negated exponent: a multiplication by that
// power, not a division by its inverse; the two round differently, and the
// boundary cases (1000 E0) depend on which. A magnitude below 1e-308 (a
// subnormal) gets its power in two factors, the first one 1e308.
double scaled(double magnitude, int exponent) {
    if (-exponent <= max_power) return magnitude * ten_power(-exponent);
    return magnitude * ten_power(max_power) * ten_power(-exponent - max_power);
}

// The exponent e with ten to the e <= magnitude < ten to the e + 1, both
// powers as doubles, found by comparing with them. The first guess is the
// binary exponent times log10(2) (78913 / 2^18, a shade below it), within
// one of e; the comparisons settle it. No logarithm is taken: C libraries
// differ in it within an ulp or two of a power of ten.
int exponent_of(double magnitude) {
    int binary = 0;
    std::frexp(magnitude, &binary);
    int e = ((binary - 1) * 78913) >> 18;  // floor, also below 0 (arithmetic shift)
    e = e < min_power ? min_power : e > max_power ? max_power : e;
    while (e > min_power && ten_power(e) > magnitude) --e;
    while (e < max_power && ten_power(e + 1) <= magnitude) ++e;
    return e;
}

template <class R>
struct notation {
    R mantissa;
    std::int16_t exponent;
};

// Lowers the exponent to a multiple of three, at most two steps for a
// mantissa of 1 or more. One that starts just below 1 (the product of a
// value just above a power of ten and the power's inverse can round down)
// goes on down three more steps, to just below 1000.
template <class R>
notation<R> normalise(R value) {
    R magnitude = value >= 0 ? value : -value;
    auto exponent = static_cast<std::int16_t>(exponent_of(static_cast<double>(magnitude)));
    auto mantissa = static_cast<R>(scaled(magnitude, exponent));
    while (std::abs(exponent) % 3 != 0 || mantissa < 1) {
        mantissa = static_cast<R>(mantissa * 10);
        --exponent;
    }
    int sign = value == 0 ? 0 : value > 0 ? 1 : -1;
    return {static_cast<R>(mantissa * static_cast<R>(sign)), exponent};
}

// Zero has no logarithm: it shows as 0 E0. Inf and nan have no mantissa
// and stay as formatted.
template <class R>
bool rewrite(char* num, std::size_t size, R value, std::int8_t kind) {
    if (!std::isfinite(value)) return true;
    notation<R> n = value == 0 ? notation<R>{0, 0} : normalise(value);
    auto mantissa = static_cast<double>(n.mantissa);
    // "%.*f E%d": the mantissa's text from the digits its count computed (a
    // mantissa of 1 to 1000 in rounding to nearest), the exponent's by
    // std::to_chars; a zero mantissa, or another rounding mode, as printf
    // writes it.
    char* end = num + size - 1;
    std::uint64_t digits = 0;
    int count = fixed_digits(mantissa, kind, digits);
    if (count < 0 || size <= 24) {
        numeric_state caller;
        numeric_hold(caller);
        int len = std::snprintf(num, size, "%.*f E%d", decimals(mantissa, kind, 'f'), mantissa,
                                static_cast<int>(n.exponent));
        numeric_restore(caller);
        return len >= 0 && static_cast<std::size_t>(len) < size;
    }
    std::to_chars_result r{num + decimal_text(num, std::signbit(mantissa), digits, count), std::errc()};
    if (end - r.ptr < 2) return false;
    *r.ptr++ = ' ';
    *r.ptr++ = 'E';
    r = std::to_chars(r.ptr, end, static_cast<int>(n.exponent));
    if (r.ec != std::errc()) return false;
    *r.ptr = '\0';
    return true;
}

}  // namespace

bool engineer(char* num, std::size_t size, std::int8_t kind, const void* value) {
    if (kind == vfloat) return rewrite(num, size, *static_cast<const float*>(value), kind);
    return rewrite(num, size, *static_cast<const double*>(value), kind);
}

}  // namespace valueio::detail
