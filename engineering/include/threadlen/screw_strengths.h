// The minimum tensile strengths of screws by property class (ISO 898-1,
// metric) and by grade (SAE J429, unified), built in.
#ifndef THREADLEN_SCREW_STRENGTHS_H
#define THREADLEN_SCREW_STRENGTHS_H

#include <span>
#include <string>
#include <string_view>

#include "designation.h"
#include "error.h"

namespace threadlen {

// A strength that holds for diameters above `above` (and equal to it where
// from_equal) up to `upto` (0: no limit).
struct strength_band {
    double above;
    bool from_equal;
    double upto;
    double strength;  // 0: no band
    double proof;     // the proof stress, in the same unit; 0 where the standard sets none
};

// The shear strength over the tensile strength, tau_B / R_m, that VDI
// 2230-1 gives for a material's kind, by its edition; 0 where it gives
// none (a strength given as a bare number has no kind).
struct shear_ratios {
    double edition_2015;
    double edition_2003;
};

// A property class or grade: the word that names it on the command line,
// where its value comes from, and its bands of diameters, in MPa and mm for
// a metric class, in ksi and inches for a unified grade.
struct screw_grade {
    const char* word;    // "8.8", "sae5"
    const char* source;  // "ISO 898-1 class 8.8", "SAE J429 grade 5"
    bool metric;
    strength_band bands[2];
    shear_ratios shear;
};

std::span<const screw_grade> property_classes();
std::span<const screw_grade> sae_grades();

// The grade of that word among grades, in any case, or nullptr.
const screw_grade* grade_named(std::span<const screw_grade> grades, std::string_view word);

// An SAE J429 grade as people write it, in any case, blanks, hyphens and
// points aside: sae8, SAE 8, grade 8, gr8, Gr. 8, SAE grade 8, SAE J429
// Grade 8, J429 gr 8; nullptr for another text.
const screw_grade* sae_grade_named(std::string_view text);

// The band of those given that holds for the diameter, or nullptr: the one
// rule of a class's, a grade's and a screw material's bands.
const strength_band* band_for(std::span<const strength_band> bands, double diameter);

// A strength as it holds for one size: in MPa for the arithmetic, in its
// own unit for the text, and where it comes from.
struct size_strength {
    double mpa = 0;
    double value = 0;    // in MPa, or in ksi where inch
    bool inch = false;   // of the inch system's units
    std::string source;  // "ISO 898-1 class 8.8", "EN 1561, EN-GJL-250, ..."; "given" for a number
    double proof = 0;    // the proof stress in the unit of value; 0 where there is none
    shear_ratios shear{};
    const screw_grade* grade = nullptr;  // the class or grade it is of; nullptr for a material or a number
};

// A stress in the unit that makes a force of the thread's areas: MPa
// (N/mm^2) for a metric thread, psi (lbf/in^2) for a unified one. A value
// in ksi is multiplied by 1000 exactly, so that a grade's loads are its
// published ones.
double in_unit_of(const thread& t, double mpa, double value, bool inch);

// The class's or grade's strength for the thread; an error of the kind
// not_for_size where it holds for other diameters or the other system,
// which it names as its table gives them.
error strength_for_size(const screw_grade& grade, const thread& t, size_strength& s);

// A strength given as a number, in MPa or, where inch, in ksi.
size_strength given_strength(double value, bool inch);

}  // namespace threadlen

#endif
