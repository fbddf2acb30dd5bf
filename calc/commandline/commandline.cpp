// Every argument is read and every size of the arguments or of a table
// computed before anything is printed, so that a usage error leaves
// standard output empty.
#include "commandline.h"

#include <string>
#include <vector>

#include "batch.h"
#include "ending/leave.h"
#include "options.h"
#include "refusal.h"
#include "reports.h"
#include "result.h"

namespace {

int run_on(const request& q, const std::vector<size_argument>& sizes) {
    length_unit unit = unit_of_sizes(sizes);
    std::vector<result> results;
    for (const size_argument& s : sizes) {
        result r;
        std::string why;
        if (!compute_result(q, s.size, unit, r, why)) refuse(why, s.text);
        results.push_back(r);
    }
    write_results(results, q, q.table != nullptr || results.size() > 1);
    return output_status();
}

// A table's rows are its sizes, each named as the table names it.
int run_on_arguments(const request& q) {
    if (q.table == nullptr) return run_on(q, q.sizes);
    std::vector<size_argument> rows;
    for (const thread& t : threads_of(*q.table)) rows.push_back({t.name, t});
    return run_on(q, rows);
}

}  // namespace

int commandline(int argc, char** argv) {
    try {
        request q = read_request(argc, argv);
        return q.batch ? run_batch(q) : run_on_arguments(q);
    } catch (const usage_error& e) {
        return report_usage(e);
    }
}
