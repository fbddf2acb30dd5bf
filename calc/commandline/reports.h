// The reports of the command line, one file each: the text report of one
// size, the text table of several, csv and json. Each writes to standard
// output and reads the columns of columns.h.
#ifndef COMMANDLINE_REPORTS_H
#define COMMANDLINE_REPORTS_H

#include <span>

#include "options.h"
#include "result.h"

// The results in the request's format: text as a report of one size, or as
// a table where there may be several.
void write_results(std::span<const result> results, const request& q, bool several);

// A labelled line for each quantity of one size.
void write_text_report(const result& r);

// One aligned row for each size under a header: text left, numbers right.
void write_text_table(std::span<const result> results, const request& q);

// A header row, then a record a line, RFC 4180 quoting.
void write_csv(std::span<const result> results, const request& q);

// One array of objects, one object a line.
void write_json(std::span<const result> results, const request& q);

#endif
