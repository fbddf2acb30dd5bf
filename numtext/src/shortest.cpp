#include "numtext/shortest.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numtext/tables.h"

namespace numtext {

namespace {

// 10^n for n from 0 to 19.
std::uint64_t ten_to(int n) { return tens[static_cast<std::size_t>(n)]; }

void put_pair(char* at, std::uint32_t pair) { std::memcpy(at, &digit_pairs.at[std::size_t{2} * pair], 2); }

// "0000" to "9999": four digits at a time, the eight of a number's chunk
// by one division.
constexpr auto digit_quads = [] {
    struct {
        char at[40000];
    } t{};
    for (int i = 0; i < 10000; ++i) {
        auto at = std::size_t{4} * static_cast<std::size_t>(i);
        t.at[at] = static_cast<char>('0' + i / 1000);
        t.at[at + 1] = static_cast<char>('0' + i / 100 % 10);
        t.at[at + 2] = static_cast<char>('0' + i / 10 % 10);
        t.at[at + 3] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// The eight digits of n (below 10^8).
void put_eight(char* at, std::uint32_t n) {
    std::uint32_t high = n / 10000;
    std::memcpy(at, &digit_quads.at[std::size_t{4} * high], 4);
    std::memcpy(at + 4, &digit_quads.at[std::size_t{4} * (n - high * 10000)], 4);
}

// A whole number below 10^4 without zeros in front: the last of its four
// digits in the table, moved as four bytes (at holds them). Returns their
// count.
int put_below_ten_thousand(char* at, std::uint64_t n) {
    int count = n < 100 ? (n < 10 ? 1 : 2) : n < 1000 ? 3 : 4;
    std::memcpy(at, &digit_quads.at[std::size_t{4} * n + static_cast<std::size_t>(4 - count)], 4);
    return count;
}

// 24 bytes from one buffer to another, whatever of them is needed: three
// moves of eight bytes, where a copy of the count needed would be a call.
void copy24(char* to, const char* from) { std::memcpy(to, from, 24); }

// The n digits of v (below 10^n), zeros in front, at at[0] to at[n - 1]:
// eight at a time from the right while more remain, then two at a time.
void put_digits(char* at, std::uint64_t v, int n) {
    char* end = at + n;
    while (n > 8) {
        std::uint64_t high = v / 100000000;
        put_eight(end - 8, static_cast<std::uint32_t>(v - high * 100000000));
        v = high;
        end -= 8;
        n -= 8;
    }
    auto w = static_cast<std::uint32_t>(v);
    for (; n >= 2; n -= 2) {
        std::uint32_t high = w / 100;
        end -= 2;
        put_pair(end, w - high * 100);
        w = high;
    }
    if (n == 1) end[-1] = static_cast<char>('0' + w);
}

// floor(log10(2^q)), floor(log10(3/4 2^q)) and floor(log2(10^e)), by
// fixed-point logarithms that are exact over every double's exponents.
constexpr int log10_of_power_of_two(int q) { return static_cast<int>(q * 661971961083LL >> 41); }
constexpr int log10_of_three_quarters(int q) {
    return static_cast<int>((q * 661971961083LL - 274743187321LL) >> 41);
}
constexpr int log2_of_power_of_ten(int e) { return static_cast<int>(e * 913124641741LL >> 38); }

// 10^j scaled into [2^125, 2^126), plus one: a bound above 10^j 2^(125 -
// floor(log2 10^j)) that is less than one unit too high, as the search
// below needs it. Exact powers up to 10^37, so no table of approximations:
// a double from about 10^-21 to 10^17 is scaled by one of them.
constexpr int exact_powers = 38;
struct scale {
    std::uint64_t high;  // the upper 63 bits
    std::uint64_t low;   // the lower 63 bits
};
constexpr auto scales = [] {
    struct {
        scale at[exact_powers];
    } t{};
    uint128 power = 1;
    for (int j = 0; j < exact_powers; ++j) {
        uint128 g = (power << (125 - log2_of_power_of_ten(j))) + 1;
        t.at[j] = {static_cast<std::uint64_t>(g >> 63),
                   static_cast<std::uint64_t>(g) & ~(std::uint64_t{1} << 63)};
        power *= 10;
    }
    return t;
}();

// g cp / 2^127, rounded to odd: its whole part, with its lowest bit set
// where anything of it was cut off.
std::uint64_t scaled_to_odd(const scale& g, std::uint64_t cp) {
    auto x1 = static_cast<std::uint64_t>(uint128{g.low} * cp >> 64);
    uint128 y = uint128{g.high} * cp;
    auto y0 = static_cast<std::uint64_t>(y), y1 = static_cast<std::uint64_t>(y >> 64);
    std::uint64_t z = (y0 >> 1) + x1;
    constexpr std::uint64_t low63 = ~(std::uint64_t{1} << 63);
    return (y1 + (z >> 63)) | ((z & low63) + low63) >> 63;
}

// A multiple of 10 without its trailing zeros, counted into exponent;
// returns their count.
int shed_zeros(std::uint64_t& digits, int& exponent) {
    int zeros = 1;
    digits /= 10;
    // Most have no other: a full-length one of 16 digits.
    if (digits % 10 != 0) {
        exponent += zeros;
        return zeros;
    }
    auto shed = [&](int step) {
        if (digits % ten_to(step) == 0) {
            digits /= ten_to(step);
            zeros += step;
        }
    };
    shed(8);
    shed(4);
    shed(2);
    shed(1);
    exponent += zeros;
    return zeros;
}

// The normal doubles whose 10^-k is one of the exact powers, and that are
// below 2^53: from 2^53 on, where to_chars writes a whole number in fixed
// notation, it writes its exact digits, not the shortest.
constexpr int lowest_biased = [] {
    int biased = 1075;
    while (-log10_of_three_quarters(biased - 1 - 1075) < exact_powers &&
           -log10_of_power_of_two(biased - 1 - 1075) < exact_powers)
        --biased;
    return biased;
}();
constexpr int highest_biased = 1075;  // 2^52 to 2^53
static_assert(lowest_biased > 1);     // normal numbers, none the lowest

// The shortest decimal digits x 10^exponent that read back as the normal
// magnitude m 2^e, and of those the nearest, tied to an even last digit.
// The magnitude and the bounds of the decimals that read as it are scaled
// by 10^-k to 16 or 17 digits, where 10^k is at most the gap between
// doubles there: so the bounds hold one or two multiples of 10^k, and at
// most one of 10^(k+1), which, where there is one, is the shortest (its
// trailing zeros shed). Returns the count of the digits.
int shortest_digits(binary b, std::uint64_t& digits, int& exponent) {
    std::uint64_t c = b.m;
    int q = b.e;
    std::uint64_t even = (c & 1) == 0 ? 0 : 1;  // a tie reads as the even mantissa: the bounds count
    std::uint64_t cb = c << 2, cbr = cb + 2, cbl = 0;
    int k = 0;
    if (!b.lower_gap_halved) {
        cbl = cb - 2;
        k = log10_of_power_of_two(q);
    } else {
        cbl = cb - 1;
        k = log10_of_three_quarters(q);
    }
    int h = q + log2_of_power_of_ten(-k) + 2;  // 1 to 4
    const scale& g = scales.at[-k];
    std::uint64_t vb = scaled_to_odd(g, cb << h);
    std::uint64_t vbl = scaled_to_odd(g, cbl << h);
    std::uint64_t vbr = scaled_to_odd(g, cbr << h);
    std::uint64_t s = vb >> 2;
    std::uint64_t sp10 = s / 10 * 10, tp10 = sp10 + 10;
    bool up_in = vbl + even <= sp10 << 2;
    bool wp_in = (tp10 << 2) + even <= vbr;
    exponent = k;
    if (up_in != wp_in) {
        digits = up_in ? sp10 : tp10;
        return (digits >= ten_to(16) ? 17 : 16) - shed_zeros(digits, exponent);
    }
    // Of full length: never a multiple of 10, which would be the one above.
    std::uint64_t t = s + 1;
    bool u_in = vbl + even <= s << 2;
    bool w_in = (t << 2) + even <= vbr;
    if (u_in != w_in) {
        digits = u_in ? s : t;
    } else {
        // Both are within: the nearer, or the even one of a tie.
        std::uint64_t twice_midpoint = (s + t) << 1;
        digits = vb < twice_midpoint || (vb == twice_midpoint && (s & 1) == 0) ? s : t;
    }
    return digits >= ten_to(16) ? 17 : 16;
}

// The text of digits (count of them) x 10^exponent, where exponent is
// that of the first digit and from -99 to 99, as std::to_chars writes a
// double: in fixed notation unless the scientific is shorter. Writes up
// to 41 bytes of o: the text, and past it what the copies carry along.
int put_decimal(char* o, std::uint64_t digits, int count, int exponent) {
    // The 17 digits, zeros in front (only the last eight where no more are
    // needed), and room for what copy24 reads past them.
    char d[17 + 24];
    std::uint64_t high = digits / 100000000;
    put_eight(d + 9, static_cast<std::uint32_t>(digits - high * 100000000));
    if (count > 8) {
        std::uint64_t top = high / 100000000;  // one digit
        d[0] = static_cast<char>('0' + top);
        put_eight(d + 1, static_cast<std::uint32_t>(high - top * 100000000));
    }
    const char* first = d + 17 - count;
    if (exponent >= 0 && exponent < count - 1) {
        copy24(o, first);
        o[exponent + 1] = '.';
        copy24(o + exponent + 2, first + exponent + 1);
        return count + 1;
    }
    // Where fixed notation is as short, it has at most six zeros after the
    // digits or three after the point, so eight written cover them.
    constexpr std::uint64_t zeros = 0x3030303030303030;  // eight '0's
    int scientific = count + (count > 1 ? 1 : 0) + 4;
    if (exponent >= 0 && exponent + 1 <= scientific) {
        copy24(o, first);
        std::memcpy(o + count, &zeros, 8);
        return exponent + 1;
    }
    if (exponent < 0 && 1 - exponent + count <= scientific) {
        std::memcpy(o, &zeros, 8);
        o[1] = '.';
        copy24(o + 1 - exponent, first);
        return 1 - exponent + count;
    }
    // The first digit, the point where more follow, the others.
    o[0] = first[0];
    char* e = o + 1;
    if (count > 1) {
        o[1] = '.';
        copy24(o + 2, first + 1);
        e = o + count + 1;
    }
    int magnitude = exponent < 0 ? -exponent : exponent;
    e[0] = 'e';
    e[1] = exponent < 0 ? '-' : '+';
    put_pair(e + 2, static_cast<std::uint32_t>(magnitude));
    return static_cast<int>(e + 4 - o);
}

// The text of a normal magnitude in the range of the exact powers that
// is not a small whole number: apart, so that the call for one is light.
[[gnu::noinline]] int shortest_of(char* o, binary b) {
    std::uint64_t digits = 0;
    int exponent = 0;
    int count = shortest_digits(b, digits, exponent);
    return put_decimal(o, digits, count, exponent + count - 1);
}

[[gnu::noinline]] int shortest_elsewhere(char* out, double x) {
    auto [end, err] = std::to_chars(out, out + shortest_room, x);
    return err == std::errc() ? static_cast<int>(end - out) : 0;
}

}  // namespace

int shortest(char* out, double x) {
    // The bits taken apart here, as binary_of does for any double, only
    // for those of the range: the call for a number stays light.
    auto bits = std::bit_cast<std::uint64_t>(x);
    auto biased = static_cast<int>(bits >> 52 & 0x7ff);
    if (biased < lowest_biased || biased > highest_biased) return shortest_elsewhere(out, x);
    std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    int sign = static_cast<int>(bits >> 63);
    out[0] = '-';
    // A whole number below 10^4, as sizes and counts often are, is its
    // digits, the last of the four in the table: below 2^53 every whole
    // number is its own shortest text, and the scientific one is no
    // shorter below 10^5.
    int shift = 1075 - biased;
    if (shift <= 52 && (m & ((std::uint64_t{1} << shift) - 1)) == 0 && (m >> shift) < 10000) {
        return sign + put_below_ten_thousand(out + sign, m >> shift);
    }
    return sign + shortest_of(out + sign, {m, -shift, m == std::uint64_t{1} << 52});
}

int shortest_few_places(char* out, double x) {
    auto bits = std::bit_cast<std::uint64_t>(x);
    auto biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    int shift = 1075 - biased;
    // From 2^-7 (below 0.01) up to 2^14, where x = m 2^-shift; a whole
    // number below 10^4 as shortest writes it.
    if ((bits >> 63) != 0 || shift < 39 || shift > 59) return shortest(out, x);
    if (shift <= 52 && (m & ((std::uint64_t{1} << shift) - 1)) == 0 && (m >> shift) < 10000)
        return put_below_ten_thousand(out, m >> shift);
    // k / 10^4, the decimal of four places nearest to x: k = m 10^4
    // 2^-shift rounded. It reads back as x where it is nearer to x than
    // half the step to either neighbour, 2^-shift (half that below a power
    // of two): where the remainder of the rounding is within 10^4 / 2 of
    // it, or 10^4 / 4. In integers, so that no rounding mode moves it.
    std::uint64_t near = m == std::uint64_t{1} << 52 ? 2500 : 5000;
    uint128 product = uint128{m} * 10000;
    auto k = static_cast<std::uint64_t>(product >> shift);
    auto rest = static_cast<std::uint64_t>(product - (uint128{k} << shift));
    std::uint64_t step = std::uint64_t{1} << shift;
    if (step - rest < near)
        ++k;
    else if (rest >= near)
        return shortest(out, x);
    // k / 10^4 from 0.01 up, below 10^4, and no whole number: its shortest
    // text, which has no exponent there. A shorter one would be another
    // decimal a ten-thousandth or more away.
    if (k < 100 || k >= 100000000 || k % 10000 == 0) return shortest(out, x);
    std::uint64_t whole = k / 10000;
    int n = put_below_ten_thousand(out, whole);
    out[n] = '.';
    std::memcpy(out + n + 1, &digit_quads.at[std::size_t{4} * (k - whole * 10000)], 4);
    n += 5;
    while (out[n - 1] == '0') --n;
    return n;
}

std::string shortest(double x) {
    char text[shortest_room];
    return std::string(text, static_cast<std::size_t>(shortest(text, x)));
}

std::string shortest_fixed(double x) {
    char text[400];  // the integer digits of any double, and its shortest decimals
    auto [end, err] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}

namespace {

// |x| * 10^places rounded half to even, from x's bits: |x| = m 2^e exactly,
// so the product m 10^places (below 2^67) shifted by -e is the whole part
// and the bits shifted out are the remainder to round by.
std::uint64_t scaled_rounded(double x, int places) {
    binary b = binary_of(x);
    uint128 product = uint128{b.m} * ten_to(places);
    if (b.e >= 0) return static_cast<std::uint64_t>(product << b.e);
    int shift = -b.e;
    if (shift >= 128) return 0;  // below 2^-60: far below a half
    auto whole = static_cast<std::uint64_t>(product >> shift);
    uint128 rest = product - (uint128{whole} << shift);
    uint128 half = uint128{1} << (shift - 1);
    return whole + (rest > half || (rest == half && (whole & 1) != 0) ? 1 : 0);
}

}  // namespace

int fixed(char* out, double x, int places) {
    constexpr double exact_below = 9007199254740992.0;  // 2^53: the scaled value fits a double's mantissa
    double magnitude = std::fabs(x);
    if (!(places >= 0 && places <= 4 && magnitude < exact_below / static_cast<double>(ten_to(places)))) {
        // The same digits as printf's in rounding to nearest, and a point
        // whatever the locale: the decimals of the value's exact expansion,
        // rounded half to even.
        auto [end, err] = std::to_chars(out, out + 399, x, std::chars_format::fixed, places);
        if (err != std::errc()) end = out;
        *end = '\0';
        return static_cast<int>(end - out);
    }
    std::uint64_t n = scaled_rounded(magnitude, places);
    char* o = out;
    if (std::signbit(x)) *o++ = '-';
    // Four places of a number below 10^4, as a table's lengths, areas and
    // counts are: each side of the point four digits of the table, the
    // whole part's last count of them.
    if (places == 4 && n < 100000000) {
        std::uint64_t whole = n / 10000;
        o += put_below_ten_thousand(o, whole);
        *o++ = '.';
        std::memcpy(o, &digit_quads.at[std::size_t{4} * (n - whole * 10000)], 4);
        o[4] = '\0';
        return static_cast<int>(o + 4 - out);
    }
    // Its digits, a zero at least in front of the point: 2^53 has 16.
    int count = places + 1;
    while (count < 16 && n >= ten_to(count)) ++count;
    std::uint64_t whole = n / ten_to(places);
    put_digits(o, whole, count - places);
    o += count - places;
    if (places > 0) {
        *o++ = '.';
        put_digits(o, n - whole * ten_to(places), places);
        o += places;
    }
    *o = '\0';
    return static_cast<int>(o - out);
}

std::string fixed(double x, int places) {
    char text[400];
    return std::string(text, static_cast<std::size_t>(fixed(text, x, places)));
}

}  // namespace numtext
