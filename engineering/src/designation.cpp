// Designations read into a diameter, a pitch, a series and a tolerance
// class. A text is first put in one form (the ways drawings write the same
// size made alike), then its class and series word are taken off its end,
// and what is left is read as a metric or a unified size; a text already
// as the tables write a size is read as it stands. Diameters are
// matched to the tables exactly: a fraction of a power of two and a decimal
// written as the table writes it are the same double.
#include "threadlen/designation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <numtext/decimal.h>
#include <numtext/shortest.h>
#include <numtext/tables.h>
#include "threadlen/profile.h"
#include "threadlen/words.h"

namespace threadlen {

using numtext::shortest;
using numtext::shortest_few_places;
using numtext::shortest_room;

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ---- one form for every way of writing -------------------------------------

// Blanks trimmed and one where there were several, the multiplication sign
// (U+00D7) as x, a decimal comma as a point, an inch mark behind a number
// dropped.
std::string one_form(std::string_view text) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\t' || c == '\r') c = ' ';
        if (c == '\xc3' && i + 1 < text.size() && text[i + 1] == '\x97') {
            c = 'x';
            ++i;
        }
        if (c == ',' && !s.empty() && digit(s.back()) && i + 1 < text.size() && digit(text[i + 1])) c = '.';
        if (c == '"' && !s.empty() && digit(s.back())) continue;
        if (c == ' ' && (s.empty() || s.back() == ' ')) continue;
        s += c;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Without the blanks beside a '-' (and, for a metric size, without any),
// in place: what is kept never moves ahead of what is read.
void drop_blanks(std::string& s, bool metric) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' &&
            (metric || (kept > 0 && s[kept - 1] == '-') || (i + 1 < s.size() && s[i + 1] == '-')))
            continue;
        s[kept++] = s[i];
    }
    s.resize(kept);
}

// ---- the class and the series word behind the size -------------------------

// One side of a tolerance class: a grade and a position, twice where the
// crest diameter's differ (6g, 5g6g, 6H, 2A).
std::size_t class_side(std::string_view s, std::size_t at) {
    std::size_t n = 0;
    while (n < 4 && at + n + 2 <= s.size() && digit(s[at + n]) && letter(s[at + n + 1])) n += 2;
    return n;
}

// A class at the end of the text, apart by a '-' or a blank: 6g, 6H/6g,
// 5g6g, 2A, 2B/2A. Taken off the text; empty where there is none.
std::string class_behind(std::string& s) {
    std::size_t behind = s.size();  // behind the last '-' or blank
    while (behind > 0 && s[behind - 1] != '-' && s[behind - 1] != ' ') --behind;
    if (behind <= 1) return {};  // none, or only in front
    std::size_t apart = behind - 1;
    std::string_view tail = std::string_view(s).substr(apart + 1);
    std::size_t first = class_side(tail, 0);
    if (first == 0) return {};
    std::size_t end = first;
    if (end < tail.size() && tail[end] == '/') {
        std::size_t second = class_side(tail, end + 1);
        if (second == 0) return {};
        end += 1 + second;
    }
    if (end != tail.size()) return {};
    std::string found(tail);
    s.erase(apart);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return found;
}

// A unified class's letter is a capital (2A); a metric position's case is
// its meaning (g a screw's, G a hole's).
void capitals_for_unified(std::string& c) {
    for (char& ch : c)
        if (ch == 'a' || ch == 'b') ch = static_cast<char>(ch - 'a' + 'A');
}

// A series word at the end, apart by a blank or straight behind the
// number (1/4-20UNC): taken off the text.
series_id series_behind(std::string& s) {
    if (const thread_series* alone = series_worded(s)) {
        s.clear();
        return alone->id;
    }
    std::size_t blank = s.rfind(' ');
    if (blank != std::string::npos) {
        if (const thread_series* named = series_worded(std::string_view(s).substr(blank + 1))) {
            s.erase(blank);
            return named->id;
        }
    }
    std::size_t start = s.size();
    while (start > 0 && letter(s[start - 1])) --start;
    if (start == 0 || start == s.size() || !digit(s[start - 1])) return series_id::none;
    const thread_series* named = series_worded(std::string_view(s).substr(start));
    if (named == nullptr) return series_id::none;
    s.erase(start);
    return named->id;
}

// "No. 10", "no.10", "No10", "# 10": the numbered size as '#' writes it.
void numbered_as_hash(std::string& s) {
    std::size_t n = 0;
    if (s.size() > 2 && folded(s[0]) == 'n' && folded(s[1]) == 'o') {
        n = 2;
        if (n < s.size() && s[n] == '.') ++n;
    } else if (!s.empty() && s[0] == '#') {
        n = 1;
    } else {
        return;
    }
    while (n < s.size() && s[n] == ' ') ++n;
    if (n >= s.size() || !digit(s[n])) return;
    s.replace(0, n, 1, '#');
}

// A text of only the marks of a size as the tables write it (M10,
// M10x1.25, 1/4-20, #10-32, 1-1/2-6): an M and digits, points and x's, or
// digits, points, '/', '-' and '#'. It is in one form already and has no
// class or series word behind it (both need letters, a class a blank or a
// '-' before it too), so it is read as it stands.
bool plain_size(std::string_view text) {
    // Which of the two kinds of size each byte may stand in: one look each.
    constexpr std::uint8_t in_metric = 1, in_unified = 2;
    static constexpr auto marks = [] {
        struct {
            std::uint8_t of[256];
        } t{};
        for (char c = '0'; c <= '9'; ++c) t.of[static_cast<unsigned char>(c)] = in_metric | in_unified;
        t.of[static_cast<unsigned char>('.')] = in_metric | in_unified;
        t.of[static_cast<unsigned char>('x')] = t.of[static_cast<unsigned char>('X')] = in_metric;
        for (char c : {'/', '-', '#'}) t.of[static_cast<unsigned char>(c)] = in_unified;
        return t;
    }();
    if (text.empty()) return false;
    bool metric = text[0] == 'M' || text[0] == 'm';
    std::uint8_t kind = metric ? in_metric : in_unified;
    for (std::size_t i = metric ? 1 : 0; i < text.size(); ++i)
        if ((marks.of[static_cast<unsigned char>(text[i])] & kind) == 0) return false;
    return true;
}

// A unified size as the tables write it, a blank, and a series word: the
// size, with the series in worded; empty for any other text. In one form
// already, it has no class (none is of letters alone), and the word is
// the series that the size is read in.
std::string_view plain_unified_worded(std::string_view text, series_id& worded) {
    std::size_t blank = text.size();
    while (blank > 0 && letter(text[blank - 1])) --blank;
    if (blank < 2 || blank == text.size() || text[blank - 1] != ' ') return {};
    std::string_view size = text.substr(0, blank - 1);
    const thread_series* named = series_worded(text.substr(blank));
    if (named == nullptr || !plain_size(size) || size[0] == 'M' || size[0] == 'm') return {};
    worded = named->id;
    return size;
}

// "M8-1.25", as some drawings write the pitch: "M8x1.25". Only a number
// behind the '-' is a pitch; a class was taken off before.
void pitch_behind_hyphen(std::string& s) {
    std::size_t hyphen = s.find('-');
    if (hyphen == std::string::npos || s.find_first_of("xX") != std::string::npos || hyphen + 1 == s.size())
        return;
    for (std::size_t i = hyphen + 1; i < s.size(); ++i)
        if (!digit(s[i]) && s[i] != '.') return;
    s[hyphen] = 'x';
}

// ---- numbers ----------------------------------------------------------------

// A decimal number without sign or exponent ("10", "1.25", ".5"). Up to
// 15 digits with up to 22 decimals, the digits and the power of ten are
// exact doubles, so their one division is the correctly rounded value, as
// strtod gives it (in another rounding mode, rounded as the mode says,
// where strtod may not follow it); longer texts are read_decimal's, which
// rounds them as strtod does.
bool decimal(std::string_view s, double& x) {
    if (s.empty() || s.size() > 30) return false;
    bool digits = false, point = false;
    std::uint64_t n = 0;
    int significant = 0, places = 0;
    for (char c : s) {
        if (digit(c)) {
            digits = true;
            if (n != 0 || c != '0') {
                n = n * 10 + static_cast<std::uint64_t>(c - '0');
                ++significant;
            }
            if (point) ++places;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    if (significant <= 15 && places <= 22) {
        x = static_cast<double>(n) / numtext::exact_tens[static_cast<std::size_t>(places)];
        return true;
    }
    numtext::read_decimal(s, x);
    return std::isfinite(x);
}

// The digits at s[at...], as a number of up to six digits.
bool whole_at(std::string_view s, std::size_t& at, int& n) {
    std::size_t from = at;
    n = 0;
    while (at < s.size() && digit(s[at]) && at - from < 6) n = n * 10 + (s[at++] - '0');
    return at > from && (at == s.size() || !digit(s[at]));
}

// "a/b" at s[at...].
bool fraction_at(std::string_view s, std::size_t& at, double& x) {
    std::size_t i = at;
    int num = 0, den = 0;
    if (!whole_at(s, i, num) || i >= s.size() || s[i] != '/') return false;
    ++i;
    if (!whole_at(s, i, den) || den == 0) return false;
    at = i;
    x = static_cast<double>(num) / den;
    return true;
}

// "w a/b", or with dash_too "w-a/b" as well, at s[at...].
bool mixed_at(std::string_view s, std::size_t& at, bool dash_too, double& x) {
    std::size_t i = at;
    int w = 0;
    double f = 0;
    if (!whole_at(s, i, w) || i >= s.size() || !(s[i] == ' ' || (dash_too && s[i] == '-'))) return false;
    ++i;
    if (!fraction_at(s, i, f)) return false;
    at = i;
    x = w + f;
    return true;
}

// A decimal at s[at...] up to the next '-' or the end.
bool decimal_at(std::string_view s, std::size_t& at, double& x, bool& whole) {
    std::size_t end = at;
    while (end < s.size() && s[end] != '-') ++end;
    std::string_view d = s.substr(at, end - at);
    if (!decimal(d, x)) return false;
    whole = std::find(d.begin(), d.end(), '.') == d.end();
    at = end;
    return true;
}

// ---- checks ------------------------------------------------------------------

error no_designation() { return {error_kind::not_a_designation, "not a thread designation"}; }

// A basic minor diameter that is not positive is no thread.
error possible(const thread& t) {
    if (!std::isfinite(t.diameter)) return {error_kind::diameter, "the diameter is not a positive number"};
    if (!(t.diameter > 0) || (t.metric ? t.diameter > largest_metric : t.diameter > largest_unified))
        return {error_kind::diameter, t.metric ? "a metric diameter is above 0 and up to 1,000 mm"
                                               : "an inch diameter is above 0 and up to 40 in"};
    if (!(t.pitch > 0) || !std::isfinite(t.pitch))
        return {error_kind::pitch, t.metric ? "the pitch is not a positive number"
                                            : "the threads per inch is not a positive number"};
    if (t.metric ? t.pitch < finest_metric : t.tpi > most_tpi)
        return {error_kind::pitch, t.metric ? "a metric pitch is 0.01 mm or coarser"
                                            : "a unified thread has up to 1,000 threads per inch"};
    if (!(t.diameter - profile::minor_diameter * t.pitch > 0))
        return {error_kind::pitch, "the pitch is too coarse for the diameter"};
    return {};
}

// ---- the threads and their names --------------------------------------------

// A metric thread of that diameter and pitch, m its ISO 261 size (or
// nullptr), written into t but for its class: a batch reads each line into
// the same thread, whose texts keep their room.
void make_metric(thread& t, double diameter, double pitch, const metric_size* m) {
    t.metric = true;
    t.diameter = diameter;
    t.pitch = pitch;
    t.tpi = 0;
    t.series = series_id::none;
    if (m != nullptr && pitch == m->coarse) t.series = series_id::metric_coarse;
    if (m != nullptr && t.series == series_id::none)
        for (double fine : m->fine)
            if (fine != 0 && pitch == fine) t.series = series_id::metric_fine;
    char name[2 * shortest_room + 2];
    name[0] = 'M';
    int n = 1 + shortest_few_places(name + 1, diameter);
    name[n++] = 'x';
    n += shortest_few_places(name + n, pitch);
    t.name.assign(name, static_cast<std::size_t>(n));
}

// named is the size's row in its series, or nullptr where the series has
// none.
void make_unified(thread& t, double diameter, double tpi, series_id series, const unified_size* named) {
    t.metric = false;
    t.diameter = diameter;
    t.tpi = tpi;
    t.pitch = 1 / tpi;
    t.series = series;
    // The size's own name where a series has it, whichever way it was written.
    if (named == nullptr)
        for (const thread_series& c : all_series())
            if (named == nullptr && !c.metric) named = unified_size_of(c.id, diameter);
    // The size, '-', the threads per inch, and the series word.
    char name[sizeof named->name + 2 * static_cast<std::size_t>(shortest_room) + 8];
    int n = 0;
    if (named != nullptr)
        for (const char* c = named->name; *c != '\0' && n < static_cast<int>(sizeof named->name); ++c)
            name[n++] = *c;
    else
        n = shortest_few_places(name, diameter);
    name[n++] = '-';
    n += shortest_few_places(name + n, tpi);
    if (const char* word = series_of(series).word) {
        name[n++] = ' ';
        std::string_view text(word);
        std::size_t size = std::min(text.size(), sizeof name - static_cast<std::size_t>(n));
        std::copy_n(text.data(), size, name + n);
        n += static_cast<int>(size);
    }
    t.name.assign(name, static_cast<std::size_t>(n));
}

// ---- metric ------------------------------------------------------------------

// "8x1.25x30": a screw's callout with its length, which is no thread.
error with_screw_length(std::string_view s, std::size_t x, std::size_t second) {
    double d = 0, p = 0, length = 0;
    if (!decimal(s.substr(0, x), d) || !decimal(s.substr(x + 1, second - x - 1), p) ||
        !decimal(s.substr(second + 1), length))
        return no_designation();
    error e{error_kind::not_a_designation, "the third number looks like the screw's length, "};
    e.message.append(s.substr(second + 1));
    e.message += " mm: give the thread alone (M";
    e.message.append(s.substr(0, second));
    e.message += ')';
    return e;
}

error read_metric(std::string_view s, thread& t) {
    double diameter = 0, pitch = 0;
    std::size_t x = 0;
    while (x < s.size() && s[x] != 'x' && s[x] != 'X') ++x;
    if (x == s.size()) x = std::string_view::npos;
    if (x != std::string_view::npos) {
        std::size_t second = s.find_first_of("xX", x + 1);
        if (second != std::string_view::npos) return with_screw_length(s, x, second);
    }
    if (!decimal(s.substr(0, x), diameter)) return no_designation();
    const metric_size* m = metric_size_of(diameter);
    if (x == std::string_view::npos) {
        if (m == nullptr || m->coarse == 0)
            return {error_kind::pitch,
                    "ISO 261 has no coarse pitch for this diameter; give the pitch (M10x1.25)"};
        pitch = m->coarse;
    } else if (!decimal(s.substr(x + 1), pitch)) {
        return no_designation();
    }
    make_metric(t, diameter, pitch, m);
    return possible(t);
}

// ---- unified -----------------------------------------------------------------

const char* word_of(series_id s) { return series_of(s).word; }

// The size of a tabled unified series with that diameter and threads per
// inch, or nullptr.
const unified_size* combination(series_id s, double diameter, double tpi) {
    const unified_size* u = unified_size_of(s, diameter);
    return u != nullptr && u->tpi == tpi ? u : nullptr;
}

enum class kinds { standard, constant_pitch, any };

// The first tabled unified series of those kinds that has the combination
// (the standard series before the constant-pitch ones) and its row there,
// or none.
struct tabled_size {
    series_id series = series_id::none;
    const unified_size* row = nullptr;
};

tabled_size tabled_with(double diameter, double tpi, kinds of) {
    for (const thread_series& c : all_series()) {
        if (!c.tabled || c.metric || (of == kinds::standard && c.constant_pitch) ||
            (of == kinds::constant_pitch && !c.constant_pitch))
            continue;
        if (const unified_size* row = combination(c.id, diameter, tpi)) return {c.id, row};
    }
    return {};
}

series_id series_with(double diameter, double tpi, kinds of) { return tabled_with(diameter, tpi, of).series; }

double numbered_diameter(int n) { return (60 + 13 * n) / 1000.0; }

// A whole number from 0 to 12 before the threads per inch, written without
// '#' (10-24): the numbered size where a series has it with those threads
// per inch, else the inch size where one has that; an error where neither
// does, with the two ways to say which was meant.
error numbered_or_inch(int n, double tpi, std::string_view tpi_text, series_id asked, double& diameter) {
    double numbered = numbered_diameter(n);
    bool tabled = asked != series_id::none && asked != series_id::un;
    if (tabled ? combination(asked, numbered, tpi) != nullptr
               : series_with(numbered, tpi, kinds::standard) != series_id::none) {
        diameter = numbered;
        return {};
    }
    if (tabled ? combination(asked, n, tpi) != nullptr : series_with(n, tpi, kinds::any) != series_id::none) {
        diameter = n;
        return {};
    }
    if (tabled) {
        // The series tells what it has for this number.
        diameter = unified_size_of(asked, numbered) != nullptr ? numbered : n;
        return {};
    }
    std::string number = std::to_string(n), threads(tpi_text);
    error e{error_kind::series, "not in any series: write '#"};
    e.message += number + "-" + threads + "' for the numbered size or '";
    e.message += number + ".0-" + threads + "' for " + number + " in";
    return e;
}

// The size and the threads per inch: "#10", "1-1/2", "1 1/2", "1/4", "0.25"
// or "10", then "-20", "-4.5" or "-4 1/2".
struct unified_text {
    double diameter = 0;
    bool numbered = false;  // written with '#'
    bool whole = false;     // a whole number without a point
    bool has_tpi = false;
    double tpi = 0;
    std::string_view tpi_text;
};

bool read_unified_text(std::string_view s, unified_text& u) {
    std::size_t at = 0;
    if (!s.empty() && s[0] == '#') {
        int n = 0;
        at = 1;
        if (!whole_at(s, at, n) || n > 12) return false;
        u.diameter = numbered_diameter(n);
        u.numbered = true;
    } else if (!fraction_at(s, at, u.diameter) && !mixed_at(s, at, true, u.diameter) &&
               !decimal_at(s, at, u.diameter, u.whole)) {
        return false;
    }
    if (at == s.size()) return true;
    if (s[at] != '-') return false;
    u.has_tpi = true;
    u.tpi_text = s.substr(at + 1);
    std::size_t from = ++at;
    bool whole = false;
    if (decimal_at(s, at, u.tpi, whole) && at == s.size()) return true;
    at = from;
    return mixed_at(s, at, false, u.tpi) && at == s.size();
}

error read_unified(std::string_view s, series_id asked, thread& t) {
    unified_text u;
    if (!read_unified_text(s, u)) return no_designation();
    double diameter = u.diameter, tpi = u.tpi;
    if (u.whole && u.has_tpi && diameter <= 12)
        if (error e = numbered_or_inch(static_cast<int>(diameter), tpi, u.tpi_text, asked, diameter))
            return e;
    tabled_size in;
    if (asked == series_id::un) {
        if (!u.has_tpi) return {error_kind::pitch, "a UN thread needs its threads per inch (1/4-24 UN)"};
        // A constant-pitch series that has the size names it; any other is UN.
        in = tabled_with(diameter, tpi, kinds::constant_pitch);
        if (in.series == series_id::none) in = {series_id::un, unified_size_of(series_id::un, diameter)};
    } else if (asked != series_id::none) {
        const unified_size* known = unified_size_of(asked, diameter);
        if (known == nullptr)
            return {error_kind::series, std::string(word_of(asked)) + " has no thread of this diameter"};
        if (u.has_tpi && tpi != known->tpi)
            return {error_kind::series, std::string(word_of(asked)) + " has " + shortest(known->tpi) +
                                            " threads per inch for this diameter"};
        tpi = known->tpi;
        in = {asked, known};
    } else if (!u.has_tpi) {
        const unified_size* known = unified_size_of(series_id::unc, diameter);
        if (known == nullptr)
            return {error_kind::series,
                    "UNC has no thread of this diameter; give the threads per inch (1/4-28)"};
        tpi = known->tpi;
        in = {series_id::unc, known};
    } else {
        in = tabled_with(diameter, tpi, kinds::any);
    }
    make_unified(t, diameter, tpi, in.series, in.row);
    return possible(t);
}

}  // namespace

thread metric_thread(double diameter, double pitch) {
    thread t;
    make_metric(t, diameter, pitch, metric_size_of(diameter));
    return t;
}

thread unified_thread(double diameter, double tpi, series_id series) {
    thread t;
    make_unified(t, diameter, tpi, series, unified_size_of(series, diameter));
    return t;
}

error read_thread(std::string_view text, thread& t) {
    t = thread{};
    if (plain_size(text)) {
        bool metric = text[0] == 'M' || text[0] == 'm';
        return metric ? read_metric(text.substr(1), t) : read_unified(text, series_id::none, t);
    }
    series_id worded = series_id::none;
    if (std::string_view size = plain_unified_worded(text, worded); !size.empty())
        return read_unified(size, worded, t);
    std::string s = one_form(text);
    if (s.empty()) return no_designation();
    std::string tolerance = class_behind(s);
    series_id asked = series_behind(s);
    if (s.empty()) return {error_kind::not_a_designation, "a series word follows its size (1/4-28 UNF)"};
    bool metric = s[0] == 'M' || s[0] == 'm';
    if (!metric) capitals_for_unified(tolerance);
    if (metric && asked != series_id::none) return no_designation();
    if (!metric) numbered_as_hash(s);
    drop_blanks(s, metric);
    if (metric) pitch_behind_hyphen(s);
    if (error e = metric ? read_metric(std::string_view(s).substr(1), t) : read_unified(s, asked, t))
        return e;
    t.tolerance_class = tolerance;
    if (!tolerance.empty()) {
        t.class_error = read_classes(tolerance, metric, t.classes).kind;
        if (t.class_error != error_kind::none) t.classes = {};
    }
    return {};
}

void append_designation(std::string& out, const thread& t) {
    out += t.name;
    if (t.tolerance_class.empty()) return;
    out += '-';
    out += t.tolerance_class;
}

std::string designation_of(const thread& t) {
    std::string text;
    append_designation(text, t);
    return text;
}

std::vector<thread> threads_of(const thread_series& s) {
    std::vector<thread> threads;
    if (s.metric) {
        for (const metric_size& m : metric_sizes()) {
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

}  // namespace threadlen
