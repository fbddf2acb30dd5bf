/*
 * Derives facts about a run from its request, without changing it or computing a row. methods_of
 * settles the methods of one size, while method_possible applies the same rule to the run as a
 * whole, so the two must change together. vdi_in_play and method_in_play build on these answers.
 */
#include "request.h"

using namespace threadlen;

length_unit unit_of_sizes(const std::vector<size_argument>& sizes) {
    bool metric = false, unified = false;
    for (const size_argument& s : sizes) (s.size.metric ? metric : unified) = true;
    // Sizes of both systems give unstated; an empty list gives in.
    return metric && unified ? length_unit::unstated : metric ? length_unit::mm : length_unit::in;
}

bool ratio_in_play(const request& r) { return r.ratio_given || r.hole.given; }

bool rows_may_fail(const request& r) {
    return r.batch || (r.table != nullptr && (r.screw.grade != nullptr || r.screw.named != nullptr));
}

bool class_given(const request& r) {
    if (!r.classes.text.empty()) return true;
    for (const size_argument& s : r.sizes)
        if (!s.size.tolerance_class.empty()) return true;
    return false;
}

method_list methods_of(const request& r, const thread& size) {
    switch (r.chosen) {
    case method::both: return {{method::basic, method::tolerance}, 2};
    case method::all: return {{method::basic, method::tolerance, method::vdi2230}, 3};
    case method::unset:
        // With no --method, one size with a class and one without get different methods in the
        // same run.
        return {
            {!r.classes.text.empty() || !size.tolerance_class.empty() ? method::tolerance : method::basic},
            1};
    default: return {{r.chosen}, 1};
    }
}

bool method_possible(const request& r, method m) {
    if (r.chosen != method::unset) {
        // An empty thread will do: with a method chosen, methods_of never looks at the size.
        for (method by : methods_of(r, thread{}))
            if (by == m) return true;
        return false;
    }
    if (m == method::tolerance) return class_given(r) || r.batch;
    if (m == method::basic) {
        // --class reaches every size, so none is left to the basic method.
        if (!r.classes.text.empty()) return false;
        if (r.batch || r.table != nullptr) return true;
        for (const size_argument& s : r.sizes)
            if (s.size.tolerance_class.empty()) return true;
        return false;
    }
    // Alexander's method is never a default; it has to be chosen.
    return false;
}

bool method_in_play(const request& r) {
    return !r.limits_only && (r.chosen != method::unset || class_given(r) || r.batch);
}

bool vdi_in_play(const request& r) {
    return method_possible(r, method::vdi2230) || method_possible(r, method::vdi2230_2003);
}
