// Loaded into the program before its own code (LD_PRELOAD), as a plugin or
// a host's library may be, this sets a locale whose decimal separator is a
// comma in the whole process: the program's readings and writings of
// numbers must not follow it. Where THREADLEN_LOCALE_SEEN names a file, the
// separator now in force is written there, so that a test knows the locale
// took hold.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

[[gnu::constructor]] void set_comma_locale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    const char* seen = std::getenv("THREADLEN_LOCALE_SEEN");
    if (seen == nullptr) return;
    if (std::FILE* f = std::fopen(seen, "w")) {
        std::fputs(std::localeconv()->decimal_point, f);
        std::fclose(f);
    }
}

}  // namespace
