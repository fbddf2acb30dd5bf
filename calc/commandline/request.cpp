#include "request.h"

length_unit unit_of_sizes(const std::vector<size_argument>& sizes) {
    bool metric = false, unified = false;
    for (const size_argument& s : sizes) (s.size.metric ? metric : unified) = true;
    return metric && unified ? length_unit::unstated : metric ? length_unit::mm : length_unit::in;
}

bool ratio_in_play(const request& r) { return r.ratio_given || r.screw.given; }

bool rows_may_fail(const request& r) {
    return r.batch || (r.table != nullptr && (r.screw.grade != nullptr || r.screw.named != nullptr));
}
