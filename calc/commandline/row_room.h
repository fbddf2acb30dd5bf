// A csv or json row is made in a string used as a buffer: sized once to
// the longest row yet and never shrunk, so that a row takes no memory of
// its own, and written through a pointer, so that each piece costs a copy
// and not a string's bookkeeping.
#ifndef COMMANDLINE_ROW_ROOM_H
#define COMMANDLINE_ROW_ROOM_H

#include <algorithm>
#include <cstddef>
#include <string>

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

#endif
