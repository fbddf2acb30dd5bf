// What the library does its own way on each platform: the caller's
// floating-point state while the library works with its own, and the
// printing of a number where a C library's differs from what C says. One
// file for each platform implements it. C's fenv functions do not work
// alike everywhere (MinGW-w64's fesetexceptflag writes the flags into the
// trap mask, its fesetenv leaves the SSE flags raised since), nor do their
// printf functions.
#ifndef VALUEIO_PLATFORM_H
#define VALUEIO_PLATFORM_H

#include <cstddef>

#include "internal.h"

namespace valueio::detail {

// The number under the conversion of f (rendered by render), written as C
// says into out, of size bytes; the length the text needs, as snprintf
// gives it.
int format_real(char* out, std::size_t size, const fields& f, double x);
int format_bits(char* out, std::size_t size, const fields& f, unsigned long long bits);

// The C numeric locale in force between numeric_hold and numeric_restore,
// for this thread alone, so that a text is written and read with a point
// whatever locale the caller set; the caller's own is put back.
struct numeric_state {
    void* handle;  // where the platform keeps the caller's locale as a handle
    alignas(std::max_align_t) unsigned char saved[96];
};
void numeric_hold(numeric_state& caller);
void numeric_restore(const numeric_state& caller);

// The flags and traps in force at fp_hold, in the platform's own form, and
// whether the caller rounds to nearest, read with them.
struct fp_state {
    alignas(std::max_align_t) unsigned char saved[64];
    bool nearest;
};

// Saves the state and turns every trap off. The caller's flags may stay
// raised meanwhile: nothing reads them before fp_restore.
void fp_hold(fp_state& caller);

// Puts the saved flags and traps back exactly: whatever the library's own
// arithmetic raised since is gone. The flags in set (FE_ flags) are set
// besides, as flags: no trap is taken for them.
void fp_restore(const fp_state& caller, int set = 0);

}  // namespace valueio::detail

#endif
