// The standard series of screw threads and the strengths of screw classes
// and grades, built in: the command line reads no data file.
#ifndef CALC_SERIES_H
#define CALC_SERIES_H

#include <span>

enum class series { none, metric_coarse, metric_fine, unc, unf, unef, un };

// The series' name on the command line and in the output: "metric-coarse",
// "unc", ...; "none" for a size of no series.
const char* series_name(series s);

// An ISO 261 diameter in mm with its choice (1 to 3), its coarse pitch (0
// where ISO 261 has none) and its fine pitches, largest first (0 behind the
// last).
struct metric_size {
    double diameter;
    int choice;
    double coarse;
    double fine[4];
};

// An ASME B1.1 size: its name as written ("#10", "1/4", "1-1/2"), its basic
// major diameter in inches and its threads per inch.
struct unified_size {
    const char* name;
    double diameter;
    double tpi;
};

std::span<const metric_size> metric_sizes();

// The sizes of unc, unf or unef; none for another series.
std::span<const unified_size> unified_sizes(series s);

// The entry of that diameter, or nullptr.
const metric_size* metric_size_of(double diameter);
const unified_size* unified_size_of(series s, double diameter);

// A tensile strength that holds for diameters above `above` (and equal to
// it where from_equal) up to `upto` (0: no limit): an ISO 898-1 property
// class in MPa for metric screws, an SAE J429 grade in ksi for unified
// ones.
struct strength_rule {
    const char* name;
    double above;
    bool from_equal;
    double upto;
    double strength;
};

std::span<const strength_rule> property_classes();
std::span<const strength_rule> sae_grades();

// The rule of that name for the diameter, or nullptr; known says whether
// the name is one of the table's at all.
const strength_rule* strength_for(std::span<const strength_rule> rules, const char* name, double diameter,
                                  bool& known);

#endif
