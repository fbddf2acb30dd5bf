// Decimal places: the fewest with which a real prints and reads back.
#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <numtext/tables.h>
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
    // Each trial is written and read with a point, whatever the caller's
    // locale.
    numeric_state caller;
    numeric_hold(caller);
    int found = 10;
    for (int count = 0; count <= 9 && found == 10; ++count) {
        char text[text_size];
        std::snprintf(text, sizeof text, trial, count, x);
        if (std::fabs(x - read_back(text, kind)) < tolerance) found = count;
    }
    numeric_restore(caller);
    return found;
}

namespace {

// GCC's and Clang's 128-bit integer, on every platform the library builds for.
using u128 = numtext::uint128;

// A finite positive value as m 2^-s, m below 2^53, exactly.
struct binary {
    std::uint64_t m;
    int s;
};

// From the bits of a normal double: 1.f 2^(e - 1023) = (2^52 + f) 2^(e - 1075).
// numtext::binary_of is its twin for every double; this one, for the
// normal ones that reach it, keeps the exponent as the shift that the
// routes take, without the branch for subnormals.
binary split(double a) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    auto biased = static_cast<int>(bits >> 52);
    return {(bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52), 1075 - biased};
}

// n / 2^s rounded half to even, as printf rounds the exact binary value.
u128 shifted(u128 n, int s) {
    u128 q = n >> s;
    u128 rest = n - (q << s);
    u128 half = static_cast<u128>(1) << (s - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    return q;
}

// n / d rounded half to even.
u128 divided(u128 n, u128 d) {
    u128 q = n / d;
    u128 rest = n - q * d;
    if (2 * rest > d || (2 * rest == d && (q & 1) != 0)) ++q;
    return q;
}

// The powers of ten the routes use, from the one table: 10^0 to 10^38 as
// 128-bit integers, 10^0 to 10^22 as exact doubles.
u128 ten_to(int n) { return numtext::wide_tens[static_cast<std::size_t>(n)]; }

double exact_power(int n) { return numtext::exact_tens[static_cast<std::size_t>(n)]; }

// strtod's reading of a trial text in the value's own type, as the
// trial loop reads it: a float rounds the double once more.
double in_value_type(double back, bool as_float) {
    return as_float ? static_cast<double>(static_cast<float>(back)) : back;
}

// The trials under f from the tolerance up to 2^23. The text of count c is
// the value times 10^c rounded half to even, an integer below 2^53 here;
// strtod's reading of it is that integer divided by 10^c, one correctly
// rounded division of two exact doubles. a = m 2^-s with s from 29 to 83.
//
// A filter spares most trials. A trial can pass only where the decimal it
// prints lies within the tolerance and the half ulp of its reading back of
// the value: for a double below 2^24 within 1e-9 + 2^-30 < 19.4e-10; for a
// float, its own half ulp besides. With Q the value in units of 1e-10,
// rounded down, that decimal is a multiple of 10^(10 - c) in those units,
// so Q lies within that bound, plus the 1 of the rounding down, of one:
// Q mod 10^(10 - c) is near 0 or near the modulus. The bound is taken
// wider than that, which costs nothing but a trial. Where the filter
// passes at a modulus it passes at every smaller one (a remainder near 0
// stays near 0, one near the modulus stays as near the smaller modulus,
// or below the bound), so the trials start at the count of the largest
// modulus that passes and go up from there.
int fixed_trials(double a, bool as_float, std::uint64_t* digits = nullptr) {
    binary b = split(a);
    auto units = static_cast<std::uint64_t>((static_cast<u128>(b.m) * ten_to(10)) >> b.s);
    std::uint64_t bound = 24;
    if (as_float)
        bound += static_cast<std::uint64_t>(std::ldexp(1e10, 28 - b.s)) + 1;  // the float's half ulp
    // The remainders come digit by digit, by divisions by the constant 10
    // (a whole value passes at 10^10 at once).
    auto passes = [bound](std::uint64_t r, std::uint64_t modulus) {
        return r <= bound || modulus - r <= bound;
    };
    int passing = 1;  // units mod 10 is within 24 of 0
    // Where the digits at a count are 0 the text reads back as 0, which is
    // the tolerance or more away: the trials start at the first count whose
    // digits are not, a 10^c of 0.5 or more (units of 5 10^(9 - c) or more).
    // From 0.5 up (units of 5 10^9) every count has digits; below, the
    // counts are walked down from 9.
    int first = 0;
    if (units < 5000000000) {
        first = 9;
        while (first > 0 && units >= 5 * numtext::tens[static_cast<std::size_t>(10 - first)]) --first;
    }
    if (passes(units % 10000000000, 10000000000)) {
        passing = 10;
    } else {
        std::uint64_t rest = units / 10, r = units % 10, power = 10;
        for (; passing < 9; ++passing) {
            r += rest % 10 * power;
            rest /= 10;
            power *= 10;
            if (!passes(r, power)) break;
        }
    }
    for (int count = std::max(10 - passing, first); count <= 9; ++count) {
        u128 q = shifted(static_cast<u128>(b.m) * ten_to(count), b.s);
        double back = static_cast<double>(static_cast<std::uint64_t>(q)) / exact_power(count);
        if (std::fabs(a - in_value_type(back, as_float)) < tolerance) {
            if (digits != nullptr) *digits = static_cast<std::uint64_t>(q);
            return count;
        }
    }
    // At 10: below 2^64.
    if (digits != nullptr)
        *digits = static_cast<std::uint64_t>(shifted(static_cast<u128>(b.m) * ten_to(10), b.s));
    return 10;
}

// The decimal exponent of a, exactly: 10^x <= a < 10^(x+1), for a from
// 0.9e-8 to below 1e8 (x from -9 to 7). A negative power is no double: a
// against 10^-j is m 10^j against 2^s.
int decimal_exponent(double a) {
    if (a >= 1) {
        int x = 0;
        while (x < 7 && a >= exact_power(x + 1)) ++x;
        return x;
    }
    binary b = split(a);
    int j = 1;
    while (j < 9 && static_cast<u128>(b.m) * ten_to(j) < static_cast<u128>(1) << b.s) ++j;
    return -j;
}

// The trials under e from 0.9e-8 to below 1e8. The text of count c holds
// c + 1 significant digits: q 10^(x - c), q the value divided by that power
// rounded half to even (q below 10^10), read back as one correctly rounded
// multiplication or division of exact doubles (powers to 10^18).
int exponent_trials(double a, bool as_float) {
    binary b = split(a);
    int x = decimal_exponent(a);
    for (int count = 0; count <= 9; ++count) {
        int k = x - count;
        u128 q = k <= 0 ? shifted(static_cast<u128>(b.m) * ten_to(-k), b.s)
                        : divided(b.m, (static_cast<u128>(1) << b.s) * ten_to(k));
        auto digits = static_cast<double>(static_cast<std::uint64_t>(q));
        double back = k >= 0 ? digits * exact_power(k) : digits / exact_power(-k);
        if (std::fabs(a - in_value_type(back, as_float)) < tolerance) return count;
    }
    return 10;
}

// The shortest text that reads back as the same double, its significant
// digits and its decimal exponent.
void shortest(double a, int& digits, int& exponent) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific);
    const char* e = std::find(text, result.ptr, 'e');
    digits = 0;
    for (const char* p = text; p < e; ++p) digits += *p >= '0' && *p <= '9' ? 1 : 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), result.ptr, exponent);
}

int clamped(int count) { return count < 0 ? 0 : count > 9 ? 10 : count; }

// Whether the decimal of c places nearest a = m 2^-s reads back as a: the
// digits q = m 10^c / 2^s rounded half to even, and q / 10^c within a's
// rounding interval, compared whole. With D = q 2^s - m 10^c the distance
// is |D| / (10^c 2^s) and half the gap above a is 2^-(s+1): 2 |D| < 10^c,
// or equal where m is even (strtod's tie goes to the even significand).
// Below a power of two the gap is half as wide: 4 |D| against 10^c. For a
// from 2^23 to 2^52, s is at most 29, q below 2^82 and q 2^s below 2^111.
bool round_trips(const binary& b, int c) {
    u128 scaled = static_cast<u128>(b.m) * numtext::tens[static_cast<std::size_t>(c)];
    u128 q = shifted(scaled, b.s);
    u128 back = q << b.s;
    bool below = back < scaled;
    u128 d = below ? scaled - back : back - scaled;
    u128 gap = numtext::tens[static_cast<std::size_t>(c)];
    bool narrower = below && b.m == std::uint64_t{1} << 52;
    u128 twice = narrower ? 4 * d : 2 * d;
    return twice < gap || (twice == gap && (b.m & 1) == 0);
}

// Above 2^23, below 2^52 and not whole: the fewest places that round-trip.
// A count that passes has every larger one passing too (the decimals of c
// places are among those of c + 1, so the nearest of them is never
// further), and a double round-trips with 17 significant digits, 16 - x
// places: most need 16 or 17, so those two are tried first, and the rest
// by halving. Two or three exact comparisons, without a shortest text and
// its reading.
int round_trip_count(double a) {
    binary b = split(a);
    int x = 6;  // a is at least 2^23, above 10^6
    while (x < 15 && a >= exact_power(x + 1)) ++x;
    int high = 16 - x;
    if (high > 9) {
        high = 9;
        if (!round_trips(b, 9)) return 10;
    }
    if (high == 0 || !round_trips(b, high - 1)) return high;
    --high;
    if (high == 0 || !round_trips(b, high - 1)) return high;
    --high;
    int low = 0;
    while (low < high) {
        int middle = (low + high) / 2;
        if (round_trips(b, middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Under f. Above 2^23 both neighbours of a double lie further than the
// tolerance: a trial passes only where it reads back as the value itself,
// which a rounding to p significant digits does exactly when p is at least
// the shortest round trip's n; f shows x + 1 + c of them. From 2^52 every
// double, and from 2^23 every float, is a whole number: 0.
int fixed_count(double a, bool as_float) {
    if (a < tolerance) return 0;  // "%.0f" reads back as 0, within it
    // A whole number: "%.0f" writes it exactly, and it reads back as itself.
    if (a < 0x1p52 && a == static_cast<double>(static_cast<std::int64_t>(a))) return 0;
    if (a <= 0x1p23) return fixed_trials(a, as_float);
    if (as_float || a >= 0x1p52) return 0;
    return round_trip_count(a);
}

// The trials of a float under e from 1e8 up (x from 8 to 38), where the
// powers of ten are no longer exact doubles. The float is m 2^t with m of
// 24 bits; 10^k is 5^k 2^k. The digits q = a / 10^k rounded half to even
// are m 2^(t - k) / 5^k, and the reading back of q 10^k is the 128-bit q 5^k
// rounded once to a double (a correctly rounded conversion), times 2^k,
// which is exact; then rounded to a float, as the trial loop reads it.
int float_exponent_trials(double a) {
    binary b = split(a);
    std::uint64_t m = b.m >> 29;  // a float's low 29 bits are 0
    int t = 29 - b.s;
    // x: a >= 10^(x + 1) is m 2^t >= 5^(x + 1) 2^(x + 1), compared whole.
    auto at_least = [&](int n) {
        u128 five = ten_to(n) >> n;
        int shift = t - n;
        return shift >= 0 ? (static_cast<u128>(m) << shift) >= five
                          : static_cast<u128>(m) >= (five << -shift);
    };
    int x = 8;
    while (x < 38 && at_least(x + 1)) ++x;
    for (int count = 0; count <= 9; ++count) {
        int k = x - count;
        double back;
        if (k >= 0) {
            u128 five = ten_to(k) >> k;  // 5^k
            int shift = t - k;
            u128 q = shift >= 0 ? divided(static_cast<u128>(m) << shift, five) : divided(m, five << -shift);
            back = std::ldexp(static_cast<double>(q * five), k);
        } else {
            u128 q = static_cast<u128>(m) << t;  // x is 8, count 9: the value times 10, whole
            back = static_cast<double>(q * 10) / 10;
        }
        if (std::fabs(a - in_value_type(back, true)) < tolerance) return count;
    }
    return 10;
}

// Under e. Below 0.9e-8 one digit is within half of 10^x and half an ulp of
// the value, below the tolerance: 0. From 1e8 up only a round trip passes,
// and e shows c + 1 digits: for a double, the count follows from its
// shortest round trip; a float's reading back rounds twice, which the
// shortest float does not model, so its trials are made.
int exponent_count(double a, bool as_float) {
    if (a < 0.9e-8) return 0;
    if (a < 1e8) return exponent_trials(a, as_float);
    if (as_float) return float_exponent_trials(a);
    int digits = 0, x = 0;
    shortest(a, digits, x);
    return clamped(digits - 1);
}

}  // namespace

int fixed_digits(double x, std::int8_t kind, std::uint64_t& digits, bool nearest) {
    double a = std::fabs(x);
    if (!(a >= tolerance && a <= 0x1p23) || !nearest) return -1;
    return fixed_trials(a, kind == vfloat, &digits);
}

int fixed_digits(double x, std::int8_t kind, std::uint64_t& digits) {
    return fixed_digits(x, kind, digits, std::fegetround() == FE_TONEAREST);
}

// The trials as exact arithmetic where that is proven to give what printf
// and strtod give, in rounding to nearest; elsewhere, and under another
// rounding mode, the trials themselves. A g text of precision c is the e
// text of c - 1 (at least 1 significant digit either way), so its count
// follows from e's.
int decimals(double x, std::int8_t kind, char letter) {
    return decimals(x, kind, letter, std::fegetround() == FE_TONEAREST);
}

int decimals(double x, std::int8_t kind, char letter, bool nearest) {
    if (!std::isfinite(x) || !nearest) return trial_decimals(x, kind, letter);
    double a = std::fabs(x);
    bool as_float = kind == vfloat;
    if (letter == 'f' || letter == 'F') return fixed_count(a, as_float);
    int e = exponent_count(a, as_float);
    if (letter == 'e' || letter == 'E') return e;
    return e == 0 ? 0 : e <= 8 ? e + 1 : 10;
}

}  // namespace valueio::detail

namespace valueio {

int ndp(const void* value, const char* spec) {
    detail::fields f = detail::read_spec(spec);
    if (f.kind < 0) detail::fail(detail::cf_error);
    if (f.real_letter == '\0') return 0;  // no real conversion: nothing to try
    detail::fp_state caller;
    detail::fp_hold(caller);
    int count = detail::decimals(detail::real(value, f.kind), f.kind, f.real_letter, caller.nearest);
    detail::fp_restore(caller);
    return count;
}

}  // namespace valueio
