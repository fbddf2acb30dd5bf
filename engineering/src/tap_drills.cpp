// The tables, transcribed from tests/engineering/data/tables.json (metric coarse and
// fine tap drills, number and letter drills, unified 75 % tap drills),
// which the tests hold them against. Where its sources disagree, the file's
// resolution is taken (M8 6.8 and M12 10.2, not D - P; #36 for 6-32 UNC; I
// for 5/16-24 UNF). The six drills of 1-1/4 to 1-1/2 in that the file
// marks as recalled are built in as it gives them.
#include "threadlen/tap_drills.h"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

#include <numtext/shortest.h>
#include "inches.h"

namespace threadlen {

using numtext::shortest;

namespace {

struct metric_drill {
    double diameter, pitch, drill;
};

// Names in the rows, as the series' sizes hold theirs.
struct named_drill {
    char name[8];
    double diameter;  // in
};

struct unified_drill {
    char size[8];  // "#10", "1/4"
    double tpi;
    char drill[8];  // "#25", "F", "5/16"
};

// DIN 336 / ISO 2306 tap drills of the ISO metric coarse threads, in mm.
const metric_drill coarse_drills[] = {
    {1, 0.25, 0.75},   {1.1, 0.25, 0.85}, {1.2, 0.25, 0.95}, {1.4, 0.3, 1.1},   {1.6, 0.35, 1.25},
    {1.8, 0.35, 1.45}, {2, 0.4, 1.6},     {2.2, 0.45, 1.75}, {2.5, 0.45, 2.05}, {3, 0.5, 2.5},
    {3.5, 0.6, 2.9},   {4, 0.7, 3.3},     {4.5, 0.75, 3.7},  {5, 0.8, 4.2},     {6, 1, 5},
    {7, 1, 6},         {8, 1.25, 6.8},    {9, 1.25, 7.8},    {10, 1.5, 8.5},    {11, 1.5, 9.5},
    {12, 1.75, 10.2},  {14, 2, 12},       {16, 2, 14},       {18, 2.5, 15.5},   {20, 2.5, 17.5},
    {22, 2.5, 19.5},   {24, 3, 21},       {27, 3, 24},       {30, 3.5, 26.5},   {33, 3.5, 29.5},
    {36, 4, 32},       {39, 4, 35},       {42, 4.5, 37.5},   {45, 4.5, 40.5},   {48, 5, 43},
    {52, 5, 47},       {56, 5.5, 50.5},   {60, 5.5, 54.5},   {64, 6, 58},       {68, 6, 62},
};
// Tap drills of the common ISO metric fine threads, in mm.
const metric_drill fine_drills[] = {
    {6, 0.75, 5.2},  {8, 0.75, 7.2},   {8, 1, 7},       {10, 0.75, 9.2}, {10, 1, 9},       {10, 1.25, 8.8},
    {12, 1, 11},     {12, 1.25, 10.8}, {12, 1.5, 10.5}, {14, 1, 13},     {14, 1.25, 12.8}, {14, 1.5, 12.5},
    {16, 1, 15},     {16, 1.5, 14.5},  {18, 1, 17},     {18, 1.5, 16.5}, {18, 2, 16},      {20, 1, 19},
    {20, 1.5, 18.5}, {20, 2, 18},      {22, 1, 21},     {22, 1.5, 20.5}, {22, 2, 20},      {24, 1, 23},
    {24, 1.5, 22.5}, {24, 2, 22},      {27, 1, 26},     {27, 1.5, 25.5}, {27, 2, 25},      {30, 1, 29},
    {30, 1.5, 28.5}, {30, 2, 28},      {30, 3, 27},     {33, 2, 31},     {36, 1.5, 34.5},  {36, 2, 34},
    {36, 3, 33},     {39, 3, 36},      {42, 2, 40},     {42, 3, 39},     {42, 4, 38},      {45, 3, 42},
    {48, 2, 46},     {48, 3, 45},      {48, 4, 44},     {52, 3, 49},     {56, 2, 54},      {56, 3, 53},
    {56, 4, 52},
};
// Number and letter drills, ANSI/ASME B94.11M, in inches.
constexpr named_drill number_and_letter_drills[] = {
    {"#1", 0.228},   {"#2", 0.221},   {"#3", 0.213},   {"#4", 0.209},   {"#5", 0.2055},  {"#6", 0.204},
    {"#7", 0.201},   {"#8", 0.199},   {"#9", 0.196},   {"#10", 0.1935}, {"#11", 0.191},  {"#12", 0.189},
    {"#13", 0.185},  {"#14", 0.182},  {"#15", 0.18},   {"#16", 0.177},  {"#17", 0.173},  {"#18", 0.1695},
    {"#19", 0.166},  {"#20", 0.161},  {"#21", 0.159},  {"#22", 0.157},  {"#23", 0.154},  {"#24", 0.152},
    {"#25", 0.1495}, {"#26", 0.147},  {"#27", 0.144},  {"#28", 0.1405}, {"#29", 0.136},  {"#30", 0.1285},
    {"#31", 0.12},   {"#32", 0.116},  {"#33", 0.113},  {"#34", 0.111},  {"#35", 0.11},   {"#36", 0.1065},
    {"#37", 0.104},  {"#38", 0.1015}, {"#39", 0.0995}, {"#40", 0.098},  {"#41", 0.096},  {"#42", 0.0935},
    {"#43", 0.089},  {"#44", 0.086},  {"#45", 0.082},  {"#46", 0.081},  {"#47", 0.0785}, {"#48", 0.076},
    {"#49", 0.073},  {"#50", 0.07},   {"#51", 0.067},  {"#52", 0.0635}, {"#53", 0.0595}, {"#54", 0.055},
    {"#55", 0.052},  {"#56", 0.0465}, {"#57", 0.043},  {"#58", 0.042},  {"#59", 0.041},  {"#60", 0.04},
    {"#61", 0.039},  {"#62", 0.038},  {"#63", 0.037},  {"#64", 0.036},  {"#65", 0.035},  {"#66", 0.033},
    {"#67", 0.032},  {"#68", 0.031},  {"#69", 0.0292}, {"#70", 0.028},  {"#71", 0.026},  {"#72", 0.025},
    {"#73", 0.024},  {"#74", 0.0225}, {"#75", 0.021},  {"#76", 0.02},   {"#77", 0.018},  {"#78", 0.016},
    {"#79", 0.0145}, {"#80", 0.0135}, {"A", 0.234},    {"B", 0.238},    {"C", 0.242},    {"D", 0.246},
    {"E", 0.25},     {"F", 0.257},    {"G", 0.261},    {"H", 0.266},    {"I", 0.272},    {"J", 0.277},
    {"K", 0.281},    {"L", 0.29},     {"M", 0.295},    {"N", 0.302},    {"O", 0.316},    {"P", 0.323},
    {"Q", 0.332},    {"R", 0.339},    {"S", 0.348},    {"T", 0.358},    {"U", 0.368},    {"V", 0.377},
    {"W", 0.386},    {"X", 0.397},    {"Y", 0.404},    {"Z", 0.413},
};
// The usual tap drill for about 75 % thread of UNC and UNF sizes.
constexpr unified_drill unified_drills[] = {
    {"#0", 80, "3/64"},       {"#1", 64, "#53"},       {"#1", 72, "#53"},        {"#2", 56, "#50"},
    {"#2", 64, "#50"},        {"#3", 48, "#47"},       {"#3", 56, "#45"},        {"#4", 40, "#43"},
    {"#4", 48, "#42"},        {"#5", 40, "#38"},       {"#5", 44, "#37"},        {"#6", 32, "#36"},
    {"#6", 40, "#33"},        {"#8", 32, "#29"},       {"#8", 36, "#29"},        {"#10", 24, "#25"},
    {"#10", 32, "#21"},       {"#12", 24, "#16"},      {"#12", 28, "#14"},       {"1/4", 20, "#7"},
    {"1/4", 28, "#3"},        {"5/16", 18, "F"},       {"5/16", 24, "I"},        {"3/8", 16, "5/16"},
    {"3/8", 24, "Q"},         {"7/16", 14, "U"},       {"7/16", 20, "25/64"},    {"1/2", 13, "27/64"},
    {"1/2", 20, "29/64"},     {"9/16", 12, "31/64"},   {"9/16", 18, "33/64"},    {"5/8", 11, "17/32"},
    {"5/8", 18, "37/64"},     {"3/4", 10, "21/32"},    {"3/4", 16, "11/16"},     {"7/8", 9, "49/64"},
    {"7/8", 14, "13/16"},     {"1", 8, "7/8"},         {"1", 12, "59/64"},       {"1-1/8", 7, "63/64"},
    {"1-1/8", 12, "1-3/64"},  {"1-1/4", 7, "1-7/64"},  {"1-1/4", 12, "1-11/64"}, {"1-3/8", 6, "1-7/32"},
    {"1-3/8", 12, "1-19/64"}, {"1-1/2", 6, "1-11/32"}, {"1-1/2", 12, "1-27/64"},
};

constexpr double whole_value(std::string_view digits) {
    double n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// The fraction's value: "5/16" 0.3125, "1-7/64" 1.109375.
constexpr double fraction_value(std::string_view s) {
    double whole = 0;
    std::size_t dash = s.find('-');
    if (dash != std::string_view::npos) {
        whole = whole_value(s.substr(0, dash));
        s.remove_prefix(dash + 1);
    }
    std::size_t slash = s.find('/');
    return whole + whole_value(s.substr(0, slash)) / whole_value(s.substr(slash + 1));
}

constexpr double drill_value(std::string_view name) {
    for (const named_drill& d : number_and_letter_drills)
        if (name == d.name) return d.diameter;
    return fraction_value(name);
}

// Each unified drill's diameter, in inches, worked out from its name as the
// program is built: no text is read for it at run time.
constexpr auto unified_drill_diameters = [] {
    std::array<double, std::size(unified_drills)> diameters{};
    for (std::size_t i = 0; i < diameters.size(); ++i) diameters[i] = drill_value(unified_drills[i].drill);
    return diameters;
}();

double percent(double d, double drill, double pitch) { return (d - drill) / (0.01299 * pitch); }

}  // namespace

std::string sixty_fourths(int n) {
    int whole = n / 64, rest = n % 64, den = 64;
    int g = std::gcd(rest, den);
    std::string text = whole > 0 ? std::to_string(whole) : "";
    if (rest == 0) return text;
    if (whole > 0) text += '-';
    return text + std::to_string(rest / g) + "/" + std::to_string(den / g);
}

tap_drill tap_drill_for(const thread& t) {
    tap_drill drill;
    if (t.metric) {
        // Half up, as round() of this positive value, in an instruction or
        // two instead of a call into the maths library at every start.
        drill.diameter = std::floor((t.diameter - t.pitch) * 1000 + 0.5) / 1000;
        for (const auto& table :
             {std::span<const metric_drill>(coarse_drills), std::span<const metric_drill>(fine_drills)})
            for (const metric_drill& m : table)
                if (m.diameter == t.diameter && m.pitch == t.pitch) drill.diameter = m.drill;
        drill.name = shortest(drill.diameter);
    } else {
        std::string size = t.name.substr(0, t.name.rfind('-'));
        for (std::size_t i = 0; i < std::size(unified_drills); ++i) {
            const unified_drill& u = unified_drills[i];
            if (size == u.size && t.tpi == u.tpi &&
                (t.series == series_id::unc || t.series == series_id::unf)) {
                drill.name = u.drill;
                drill.diameter = unified_drill_diameters[i];
            }
        }
        if (drill.name.empty()) {
            double target = t.diameter - 0.01299 * 75 / t.tpi;
            double best = std::numeric_limits<double>::infinity();
            for (const named_drill& d : number_and_letter_drills)
                if (std::fabs(d.diameter - target) < best) {
                    best = std::fabs(d.diameter - target);
                    drill.name = d.name;
                    drill.diameter = d.diameter;
                }
            for (int n = 1; n <= 64 * 40; ++n)
                if (std::fabs(n / 64.0 - target) < best) {
                    best = std::fabs(n / 64.0 - target);
                    drill.name = sixty_fourths(n);
                    drill.diameter = n / 64.0;
                }
        }
    }
    drill.thread_percent = percent(t.diameter, drill.diameter, t.pitch);
    return drill;
}

}  // namespace threadlen
