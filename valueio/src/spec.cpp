// The kind of a spec, the conversion handed to the platform's printing, and
// the one way misuse is reported.
#include "internal.h"

#include <cstdio>

#include <valueio/valueio.h>

namespace valueio::detail {

// The flags that C defines for the conversion: a blank or a plus has no
// meaning for an unsigned one, nor '#' for d, i, u, c and s, and C defines
// no '\'' at all (glibc groups digits by the locale under it, others
// refuse the conversion). C libraries differ on what they do with them
// (MinGW-w64 shows " 65,535" for " u"), so they are not handed on.
unsigned handed_flags(unsigned flags, char letter) {
    if (flags == 0) return 0;
    flags &= ~flag_bit('\'');
    if (in(letter, "ouxX")) flags &= ~(flag_bit(' ') | flag_bit('+'));
    if (in(letter, "diucs")) flags &= ~flag_bit('#');
    return flags;
}

void render(const fields& f, char (&conv)[conversion_size]) {
    unsigned given = handed_flags(f.flags, f.letter);
    char flags[sizeof flag_letters] = "";
    std::size_t n = 0;
    for (unsigned i = 0; flag_letters[i] != '\0'; ++i)
        if ((given & (1u << i)) != 0) flags[n++] = flag_letters[i];
    char width[12] = "";
    char precision[12] = "";
    if (f.width >= 0) std::snprintf(width, sizeof width, "%d", f.width);
    if (f.precision >= 0) std::snprintf(precision, sizeof precision, ".%d", f.precision);
    const char* modifier = in(f.letter, "diouxX") ? "ll" : "";
    std::snprintf(conv, sizeof conv, "%%%s%s%s%s%c", flags, width, precision, modifier, f.letter);
}

void fail(failure what) {
    static const char* const texts[] = {"cf ERROR\n", "vpr ERROR\n", "VIN ERROR\n"};
    std::fputs(texts[what], stdout);
}

}  // namespace valueio::detail

namespace valueio {

std::int8_t cf(const char* spec) {
    std::int8_t kind = detail::kind_of(spec);
    if (kind < 0) detail::fail(detail::cf_error);
    return kind;
}

}  // namespace valueio
