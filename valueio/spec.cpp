// The kind of a spec, the conversion handed to the platform's printing, and
// the one way misuse is reported.
#include "spec.h"

#include <cstdio>

#include "valueio.h"

namespace valueio::detail {

// The flags that C defines for the conversion: a blank or a plus has no
// meaning for an unsigned one, nor '#' for d, i, u, c and s, and C defines
// no '\'' at all (glibc groups digits by the locale under it, others
// refuse the conversion). C libraries differ on what they do with them
// (MinGW-w64 shows " 65,535" for " u"), so they are not handed on.
static unsigned defined(unsigned flags, char letter) {
    flags &= ~flagbit('\'');
    if (in(letter, "ouxX")) flags &= ~(flagbit(' ') | flagbit('+'));
    if (in(letter, "diucs")) flags &= ~altflag;
    return flags;
}

void render(const fields& f, char (&conv)[convsize]) {
    unsigned given = defined(f.flags, f.letter);
    char flags[sizeof flagletters] = "";
    std::size_t n = 0;
    for (unsigned i = 0; flagletters[i] != '\0'; ++i)
        if ((given & (1u << i)) != 0) flags[n++] = flagletters[i];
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
    std::int8_t kind = detail::kindof(spec);
    if (kind < 0) detail::fail(detail::cferror);
    return kind;
}

}  // namespace valueio
