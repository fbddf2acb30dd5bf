// The floating-point state on Windows: the traps in the C runtime's control
// word (a set bit masks one), the flags as fetestexcept reads them from the
// x87 and SSE units together. The flags are put back with all traps still
// off, so that raising them takes none.
#include <float.h>

#include <cfenv>
#include <cstring>

#include "fpenv.h"

namespace valueio::detail {

namespace {

struct windowsstate {
    int flags;
    unsigned int control;
};

static_assert(sizeof(windowsstate) <= sizeof(fpstate::saved), "the platform's state must fit");

void setcontrol(unsigned int value) {
    unsigned int now = 0;
    _controlfp_s(&now, value, _MCW_EM);
}

}  // namespace

void fphold(fpstate& caller) {
    windowsstate s{std::fetestexcept(FE_ALL_EXCEPT), 0};
    _controlfp_s(&s.control, 0, 0);
    std::memcpy(caller.saved, &s, sizeof s);
    setcontrol(_MCW_EM);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void fprestore(const fpstate& caller, int set) {
    windowsstate s;
    std::memcpy(&s, caller.saved, sizeof s);
    s.flags |= set;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (s.flags != 0) std::feraiseexcept(s.flags);
    setcontrol(s.control);
}

}  // namespace valueio::detail
