// The platform on glibc and the other POSIX C libraries, whose printf
// writes numbers as C says and whose feholdexcept and fesetenv do what C
// says; on x86-64 the floating-point state is kept in the SSE unit's own
// register.
#include <locale.h>
#include <cfenv>
#include <clocale>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "platform.h"

namespace valueio::detail {

// The thread's locale is switched, not the process's: uselocale with a C
// locale made once.
void numeric_hold(numeric_state& caller) {
    static const locale_t c_numeric = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    caller.handle = uselocale(c_numeric);
}

void numeric_restore(const numeric_state& caller) { uselocale(static_cast<locale_t>(caller.handle)); }

int format_real(char* out, std::size_t size, const fields& f, double x) {
    char conversion[conversion_size];
    render(f, conversion);
    numeric_state caller;
    numeric_hold(caller);
    int n = std::snprintf(out, size, conversion, x);
    numeric_restore(caller);
    return n;
}

int format_bits(char* out, std::size_t size, const fields& f, unsigned long long bits) {
    char conversion[conversion_size];
    render(f, conversion);
    return std::snprintf(out, size, conversion, bits);
}

#if defined(__x86_64__)

// On x86-64 the library's arithmetic, and glibc's printing and reading of a
// double, run in the SSE unit: its control and status register, MXCSR, is
// the state to keep, a read and a write, where feholdexcept and fesetenv
// also save and load the x87 environment. The x87 unit is left as the
// caller has it. The FE_ flags are MXCSR's status bits (0 to 5); its trap
// masks lie at bits 7 to 12, its rounding control at 13 and 14.
static constexpr unsigned trap_masks = 0x1f80;

static constexpr unsigned rounding_bits = 0x6000;  // 0: to nearest

// One read gives the state and the rounding mode; a write of MXCSR costs
// more than the read, and is made only where a trap is on.
void fp_hold(fp_state& caller) {
    unsigned csr = _mm_getcsr();
    std::memcpy(caller.saved, &csr, sizeof csr);
    caller.nearest = (csr & rounding_bits) == 0;
    if ((csr & trap_masks) != trap_masks) _mm_setcsr(csr | trap_masks);
}

// A flag set in MXCSR is only a flag, whatever its trap: none is taken for
// it. (glibc's fesetexceptflag sets it in the x87 unit too, which takes an
// enabled trap at the caller's next x87 instruction.) Where the library
// raised no flag of its own, the register holds the caller's state already.
void fp_restore(const fp_state& caller, int set) {
    unsigned csr = 0;
    std::memcpy(&csr, caller.saved, sizeof csr);
    unsigned wanted = csr | (static_cast<unsigned>(set) & FE_ALL_EXCEPT);
    if (_mm_getcsr() != wanted) _mm_setcsr(wanted);
}

#else

static_assert(sizeof(std::fenv_t) <= sizeof(fp_state::saved), "the platform's state must fit");

void fp_hold(fp_state& caller) {
    std::fenv_t env;
    std::feholdexcept(&env);
    std::memcpy(caller.saved, &env, sizeof env);
    caller.nearest = std::fegetround() == FE_TONEAREST;
}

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
    if (set != 0) std::fesetexceptflag(&flags, set);
}

#endif

}  // namespace valueio::detail
