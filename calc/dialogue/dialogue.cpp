// The one dialogue of a run: the minimum length of engagement of a screw
// thread in a tapped hole, so that in tension the screw breaks before its
// threads strip.
#include "dialogue.h"

#include <cstdio>

#include <threadlen/formulas.h>
#include <valueio/valueio.h>

#include "ending/leave.h"
#include "fpfault.h"
#include "term.h"

#if defined(__clang__)
#pragma STDC FENV_ACCESS ON
#endif

using threadlen::engagement_length;
using threadlen::pitch_diameter;
using threadlen::shear_per_length;
using threadlen::tensile_stress_area;
using threadlen::threads_in;

// The run's values, in static storage for the whole run, each step given
// them: a reader follows an answer from the key to the report.
struct run_values {
    char units;  // 'm' metric, 'i' imperial
    const char* length_unit;
    const char* area_unit;
    double diameter;
    double tpi;
    double pitch;
    double pcd;      // pitch circle diameter
    double tensile;  // screw thread tensile area
    double shear;    // thread shear area
    double engage;   // length of engagement
};
static run_values run;

static void title() {
    std::printf("MINIMUM LENGTH OF THREAD ENGAGEMENT\n");
    std::printf("TO ENSURE SCREW BREAKS BEFORE THREADS STRIP\n\n");
}

static void ask_units(run_values& v) {
    v.units = kin("(m)etric or [i]mperial ? ") == 'm' ? 'm' : 'i';
    v.length_unit = v.units == 'm' ? "mm" : "in";
    v.area_unit = v.units == 'm' ? "mm^2" : "in^2";
}

// An answer beyond the double range ends the run as soon as it is read.
static void ask_thread(run_values& v) {
    valueio::vin("Basic diameter of screw", &v.diameter, "lf", v.units == 'm' ? 4.0 : 0.25, v.length_unit);
    fp_check(v.diameter);
    if (v.units == 'm') {
        valueio::vin("Pitch of screw", &v.pitch, "lf", 0.7, "mm");
        fp_check(v.pitch);
    } else {
        valueio::vin("Pitch of screw", &v.tpi, "lf", 20.0, "tpi");
        fp_check(v.tpi);
        v.pitch = fp_check(1.0 / v.tpi);
    }
}

// All four before any line of the report, each checked as it is stored.
// The imperial answers take the metric tensile stress area too, with the
// pitch in inches: the dialogue's method has one formula for both.
static void compute(run_values& v) {
    v.pcd = fp_check(pitch_diameter(v.diameter, v.pitch));
    v.tensile = fp_check(tensile_stress_area(v.diameter, v.pitch));
    v.shear = fp_check(shear_per_length(v.pcd));
    v.engage = fp_check(engagement_length(v.tensile, v.shear));
}

static void report(const run_values& v) {
    std::printf("\n");
    std::printf("Pitch circle diameter of thread = %.4lf %s\n", v.pcd, v.length_unit);
    std::printf("Screw thread tensile area = %.4lf %s\n", v.tensile, v.area_unit);
    std::printf("Thread shear area = %.4lf %s\n", v.shear, v.area_unit);
    std::printf("\n");
    std::printf("Length of thread engagement = %.4lf %s\n", v.engage, v.length_unit);
    std::printf("  or %.4lf threads\n", fp_check(threads_in(v.engage, v.pitch)));
}

static void note() {
    std::printf("\nNote:\n");
    std::printf("If J=(tensile strength of screw material)/(tensile strength of hole material)\n");
    std::printf("is greater than unity, multiply engagement length by J.\n");
    std::printf("[Calculations assume screw and hole are made of same material.]\n");
}

int dialogue() {
    fp_watch();
    scrinit();
    title();
    ask_units(run);
    ask_thread(run);
    compute(run);
    report(run);
    note();
    return output_status();
}
