// The numbers that the options give, with their units: strengths, a
// strength ratio and a length. Each is read into a typed value once; a
// text that is none is a usage error, returned in e.
#ifndef COMMANDLINE_QUANTITIES_H
#define COMMANDLINE_QUANTITIES_H

#include <string>
#include <string_view>

#include <span>

#include <threadlen/classes.h>
#include <threadlen/designation.h>
#include <threadlen/materials.h>
#include <threadlen/screw_strengths.h>

#include "refusal.h"

enum class output_format { text, csv, json };

struct format_name {
    const char* name;
    output_format format;
};

// The formats by their names, in the order of the usage text.
std::span<const format_name> output_formats();

// The format of that name; a usage error for another.
bool read_format(std::string_view text, output_format& format, usage_error& e);

// A tensile strength as given: a number in MPa or ksi, a property class or
// grade, or a material of the table; a class, a grade and a screw's
// material hold a value for each size.
struct strength {
    bool given = false;
    // A number, in MPa once read, and in the unit it was given in (ksi for
    // psi and ksi) for the text.
    threadlen::size_strength number;
    const threadlen::screw_grade* grade = nullptr;
    const threadlen::material* named = nullptr;
    // A material given by its former DIN name, and the other rows of a name
    // that names several (a bar and a plate): the text tells them.
    std::string written;
    const threadlen::former_name* former = nullptr;
    const threadlen::material* others[2] = {};
};

// The screw's: a number with MPa (the default), N/mm2, ksi or psi, a
// property class such as 8.8, an SAE grade such as sae5, or a screw's
// material (A2-70, ASTM A574); a usage error for another text.
bool read_screw_strength(std::string_view text, strength& s, usage_error& e);

// The hole's: a number with its unit, or the tapped part's material
// (EN-GJL-250, 6082-T6); a usage error for another text.
bool read_hole_strength(std::string_view text, strength& s, usage_error& e);

// The strength for this thread; false, with why, where a class, grade or
// material does not hold for it.
bool strength_for(const strength& s, const threadlen::thread& t, threadlen::size_strength& used,
                  std::string& why);

// A --class as given and read once for each system: a size takes the
// reading of its own, or its error.
struct class_option {
    std::string text;  // empty where none is given
    threadlen::thread_classes metric, unified;
    threadlen::error metric_error, unified_error;
};

// A --class: a class or a pair of one system (6H/6g, 2B/2A); a usage error
// for another. Whether it suits a size is for that size to tell.
bool read_class_option(std::string_view text, class_option& classes, usage_error& e);

// The method of the length of engagement: the dialogue's, at the basic
// pitch diameter; the tolerance method at the classes' limits of size;
// Alexander's method as VDI 2230-1 gives it, of 2015 or of 2003. unset
// takes the tolerance method where a class is given, else the basic.
enum class method { unset, basic, tolerance, vdi2230, vdi2230_2003, both, all };

// Whether rows of the method are Alexander's.
inline bool by_vdi(method m) { return m == method::vdi2230 || m == method::vdi2230_2003; }

// A method by its name on the command line and in csv and json, and as
// the text report tells it.
struct method_name {
    const char* name;  // "tolerance"
    method by;
    const char* told;  // "tolerance method, FED-STD-H28/2B"; nullptr for both and all
};

// The methods by their names, in the order of the usage text.
std::span<const method_name> method_names();

// The name of a method; unset, which no row is computed by, reads as basic.
const method_name& name_of(method by);

// A method by its name, in any case; a usage error for another.
bool read_method(std::string_view text, method& m, usage_error& e);

// A positive number with nothing behind it, from 0.001 to 1,000; a usage
// error for another text.
bool read_ratio(std::string_view text, double& ratio, usage_error& e);

// The unit of a given length: the size's own where none is written.
enum class length_unit { unstated, mm, in };

struct length_check {
    bool given = false;
    double value = 0;
    length_unit unit = length_unit::unstated;
    std::string text;  // as given, for a message that quotes it
};

// A number, with mm or in behind it where it is in the other unit; a usage
// error for another text, or for one beyond the bounds of its unit (of
// mm's where it has none).
bool read_length(std::string_view text, length_check& l, usage_error& e);

// A length without its unit within the bounds of the sizes' unit; a usage
// error that quotes the length where it is not.
bool length_fits_sizes(const length_check& l, length_unit sizes_unit, usage_error& e);

// A load on the screw: a number with N, kN, lbf or kip behind it, or a
// bare one in the size's unit (N or lbf). value is in N or in lbf.
enum class force_unit { unstated, newton, pound };

struct load_option {
    bool given = false;
    double value = 0;
    force_unit unit = force_unit::unstated;
    std::string text;  // as given, for a message that quotes it
};

bool read_load(std::string_view text, load_option& l, usage_error& e);

// The load in the thread's unit of force (N for metric, lbf for unified),
// its unit taken from the run where it has none; false with why where
// neither tells.
bool load_in_unit_of(const load_option& l, const threadlen::thread& t, length_unit run_unit, double& load,
                     std::string& why);

// A load without its unit within the bounds of the sizes' unit; a usage
// error that quotes the load where it is not.
bool load_fits_sizes(const load_option& l, length_unit sizes_unit, usage_error& e);

// A safety factor: a number from 1 to 20.
bool read_safety(std::string_view text, double& safety, usage_error& e);

// --shear-ratio HOLE or HOLE/SCREW: tau_B / R_m for the VDI methods in
// place of the materials' own; 0 where not given.
struct shear_option {
    bool given = false;
    double hole = 0, screw = 0;
};

bool read_shear_option(std::string_view text, shear_option& s, usage_error& e);

// The strongest strength that is read, in MPa, and the largest ratio that
// two strengths make.
double strongest_mpa();
double strongest_ratio();

// The strength ratio's bounds, as the usage text tells them: "0.001 to 1,000".
std::string ratio_range();

// The length in the thread's unit, its unit taken from the run where the
// length has none (unstated: a run of both systems); false with why where
// neither tells.
bool length_in_unit_of(const length_check& l, const threadlen::thread& t, length_unit run_unit,
                       double& length, std::string& why);

#endif
