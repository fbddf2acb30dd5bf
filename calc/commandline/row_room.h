// A csv or json row is made in a string used as a buffer: sized once to
// the longest row yet and never shrunk, so that a row takes no memory of
// its own, and written through a pointer, so that each piece costs a copy
// and not a string's bookkeeping.
#ifndef COMMANDLINE_ROW_ROOM_H
#define COMMANDLINE_ROW_ROOM_H

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <numtext/shortest.h>

// Apart, so that room, at every text, stays a comparison.
[[gnu::noinline]] inline char* grown(std::string& line, std::size_t used, std::size_t n) {
    line.resize(std::max(2 * line.size(), used + n));
    return line.data() + used;
}

// Room for n bytes at at, in line. Returns where at is now.
inline char* room(std::string& line, char* at, std::size_t n) {
    auto used = static_cast<std::size_t>(at - line.data());
    return line.size() - used < n ? grown(line, used, n) : at;
}

// A row's last long number and where its shortest text stands in the row.
// A row shows one length twice wherever no strength ratio is in play (its
// engagement in the same material is its engagement), with short whole
// numbers between (the ratio and the factor, 1): a 17-digit text costs two
// hundred instructions to make, and a few to copy.
struct last_number {
    std::uint64_t bits = 0;
    std::size_t begin = 0, size = 0;  // size 0: none yet
};

// The shortest text of x at at, in line, copied where it is last's. The
// room for it is made already.
inline char* put_shortest(std::string& line, char* at, double x, last_number& last) {
    auto bits = std::bit_cast<std::uint64_t>(x);
    if (last.size != 0 && bits == last.bits) {
        std::memcpy(at, line.data() + last.begin, last.size);
        return at + last.size;
    }
    auto size = static_cast<std::size_t>(numtext::shortest(at, x));
    // A short text (the ratio's and the factor's 1 between the two lengths)
    // does not take the long one's place.
    if (size > 4) last = {bits, static_cast<std::size_t>(at - line.data()), size};
    return at + size;
}

#endif
