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

// The run's values.
static char units;  // 'm' metric, 'i' imperial
static const char* length_unit;
static const char* area_unit;
static double diameter;
static double tpi;
static double pitch;
static double pcd;      // pitch circle diameter
static double tensile;  // screw thread tensile area
static double shear;    // thread shear area
static double engage;   // length of engagement

static void title() {
    std::printf("MINIMUM LENGTH OF THREAD ENGAGEMENT\n");
    std::printf("TO ENSURE SCREW BREAKS BEFORE THREADS STRIP\n\n");
}

static void ask_units() {
    units = kin("(m)etric or [i]mperial ? ") == 'm' ? 'm' : 'i';
    length_unit = units == 'm' ? "mm" : "in";
    area_unit = units == 'm' ? "mm^2" : "in^2";
}

// An answer beyond the double range ends the run as soon as it is read.
static void ask_thread() {
    valueio::vin("Basic diameter of screw", &diameter, "lf", units == 'm' ? 4.0 : 0.25, length_unit);
    fp_check(diameter);
    if (units == 'm') {
        valueio::vin("Pitch of screw", &pitch, "lf", 0.7, "mm");
        fp_check(pitch);
    } else {
        valueio::vin("Pitch of screw", &tpi, "lf", 20.0, "tpi");
        fp_check(tpi);
        pitch = fp_check(1.0 / tpi);
    }
}

// All four before any line of the report, each checked as it is stored.
// The imperial answers take the metric tensile stress area too, with the
// pitch in inches: the dialogue's method has one formula for both.
static void compute() {
    pcd = fp_check(pitch_diameter(diameter, pitch));
    tensile = fp_check(tensile_stress_area(diameter, pitch));
    shear = fp_check(shear_per_length(pcd));
    engage = fp_check(engagement_length(tensile, shear));
}

static void report() {
    std::printf("\n");
    std::printf("Pitch circle diameter of thread = %.4lf %s\n", pcd, length_unit);
    std::printf("Screw thread tensile area = %.4lf %s\n", tensile, area_unit);
    std::printf("Thread shear area = %.4lf %s\n", shear, area_unit);
    std::printf("\n");
    std::printf("Length of thread engagement = %.4lf %s\n", engage, length_unit);
    std::printf("  or %.4lf threads\n", fp_check(threads_in(engage, pitch)));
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
    ask_units();
    ask_thread();
    compute();
    report();
    note();
    return output_status();
}
