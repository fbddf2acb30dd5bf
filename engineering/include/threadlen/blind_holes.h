// The depths of a tapped blind hole: the tap cuts a full thread only
// behind its chamfer, the drill goes a pitch beyond the tap, and its point
// lies below the cylindrical depth that drawings dimension.
#ifndef THREADLEN_BLIND_HOLES_H
#define THREADLEN_BLIND_HOLES_H

#include <span>
#include <string_view>

namespace threadlen {

// A tap by the form of its chamfer: DIN 2197's A to F, ASME's taper, plug
// and bottoming taps, with the chamfer's length in pitches at the upper
// end of the range that makers give (the depth a tap needs).
struct tap_form {
    const char* name;      // "C", "bottoming"
    const char* standard;  // "DIN 2197 form C", "bottoming tap"
    double chamfer;        // pitches
};

std::span<const tap_form> tap_forms();

// The form of that name, in any case, or nullptr.
const tap_form* tap_named(std::string_view name);

// The default: DIN 2197 form C, for blind holes.
const tap_form& default_tap();

struct blind_hole {
    double thread_depth = 0;    // the full thread and the tap's chamfer
    double drill_depth = 0;     // the cylindrical depth: a pitch beyond the tap
    double drill_point = 0;     // a 118 degree point's cone below it
    double depth_to_point = 0;  // the drill's depth to its tip
};

// A 118 degree point's height over the drill's diameter: 1 / (2 tan 59
// degrees), as the shop rule gives it to four places.
inline constexpr double point_per_diameter = 0.3004;

// The depths for a full thread of that length, in the unit of it, the
// pitch and the drill.
blind_hole depths_of(double full_thread, double pitch, const tap_form& tap, double drill);

}  // namespace threadlen

#endif
