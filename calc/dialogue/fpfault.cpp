// The floating-point fault check. Faults are read from the exception flags,
// not caught as hardware traps: not every processor traps (64-bit ARM does
// not), every one keeps the flags.
#include "fpfault.h"

#include <cfenv>
#include <cstdio>

#include "ending/leave.h"
#include "ending/status.h"
#include "term.h"

#if defined(__clang__)
#pragma STDC FENV_ACCESS ON
#endif

namespace {

struct fault {
    int flag;
    const char* number;
    const char* text;
    int status;
};

// The first raised flag of this list is the one reported. Between two
// checks the dialogue's formulas raise at most one of the three (an
// infinity carried on raises nothing more), so the order, that of the
// error numbers, only decides should a formula ever raise two.
const fault faults[] = {
    {FE_INVALID, "M6101", "invalid\r\n", status::invalid_operation},
    {FE_DIVBYZERO, "M6103", "divide by 0\r\n", status::division_by_zero},
    {FE_OVERFLOW, "M6104", "overflow\r\n", status::overflow},
};

// The dialogue printed so far comes first, then the report in its five
// pieces on the unbuffered standard error. Whatever becomes of standard
// output, a reader gone included, the report and the status are the
// fault's.
[[noreturn]] void report(const fault& f) {
    ignore_broken_pipe();
    std::fflush(stdout);
    std::fputs("\r\n", stderr);
    std::fputs("run-time error ", stderr);
    std::fputs(f.number, stderr);
    std::fputs(": MATH\r\n- floating-point error: ", stderr);
    std::fputs(f.text, stderr);
    leave(f.status);
}

}  // namespace

void fp_watch() { std::feclearexcept(FE_ALL_EXCEPT); }

double fp_check(double result) {
    // The result is a real double in memory before the flags are read (see
    // the header for why the operation cannot move past the test).
    volatile double stored = result;
    for (const fault& f : faults)
        if (std::fetestexcept(f.flag) != 0) report(f);
    return stored;
}
