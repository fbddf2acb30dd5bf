// Designations read into a diameter, a pitch and a series. Diameters are
// matched to the tables exactly: a fraction of a power of two and a decimal
// written as the table writes it are the same double.
#include "designation.h"

#include <cmath>
#include <cstdlib>

#include "shortest.h"

namespace {

// Turns designation text into a thread, and builds threads from sizes and table rows. read_thread
// trims the text, then sends a leading M to read_metric and the rest to read_unified. Both split
// the text into numbers, fill in what was not written from the series tables, build the thread
// through metric_thread or unified_thread, and end with possible, which judges the finished
// thread. threads_of uses the same two builders without that check, so table rows and typed text
// get names made in one way. Readers report failure by returning false with a sentence in why,
// which is left untouched on success.
bool digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number without sign or exponent ("10", "1.25", ".5"), the
// whole rest of the text that a designation gives it.
bool decimal(std::string_view s, double& x) {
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
    // The scan above has let through only digits and at most one point, so strtod cannot meet a
    // sign, an exponent, "inf" or a hexadecimal number.
    x = std::strtod(text.c_str(), nullptr);
    return std::isfinite(x);
}

bool whole(std::string_view s, int& n) {
    // At most six digits keeps n at 999999 or less, so the sum below cannot overflow an int.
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

// A series behind the size, apart by a blank: UNC, UNF, UNEF or UN, in any
// case.
series_id suffix(std::string_view& s) {
    std::size_t blank = s.find_last_of(" \t");
    if (blank == std::string_view::npos) return series_id::none;
    const thread_series* named = series_worded(s.substr(blank + 1));
    if (named == nullptr) return series_id::none;
    s = trim(s.substr(0, blank));
    return named->id;
}

// A basic minor diameter D - 1.082532 P that is not positive is no thread.
bool possible(const thread& t, std::string& why) {
    // Written as a negated comparison so that a NaN fails as well as zero and negative values.
    if (!(t.diameter > 0) || !std::isfinite(t.diameter)) {
        why = "the diameter is not a positive number";
        return false;
    }
    if (!(t.pitch > 0) || !std::isfinite(t.pitch)) {
        why = "the pitch is not a positive number";
        return false;
    }
    // For M10x10 this is 10 - 10.82532, below zero, so it is refused.
    if (!(t.diameter - 1.082532 * t.pitch > 0)) {
        why = "the pitch is too coarse for the diameter";
        return false;
    }
    return true;
}

bool read_metric(std::string_view s, thread& t, std::string& why) {
    double diameter = 0, pitch = 0;
    std::size_t x = s.find_first_of("xX");
    // Without an x, the position is npos and substr gives the whole text, so "10" and "10x1.25"
    // both yield their diameter here.
    if (!decimal(s.substr(0, x), diameter)) {
        why = "not a thread designation";
        return false;
    }
    const metric_size* m = metric_size_of(diameter);
    if (x == std::string_view::npos) {
        if (m == nullptr || m->coarse == 0) {
            why = "ISO 261 has no coarse pitch for this diameter; give the pitch (M10x1.25)";
            return false;
        }
        pitch = m->coarse;
    } else if (!decimal(s.substr(x + 1), pitch)) {
        why = "not a thread designation";
        return false;
    }
    // t is filled before it is judged, so a refused thread still leaves its values in t.
    t = metric_thread(diameter, pitch);
    return possible(t, why);
}

// The diameter of a unified size: "#10" or "No.10" (0.060 + 0.013 N in,
// as the decimal it is), "1/4", "1-1/2", "1 1/2", "1" or "0.25".
bool unified_diameter(std::string_view s, double& d) {
    if (s.rfind("No.", 0) == 0 || s.rfind('#', 0) == 0) {
        int n = 0;
        if (!whole(trim(s.substr(s[0] == '#' ? 1 : 3)), n) || n > 12) return false;
        // Whole numbers are divided once, so #10 gives 190 / 1000.0, the same double as a written
        // 0.19; adding 0.060 and 0.13 could miss it and the exact table match.
        d = (60 + 13 * n) / 1000.0;
        return true;
    }
    std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return decimal(s, d);
    int integer = 0, num = 0, den = 0;
    std::size_t apart = s.find_first_of("- ");
    std::string_view fraction = s;
    // A separator counts only in front of the slash, where it parts the whole inches from the
    // fraction. For "1-1/2" it is at 1 and the slash at 3; the fraction becomes "1/2" and the
    // slash moves to 3 - 2 = 1.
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

const char* word_of(series_id s) { return series_of(s).word; }

bool read_unified(std::string_view s, thread& t, std::string& why) {
    // The series word must go first, or "1/4-20 UNC" would leave "20 UNC" as the threads per inch,
    // which decimal refuses.
    series_id asked = suffix(s);
    std::string_view size, tpi_text;
    split_unified(s, size, tpi_text);
    double diameter = 0, tpi = 0;
    if (!unified_diameter(trim(size), diameter) || (!tpi_text.empty() && !decimal(tpi_text, tpi))) {
        why = "not a thread designation";
        return false;
    }
    series_id in = series_id::none;
    if (asked == series_id::un) {
        if (tpi_text.empty()) {
            why = "a UN thread needs its threads per inch (1/4-24 UN)";
            return false;
        }
        in = series_id::un;
    } else if (asked != series_id::none) {
        const unified_size* known = unified_size_of(asked, diameter);
        if (known == nullptr) {
            why = std::string(word_of(asked)) + " has no thread of this diameter";
            return false;
        }
        // A number written beside a series word must agree with the table exactly; the word does
        // not override it.
        if (!tpi_text.empty() && tpi != known->tpi) {
            why = std::string(word_of(asked)) + " has " + shortest(known->tpi) +
                  " threads per inch for this diameter";
            return false;
        }
        tpi = known->tpi;
        in = asked;
    } else if (tpi_text.empty()) {
        const unified_size* known = unified_size_of(series_id::unc, diameter);
        if (known == nullptr) {
            why = "UNC has no thread of this diameter; give the threads per inch (1/4-28)";
            return false;
        }
        tpi = known->tpi;
        in = series_id::unc;
    } else {
        // With a number but no word, the first unified series in table order that has both
        // diameter and threads per inch names the thread. If none has, in stays none and the
        // thread is still accepted.
        for (const thread_series& c : all_series()) {
            const unified_size* u = c.metric ? nullptr : unified_size_of(c.id, diameter);
            if (u != nullptr && u->tpi == tpi) {
                in = c.id;
                break;
            }
        }
    }
    t = unified_thread(diameter, tpi, in);
    // Tested before possible, since zero threads per inch makes the pitch infinite and the message
    // would then speak of a pitch that nobody wrote.
    if (!(t.tpi > 0)) {
        why = "the threads per inch is not a positive number";
        return false;
    }
    return possible(t, why);
}

}  // namespace

thread metric_thread(double diameter, double pitch) {
    thread t;
    t.metric = true;
    t.diameter = diameter;
    t.pitch = pitch;
    const metric_size* m = metric_size_of(diameter);
    // The coarse pitch is tried first, and the loop below runs only while no series is set. A zero
    // among the fine pitches is an empty place, not a pitch.
    if (m != nullptr && pitch == m->coarse) t.series = series_id::metric_coarse;
    for (int i = 0; m != nullptr && t.series == series_id::none && i < 4; ++i)
        if (m->fine[i] != 0 && pitch == m->fine[i]) t.series = series_id::metric_fine;
    t.name.assign(1, 'M');
    t.name += shortest(diameter);
    t.name += 'x';
    t.name += shortest(pitch);
    return t;
}

thread unified_thread(double diameter, double tpi, series_id series) {
    thread t;
    t.metric = false;
    t.diameter = diameter;
    t.tpi = tpi;
    t.pitch = 1 / tpi;
    t.series = series;
    // The size's own name where a series has it, whichever way it was written.
    const unified_size* named = unified_size_of(series, diameter);
    for (const thread_series& c : all_series())
        if (named == nullptr && !c.metric) named = unified_size_of(c.id, diameter);
    const char* word = series_of(series).word;
    t.name = named != nullptr ? std::string(named->name) : shortest(diameter);
    t.name += '-';
    t.name += shortest(tpi);
    if (word != nullptr) {
        t.name += ' ';
        t.name += word;
    }
    return t;
}

bool read_thread(std::string_view text, thread& t, std::string& why) {
    // Clears what an earlier read left, so a text refused before a thread is built leaves a
    // default one.
    t = thread{};
    std::string_view s = trim(text);
    if (s.empty()) {
        why = "not a thread designation";
        return false;
    }
    // Catches a series word standing alone, which suffix would miss because it looks for a blank
    // before the word.
    if (series_worded(s) != nullptr) {
        why = "a series word follows its size (1/4-28 UNF)";
        return false;
    }
    if (s[0] == 'M' || s[0] == 'm') return read_metric(s.substr(1), t, why);
    return read_unified(s, t, why);
}

std::vector<thread> threads_of(const thread_series& s) {
    std::vector<thread> threads;
    if (s.metric) {
        for (const metric_size& m : metric_sizes()) {
            // One metric table serves both series, so each row gives its coarse pitch or its fine
            // ones by the id asked for, and a row without any gives nothing.
            if (s.id == series_id::metric_coarse && m.coarse != 0)
                threads.push_back(metric_thread(m.diameter, m.coarse));
            for (double p : m.fine)
                if (s.id == series_id::metric_fine && p != 0) threads.push_back(metric_thread(m.diameter, p));
        }
        return threads;
    }
    for (const unified_size& u : s.unified) threads.push_back(unified_thread(u.diameter, u.tpi, s.id));
    return threads;
}
