// The exit statuses of a run, stated once: the program returns them by
// these names, the help and the fuzz targets read them, and a test holds
// the manual's EXIT STATUS to this list.
#ifndef ENDING_STATUS_H
#define ENDING_STATUS_H

#include <span>

namespace status {

inline constexpr int complete = 0;
// Standard output not written; on the command line also standard input not
// read, or a line of it that is no size.
inline constexpr int unwritten = 1;
inline constexpr int usage_error = 2;  // the command line's, nothing on standard output
inline constexpr int too_short = 3;    // a length given with --length is too short for a size
// The dialogue's arithmetic faults.
inline constexpr int invalid_operation = 129;
inline constexpr int division_by_zero = 131;
inline constexpr int overflow = 132;

}  // namespace status

// Every status that each way of running may end with.
inline constexpr int dialogue_statuses[] = {status::complete, status::unwritten, status::invalid_operation,
                                            status::division_by_zero, status::overflow};
inline constexpr int commandline_statuses[] = {status::complete, status::unwritten, status::usage_error,
                                               status::too_short};

// Whether a status is one that a way of running may end with.
constexpr bool one_of(std::span<const int> statuses, int s) {
    for (int x : statuses)
        if (x == s) return true;
    return false;
}

#endif
