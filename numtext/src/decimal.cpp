// Decimal to double. A text of up to 15 significant digits and up to 22
// places either way is one correctly rounded operation on two exact
// doubles, as in any C library; every other text is read by estimate and
// exact comparison: the estimate is within a few units in the last place,
// and the doubles around it are compared with the decimal in big integers
// until the one below it is found, then rounded as the current mode rounds.
#include "numtext/decimal.h"

#include "numtext/tables.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace numtext {

namespace {

// ---- the digits ------------------------------------------------------------

// A double halfway between two others has at most 767 significant digits,
// so that the digits beyond the 800th can only tell that a number is above
// the kept ones, never by how much: one digit 1 behind them stands for all.
constexpr int kept_digits = 800;

// The number digits x 10^exponent, the digits without leading zeros.
struct decimal_digits {
    unsigned char digit[kept_digits + 1];
    int count = 0;
    std::int64_t exponent = 0;
    bool negative = false;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A digit at its place: leading zeros are no digits, those beyond the kept
// ones only mark that there are some.
void take_digit(decimal_digits& d, char c, bool fraction, bool& beyond) {
    bool leading = d.count == 0 && c == '0';
    if (!leading && d.count < kept_digits) {
        d.digit[d.count++] = static_cast<unsigned char>(c - '0');
        if (fraction) --d.exponent;
    } else if (leading) {
        if (fraction) --d.exponent;
    } else {
        beyond = beyond || c != '0';
        if (!fraction) ++d.exponent;
    }
}

// The number at the start of text into d; the bytes read, 0 for none.
std::size_t scan(std::string_view text, decimal_digits& d) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    bool any = false, beyond = false;
    for (; i < text.size() && is_digit(text[i]); ++i, any = true) take_digit(d, text[i], false, beyond);
    if (i < text.size() && text[i] == '.') {
        std::size_t point = i++;
        for (; i < text.size() && is_digit(text[i]); ++i, any = true) take_digit(d, text[i], true, beyond);
        if (!any) i = point;
    }
    if (!any) return 0;
    if (beyond) {
        d.digit[d.count++] = 1;
        --d.exponent;
    }
    // An exponent counts only with a digit; past 10^6 either way it is an
    // infinity or a zero, whatever the digits.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t at = i + 1;
        bool minus = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) minus = text[at++] == '-';
        if (at < text.size() && is_digit(text[at])) {
            std::int64_t e = 0;
            for (; at < text.size() && is_digit(text[at]); ++at)
                if (e < 1000000) e = e * 10 + (text[at] - '0');
            d.exponent += minus ? -e : e;
            i = at;
        }
    }
    return i;
}

// ---- big integers ------------------------------------------------------------

// A natural number in 32-bit limbs, the lowest first. The comparisons below
// hold at most 801 digits times a power of 5 below 5^1126 beside an estimate
// within a few units of them: about 2,700 bits, far within the room.
struct big {
    static constexpr int room = 224;
    std::uint32_t limb[room];
    int size = 0;
};

void multiply_small(big& b, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < b.size; ++i) {
        std::uint64_t product = std::uint64_t{b.limb[i]} * factor + carry;
        b.limb[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0 && b.size < big::room) b.limb[b.size++] = static_cast<std::uint32_t>(carry);
}

void add_small(big& b, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < b.size && carry != 0; ++i) {
        std::uint64_t sum = std::uint64_t{b.limb[i]} + carry;
        b.limb[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0 && b.size < big::room) b.limb[b.size++] = static_cast<std::uint32_t>(carry);
}

void multiply_by_power_of_5(big& b, std::int64_t power) {
    constexpr std::uint32_t five_to_13 = 1220703125;
    for (; power >= 13; power -= 13) multiply_small(b, five_to_13);
    std::uint32_t rest = 1;
    for (; power > 0; --power) rest *= 5;
    multiply_small(b, rest);
}

void shift_left(big& b, std::int64_t bits) {
    if (b.size == 0 || bits <= 0) return;
    // Kept within the room, which the sizes above never reach.
    std::int64_t most = big::room - 1 - b.size;
    auto limbs = static_cast<int>(bits / 32 < most ? bits / 32 : most < 0 ? 0 : most);
    int shift = static_cast<int>(bits % 32);
    for (int i = b.size - 1; i >= 0; --i) b.limb[i + limbs] = b.limb[i];
    for (int i = 0; i < limbs; ++i) b.limb[i] = 0;
    b.size += limbs;
    if (shift == 0) return;
    std::uint32_t carry = 0;
    for (int i = limbs; i < b.size; ++i) {
        std::uint32_t next = b.limb[i] >> (32 - shift);
        b.limb[i] = b.limb[i] << shift | carry;
        carry = next;
    }
    if (carry != 0 && b.size < big::room) b.limb[b.size++] = carry;
}

int compare(const big& a, const big& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

big of_digits(const decimal_digits& d) {
    big b;
    for (int i = 0; i < d.count; ++i) {
        multiply_small(b, 10);
        add_small(b, d.digit[i]);
    }
    return b;
}

big of_u64(std::uint64_t n) {
    big b;
    if (n != 0) b.limb[b.size++] = static_cast<std::uint32_t>(n);
    if ((n >> 32) != 0) b.limb[b.size++] = static_cast<std::uint32_t>(n >> 32);
    return b;
}

// The decimal's magnitude against m 2^k: -1, 0 or 1.
int compare_with(const decimal_digits& d, const big& digits, std::uint64_t m, int k) {
    big left = digits, right = of_u64(m);
    std::int64_t left_twos = 0, right_twos = k;
    if (d.exponent >= 0) {
        multiply_by_power_of_5(left, d.exponent);
        left_twos = d.exponent;
    } else {
        multiply_by_power_of_5(right, -d.exponent);
        right_twos -= d.exponent;
    }
    if (left_twos > right_twos)
        shift_left(left, left_twos - right_twos);
    else
        shift_left(right, right_twos - left_twos);
    return compare(left, right);
}

// ---- doubles -------------------------------------------------------------------

double next_up(double magnitude) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) + 1);
}
double next_down(double magnitude) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) - 1);
}

// 10^n for n from 0 to 22, exactly.
double exact_ten(std::int64_t n) { return exact_tens[static_cast<std::size_t>(n)]; }

// The digits' value within a few units in the last place: the first 19 as
// an integer, scaled by exact powers of ten, each step rounded once.
double estimate(const decimal_digits& d) {
    int used = d.count < 19 ? d.count : 19;
    std::uint64_t w = 0;
    for (int i = 0; i < used; ++i) w = w * 10 + d.digit[i];
    std::int64_t e = d.exponent + (d.count - used);
    auto x = static_cast<double>(w);
    for (; e > 22; e -= 22) x *= 1e22;
    for (; e < -22; e += 22) x /= 1e22;
    x = e >= 0 ? x * exact_ten(e) : x / exact_ten(-e);
    return x > std::numeric_limits<double>::max() ? std::numeric_limits<double>::max() : x;
}

// Where an inexact decimal lies between below and the double above it.
enum class between { under_half, half, over_half };

// below, or the double above it, as the current rounding mode rounds a
// signed number that lies there: the mode is asked by the one operation
// that rounds the same way, the significand moved to where a unit is 1 and
// a quarter, half or three quarters added.
double rounded(double below, between where, bool negative) {
    binary b = binary_of(below);
    // Of the same parity as the significand, and a unit of 1 apart.
    double unit_one = static_cast<double>(b.m | std::uint64_t{1} << 52);
    double part = where == between::under_half ? 0.25 : where == between::half ? 0.5 : 0.75;
    double sum = negative ? -unit_one - part : unit_one + part;
    bool up = (negative ? -sum : sum) != unit_one;
    return up ? next_up(below) : below;
}

double slow_path(const decimal_digits& d) {
    constexpr double largest = std::numeric_limits<double>::max();
    std::int64_t magnitude = d.count + d.exponent;  // the value is below 10^magnitude
    if (magnitude > 310) return rounded(largest, between::over_half, d.negative);
    if (magnitude < -324) return rounded(0, between::under_half, d.negative);
    big digits = of_digits(d);
    auto against = [&](double y) {
        binary b = binary_of(y);
        return compare_with(d, digits, b.m, b.e);
    };
    double below = estimate(d);
    while (below > 0 && against(below) < 0) below = next_down(below);
    while (below < largest && against(next_up(below)) >= 0) below = next_up(below);
    if (against(below) == 0) return below;
    binary b = binary_of(below);
    // The midpoint to the next double, (2m + 1) 2^(k - 1).
    int side = compare_with(d, digits, 2 * b.m + 1, b.e - 1);
    return rounded(below,
                   side < 0    ? between::under_half
                   : side == 0 ? between::half
                               : between::over_half,
                   d.negative);
}

}  // namespace

std::size_t read_decimal(std::string_view text, double& x) {
    decimal_digits d;
    std::size_t read = scan(text, d);
    if (read == 0) return 0;
    double magnitude = 0;
    if (d.count == 0) {
        magnitude = 0;
    } else if (d.count <= 15 && d.exponent >= -22 && d.exponent <= 22) {
        std::uint64_t n = 0;
        for (int i = 0; i < d.count; ++i) n = n * 10 + d.digit[i];
        // The sign first, so that a directed mode rounds the signed value.
        double signed_digits = d.negative ? -static_cast<double>(n) : static_cast<double>(n);
        x = d.exponent >= 0 ? signed_digits * exact_ten(d.exponent) : signed_digits / exact_ten(-d.exponent);
        return read;
    } else {
        magnitude = slow_path(d);
    }
    x = d.negative ? -magnitude : magnitude;
    return read;
}

}  // namespace numtext
