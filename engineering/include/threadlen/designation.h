// A screw thread by its designation, as engineers write it on drawings and
// in forums: ISO metric (M10, M10x1.25, M10 x 1,25, M10x1.25-6H/6g) and
// unified (1/4-20, #10-32, No. 10-32, 10-32, 1-1/2-6, 2-4 1/2, 1/4"-20,
// 1/4-20UNC-2A, 1/4 UNF, 1/4-24 UN).
#ifndef THREADLEN_DESIGNATION_H
#define THREADLEN_DESIGNATION_H

#include <string>
#include <string_view>
#include <vector>

#include "classes.h"
#include "error.h"
#include "series.h"

namespace threadlen {

// The largest diameters that a designation may have: beyond them a number
// is more likely a slip than a thread.
inline constexpr double largest_metric = 1000;  // mm
inline constexpr double largest_unified = 40;   // in
// The finest pitches: a finer one gives lengths of millions of threads.
inline constexpr double finest_metric = 0.01;  // mm
inline constexpr double most_tpi = 1000;

struct thread {
    bool metric = true;
    double diameter = 0;  // basic major diameter: mm, or inches for unified threads
    double pitch = 0;     // in the same unit: 1/tpi for unified threads
    double tpi = 0;       // unified threads only
    series_id series = series_id::none;
    std::string name;             // the canonical designation: M10x1.5, 1/4-20 UNC, #10-32 UNF
    std::string tolerance_class;  // as given behind the size: 6g, 6H/6g, 2A; empty where none is
    // The class read for the size's system, once; where it is none for it,
    // no side given, and read_classes tells why.
    thread_classes classes;
    error_kind class_error = error_kind::none;
};

// Reads a designation into t; an error where it is none or cannot be a
// thread (a pitch too coarse for its diameter, a diameter beyond 1,000 mm
// or 40 in), whose kind tells which part is wrong.
error read_thread(std::string_view text, thread& t);

// The canonical designation with its tolerance class: M10x1.5-6g; or
// appended to out.
std::string designation_of(const thread& t);
void append_designation(std::string& out, const thread& t);

// A metric thread of that diameter and pitch in mm, in the ISO 261 series
// that has it, with its canonical name.
thread metric_thread(double diameter, double pitch);

// A unified thread of that diameter in inches and threads per inch, in the
// series given, named after the size of that series (or of any tabled one)
// where there is one.
thread unified_thread(double diameter, double tpi, series_id series);

// Every size of a tabled series, in the order of its table.
std::vector<thread> threads_of(const thread_series& s);

}  // namespace threadlen

#endif
