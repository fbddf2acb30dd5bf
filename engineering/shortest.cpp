#include "shortest.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

std::string shortest(double x) {
    char text[32];  // the longest shortest form of a double has 24 characters
    auto [end, err] = std::to_chars(text, text + sizeof text, x);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}

std::string shortest_fixed(double x) {
    char text[400];  // the integer digits of any double, and its shortest decimals
    auto [end, err] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}

namespace {

__extension__ typedef unsigned __int128 uint128;  // the product of a mantissa and 10^4

constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1000, 10000};

// |x| * 10^places rounded half to even, from x's bits: |x| = m 2^e exactly,
// so the product m 10^places (below 2^67) shifted by -e is the whole part
// and the bits shifted out are the remainder to round by.
std::uint64_t scaled_rounded(double x, int places) {
    auto bits = std::bit_cast<std::uint64_t>(x);
    auto biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;  // a subnormal's
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    uint128 product = uint128{m} * powers_of_ten[places];
    if (e >= 0) return static_cast<std::uint64_t>(product << e);
    int shift = -e;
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
    if (!(places >= 0 && places <= 4 && magnitude < exact_below / static_cast<double>(powers_of_ten[places])))
        return std::snprintf(out, 400, "%.*f", places, x);
    std::uint64_t n = scaled_rounded(magnitude, places);
    char digits[24];  // 2^53 has 16 digits
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0 || count <= places);
    int length = 0;
    if (std::signbit(x)) out[length++] = '-';
    for (int i = count; i-- > 0;) {
        out[length++] = digits[i];
        if (i == places && places > 0) out[length++] = '.';
    }
    out[length] = '\0';
    return length;
}

std::string fixed(double x, int places) {
    char text[400];
    return std::string(text, static_cast<std::size_t>(fixed(text, x, places)));
}
