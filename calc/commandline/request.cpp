#include "request.h"

using namespace threadlen;

length_unit unit_of_sizes(const std::vector<size_argument>& sizes) {
    bool metric = false, unified = false;
    for (const size_argument& s : sizes) (s.size.metric ? metric : unified) = true;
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

std::vector<method> methods_of(const request& r) {
    switch (r.chosen) {
    case method::both: return {method::basic, method::tolerance};
    case method::all: return {method::basic, method::tolerance, method::vdi2230};
    case method::unset: return {class_given(r) ? method::tolerance : method::basic};
    default: return {r.chosen};
    }
}

bool method_in_play(const request& r) {
    return !r.limits_only && (r.chosen != method::unset || class_given(r));
}

bool vdi_in_play(const request& r) {
    for (method m : methods_of(r))
        if (by_vdi(m)) return true;
    return false;
}
