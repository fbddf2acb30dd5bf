// One size's whole result: its engagement with the materials of the
// request, and a given length checked against it.
#ifndef COMMANDLINE_RESULT_H
#define COMMANDLINE_RESULT_H

#include <string>

#include <threadlen/designation.h>
#include <threadlen/engagement.h>
#include <threadlen/loads.h>
#include <threadlen/tap_drills.h>
#include <threadlen/tolerances.h>
#include <threadlen/vdi2230.h>
#include "request.h"

// Which fails first of a joint at a given length: the smallest of the
// screw's breaking load and the two threads' stripping loads.
enum class failure { screw, hole_threads, screw_threads };

// What a load meets: the screw and the threads carry it times the safety
// factor, the screw breaks below that, or the given length is too short.
enum class load_verdict { holds, screw_breaks, too_short };

struct result {
    long line = 0;       // a batch's line number, as an editor counts them; 0 elsewhere
    std::string input;   // a batch's line as given
    bool sized = false;  // the line or argument was read as a size
    std::string error;   // why the row has no result; empty where it has one
    std::string notes;   // a table's row: the notes that the text report gives, apart by "; "
    threadlen::thread t;
    method by = method::basic;  // basic, tolerance, vdi2230 or vdi2230_2003
    threadlen::engagement
        e;  // by the tolerance method: its shear area, lengths and factor in place of the basic ones
    // The classes, their limits and the tap drill: for the tolerance method
    // and for --limits.
    bool limited = false;
    threadlen::thread_classes classes;
    threadlen::size_limits limits;
    threadlen::tolerance_engagement te;
    threadlen::tap_drill drill;
    bool drill_in_band = false;
    threadlen::vdi_engagement ve;  // by Alexander's method
    double shear_ratio_hole = 0, shear_ratio_screw = 0;
    bool materials = false;  // both strengths given, and so the ratio J
    bool screw_known =
        false;  // the screw's strength, and so its loads; the hole's is the same where not given
    threadlen::size_strength screw, hole;
    // The strengths as the run gives them, for the notes of the text: a
    // former name read, a name of several rows.
    const strength* screw_given = nullptr;
    const strength* hole_given = nullptr;
    threadlen::screw_loads loads;  // N for metric sizes, lbf for unified ones
    bool length_given = false;
    double length = 0;  // in the size's unit
    double margin = 0;  // the given length over the length needed
    // A length given without its unit, as given, where its multiple of the
    // diameter is implausible (above 10 D or below 0.1 D): the text says
    // what the other unit would make of it.
    bool length_doubtful = false;
    double length_as_given = 0;
    bool enough = false;
    // At the given length, where the screw's strength is known.
    double stripping_hole = 0, stripping_screw = 0;
    failure fails_first = failure::screw;
    // With --load: the load and the safety factor asked, the one the joint
    // has, and the shortest length that carries the load times the factor
    // (none where the screw breaks below that).
    bool load_given = false;
    double load = 0, safety_required = 1, safety_factor = 0;
    bool length_for_load_exists = false;
    double length_for_load = 0;
    load_verdict carries = load_verdict::holds;
    // With --blind: the full thread that the depths are of, and where it
    // comes from, and the depths.
    bool blind = false;
    double full_thread = 0;
    const char* full_thread_from = "";
    const threadlen::tap_form* tap = nullptr;
    threadlen::blind_hole depths;
};

// Whether the row asks for status 3: its load is not carried, or without a
// load its given length is too short.
bool falls_short(const result& r);

// The result of one size, a length without its unit taken in run_unit;
// false with why where a class, grade or material does not hold for the
// size or a result would not be a finite number.
bool compute_result(const request& q, const threadlen::thread& t, length_unit run_unit, method by, result& r,
                    std::string& why);

// "mm" or "in": the unit of the thread's lengths.
const char* unit_of(const threadlen::thread& t);

#endif
