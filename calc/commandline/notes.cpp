/*
 * Words the remarks on one result, with an empty string for nothing to say. notes_of asks
 * former_note and rows_note about the screw, then about the hole, then length_note about the
 * length, and joins the answers that are not empty. Each maker can also be called alone, and none
 * changes the result.
 */
#include "notes.h"

#include <numtext/shortest.h>
#include <threadlen/units.h>
#include "refusal.h"

using namespace threadlen;
using namespace numtext;

std::string former_note(const strength& s) {
    if (s.named == nullptr || s.former == nullptr) return {};
    return std::string(s.former->name) + " (" + s.former->standard + ") is read as " + s.former->current;
}

std::string rows_note(const strength& s, bool screw) {
    if (s.named == nullptr || s.others[0] == nullptr) return {};
    std::string others;
    // The first null ends the list, as the check of others[0] above assumes.
    for (const material* m : s.others) {
        if (m == nullptr) break;
        if (!others.empty()) others += ", ";
        others += std::string(m->designation) + " (" + m->standard + ", " + shortest(m->bands[0].strength) +
                  (m->inch ? " ksi)" : " MPa)");
    }
    return escaped(s.written) + " names more than one row: " + s.named->designation + " is taken, the " +
           (screw ? "stronger" : "weaker") + ", over " + others;
}

std::string length_note(const result& r) {
    if (!r.length_given || !r.length_doubtful) return {};
    std::string given = shortest(r.length_as_given);
    // The same number read in the other unit, then converted to the size's own: 10 with an inch
    // size is 10 / 25.4 = 0.39 in.
    double other = r.t.metric ? r.length_as_given * mm_per_inch : r.length_as_given / mm_per_inch;
    return given + " " + unit_of(r.t) + " is " + fixed(r.length / r.t.diameter, 2) + " D; " + given +
           (r.t.metric ? " in" : " mm") + " would be " + fixed(other / r.t.diameter, 2) + " D";
}

std::string notes_of(const result& r) {
    std::string notes;
    auto add = [&notes](const std::string& note) {
        if (note.empty()) return;
        if (!notes.empty()) notes += "; ";
        notes += note;
    };
    if (r.screw_given != nullptr) {
        add(former_note(*r.screw_given));
        add(rows_note(*r.screw_given, true));
    }
    if (r.hole_given != nullptr) {
        add(former_note(*r.hole_given));
        add(rows_note(*r.hole_given, false));
    }
    add(length_note(r));
    return notes;
}
