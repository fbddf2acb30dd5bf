// The tables that a number's text is made and read with, once for the
// project: a double's bits apart, the digit pairs, and the powers of ten,
// each exact. The engineering's names and the command line's reports use
// them by way of this library; valueio, which ships alone, reads the same
// header as it is built.
#ifndef NUMTEXT_TABLES_H
#define NUMTEXT_TABLES_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace numtext {

__extension__ typedef unsigned __int128 uint128;

// A double's magnitude as m 2^e, m an integer (53 bits for a normal number).
struct binary {
    std::uint64_t m;
    int e;
    bool lower_gap_halved;  // a power of two: the next double below is half as far as the next above
};

constexpr binary binary_of(double magnitude) {
    auto bits = std::bit_cast<std::uint64_t>(magnitude);
    auto biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {fraction, -1074, false};
    return {fraction | std::uint64_t{1} << 52, biased - 1075, fraction == 0 && biased > 1};
}

// "00" to "99": two digits at a time, pair p at at[2 p].
inline constexpr auto digit_pairs = [] {
    struct {
        char at[200];
    } t{};
    for (int i = 0; i < 100; ++i) {
        t.at[std::size_t{2} * static_cast<std::size_t>(i)] = static_cast<char>('0' + i / 10);
        t.at[std::size_t{2} * static_cast<std::size_t>(i) + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// 10^0 to 10^(n - 1) in T, each exact: the one table of powers of ten, in
// the widths that its users read it in.
template <class T, std::size_t n>
constexpr std::array<T, n> powers_of_ten() {
    std::array<T, n> p{};
    T x = 1;
    for (std::size_t i = 0; i < n; ++i, x *= 10) p[i] = x;
    return p;
}

// Every power of ten below 2^64.
inline constexpr auto tens = powers_of_ten<std::uint64_t, 20>();
// Every power of ten that is an exact double: 5^22 is below 2^53.
inline constexpr auto exact_tens = powers_of_ten<double, 23>();
// Every power of ten below 2^128.
inline constexpr auto wide_tens = powers_of_ten<uint128, 39>();

}  // namespace numtext

#endif
