// What ends the program when an exception finds no handler (only memory
// running out can throw here). The C++ runtime linked into the program
// names this handler as its default; defined here, the runtime's own is not
// linked, and with it goes its demangler of type names: 80 relocations and
// four C library symbols that every start of the program paid for.
#include <cstdio>
#include <cstdlib>

namespace __gnu_cxx {  // NOLINT(bugprone-reserved-identifier): the runtime's name for it

[[noreturn]] void __verbose_terminate_handler();  // NOLINT(bugprone-reserved-identifier)

void __verbose_terminate_handler() {  // NOLINT(bugprone-reserved-identifier)
    std::fputs("threadlen: ended by an error that it cannot handle (out of memory?)\n", stderr);
    std::abort();
}

}  // namespace __gnu_cxx
