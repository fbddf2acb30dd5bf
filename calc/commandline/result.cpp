#include "result.h"

#include <algorithm>
#include <cmath>

#include <threadlen/formulas.h>

using namespace threadlen;

const char* unit_of(const thread& t) { return t.metric ? "mm" : "in"; }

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
    // A designation that gives both its classes takes nothing of --class.
    bool both_given = r.t.classes.external.given && r.t.classes.internal.given;
    if (!q.classes.text.empty() && option_error && !both_given) {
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

// A strength in the unit that makes the thread's areas a force.
double stress(const size_strength& s, const thread& t) { return in_unit_of(t, s.mpa, s.value, s.inch); }

// Alexander's method at the row's strengths, and again with the screw's
// own material in the hole for the same-material length.
bool engage_by_alexander(const request& q, result& r, std::string& why) {
    vdi_edition edition = r.by == method::vdi2230 ? vdi_edition::of_2015 : vdi_edition::of_2003;
    auto ratio_of = [&](const size_strength& s) {
        return edition == vdi_edition::of_2015 ? s.shear.edition_2015 : s.shear.edition_2003;
    };
    // A screw in its own material takes the one ratio given for both.
    r.shear_ratio_hole = q.shear.hole != 0 ? q.shear.hole : ratio_of(r.hole);
    r.shear_ratio_screw = q.shear.screw != 0                   ? q.shear.screw
                          : !q.hole.given && q.shear.hole != 0 ? q.shear.hole
                                                               : ratio_of(r.screw);
    double screw = stress(r.screw, r.t), hole = stress(r.hole, r.t);
    vdi_engagement alone;
    error e = engage_by_vdi(joint_of(r.t, r.e.tensile_area, r.limits, edition, screw, hole,
                                     r.shear_ratio_screw, r.shear_ratio_hole),
                            r.ve);
    if (!e)
        e = engage_by_vdi(joint_of(r.t, r.e.tensile_area, r.limits, edition, screw, screw,
                                   r.shear_ratio_screw, r.shear_ratio_screw),
                          alone);
    if (e) {
        why = e.message;
        return false;
    }
    r.e.shear_per_length = r.ve.screw_shear_per_length;
    r.e.same_material = alone.engagement;
    r.e.length = r.ve.engagement;
    r.e.factor = r.e.length / r.e.same_material;
    r.e.threads = threads_in(r.e.length, r.t.pitch);
    return true;
}

// The thread's capacity per unit of engaged length by the row's method:
// the hole's threads' and the screw's.
void capacity_per_length(const result& r, double& hole, double& screw) {
    double s = stress(r.screw, r.t), h = stress(r.hole, r.t);
    switch (r.by) {
    case method::tolerance:
        hole = r.te.internal_shear_per_length * h / 2;
        screw = r.te.shear_per_length * s / 2;
        break;
    case method::vdi2230:
    case method::vdi2230_2003:
        hole = r.ve.hole_force_per_length;
        screw = r.ve.screw_force_per_length;
        break;
    default: hole = r.e.shear_per_length * h / 2; screw = r.e.shear_per_length * s / 2;
    }
}

// The stripping loads of the given length, which fails first, and what
// the load meets.
void load_the_joint(const request& q, result& r) {
    double hole = 0, screw = 0;
    capacity_per_length(r, hole, screw);
    // Alexander's method counts the length less the part that carries nothing.
    double carrying = r.length - (by_vdi(r.by) ? r.ve.allowance : 0);
    if (carrying < 0) carrying = 0;
    double breaking = r.loads.breaking;
    if (r.length_given) {
        r.stripping_hole = hole * carrying;
        r.stripping_screw = screw * carrying;
        r.fails_first = breaking <= r.stripping_hole && breaking <= r.stripping_screw ? failure::screw
                        : r.stripping_hole <= r.stripping_screw                       ? failure::hole_threads
                                                                : failure::screw_threads;
    }
    if (!r.load_given) return;
    r.safety_required = q.safety;
    double weakest = breaking;
    if (r.length_given) weakest = std::min({breaking, r.stripping_hole, r.stripping_screw});
    r.safety_factor = weakest / r.load;
    double needed = q.safety * r.load;
    r.length_for_load_exists = breaking >= needed;
    if (r.length_for_load_exists)
        r.length_for_load = needed / std::min(hole, screw) + (by_vdi(r.by) ? r.ve.allowance : 0);
    r.carries = !r.length_for_load_exists                        ? load_verdict::screw_breaks
                : r.length_given && r.length_for_load > r.length ? load_verdict::too_short
                                                                 : load_verdict::holds;
}

// The depths of a blind hole for the full thread that the row asks.
void blind_depths(const request& q, result& r) {
    r.blind = true;
    r.tap = q.tap;
    if (r.length_given) {
        r.full_thread = r.length;
        r.full_thread_from = "the given length";
    } else if (r.load_given && r.length_for_load_exists) {
        r.full_thread = r.length_for_load;
        r.full_thread_from = "the length for the load";
    } else {
        r.full_thread = r.e.length;
        r.full_thread_from = "the length of engagement";
    }
    r.depths = depths_of(r.full_thread, r.t.pitch, *q.tap, r.drill.diameter);
}

}  // namespace

bool falls_short(const result& r) {
    if (!r.error.empty()) return false;
    if (r.load_given) return r.carries != load_verdict::holds;
    return r.length_given && !r.enough;
}

bool compute_result(const request& q, const thread& t, length_unit run_unit, method by, result& r,
                    std::string& why) {
    r.t = t;
    r.by = by;
    // A class that does not suit the size is its error, whatever the method.
    if ((by == method::tolerance || by_vdi(by) || q.limits_only || q.blind || !t.tolerance_class.empty() ||
         !q.classes.text.empty()) &&
        !limit(q, r, why))
        return false;
    if (q.limits_only) return true;
    // The length's and the load's units are read first and their errors
    // told last, after those of the strengths and of the engagement.
    std::string length_why, load_why;
    bool length_known = q.length.given && length_in_unit_of(q.length, t, run_unit, r.length, length_why);
    bool load_known = q.load.given && load_in_unit_of(q.load, t, run_unit, r.load, load_why);
    double ratio = q.ratio;
    if (q.screw.given) {
        if (!strength_for(q.screw, t, r.screw, why)) return false;
        if (q.hole.given && !strength_for(q.hole, t, r.hole, why)) return false;
        if (!q.hole.given) r.hole = r.screw;
        ratio = r.screw.mpa / r.hole.mpa;
        r.materials = q.hole.given;
        r.screw_known = true;
        r.screw_given = &q.screw;
        r.hole_given = q.hole.given ? &q.hole : nullptr;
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
    if (by_vdi(by) && !engage_by_alexander(q, r, why)) return false;
    if (r.screw_known) r.loads = loads_of(t, r.e.tensile_area, r.screw);
    if (q.length.given) {
        if (!length_known) {
            why = length_why;
            return false;
        }
        r.length_given = true;
        double multiple = r.length / t.diameter;
        r.length_doubtful = q.length.unit == length_unit::unstated && (multiple > 10 || multiple < 0.1);
        r.length_as_given = q.length.value;
        r.margin = r.length / r.e.length;
        r.enough = r.length >= r.e.length;
        if (!std::isfinite(r.margin)) {
            why = "a result would not be a finite number";
            return false;
        }
    }
    if (q.load.given) {
        if (!load_known) {
            why = load_why;
            return false;
        }
        r.load_given = true;
    }
    if (r.screw_known) {
        load_the_joint(q, r);
        for (double x :
             {r.loads.breaking, r.stripping_hole, r.stripping_screw, r.safety_factor, r.length_for_load})
            if (!std::isfinite(x)) {
                why = "a result would not be a finite number";
                return false;
            }
    }
    if (q.blind) blind_depths(q, r);
    return true;
}
