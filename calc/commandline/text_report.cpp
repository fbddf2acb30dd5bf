#include "text_report.h"

#include <cstdio>

#include "columns.h"

namespace {

std::string text_of(const result& r, quantity q) { return column_of(q).text(r); }

void line(const result& r, quantity q) { std::printf("%s: %s\n", column_of(q).label, text_of(r, q).c_str()); }

void line_with_source(const result& r, quantity q, quantity source) {
    std::printf("%s: %s (%s)\n", column_of(q).label, text_of(r, q).c_str(), text_of(r, source).c_str());
}

}  // namespace

void write_text_report(const result& r) {
    line_with_source(r, quantity::size, quantity::series);
    for (quantity q : {quantity::diameter, quantity::pitch, quantity::pitch_diameter, quantity::tensile_area,
                       quantity::shear_area})
        line(r, q);
    if (r.materials) {
        line_with_source(r, quantity::screw_strength, quantity::screw_source);
        line_with_source(r, quantity::hole_strength, quantity::hole_source);
    }
    // A ratio of 1 given for one size changes nothing, and is not told.
    if (r.materials || r.e.ratio != 1) {
        line(r, quantity::ratio);
        line(r, quantity::engagement_same_material);
    }
    std::printf("%s: %s (%s)\n", column_of(quantity::engagement).label,
                text_of(r, quantity::engagement).c_str(), text_of(r, quantity::engagement_diameters).c_str());
    std::printf("  or %s threads\n", text_of(r, quantity::threads).c_str());
    if (r.length_given)
        std::printf("%s: %s, %s of the length needed: %s\n", column_of(quantity::length).label,
                    text_of(r, quantity::length).c_str(), text_of(r, quantity::margin).c_str(),
                    text_of(r, quantity::enough).c_str());
}
