// Materials by their standard designation, with the minimum tensile
// strength that the standard sets: the tapped part's (structural and
// quenched-and-tempered steels, grey and ductile irons, aluminium and
// copper alloys, US grey iron and structural steel) and the screw's
// (stainless screws of ISO 3506-1, ASTM inch bolts and cap screws).
#ifndef THREADLEN_MATERIALS_H
#define THREADLEN_MATERIALS_H

#include <span>
#include <string_view>
#include <vector>

#include "screw_strengths.h"

namespace threadlen {

// Its texts are held in the row: a pointer in a table is a relocation at
// every start of the program.
struct material {
    char designation[32];  // as its standard writes it: "EN AW-6082-T6/T651", "ASTM A193 B7"
    // Every name that it is known by, apart by '|': the designation without
    // its part in parentheses, each alternative of a slash, an alloy
    // without its prefix, a copper alloy's chemical name.
    char names[64];
    char standard[24];  // "EN 1561"
    bool screw;         // a screw's material; else the tapped part's
    bool inch;          // in ksi, and for a screw the diameters in inches; else MPa and mm
    // The thickness band of a tapped part's material as its standard writes
    // it, the first where there are several; for a screw, its sizes.
    char band[80];
    // Its strengths, in its own unit: one for a tapped part's material,
    // one a band of diameters for a screw's.
    strength_band bands[3];
    shear_ratios shear;  // tau_B / R_m of its kind
};

std::span<const material> materials();

// The materials that a name names, without regard to case, blanks and
// hyphens ("en-gjl 250" is EN-GJL-250), or that a former DIN name names
// ("GG25"); several where a name is that of more than one row (a bar and a
// plate of one alloy).
std::vector<const material*> materials_named(std::string_view name);

// A name that a DIN standard gave a built-in material before its EN name
// replaced it: GG25 (DIN 1691) is EN-GJL-250.
struct former_name {
    const char* name;      // "GG25"
    const char* standard;  // "DIN 1691"
    const char* current;   // "EN-GJL-250", a name of the table
};

// The former name that a name is, in any case and without regard to blanks
// and hyphens, or nullptr.
const former_name* former_named(std::string_view name);

// The rows of an aluminium alloy given by its four digits without a temper
// ("6061"): each row with a name of those digits and a temper.
std::vector<const material*> materials_of_alloy(std::string_view number);

// The names that come nearest to one that names none, nearest first: a
// screw's materials first where screw, else the tapped part's; then those
// that begin as the name does.
std::vector<std::string_view> nearest_material_names(std::string_view name, std::size_t how_many, bool screw);

// The material's strength for the thread: a tapped part's, its first band,
// for every size; a screw's, the band of the size, for sizes of its own
// system. An error of the kind not_for_size for another.
error strength_for_size(const material& m, const thread& t, size_strength& s);

// Each name of a material, in the order of its names.
std::vector<std::string_view> names_of(const material& m);

}  // namespace threadlen

#endif
