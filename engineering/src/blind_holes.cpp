// The chamfers transcribed from tests/engineering/data/blindholes.json
// (tap_chamfers), each at the upper end of its makers' range, as its
// resolution takes them for the depth.
#include "threadlen/blind_holes.h"

#include "threadlen/words.h"

namespace threadlen {

namespace {

constexpr tap_form forms[] = {
    {"A", "DIN 2197 form A", 8}, {"B", "DIN 2197 form B", 5.5}, {"C", "DIN 2197 form C", 3},
    {"D", "DIN 2197 form D", 5}, {"E", "DIN 2197 form E", 2},   {"F", "DIN 2197 form F", 1.5},
    {"taper", "taper tap", 10},  {"plug", "plug tap", 5},       {"bottoming", "bottoming tap", 2},
};

// A pitch beyond the tap's tip, at the least.
constexpr double clearance_pitches = 1;

}  // namespace

std::span<const tap_form> tap_forms() { return forms; }

const tap_form* tap_named(std::string_view name) {
    for (const tap_form& f : forms)
        if (same_word(name, f.name)) return &f;
    return nullptr;
}

const tap_form& default_tap() { return forms[2]; }

blind_hole depths_of(double full_thread, double pitch, const tap_form& tap, double drill) {
    blind_hole h;
    h.thread_depth = full_thread + tap.chamfer * pitch;
    h.drill_depth = h.thread_depth + clearance_pitches * pitch;
    h.drill_point = point_per_diameter * drill;
    h.depth_to_point = h.drill_depth + h.drill_point;
    return h;
}

}  // namespace threadlen
