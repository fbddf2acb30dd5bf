#include "reports.h"

#include "csv.h"
#include "json.h"
#include "text_report.h"
#include "text_table.h"

void write_results(std::span<const result> results, const request& q, bool several) {
    switch (q.format) {
    case output_format::csv: write_csv(results, q); break;
    case output_format::json: write_json(results, q); break;
    default:
        if (several)
            write_text_table(results, q);
        else if (!results.empty())
            write_text_report(results[0]);
    }
}
