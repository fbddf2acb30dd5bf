// The standard series of screw threads, built in: the command line reads no
// data file.
#ifndef THREADLEN_SERIES_H
#define THREADLEN_SERIES_H

#include <span>
#include <string_view>

namespace threadlen {

enum class series_id { none, metric_coarse, metric_fine, unc, unf, unef, un8, un12, un16, un };

// An ISO 261 diameter in mm with its choice (1 to 3), its coarse pitch (0
// where ISO 261 has none) and its fine pitches, largest first (0 behind the
// last).
struct metric_size {
    double diameter;
    int choice;
    double coarse;
    double fine[5];
};

// An ASME B1.1 size: its name as written ("#10", "1/4", "1-1/2"), its basic
// major diameter in inches and its threads per inch. Names are held in the
// row, not pointed to: a pointer in a table is one more relocation at every
// start of the program.
struct unified_size {
    char name[8];
    double diameter;
    double tpi;
};

// A series: its name on the command line and in the output, the word that
// names it behind a unified size in a designation, and its standard.
struct thread_series {
    series_id id;
    const char* name;      // "metric-coarse", "unc"; "none" for a size of no series
    const char* word;      // "UNC", "UN" (also of 8un); nullptr for the metric series and none
    const char* standard;  // "ISO 261", "ASME B1.1"
    bool metric;
    bool tabled;                            // has a table of sizes: --table takes it
    std::span<const unified_size> unified;  // a tabled unified series' sizes
    // One pitch for every size (8un): a designation names it by the word
    // UN, which reads as the un series where the size is none of its.
    bool constant_pitch = false;
};

// Every series, the tabled ones first in the order of --table's list.
std::span<const thread_series> all_series();

const thread_series& series_of(series_id id);

// The series of that name ("unc", in any case), or nullptr.
const thread_series* series_named(std::string_view name);

// The series that a designation's word names ("UNC", "unc", "Unf"), in any
// case, or nullptr.
const thread_series* series_worded(std::string_view word);

std::span<const metric_size> metric_sizes();

// The sizes of a tabled unified series; none for another series.
std::span<const unified_size> unified_sizes(series_id s);

// The entry of that diameter, or nullptr.
const metric_size* metric_size_of(double diameter);
const unified_size* unified_size_of(series_id s, double diameter);

}  // namespace threadlen

#endif
