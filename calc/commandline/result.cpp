#include "result.h"

#include <cmath>

using namespace threadlen;

const char* unit_of(const thread& t) { return t.metric ? "mm" : "in"; }

// The length's unit is read first and its error told last, after those of
// the strengths and of the engagement.
namespace {

// The classes of a size: those of its designation, then --class's, then the
// defaults; the limits of size they give, and the tap drill.
bool limit(const request& q, result& r, std::string& why) {
    bool metric = r.t.metric;
    // The designation's own class is told before --class's; its message is
    // made again where it is wrong.
    if (r.t.class_error != error_kind::none) {
        thread_classes unread;
        why = read_classes(r.t.tolerance_class, metric, unread).message;
        return false;
    }
    const error& option_error = metric ? q.classes.metric_error : q.classes.unified_error;
    if (!q.classes.text.empty() && option_error) {
        why = option_error.message;
        return false;
    }
    r.classes = classes_of(r.t.classes, metric ? q.classes.metric : q.classes.unified, metric);
    r.limits = limits_of(r.t, r.classes);
    r.drill = tap_drill_for(r.t);
    r.drill_in_band =
        r.drill.diameter >= r.limits.internal_minor_min && r.drill.diameter <= r.limits.internal_minor_max;
    r.limited = true;
    return true;
}

}  // namespace

bool compute_result(const request& q, const thread& t, length_unit run_unit, method by, result& r,
                    std::string& why) {
    r.t = t;
    r.by = by;
    // A class that does not suit the size is its error, whatever the method.
    if ((by == method::tolerance || q.limits_only || !t.tolerance_class.empty() || !q.classes.text.empty()) &&
        !limit(q, r, why))
        return false;
    if (q.limits_only) return true;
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
    if (error e = engage(t, ratio, r.e)) {
        why = e.message;
        return false;
    }
    if (by == method::tolerance) {
        if (error e = engage_by_tolerance(t, r.e.tensile_area, r.limits, ratio, r.te)) {
            why = e.message;
            return false;
        }
        r.e.shear_per_length = r.te.shear_per_length;
        r.e.same_material = r.te.same_material;
        r.e.factor = r.te.factor;
        r.e.length = r.te.engagement;
        r.e.threads = r.te.threads;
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
