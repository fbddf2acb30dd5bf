// Every argument is read and every size of the arguments or of a table
// computed before anything is printed, so that a usage error leaves
// standard output empty.
#include "commandline.h"

#include <cstdio>
#include <string>
#include <vector>

#include "batch.h"
#include "ending/leave.h"
#include "ending/status.h"
#include "help.h"
#include "options.h"
#include "refusal.h"
#include "reports.h"
#include "result.h"
#include "table_input.h"

#ifndef THREADLEN_VERSION
#error "THREADLEN_VERSION is the project's version"
#endif

using namespace threadlen;

namespace {

int put_text(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return output_status();
}

int answer(const option& o) {
    switch (o.id) {
    case option_id::help: return put_text(usage_text());
    case option_id::version: return put_text("threadlen " THREADLEN_VERSION "\n");
    case option_id::list_materials: return put_text(material_list());
    default: return put_text(option_list());
    }
}

// The sizes of the arguments, or a table's rows, each named as the table
// names it. Every one is computed before any is written: a size that does
// not hold with the materials is a usage error, a table's row that does
// not says why in its place.
int run_on_arguments(const request& q) {
    std::vector<size_argument> sizes = q.sizes;
    if (q.table != nullptr)
        for (const thread& t : threads_of(*q.table)) sizes.push_back({t.name, t});
    length_unit unit = unit_of_sizes(sizes);
    std::vector<result> results;
    bool too_short = false;
    for (const size_argument& s : sizes)
        for (method by : methods_of(q, s.size)) {
            result r;
            r.sized = true;
            std::string why;
            if (!compute_result(q, s.size, unit, by, r, why)) {
                if (q.table == nullptr) return report_usage({why, s.text});
                r.t = s.size;
                r.error = why;
            }
            too_short = too_short || falls_short(r);
            results.push_back(r);
        }
    report out = begin_report(q, q.table != nullptr || sizes.size() > 1, results);
    for (const result& r : results) write_row(out, r);
    end_report(out);
    int output = output_status();
    return output != status::complete ? output : too_short ? status::too_short : status::complete;
}

}  // namespace

int commandline(int argc, char** argv) {
    // --help, --version and the lists act wherever they stand, whatever
    // else the command line holds.
    if (const option* o = option_at_once(argc, argv)) return answer(*o);
    request q;
    usage_error e;
    if (!read_request(argc, argv, q, e)) return report_usage(e);
    if (q.input_csv) return run_table_input(q);
    return q.batch ? run_batch(q) : run_on_arguments(q);
}
