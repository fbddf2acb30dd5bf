#include "batch.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ending/leave.h"
#include "reports.h"

namespace {

// A blank line, or one whose first mark is a '#' with a blank or nothing
// behind it, is no size ("#10-32" is).
bool comment_or_blank(std::string_view line) {
    std::size_t at = line.find_first_not_of(" \t\r");
    if (at == std::string_view::npos) return true;
    return line[at] == '#' &&
           (at + 1 == line.size() || line[at + 1] == ' ' || line[at + 1] == '\t' || line[at + 1] == '\r');
}

bool read_line(std::string& line) {
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
    return c != EOF || !line.empty();
}

length_unit own_unit(const thread& t) { return t.metric ? length_unit::mm : length_unit::in; }

}  // namespace

int run_batch(const request& q) {
    std::vector<result> results;
    int status = 0;
    // A length without its unit is in the first size's.
    length_unit unit = q.length.unit;
    std::string line;
    for (long number = 1; read_line(line); ++number) {
        if (comment_or_blank(line)) continue;
        thread t;
        result r;
        std::string why;
        bool read = read_thread(line, t, why);
        if (read && unit == length_unit::unstated) unit = own_unit(t);
        if (read && compute_result(q, t, own_unit(t) == unit ? unit : length_unit::unstated, r, why)) {
            results.push_back(r);
            continue;
        }
        std::fprintf(stderr, "threadlen: line %ld: %s: '%s'\n", number, why.c_str(), line.c_str());
        status = 1;
    }
    write_results(results, q, true);
    int output = output_status();
    return output != 0 ? output : status;
}
