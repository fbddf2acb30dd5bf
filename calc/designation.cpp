// Designations read into a diameter, a pitch and a series. Diameters are
// matched to the tables exactly: a fraction of a power of two and a decimal
// written as the table writes it are the same double.
#include "designation.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number without sign or exponent ("10", "1.25", ".5"), the
// whole rest of the text that a designation gives it.
bool decimal(std::string_view s, double& x) {
    // The characters are checked by hand because strtod alone would also take signs, exponents,
    // hexadecimal and "inf". "5." and ".5" pass, "." does not; zero passes here and is refused
    // later by the readers.
    if (s.empty() || s.size() > 30) return false;
    bool digits = false, point = false;
    for (char c : s) {
        if (digit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    std::string text(s);
    x = std::strtod(text.c_str(), nullptr);
    return std::isfinite(x);
}

bool whole(std::string_view s, int& n) {
    // Six digits at most keep n below 1000000, so a 32-bit int cannot overflow.
    if (s.empty() || s.size() > 6) return false;
    n = 0;
    for (char c : s) {
        if (!digit(c)) return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Only a is raised to capitals, so b must be given in capitals.
bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// A series behind the size, apart by a blank: UNC, UNF, UNEF or UN.
series suffix(std::string_view& s) {
    static const struct {
        const char* text;
        series is;
    } suffixes[] = {{"UNC", series::unc}, {"UNF", series::unf}, {"UNEF", series::unef}, {"UN", series::un}};
    // "1/4 UNF" gives the word "UNF" and leaves "1/4" in s. In "1 1/2" the last word is no series,
    // so s stays whole for unified_diameter.
    std::size_t blank = s.find_last_of(" \t");
    if (blank == std::string_view::npos) return series::none;
    std::string_view word = s.substr(blank + 1);
    for (auto& x : suffixes) {
        if (same_letters(word, x.text)) {
            s = trim(s.substr(0, blank));
            return x.is;
        }
    }
    return series::none;
}

// A basic minor diameter D - 1.082532 P that is not positive is no thread.
bool possible(const thread& t, std::string& why) {
    // Written as a negated comparison so that a NaN, which is not greater than anything, is
    // refused as well.
    if (!(t.diameter > 0) || !std::isfinite(t.diameter)) {
        why = "the diameter is not a positive number";
        return false;
    }
    if (!(t.pitch > 0) || !std::isfinite(t.pitch)) {
        why = "the pitch is not a positive number";
        return false;
    }
    // M10x1.5 leaves 10 - 1.623798 = 8.376202 and passes; M1x1 leaves -0.082532 and does not.
    if (!(t.diameter - 1.082532 * t.pitch > 0)) {
        why = "the pitch is too coarse for the diameter";
        return false;
    }
    return true;
}

// Takes the text behind the M. A diameter outside the table is accepted if its pitch is given, and
// then t.in stays none.
bool read_metric(std::string_view s, thread& t, std::string& why) {
    t.metric = true;
    std::size_t x = s.find_first_of("xX");
    if (!decimal(s.substr(0, x), t.diameter)) {
        why = "not a thread designation";
        return false;
    }
    const metric_size* m = metric_size_of(t.diameter);
    if (x == std::string_view::npos) {
        if (m == nullptr || m->coarse == 0) {
            why = "ISO 261 has no coarse pitch for this diameter; give the pitch (M10x1.25)";
            return false;
        }
        t.pitch = m->coarse;
    } else if (!decimal(s.substr(x + 1), t.pitch)) {
        why = "not a thread designation";
        return false;
    }
    // Coarse is tried first; a 0 among the four fine pitches is an empty place and matches
    // nothing.
    if (m != nullptr && t.pitch == m->coarse) t.in = series::metric_coarse;
    for (int i = 0; m != nullptr && t.in == series::none && i < 4; ++i)
        if (m->fine[i] != 0 && t.pitch == m->fine[i]) t.in = series::metric_fine;
    // Built from the values, not from the text read, so M10 and M10x1.50 both become M10x1.5.
    t.name.assign(1, 'M');
    t.name += shortest(t.diameter);
    t.name += 'x';
    t.name += shortest(t.pitch);
    return possible(t, why);
}

// The diameter of a unified size: "#10" or "No.10" (0.060 + 0.013 N in,
// as the decimal it is), "1/4", "1-1/2", "1 1/2", "1" or "0.25".
bool unified_diameter(std::string_view s, double& d) {
    if (s.rfind("No.", 0) == 0 || s.rfind('#', 0) == 0) {
        int n = 0;
        if (!whole(trim(s.substr(s[0] == '#' ? 1 : 3)), n) || n > 12) return false;
        // Whole numbers divided once give the double nearest to the decimal: #10 is 190 / 1000,
        // the same double as 0.19. Summing 0.060 and 0.013 N in doubles could be off by a rounding
        // and fail the exact table match.
        d = (60 + 13 * n) / 1000.0;
        return true;
    }
    std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return decimal(s, d);
    int integer = 0, num = 0, den = 0;
    std::size_t apart = s.find_first_of("- ");
    std::string_view fraction = s;
    // In "1-1/2" apart is 1 and slash is 3; the fraction becomes "1/2" and its slash moves to 3 -
    // 2 = 1. The result is 1 + 1/2 = 1.5.
    if (apart != std::string_view::npos && apart < slash) {
        if (!whole(s.substr(0, apart), integer)) return false;
        fraction = s.substr(apart + 1);
        slash -= apart + 1;
    }
    if (!whole(fraction.substr(0, slash), num) || !whole(fraction.substr(slash + 1), den) || den == 0)
        return false;
    d = integer + static_cast<double>(num) / den;
    return true;
}

// The size and the threads per inch apart: the last '-' that has no '/'
// behind it ("1-1/2-6": "1-1/2" and "6"; "1-1/2": no threads per inch).
void split_unified(std::string_view s, std::string_view& size, std::string_view& tpi) {
    std::size_t dash = s.find_last_of('-');
    if (dash == std::string_view::npos || s.find('/', dash) != std::string_view::npos) {
        size = s;
        tpi = {};
        return;
    }
    size = s.substr(0, dash);
    tpi = s.substr(dash + 1);
}

const char* series_upper(series s) {
    switch (s) {
    case series::unc: return "UNC";
    case series::unf: return "UNF";
    case series::unef: return "UNEF";
    default: return "UN";
    }
}

// Settles the series in one of four ways: UN takes the threads per inch as given, another named
// series must have the diameter and agree with any threads per inch, a bare size means UNC, and a
// size with threads per inch is looked up in UNC, UNF and UNEF.
bool read_unified(std::string_view s, thread& t, std::string& why) {
    t.metric = false;
    series asked = suffix(s);
    std::string_view size, tpi;
    split_unified(s, size, tpi);
    if (!unified_diameter(trim(size), t.diameter) || (!tpi.empty() && !decimal(tpi, t.tpi))) {
        why = "not a thread designation";
        return false;
    }
    const unified_size* known = nullptr;
    if (asked == series::un) {
        if (tpi.empty()) {
            why = "a UN thread needs its threads per inch (1/4-24 UN)";
            return false;
        }
        t.in = series::un;
    } else if (asked != series::none) {
        known = unified_size_of(asked, t.diameter);
        if (known == nullptr) {
            why = std::string(series_upper(asked)) + " has no thread of this diameter";
            return false;
        }
        if (!tpi.empty() && t.tpi != known->tpi) {
            why = std::string(series_upper(asked)) + " has " + shortest(known->tpi) +
                  " threads per inch for this diameter";
            return false;
        }
        t.tpi = known->tpi;
        t.in = asked;
    } else if (tpi.empty()) {
        known = unified_size_of(series::unc, t.diameter);
        if (known == nullptr) {
            why = "UNC has no thread of this diameter; give the threads per inch (1/4-28)";
            return false;
        }
        t.tpi = known->tpi;
        t.in = series::unc;
    } else {
        // The first series that matches is kept. With no match the thread is still accepted, with
        // t.in none and no series in its name.
        for (series c : {series::unc, series::unf, series::unef}) {
            const unified_size* u = unified_size_of(c, t.diameter);
            if (u != nullptr && u->tpi == t.tpi && t.in == series::none) {
                known = u;
                t.in = c;
            }
        }
    }
    // The size's own name where a series has it, whichever way it was written.
    const unified_size* named = known;
    // A UN thread, or one of no series, borrows the size's name from the first series that has the
    // diameter; without one the name is the decimal.
    for (series c : {series::unc, series::unf, series::unef})
        if (named == nullptr) named = unified_size_of(c, t.diameter);
    t.name = named != nullptr ? std::string(named->name) : shortest(t.diameter);
    t.name += '-';
    t.name += shortest(t.tpi);
    if (t.in != series::none) {
        t.name += ' ';
        t.name += series_upper(t.in);
    }
    // 20 threads per inch give 0.05 in. For 0 the quotient is infinite, and the test below refuses
    // it by naming the threads per inch instead of the pitch.
    t.pitch = 1 / t.tpi;
    if (!(t.tpi > 0)) {
        why = "the threads per inch is not a positive number";
        return false;
    }
    return possible(t, why);
}

}  // namespace

std::string shortest(double x) {
    char text[32];
    auto [end, err] = std::to_chars(text, text + sizeof text, x);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}

bool read_thread(std::string_view text, thread& t, std::string& why) {
    // The readers test t.in against none and set it only on a match, so a series left from an
    // earlier call would mislead them. When false is returned, t may be partly filled.
    t = thread{};
    std::string_view s = trim(text);
    if (s.empty()) {
        why = "not a thread designation";
        return false;
    }
    if (s[0] == 'M' || s[0] == 'm') return read_metric(s.substr(1), t, why);
    return read_unified(s, t, why);
}
