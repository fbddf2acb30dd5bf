// The reports of the command line, a file each: the text report of one
// size (text_report.h), the text table of several (text_table.h), csv and
// json; each reads the columns of columns.h.
#ifndef COMMANDLINE_REPORTS_H
#define COMMANDLINE_REPORTS_H

#include <span>

#include "request.h"
#include "result.h"

// The results in the request's format: text as a report of one size, or as
// a table where there may be several.
void write_results(std::span<const result> results, const request& q, bool several);

#endif
