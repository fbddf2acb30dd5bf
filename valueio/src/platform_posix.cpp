// The platform on glibc and the other POSIX C libraries, whose printf
// writes numbers as C says and whose feholdexcept and fesetenv do what C
// says.
#include <cfenv>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "platform.h"

namespace valueio::detail {

int format_real(char* out, std::size_t size, const fields& f, double x) {
    char conversion[conversion_size];
    render(f, conversion);
    return std::snprintf(out, size, conversion, x);
}

int format_bits(char* out, std::size_t size, const fields& f, unsigned long long bits) {
    char conversion[conversion_size];
    render(f, conversion);
    return std::snprintf(out, size, conversion, bits);
}

static_assert(sizeof(std::fenv_t) <= sizeof(fp_state::saved), "the platform's state must fit");

void fp_hold(fp_state& caller) {
    std::fenv_t env;
    std::feholdexcept(&env);
    std::memcpy(caller.saved, &env, sizeof env);
}

#if defined(__x86_64__)

// Set in the SSE unit alone, where a flag is only a flag, whatever its
// trap. glibc's fesetexceptflag sets it in the x87 unit too, which takes
// an enabled trap for it at the caller's next x87 instruction. fetestexcept
// reads the two units together. The FE_ flags are the SSE status bits.
static void set_flags(const std::fexcept_t&, int set) {
    _mm_setcsr(_mm_getcsr() | static_cast<unsigned>(set & FE_ALL_EXCEPT));
}

#else

static void set_flags(const std::fexcept_t& flags, int set) { std::fesetexceptflag(&flags, set); }

#endif

// The flags to set are raised while every trap is still off and read in
// the platform's form, then set, not raised, once the caller's traps are
// back.
void fp_restore(const fp_state& caller, int set) {
    std::fexcept_t flags{};
    if (set != 0) {
        std::feraiseexcept(set);
        std::fegetexceptflag(&flags, set);
    }
    std::fenv_t env;
    std::memcpy(&env, caller.saved, sizeof env);
    std::fesetenv(&env);
    if (set != 0) set_flags(flags, set);
}

}  // namespace valueio::detail
