// The engineering library's ISO 965-1 tables, one cell a line, as
// tests/engineering/iso965_check.py compares them with the file they were
// made from: "kind range pitch column value", the range "-" for the tables
// by pitch alone, the value "none" where the library has none.
#include <cstdio>
#include <string>

#include "iso965_tables.h"

using namespace threadlen::iso965;

namespace {

void put(const char* kind, const char* range, double pitch, int column, int value) {
    if (value == none)
        std::printf("%s %s %g %d none\n", kind, range, pitch, column);
    else
        std::printf("%s %s %g %d %d\n", kind, range, pitch, column, value);
}

}  // namespace

int main() {
    for (const deviation_row& r : deviation_rows)
        for (int i = 0; i < 6; ++i)
            std::printf("es - %g %c %s\n", r.pitch, "efghGH"[i],
                        r.of[i] == none ? "none" : std::to_string(r.of[i]).c_str());
    const int major_grades[] = {4, 6, 8};
    for (const pitch_row& r : major_rows)
        for (int i = 0; i < 3; ++i) put("Td", "-", r.pitch, major_grades[i], r.grade[i]);
    for (const pitch_row& r : internal_minor_rows)
        for (int i = 0; i < 5; ++i) put("TD1", "-", r.pitch, 4 + i, r.grade[i]);
    char range[32];
    for (const range_row& r : pitch_rows) {
        std::snprintf(range, sizeof range, "%g-%g", r.lower, r.upper);
        for (int i = 0; i < 7; ++i) put("Td2", range, r.pitch, 3 + i, r.grade[i]);
    }
    for (const range_row& r : internal_pitch_rows) {
        std::snprintf(range, sizeof range, "%g-%g", r.lower, r.upper);
        for (int i = 0; i < 5; ++i) put("TD2", range, r.pitch, 4 + i, r.grade[i]);
    }
    return 0;
}
