// The results as csv: a header row, then a record a line, RFC 4180
// quoting.
#ifndef COMMANDLINE_CSV_H
#define COMMANDLINE_CSV_H

#include <vector>

#include "columns.h"

void write_csv_header(const std::vector<const column*>& shown);
void write_csv_row(const std::vector<const column*>& shown, const result& r);

#endif
