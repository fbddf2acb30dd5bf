// The floating-point state on glibc and the other POSIX C libraries, whose
// feholdexcept and fesetenv do what C says.
#include <cfenv>
#include <cstring>

#include "fpenv.h"

namespace valueio::detail {

static_assert(sizeof(std::fenv_t) <= sizeof(fpstate::saved), "the platform's state must fit");

void fphold(fpstate& caller) {
    std::fenv_t env;
    std::feholdexcept(&env);
    std::memcpy(caller.saved, &env, sizeof env);
}

void fprestore(const fpstate& caller) {
    std::fenv_t env;
    std::memcpy(&env, caller.saved, sizeof env);
    std::fesetenv(&env);
}

}  // namespace valueio::detail
