#include "reports.h"

#include <cstdio>

#include "console.h"
#include "csv.h"
#include "json.h"
#include "text_report.h"
#include "text_table.h"

using namespace threadlen;

report begin_report(const request& q, bool several, std::span<const result> measured) {
    report out;
    out.format = q.format;
    out.several = several;
    out.tell_method = method_in_play(q);
    out.limits_only = q.limits_only;
    out.escape = output_is_terminal();
    // A terminal has its lines at once; json's row ends a line only when
    // the next one begins, so it is flushed there row by row.
    out.flush_each = q.line_buffered || (q.format == output_format::json && output_is_terminal());
    switch (q.format) {
    case output_format::csv:
        out.shown = data_columns(q);
        write_csv_header(out.shown, out.line);
        break;
    case output_format::json:
        out.shown = data_columns(q);
        write_json_start(out.shown, out.keys);
        break;
    default:
        if (!several) break;
        out.shown = table_columns(q);
        // A batch's rows come after the heading: its widths are their bounds.
        out.width = q.batch || q.input_csv ? bounded_widths(out.shown, q) : table_widths(out.shown, measured);
        write_table_row(out.shown, out.width, nullptr, out.line, out.cell);
    }
    return out;
}

void write_row(report& out, const result& r) {
    switch (out.format) {
    case output_format::csv: write_csv_row(out.shown, r, out.line, out.escape); break;
    case output_format::json: write_json_row(out.shown, out.keys, r, out.rows == 0, out.line); break;
    default:
        if (out.several)
            write_table_row(out.shown, out.width, &r, out.line, out.cell);
        else if (out.limits_only)
            write_limits_report(r);
        else {
            // Both methods of one size: one report after the other.
            if (out.rows > 0) std::putchar('\n');
            write_text_report(r, out.tell_method);
        }
    }
    ++out.rows;
    if (out.flush_each) std::fflush(stdout);
}

void end_report(report& out) {
    if (out.format == output_format::json) write_json_end(out.rows > 0);
}
