/*
 * Prints one result to standard output as labelled lines, either the report of an engagement
 * length or that of the classes' limits of size. Labels and most values come from the column
 * definitions, so a quantity reads here as its column makes it; the lines themselves are chosen by
 * the method and by which strengths, length, load and blind hole the result holds. Nothing is
 * computed anew: the result has to be filled before either report is called. Some lines go out
 * through printf and others through fwrite, but both use stdout's one buffer, so they appear in
 * the order of the calls.
 */
#include "text_report.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include <numtext/shortest.h>
#include <threadlen/units.h>
#include "columns.h"
#include "notes.h"
#include "refusal.h"

using namespace threadlen;
using namespace numtext;

namespace {

// Runs the column's own text function on an empty string, which keeps the wording in one place,
// the column's definition.
std::string shown_text(const result& r, quantity q) {
    std::string text;
    column_of(q).text(r, text);
    return text;
}

// A line from its parts as they stand, written at once: the report's
// most lines have no number to format, and a format would be parsed for
// each. A line longer than the buffer goes out in pieces.
void put_line(std::initializer_list<std::string_view> parts) {
    char text[256];
    std::size_t n = 0;
    auto add = [&](std::string_view part) {
        // What is gathered goes out before the part that does not fit, so the order holds: with
        // 200 bytes gathered, a part of 100 makes 300, over 256, so the 200 are written and the
        // 100 start the buffer again.
        if (n + part.size() > sizeof text) {
            std::fwrite(text, 1, n, stdout);
            n = 0;
        }
        // Reached with the buffer already emptied, since such a part also met the test above; it
        // is written directly because it could never be copied in.
        if (part.size() > sizeof text) {
            std::fwrite(part.data(), 1, part.size(), stdout);
            return;
        }
        std::memcpy(text + n, part.data(), part.size());
        n += part.size();
    };
    for (std::string_view part : parts) add(part);
    // The line end takes the same path as a part, so a buffer filled to exactly 256 bytes is
    // written out first.
    add("\n");
    std::fwrite(text, 1, n, stdout);
}

// The strings from shown_text are temporaries that live until the whole call ends, long enough for
// the views in put_line's list. A list kept in a variable past that statement would point at freed
// text.
void line(const result& r, quantity q) { put_line({column_of(q).label, ": ", shown_text(r, q)}); }

void line_with_source(const result& r, quantity q, quantity source) {
    put_line({column_of(q).label, ": ", shown_text(r, q), " (", shown_text(r, source), ")"});
}

std::string limit_text(double x, const result& r) { return shortest_fixed(x) + " " + unit_of(r.t); }

std::string classes_text(const result& r) {
    // The hole's class comes first, as in 6H/6g. The first text is made a string because two C
    // strings cannot be joined with +.
    return std::string(r.classes.internal.text) + "/" + r.classes.external.text;
}

// Where a metric size's limits come from, and where a class has no cell of
// ISO 965-1 at the size's pitch.
void limits_from_line(const result& r) {
    if (!r.t.metric) return;
    switch (r.limits.origin.from) {
    case limits_source::tables: put_line({"Limits from ISO 965-1's tables"}); break;
    case limits_source::tables_and_formula:
        put_line({"Limits from ISO 965-1's tables, and from its formulas where they have no cell"});
        break;
    case limits_source::tables_and_published:
        put_line({"Limits from ISO 965-1's tables and a published value"});
        break;
    case limits_source::tables_formula_and_published:
        put_line(
            {"Limits from ISO 965-1's tables, from its formulas where they have no cell, and a published "
             "value"});
        break;
    case limits_source::none: break;
    }
    // Told apart from the origin's sentence, so the note can follow whichever case was taken.
    if (r.limits.origin.class_absent)
        put_line({"Note: ISO 965-1 gives no such class at this pitch; its formulas give the limits"});
}

void tap_drill_line(const result& r) {
    std::printf("%s: %s, %s %% thread, %s\n", column_of(quantity::tap_drill).label,
                shown_text(r, quantity::tap_drill).c_str(), shown_text(r, quantity::thread_percent).c_str(),
                shown_text(r, quantity::tap_drill_in_band).c_str());
}

// Alexander's method's own lines: the shear ratios, R_S and the threads'
// bending, which thread strips first.
void alexander_lines(const result& r) {
    put_line({"Shear ratios tau_B/R_m: ", shown_text(r, quantity::shear_ratio_screw), " (screw), ",
              shown_text(r, quantity::shear_ratio_hole), " (hole)"});
    if (r.materials) line(r, quantity::ratio);
    // The two ends lie on either side of 1, so comparing with 1 tells which was met: a clamped
    // ratio of 0.3 is told as taken as 0.4, one of 3 as 2.2.
    if (r.ve.clamped)
        put_line({column_of(quantity::strength_ratio_rs).label, ": ",
                  shown_text(r, quantity::strength_ratio_rs), ", taken as ",
                  r.ve.strength_ratio < 1 ? "0.4" : "2.2",
                  ", the end of the range where C2 and C3 are fitted"});
    else
        line(r, quantity::strength_ratio_rs);
    put_line(
        {"Thread bending: C2 ", shown_text(r, quantity::c2), ", C3 ", shown_text(r, quantity::c3),
         r.ve.hole_governs ? " (the hole's threads strip first)" : " (the screw's threads strip first)"});
    line(r, quantity::engagement_same_material);
    put_line({column_of(quantity::effective_engagement).label, ": ",
              shown_text(r, quantity::effective_engagement),
              r.by == method::vdi2230 ? " (the length less 2P, which carries nothing)"
                                      : " (the length less 0.8P, which carries nothing)"});
}

// The screw's loads, and those of a given length and of a given load.
void load_lines(const result& r) {
    line_with_source(r, quantity::breaking_load, quantity::loads_from);
    // A proof load of 0 stands for none, and its line is left out.
    if (r.loads.proof != 0) line(r, quantity::proof_load);
    if (r.length_given) {
        line(r, quantity::stripping_load_hole);
        line(r, quantity::stripping_load_screw);
        line(r, quantity::fails_first);
    }
    // The lines below need a load; those above need only the screw's strength and, for stripping,
    // a given length.
    if (!r.load_given) return;
    line(r, quantity::load);
    put_line({column_of(quantity::safety_factor).label, ": ", shown_text(r, quantity::safety_factor), " (",
              shown_text(r, quantity::safety_required), " required)"});
    if (r.length_for_load_exists)
        line(r, quantity::length_for_load);
    else
        put_line({column_of(quantity::length_for_load).label, ": none, the screw breaks first"});
    put_line({"Load verdict: ", load_verdict_text(r)});
}

// A note on a line of its own, where there is one.
void note_line(const std::string& note) {
    if (!note.empty()) put_line({"Note: ", note});
}

// The depths of a blind hole, with the rule they follow.
void blind_lines(const result& r, bool tell_drill) {
    // tell_drill is false where the caller has already printed the drill's line, which would
    // otherwise appear twice.
    if (tell_drill) tap_drill_line(r);
    std::string full = fixed4(r.full_thread) + " " + unit_of(r.t);
    // r.tap is read without a check here and is null in a fresh result, so blind may be set only
    // together with a tap form.
    put_line({"Blind hole: full thread ", full, " (", r.full_thread_from, "), the ", r.tap->standard,
              "'s chamfer of ", numtext::shortest(r.tap->chamfer),
              "P above it, the drill a pitch beyond the tap, its 118 degree point 0.3004 x its diameter"});
    line(r, quantity::thread_depth);
    put_line({column_of(quantity::drill_depth).label, ": ", shown_text(r, quantity::drill_depth),
              " (cylindrical), ", shown_text(r, quantity::depth_to_point), " to the point of ",
              shown_text(r, quantity::drill_point)});
}

}  // namespace

void write_text_report(const result& r, bool tell_method) {
    // at_limits is narrower than the tests for classes below: vdi2230_2003 has its classes told,
    // but no line of limits.
    bool tolerance = r.by == method::tolerance, vdi = by_vdi(r.by),
         at_limits = tolerance || r.by == method::vdi2230;
    line_with_source(r, quantity::size, quantity::series);
    if (tell_method) std::printf("Method: %s\n", name_of(r.by).told);
    if (tolerance || vdi) std::printf("Classes: %s\n", classes_text(r).c_str());
    for (quantity q : {quantity::diameter, quantity::pitch, quantity::pitch_diameter}) line(r, q);
    if (at_limits) {
        // The screw's smallest diameters and the hole's largest are told: the pairing in which the
        // threads overlap least.
        const size_limits& l = r.limits;
        std::printf(
            "Limits used: screw major diameter from %s, pitch diameter from %s; hole minor diameter up to "
            "%s, pitch diameter up to %s\n",
            limit_text(l.major_min, r).c_str(), limit_text(l.pitch_min, r).c_str(),
            limit_text(l.internal_minor_max, r).c_str(), limit_text(l.internal_pitch_max, r).c_str());
        limits_from_line(r);
    }
    line(r, quantity::tensile_area);
    if (tolerance || vdi)
        std::printf("%s: %s (screw), %s (hole)\n", column_of(quantity::shear_area).label,
                    shown_text(r, quantity::shear_area).c_str(),
                    shown_text(r, quantity::internal_shear_area).c_str());
    else
        line(r, quantity::shear_area);
    if (r.screw_known) line_with_source(r, quantity::screw_strength, quantity::screw_source);
    if (r.materials) line_with_source(r, quantity::hole_strength, quantity::hole_source);
    for (const strength* s : {r.screw_given, r.hole_given}) {
        // A strength that the run did not give is null and has no notes.
        if (s == nullptr) continue;
        note_line(former_note(*s));
        // The address tells rows_note whether the strength is the screw's.
        note_line(rows_note(*s, s == r.screw_given));
    }
    if (vdi) {
        alexander_lines(r);
    } else if (tolerance) {
        // A ratio can be given without strengths, so one other than 1 is told even where materials
        // is false.
        if (r.materials || r.e.ratio != 1) line(r, quantity::ratio);
        std::printf("%s: %s (%s)\n", column_of(quantity::strength_factor).label,
                    shown_text(r, quantity::strength_factor).c_str(),
                    r.te.hole_governs ? "the hole's threads strip first" : "the screw's threads strip first");
        line(r, quantity::engagement_same_material);
    } else if (r.materials || r.e.ratio != 1) {
        // A ratio of 1 given for one size changes nothing, and is not told.
        line(r, quantity::ratio);
        // Without strengths and at a ratio of 1 this length would only repeat the engagement told
        // next.
        line(r, quantity::engagement_same_material);
    }
    put_line({column_of(quantity::engagement).label, ": ", shown_text(r, quantity::engagement), " (",
              shown_text(r, quantity::engagement_diameters), ")"});
    put_line({"  or ", shown_text(r, quantity::threads), " threads"});
    if (tolerance || vdi) tap_drill_line(r);
    if (r.length_given)
        std::printf("%s: %s, %s of the length needed: %s\n", column_of(quantity::length).label,
                    shown_text(r, quantity::length).c_str(), shown_text(r, quantity::margin).c_str(),
                    shown_text(r, quantity::enough).c_str());
    // An empty note prints nothing, so no test of the length is needed here.
    note_line(length_note(r));
    if (r.screw_known) load_lines(r);
    // The tolerance and VDI methods have told the tap drill above; for the basic method the blind
    // hole's lines tell it.
    if (r.blind) blind_lines(r, !(tolerance || vdi));
}

void write_limits_report(const result& r) {
    const size_limits& l = r.limits;
    const char* u = unit_of(r.t);
    line_with_source(r, quantity::size, quantity::series);
    std::printf("Classes: %s\n", classes_text(r).c_str());
    // The screw's line is built by up to three calls, and only the last ends it, so no other
    // output may come between them.
    std::printf("Screw %s: major diameter %s to %s %s, pitch diameter %s to %s %s", r.classes.external.text,
                shortest_fixed(l.major_min).c_str(), shortest_fixed(l.major_max).c_str(), u,
                shortest_fixed(l.pitch_min).c_str(), shortest_fixed(l.pitch_max).c_str(), u);
    if (r.t.metric) std::printf(", minor diameter d3 up to %s %s", shortest_fixed(l.minor_max).c_str(), u);
    // A metric deviation keeps its sign, while a unified one is turned round into an allowance:
    // -0.001 is told as 0.001. Zero is left as it is, since negating it would give a negative
    // zero, whose text could carry a minus sign.
    std::printf(", %s %s %s\n", r.t.metric ? "es" : "allowance",
                shortest_fixed(r.t.metric || l.deviation == 0 ? l.deviation : -l.deviation).c_str(), u);
    std::printf(
        "Hole %s: minor diameter %s to %s %s, pitch diameter %s to %s %s, major diameter from %s %s, EI %s "
        "%s\n",
        r.classes.internal.text, shortest_fixed(l.internal_minor_min).c_str(),
        shortest_fixed(l.internal_minor_max).c_str(), u, shortest_fixed(l.internal_pitch_min).c_str(),
        shortest_fixed(l.internal_pitch_max).c_str(), u, shortest_fixed(l.internal_major_min).c_str(), u,
        shortest_fixed(l.internal_deviation).c_str(), u);
    // Adds nothing for a unified size, so the drill's line then follows the hole's directly.
    limits_from_line(r);
    tap_drill_line(r);
}
