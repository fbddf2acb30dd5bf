#include "result.h"

#include <cmath>

const char* unit_of(const thread& t) { return t.metric ? "mm" : "in"; }

// The length's unit is read first and its error told last, after those of
// the strengths and of the engagement.
bool compute_result(const request& q, const thread& t, length_unit run_unit, result& r, std::string& why) {
    r.t = t;
    std::string length_why;
    bool length_known = q.length.given && length_in_unit_of(q.length, t, run_unit, r.length, length_why);
    double ratio = q.ratio;
    if (q.screw.given) {
        if (!strength_for(q.screw, t, r.screw, why) || !strength_for(q.hole, t, r.hole, why)) return false;
        ratio = r.screw.mpa / r.hole.mpa;
        r.materials = true;
        if (!std::isfinite(ratio) || !(ratio > 0)) {
            why = "the strength ratio is not a finite number";
            return false;
        }
    }
    if (!engage(t, ratio, r.e)) {
        why = "a result would not be a finite number";
        return false;
    }
    if (q.length.given) {
        if (!length_known) {
            why = length_why;
            return false;
        }
        r.length_given = true;
        r.margin = r.length / r.e.length;
        r.enough = r.length >= r.e.length;
        if (!std::isfinite(r.margin)) {
            why = "a result would not be a finite number";
            return false;
        }
    }
    return true;
}
