#include "shortest.h"

#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

__extension__ typedef unsigned __int128 uint128;

// 10^0 to 10^22, exact (10^22 is below 2^74): the scaling of a magnitude
// from 10^-5 up takes at most 10^21, and a first guess one more.
constexpr int most_places = 22;

constexpr auto powers_of_ten = [] {
    struct {
        uint128 at[most_places + 1];
    } p{};
    p.at[0] = 1;
    for (int i = 1; i <= most_places; ++i) p.at[i] = p.at[i - 1] * 10;
    return p;
}();

constexpr uint128 ten_to(int n) { return powers_of_ten.at[n]; }

// A double's bits as m 2^e, m an integer (53 bits for a normal number).
struct binary {
    std::uint64_t m;
    int e;
    bool lower_gap_halved;  // a power of two: the next double below is half as far as the next above
};

binary binary_of(double magnitude) {
    auto bits = std::bit_cast<std::uint64_t>(magnitude);
    auto biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {fraction, -1074, false};
    return {fraction | std::uint64_t{1} << 52, biased - 1075, fraction == 0 && biased > 1};
}

// "00" to "99": two digits at a time.
constexpr auto digit_pairs = [] {
    struct {
        char at[200];
    } t{};
    for (int i = 0; i < 100; ++i) {
        t.at[std::size_t{2} * static_cast<std::size_t>(i)] = static_cast<char>('0' + i / 10);
        t.at[std::size_t{2} * static_cast<std::size_t>(i) + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

constexpr std::uint64_t tens[] = {1,
                                  10,
                                  100,
                                  1000,
                                  10000,
                                  100000,
                                  1000000,
                                  10000000,
                                  100000000,
                                  1000000000,
                                  10000000000,
                                  100000000000,
                                  1000000000000,
                                  10000000000000,
                                  100000000000000,
                                  1000000000000000,
                                  10000000000000000,
                                  100000000000000000,
                                  1000000000000000000};

void put_pair(char* at, std::uint32_t pair) { std::memcpy(at, &digit_pairs.at[std::size_t{2} * pair], 2); }

// Four digits of n (below 10^4): n / 100 as n * 5243 >> 19, which is
// exact below 43,699.
void put_four(char* at, std::uint32_t n) {
    std::uint32_t high = n * 5243 >> 19;
    put_pair(at, high);
    put_pair(at + 2, n - high * 100);
}

void put_eight(char* at, std::uint32_t n) {
    std::uint32_t high = n / 10000;
    put_four(at, high);
    put_four(at + 4, n - high * 10000);
}

// The 18 digits of n (below 10^18), zeros in front; where n is below 10^8,
// only its last eight.
void put_eighteen(char* at, std::uint64_t n) {
    if (n < 100000000) {
        put_eight(at + 10, static_cast<std::uint32_t>(n));
        return;
    }
    std::uint64_t high = n / 100000000;
    put_pair(at, static_cast<std::uint32_t>(high / 100000000));
    put_eight(at + 2, static_cast<std::uint32_t>(high % 100000000));
    put_eight(at + 10, static_cast<std::uint32_t>(n % 100000000));
}

// 24 bytes from one buffer to another, whatever of them is needed: three
// moves of eight bytes, where a copy of the count needed would be a call.
void copy24(char* to, const char* from) { std::memcpy(to, from, 24); }

// The text of digits d (count of them, 24 bytes readable) times
// 10^exponent, where exponent is that of the first digit, as
// std::to_chars writes a double: in fixed notation unless the scientific
// is shorter. Writes up to 48 bytes of out.
int compose(char* out, bool negative, const char* d, int count, int exponent) {
    int magnitude_digits = exponent < 0 ? -exponent : exponent;
    int scientific = count + (count > 1 ? 1 : 0) + 2 + (magnitude_digits >= 100 ? 3 : 2);
    int fixed = exponent >= 0 ? (count > exponent + 1 ? count + 1 : exponent + 1) : 1 - exponent + count;
    char* o = out;
    if (negative) *o++ = '-';
    if (fixed <= scientific) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            for (int i = 0; i < -exponent - 1; ++i) *o++ = '0';
            copy24(o, d);
            return static_cast<int>(o + count - out);
        }
        int whole = exponent + 1;
        copy24(o, d);
        if (count > whole) {
            o[whole] = '.';
            copy24(o + whole + 1, d + whole);
            return static_cast<int>(o + count + 1 - out);
        }
        for (int i = count; i < whole; ++i) o[i] = '0';
        return static_cast<int>(o + whole - out);
    }
    *o++ = d[0];
    if (count > 1) {
        *o++ = '.';
        copy24(o, d + 1);
        o += count - 1;
    }
    *o++ = 'e';
    *o++ = exponent < 0 ? '-' : '+';
    if (magnitude_digits >= 100) *o++ = static_cast<char>('0' + magnitude_digits / 100);
    put_pair(o, static_cast<std::uint32_t>(magnitude_digits % 100));
    return static_cast<int>(o + 2 - out);
}

// The shortest decimal that reads back as a magnitude from 10^-5 to
// 10^15, and of those the nearest, tied to an even last digit: the
// magnitude and the bounds of the decimals that read as it are scaled by
// 10^p to 17 integer digits, exactly, in 128 bits (m 10^p 4 is below
// 2^125), and the most trailing zeros that a decimal between the bounds
// can have are looked for.
int shortest_in_range(char* out, double x) {
    binary b = binary_of(std::fabs(x));
    int s = -b.e;  // from 3 to 69 in this range
    int exponent2 = b.e + 52;
    int p = 16 - (exponent2 * 1233 >> 12);  // 1233 / 4096: log10(2), rounded down
    uint128 scaled = uint128{b.m} * ten_to(p);
    const uint128 low_digits = ten_to(16), high_digits = ten_to(17);
    while ((scaled >> s) >= high_digits) scaled = uint128{b.m} * ten_to(--p);
    while ((scaled >> s) < low_digits) scaled = uint128{b.m} * ten_to(++p);

    // The bounds, at a quarter of the magnitude's unit in the last place:
    // 4m - 2 and 4m + 2, or 4m - 1 below a power of two.
    int k = s + 2;
    uint128 mask = (uint128{1} << k) - 1;
    uint128 unit_p = ten_to(p);
    uint128 low = (scaled << 2) - (b.lower_gap_halved ? unit_p : unit_p << 1);
    uint128 high = (scaled << 2) + (unit_p << 1);
    bool inclusive = b.m % 2 == 0;  // a tie reads as the even mantissa
    auto a = static_cast<std::uint64_t>(low >> k);
    if ((low & mask) != 0 || !inclusive) ++a;
    auto z = static_cast<std::uint64_t>(high >> k);
    if ((high & mask) == 0 && !inclusive) --z;

    // The most trailing zeros: a decimal of full precision has none or
    // one, a short one many, found by halving.
    auto fits = [&](int zeros) { return z / tens[zeros] * tens[zeros] >= a; };
    int zeros = fits(1) ? 1 : 0;
    if (zeros == 1 && fits(2)) {
        int most = 18;  // 10^18 is beyond any bound; 10^17 itself may be within
        zeros = 2;
        while (most - zeros > 1) {
            int mid = (zeros + most) / 2;
            if (fits(mid))
                zeros = mid;
            else
                most = mid;
        }
    }
    std::uint64_t unit = tens[zeros];
    // The multiple of unit nearest the scaled magnitude, within the bounds.
    auto whole = static_cast<std::uint64_t>(scaled >> s);
    uint128 rest = scaled & ((uint128{1} << s) - 1);
    std::uint64_t below = whole / unit;
    uint128 to_below = (uint128{whole - below * unit} << s) + rest;
    uint128 to_above = (uint128{unit} << s) - to_below;
    std::uint64_t q = below;
    if (below * unit < a || to_above < to_below || (to_above == to_below && below % 2 != 0)) q = below + 1;
    if (q * unit > z) q = below;

    // The scaled magnitude has 17 digits and the bounds are within 11 of it:
    // q has as many less the zeros, or one more or one fewer.
    int count = 17 - zeros;
    if (q >= tens[count])
        ++count;
    else if (count > 1 && q < tens[count - 1])
        --count;
    char d[48];  // 18 digits and what copy24 reads past them
    put_eighteen(d, q);
    return compose(out, std::signbit(x), d + 18 - count, count, count - 1 + zeros - p);
}

// The text of a magnitude from 10^-5 to 10^15 that a decimal of at most
// six places reads back as. n / 10^6, n the integer nearest x 10^6, is
// the nearest double to the decimal n 10^-6, as reading the decimal gives
// in rounding to nearest: equal to x, it proves that the decimal reads
// back. Below 10^15 no other integer near x 10^6 can, so where it fails no
// decimal of six places or fewer reads back; where it holds, n's trailing
// zeros give the fewest places. An integer beyond 10^9 is tried at none.
// Zero where no such decimal reads back as x.
int short_decimal(char* out, double x) {
    double magnitude = std::fabs(x);
    int places = 6;
    double scaled = magnitude * 1e6;
    if (scaled >= 1e15) {
        places = 0;
        scaled = magnitude;
    }
    auto n = static_cast<std::int64_t>(scaled);  // rounded below: the difference is exact
    if (scaled - static_cast<double>(n) >= 0.5) ++n;
    if (static_cast<double>(n) / (places == 6 ? 1e6 : 1) != magnitude || n == 0) return 0;
    auto q = static_cast<std::uint64_t>(n);
    int zeros = 0;
    while (q % 10 == 0) {
        q /= 10;
        ++zeros;
    }
    int count = 1;
    while (count < 16 && q >= tens[count]) ++count;
    char d[48];  // 18 digits and what copy24 reads past them
    put_eighteen(d, q);
    return compose(out, std::signbit(x), d + 18 - count, count, count - 1 + zeros - places);
}

}  // namespace

int shortest(char* out, double x) {
    double magnitude = std::fabs(x);
    if (magnitude >= 1e-5 && magnitude < 1e15) {
        // The trial of few places divides in floating point: in rounding
        // to nearest only, as a reader of the text rounds.
        if (std::fegetround() == FE_TONEAREST) {
            int n = short_decimal(out, x);
            if (n > 0) return n;
        }
        return shortest_in_range(out, x);
    }
    auto [end, err] = std::to_chars(out, out + shortest_room, x);
    return err == std::errc() ? static_cast<int>(end - out) : 0;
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
    uint128 product = uint128{b.m} * tens[places];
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
    if (!(places >= 0 && places <= 4 && magnitude < exact_below / static_cast<double>(tens[places])))
        return std::snprintf(out, 400, "%.*f", places, x);
    std::uint64_t n = scaled_rounded(magnitude, places);
    // Its digits, a zero at least in front of the point: 2^53 has 16.
    int count = places + 1;
    while (count < 16 && n >= tens[count]) ++count;
    char d[18];
    put_eighteen(d, n);
    const char* digits = d + 18 - count;
    int length = 0;
    if (std::signbit(x)) out[length++] = '-';
    for (int i = 0; i < count; ++i) {
        if (i == count - places) out[length++] = '.';
        out[length++] = digits[i];
    }
    out[length] = '\0';
    return length;
}

std::string fixed(double x, int places) {
    char text[400];
    return std::string(text, static_cast<std::size_t>(fixed(text, x, places)));
}
