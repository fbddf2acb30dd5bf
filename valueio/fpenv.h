// The caller's floating-point state while the library works with its own:
// the one place that knows how a platform keeps it. C's fenv functions do
// not do it alike everywhere (MinGW-w64's fesetexceptflag writes the flags
// into the trap mask, its fesetenv leaves the SSE flags raised since).
#ifndef VALUEIO_FPENV_H
#define VALUEIO_FPENV_H

#include <cstddef>

namespace valueio::detail {

// The flags and traps in force at fphold, in the platform's own form.
struct fpstate {
    alignas(std::max_align_t) unsigned char saved[64];
};

// Saves the state, clears the flags and turns every trap off.
void fphold(fpstate& caller);

// Puts the saved flags and traps back exactly: whatever the library's own
// arithmetic raised since is gone. The flags in set (FE_ flags) are set
// besides, as flags: no trap is taken for them.
void fprestore(const fpstate& caller, int set = 0);

}  // namespace valueio::detail

#endif
