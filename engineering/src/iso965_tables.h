// ISO 965-1's tables as data, one table a kind, each cell in micrometres
// and none (absent) where the standard gives no such class at that pitch.
#ifndef THREADLEN_ISO965_TABLES_H
#define THREADLEN_ISO965_TABLES_H

#include <cstdint>
#include <span>

namespace threadlen::iso965 {

inline constexpr std::int16_t none = INT16_MIN;

// The fundamental deviations by pitch: e, f, g, h, G, H.
struct deviation_row {
    double pitch;
    std::int16_t of[6];
};

// Td (grades 4, 6, 8) and TD1 (grades 4 to 8) by pitch.
struct pitch_row {
    double pitch;
    std::int16_t grade[5];
};

// Td2 (grades 3 to 9) and TD2 (grades 4 to 8) by range of basic major
// diameter (over lower, up to and including upper) and pitch: only the
// pitches of each range have a row.
struct range_row {
    double lower, upper, pitch;
    std::int16_t grade[7];
};

extern const deviation_row deviation_rows[25];
extern const pitch_row major_rows[25], internal_minor_rows[25];
extern const range_row pitch_rows[47], internal_pitch_rows[47];

}  // namespace threadlen::iso965

#endif
