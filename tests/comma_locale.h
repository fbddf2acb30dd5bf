// The locale that the locale tests set in their own process: one whose
// decimal separator is a comma.
#ifndef TESTS_COMMA_LOCALE_H
#define TESTS_COMMA_LOCALE_H

#include <clocale>
#include <initializer_list>

// A German locale under one of its names, or false (and the C locale)
// where the machine has none (Debian: locales, then localedef -i de_DE -f
// UTF-8 de_DE.UTF-8).
inline bool comma_locale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252", "de-DE"})
        if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',')
            return true;
    std::setlocale(LC_ALL, "C");
    return false;
}

#endif
