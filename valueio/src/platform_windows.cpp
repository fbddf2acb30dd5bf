// The platform on Windows, as MinGW-w64 builds for it. Its printf, which
// the C++ library here uses for snprintf, is mended where it differs from
// what C says. The floating-point state: the traps in the C runtime's
// control word (a set bit masks one), the flags as fetestexcept reads them
// from the x87 and SSE units together. The flags are put back with all
// traps still off, so that raising them takes none.
#include <float.h>

#include <cfenv>
#include <cstdio>
#include <cstring>

#include "platform.h"

namespace valueio::detail {

namespace {

int print(char* out, std::size_t size, const fields& f, double x) {
    char conversion[conversion_size];
    render(f, conversion);
    return std::snprintf(out, size, conversion, x);
}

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
    if (bits == 0 && f.letter == 'o' && (f.flags & flag_bit('#')) != 0 && f.precision == 0)
        shown.precision = -1;
    char conversion[conversion_size];
    render(shown, conversion);
    return std::snprintf(out, size, conversion, bits);
}

namespace {

struct windows_state {
    int flags;
    unsigned int control;
};

static_assert(sizeof(windows_state) <= sizeof(fp_state::saved), "the platform's state must fit");

void set_control(unsigned int value) {
    unsigned int now = 0;
    _controlfp_s(&now, value, _MCW_EM);
}

}  // namespace

void fp_hold(fp_state& caller) {
    windows_state s{std::fetestexcept(FE_ALL_EXCEPT), 0};
    _controlfp_s(&s.control, 0, 0);
    std::memcpy(caller.saved, &s, sizeof s);
    set_control(_MCW_EM);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void fp_restore(const fp_state& caller, int set) {
    windows_state s;
    std::memcpy(&s, caller.saved, sizeof s);
    s.flags |= set;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (s.flags != 0) std::feraiseexcept(s.flags);
    set_control(s.control);
}

}  // namespace valueio::detail
