#include "text_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include <numtext/shortest.h>
#include <threadlen/profile.h>
#include <threadlen/units.h>
#include "row_room.h"

using namespace threadlen;
using namespace numtext;

std::vector<std::size_t> table_widths(const std::vector<const column*>& shown, std::span<const result> rows) {
    std::vector<std::size_t> width;
    width.reserve(shown.size());
    for (const column* c : shown) width.push_back(std::string(c->heading).size());
    for (const result& r : rows)
        for (std::size_t i = 0; i < shown.size(); ++i)
            width[i] = std::max(width[i], cell_text(*shown[i], r).size());
    return width;
}

namespace {

std::size_t widest_of(std::initializer_list<std::size_t> widths) { return std::max(widths); }

// The text of a value below most, which fixed rounds to most at the
// widest.
std::size_t fixed_width(double most, int places) { return fixed(most, places).size(); }

// The next double above a positive one: as a decimal it needs 17 digits,
// or very nearly.
double above(double x) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + 1); }

// A shortest text has up to 17 significant digits: at 17 it is widest in
// the lowest decade of a range (0.012345678901234567), unless its exponent
// form is shorter there. A value of 17 digits is tried in each decade.
std::size_t widest_shortest(double least, double most) {
    std::size_t widest = 0;
    for (double decade = 1e-20; decade <= most; decade *= 10)
        if (decade * 10 > least) widest = std::max(widest, shortest(above(decade * 1.1)).size());
    return widest;
}

// What a size that is read can be: a diameter above the minor diameter of
// the finest pitch and up to the largest, a pitch from the finest to the
// diameter over its minor diameter's factor.
struct size_widths {
    std::size_t metric_diameter = widest_shortest(profile::minor_diameter * finest_metric, largest_metric);
    std::size_t metric_pitch = widest_shortest(finest_metric, largest_metric / profile::minor_diameter);
    std::size_t unified_diameter = widest_shortest(profile::minor_diameter / most_tpi, largest_unified);
    std::size_t tpi = widest_shortest(profile::minor_diameter / largest_unified, most_tpi);
};

double largest_diameter(bool metric) { return metric ? largest_metric : largest_unified; }
double finest_pitch(bool metric) { return metric ? finest_metric : 1 / most_tpi; }
double coarsest_pitch(bool metric) { return largest_diameter(metric) / profile::minor_diameter; }

// The longest length that a row can need in its unit. By the dialogue's
// rule a thread needs less than its diameter, times J where J is above 1;
// the tolerance method's lengths of the extreme sizes are below it too
// (0.998 D at the most). Alexander's carry its shear ratio and bending as
// well, and reach 28 D J at the extremes: a hundred times is taken. A row
// beyond lengthens its line.
double most_length(const request& q, bool metric) {
    double j = q.ratio_given ? std::max(1.0, q.ratio) : q.hole.given ? strongest_ratio() : 1;
    double most = largest_diameter(metric) * j;
    return vdi_in_play(q) ? 100 * most : most;
}

// A size of each system, for the run's values as each takes them.
thread system_size(bool metric) {
    return metric ? metric_thread(10, 1.5) : unified_thread(0.25, 20, series_id::unc);
}

// The given length or load in a size's unit, whichever unit the run's
// lines come in; 0 where it takes none.
double given_length(const request& q, bool metric) {
    double most = 0;
    for (length_unit run : {length_unit::mm, length_unit::in}) {
        double length = 0;
        std::string why;
        if (length_in_unit_of(q.length, system_size(metric), run, length, why)) most = std::max(most, length);
    }
    return most;
}

double given_load(const request& q, bool metric, bool least) {
    double found = 0;
    for (length_unit run : {length_unit::mm, length_unit::in}) {
        double load = 0;
        std::string why;
        if (load_in_unit_of(q.load, system_size(metric), run, load, why))
            found = found == 0 ? load : least ? std::min(found, load) : std::max(found, load);
    }
    return found;
}

// A row of one system whose every number is the largest that the run can
// show there, so that each column's own text of it is its widest:
// - the largest thread's tensile area is less than a quarter circle of its
//   diameter, and at the strongest strength it breaks at most at that;
// - a thread needs more than 0.04 of its pitch by any method, so that a
//   given length is at most that many times what it needs;
// - the least load has the largest safety factor;
// - a limit of size has either sign, and from 10^-4 up (below it, of a
//   thread of a tenth of a millimetre, it lengthens its row);
// - the drills nearest to tiny unified threads leave -956 % to 676 %;
// - a blind hole is the full thread, its chamfer of up to ten pitches and
//   a pitch beyond.
result widest_row(const request& q, bool metric) {
    result r;
    r.t = system_size(metric);
    double d = largest_diameter(metric), length = most_length(q, metric), given = given_length(q, metric);
    r.e.tensile_area = d * d * 0.7854;
    r.e.ratio = q.ratio_given ? q.ratio : strongest_ratio();
    r.e.length = length;
    r.e.threads = length / finest_pitch(metric);
    r.length = given;
    r.margin = given / (0.04 * finest_pitch(metric));
    r.loads.breaking = r.e.tensile_area * strongest_mpa() * (metric ? 1 : 1000 / mpa_per_ksi);
    double least_load = given_load(q, metric, true);
    r.safety_factor = least_load > 0 ? r.loads.breaking / least_load : 0;
    r.length_for_load_exists = true;
    r.length_for_load = length;
    for (double* limit :
         {&r.limits.major_max, &r.limits.major_min, &r.limits.pitch_max, &r.limits.pitch_min,
          &r.limits.minor_max, &r.limits.deviation, &r.limits.internal_minor_min,
          &r.limits.internal_minor_max, &r.limits.internal_pitch_min, &r.limits.internal_pitch_max,
          &r.limits.internal_major_min, &r.limits.internal_deviation})
        *limit = -above(1.1e-4);
    r.drill.thread_percent = -1000;
    r.depths.thread_depth = r.depths.drill_depth = std::max(length, given) + 11 * coarsest_pitch(metric);
    return r;
}

// The width of the column's own text in a row made up for it.
std::size_t text_width(const column& c, const result& r) {
    std::string text;
    c.text(r, text);
    return text.size();
}

// A verdict of the run's length or load in a size of each system, the
// longest length short, in each of its forms.
std::size_t widest_verdict(const column& c, const request& q) {
    std::size_t widest = 0;
    for (bool metric : {true, false}) {
        result r;
        r.t = system_size(metric);
        r.length_given = q.length.given;
        r.load_given = q.load.given;
        r.load = given_load(q, metric, false);
        r.safety_required = q.safety;
        r.e.length = r.length_for_load = most_length(q, metric);
        for (load_verdict v : {load_verdict::holds, load_verdict::screw_breaks, load_verdict::too_short}) {
            r.carries = v;
            widest = std::max(widest, text_width(c, r));
        }
    }
    return widest;
}

// The widest text of the column: the size's, its words', its verdict's,
// or its text of the widest rows of the two systems.
std::size_t widest_cell(const column& c, const request& q, const size_widths& n, const result (&widest)[2]) {
    switch (c.id) {
    case quantity::size: {
        std::size_t word = 0;
        for (const thread_series& s : all_series())
            if (s.word != nullptr) word = std::max(word, std::string_view(s.word).size());
        // Behind each, '-' and a pair of classes: 5H6H/5g6g, 2B/2A.
        return widest_of({1 + n.metric_diameter + 1 + n.metric_pitch + std::string_view("-5H6H/5g6g").size(),
                          n.unified_diameter + 1 + n.tpi + 1 + word + std::string_view("-2B/2A").size()});
    }
    case quantity::diameter: return widest_of({n.metric_diameter, n.unified_diameter}) + 3;
    case quantity::pitch: return widest_of({n.metric_pitch + 3, n.tpi + 4});
    case quantity::series: {
        result r;  // of no series: "not standard"
        std::size_t most = text_width(c, r);
        for (const thread_series& s : all_series()) {
            r.t.series = s.id;
            most = std::max(most, text_width(c, r));
        }
        return most;
    }
    case quantity::method: {
        std::size_t most = 0;
        result r;
        for (const method_name& m : method_names()) {
            r.by = m.by;
            most = std::max(most, text_width(c, r));
        }
        return most;
    }
    case quantity::fails_first: {
        std::size_t most = 0;
        result r;
        for (failure f : {failure::screw, failure::hole_threads, failure::screw_threads}) {
            r.fails_first = f;
            most = std::max(most, text_width(c, r));
        }
        return most;
    }
    case quantity::verdict: return widest_verdict(c, q);
    // A metric drill is the diameter less the pitch to the thousandth of a
    // millimetre, a unified one a number, a letter or a 1/64 in fraction
    // (39-63/64 at the widest).
    case quantity::tap_drill: return fixed_width(largest_metric - 0.001, 3) + 3;
    case quantity::length_for_load: {
        result none = widest[0];
        none.length_for_load_exists = false;
        return widest_of({text_width(c, widest[0]), text_width(c, widest[1]), text_width(c, none)});
    }
    default: return std::max(text_width(c, widest[0]), text_width(c, widest[1]));
    }
}

}  // namespace

std::vector<std::size_t> bounded_widths(const std::vector<const column*>& shown, const request& q) {
    std::vector<std::size_t> width;
    width.reserve(shown.size());
    const size_widths numbers;
    const result widest[2] = {widest_row(q, true), widest_row(q, false)};
    for (const column* c : shown)
        width.push_back(std::max(std::string_view(c->heading).size(), widest_cell(*c, q, numbers, widest)));
    return width;
}

namespace {

// A cell and its padding are placed in moves of a fixed size, which the
// compiler makes without a call: a call to copy a few bytes costs as much
// as the rest of a cell's placing.
constexpr std::size_t move_size = 16;

// Writes up to a move's size past the blanks, within the room made for
// them.
char* put_blanks(char* at, std::size_t n) {
    constexpr char blanks[move_size + 1] = "                ";
    for (std::size_t done = 0; done < n; done += move_size) std::memcpy(at + done, blanks, move_size);
    return at + n;
}

// A cell of up to two moves is two moves that overlap, from its start and
// to its end.
char* put_cell(char* at, const std::string& cell) {
    const char* from = cell.data();
    std::size_t n = cell.size();
    auto both_ends = [&](std::size_t part) {
        std::memcpy(at, from, part);
        std::memcpy(at + n - part, from + n - part, part);
    };
    if (n > 2 * move_size)
        std::memcpy(at, from, n);
    else if (n >= move_size)
        both_ends(move_size);
    else if (n >= 8)
        both_ends(8);
    else if (n >= 4)
        both_ends(4);
    else
        for (std::size_t i = 0; i < n; ++i) at[i] = from[i];
    return at + n;
}

}  // namespace

void write_table_row(const std::vector<const column*>& shown, const std::vector<std::size_t>& width,
                     const result* r, std::string& line, std::string& cell) {
    needs_met met{};
    if (r != nullptr) met = needs_of(*r);
    // The row is written through a pointer into line, as csv's is; each
    // cell is made apart and then copied behind or before its padding.
    char* at = line.data();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const column& c = *shown[i];
        cell.clear();
        if (r == nullptr)
            cell += c.heading;
        else
            append_cell_text(c, *r, met, cell);
        std::size_t pad = width[i] > cell.size() ? width[i] - cell.size() : 0;
        // The last column, if it is text, has no blanks behind it.
        if (c.left && i + 1 == shown.size()) pad = 0;
        at = room(line, at, 2 + pad + move_size + cell.size() + 1);
        if (i > 0) {
            at[0] = at[1] = ' ';
            at += 2;
        }
        if (!c.left) at = put_blanks(at, pad);
        at = put_cell(at, cell);
        if (c.left) at = put_blanks(at, pad);
    }
    // A row whose last cells are empty ends with its last text.
    while (at != line.data() && at[-1] == ' ') --at;
    *at++ = '\n';
    std::fwrite(line.data(), 1, static_cast<std::size_t>(at - line.data()), stdout);
}
