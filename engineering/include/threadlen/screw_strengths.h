// The minimum tensile strengths of screws by property class (ISO 898-1,
// metric) and by grade (SAE J429, unified), built in.
#ifndef THREADLEN_SCREW_STRENGTHS_H
#define THREADLEN_SCREW_STRENGTHS_H

#include <span>
#include <string_view>

namespace threadlen {

// A strength that holds for diameters above `above` (and equal to it where
// from_equal) up to `upto` (0: no limit).
struct strength_band {
    double above;
    bool from_equal;
    double upto;
    double strength;  // 0: no band
};

// A property class or grade: the word that names it on the command line,
// where its value comes from, and its bands of diameters, in MPa and mm for
// a metric class, in ksi and inches for a unified grade.
struct screw_grade {
    const char* word;    // "8.8", "sae5"
    const char* source;  // "ISO 898-1 class 8.8", "SAE J429 grade 5"
    bool metric;
    strength_band bands[2];
};

std::span<const screw_grade> property_classes();
std::span<const screw_grade> sae_grades();

// The grade of that word among grades, in any case, or nullptr.
const screw_grade* grade_named(std::span<const screw_grade> grades, std::string_view word);

// The band of the grade that holds for the diameter, or nullptr.
const strength_band* band_for(const screw_grade& grade, double diameter);

}  // namespace threadlen

#endif
