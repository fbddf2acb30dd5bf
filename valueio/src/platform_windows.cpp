// The platform on Windows, as MinGW-w64 builds for it. Its printf, which
// the C++ library here uses for snprintf, is mended where it differs from
// what C says. The floating-point state is kept in the registers of the
// SSE and x87 units, where fetestexcept reads the flags of both together.
#include <xmmintrin.h>

#include <cfenv>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform.h"

namespace valueio::detail {

namespace {

int print(char* out, std::size_t size, const fields& f, double x) {
    char conversion[conversion_size];
    render(f, conversion);
    numeric_state caller;
    numeric_hold(caller);
    int n = std::snprintf(out, size, conversion, x);
    numeric_restore(caller);
    return n;
}

// The thread's locale, made its own for the time, then the caller's again.
struct windows_numeric {
    int per_thread;
    bool switched;
    char name[88];
};

static_assert(sizeof(windows_numeric) <= sizeof(numeric_state::saved), "the platform's state must fit");

// Pads a text to the width as C says: blanks behind it under '-', zeros
// behind its sign under '0', else blanks in front.
int pad(char* out, std::size_t size, int len, const fields& f) {
    if (len < 0 || f.width <= len || static_cast<std::size_t>(f.width) >= size)
        return f.width > len ? f.width : len;
    auto n = static_cast<std::size_t>(len);
    auto fill = static_cast<std::size_t>(f.width) - n;
    if ((f.flags & flag_bit('-')) != 0) {
        std::memset(out + n, ' ', fill);
    } else {
        std::size_t at =
            (f.flags & flag_bit('0')) != 0 && n > 0 && (out[0] == '-' || out[0] == '+' || out[0] == ' ') ? 1
                                                                                                         : 0;
        std::memmove(out + at + fill, out + at, n - at);
        std::memset(out + at, (f.flags & flag_bit('0')) != 0 ? '0' : ' ', fill);
    }
    out[f.width] = '\0';
    return f.width;
}

}  // namespace

// MinGW-w64 drops the width of g and G when the integer part ends in zeros
// ("%4g" of 300 gives "300"): the text is made without it and padded here.
int format_real(char* out, std::size_t size, const fields& f, double x) {
    if (f.width < 0 || !in(f.letter, "gG")) return print(out, size, f, x);
    fields bare = f;
    bare.width = -1;
    return pad(out, size, print(out, size, bare, x), f);
}

// MinGW-w64 writes no digit for 0 under '#' and o at precision 0, where C
// asks for the one digit 0: without the precision it writes it.
int format_bits(char* out, std::size_t size, const fields& f, unsigned long long bits) {
    fields shown = f;
    // C ignores the 0 flag of a whole number where a precision is given;
    // MinGW-w64's printf does not, and without the precision dropped below
    // it would pad with zeros all the same.
    if (f.precision >= 0) shown.flags &= ~flag_bit('0');
    if (bits == 0 && f.letter == 'o' && (f.flags & flag_bit('#')) != 0 && f.precision == 0)
        shown.precision = -1;
    char conversion[conversion_size];
    render(shown, conversion);
    return std::snprintf(out, size, conversion, bits);
}

namespace {

// The two units' own registers: MXCSR, where the library's arithmetic runs,
// and the x87 environment, which MinGW-w64's printf touches where it
// formats in long double. fnstenv saves the x87 environment and masks its
// traps; fldenv puts it back as it was. The FE_ flags are the status bits
// of both; MXCSR's trap masks lie at bits 7 to 12.
struct windows_state {
    unsigned int mxcsr;
    unsigned char x87[28];
};

static_assert(sizeof(windows_state) <= sizeof(fp_state::saved), "the platform's state must fit");

constexpr unsigned int status_bits = 0x3f;
constexpr unsigned int trap_masks = 0x1f80;

}  // namespace

void numeric_hold(numeric_state& caller) {
    windows_numeric s{};
    s.per_thread = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* now = std::setlocale(LC_NUMERIC, nullptr);
    s.switched = now != nullptr && std::strcmp(now, "C") != 0 && std::strlen(now) < sizeof s.name;
    if (s.switched) {
        std::memcpy(s.name, now, std::strlen(now) + 1);
        std::setlocale(LC_NUMERIC, "C");
    }
    std::memcpy(caller.saved, &s, sizeof s);
}

void numeric_restore(const numeric_state& caller) {
    windows_numeric s;
    std::memcpy(&s, caller.saved, sizeof s);
    if (s.switched) std::setlocale(LC_NUMERIC, s.name);
    _configthreadlocale(s.per_thread);
}

void fp_hold(fp_state& caller) {
    windows_state s;
    s.mxcsr = _mm_getcsr();
    __asm__ volatile("fnstenv %0\n\tfnclex" : "=m"(s.x87));
    _mm_setcsr((s.mxcsr | trap_masks) & ~status_bits);
    std::memcpy(caller.saved, &s, sizeof s);
    caller.nearest = (s.mxcsr & 0x6000) == 0;  // MXCSR's rounding control: 0 is to nearest
}

// A flag to set goes into MXCSR alone, where a flag is only a flag whatever
// its trap; fetestexcept reads it there.
void fp_restore(const fp_state& caller, int set) {
    windows_state s;
    std::memcpy(&s, caller.saved, sizeof s);
    __asm__ volatile("fldenv %0" : : "m"(s.x87));
    _mm_setcsr(s.mxcsr | (static_cast<unsigned int>(set) & status_bits));
}

}  // namespace valueio::detail
