// The results as csv: a header row, then a record a line, RFC 4180
// quoting.
#ifndef COMMANDLINE_CSV_H
#define COMMANDLINE_CSV_H

#include <string>
#include <vector>

#include "columns.h"

// Each line is made in line, whose room the next one reuses.
void write_csv_header(const std::vector<const column*>& shown, std::string& line);
// With escape (standard output a terminal), outside text is written with
// its control bytes escaped, as a message quotes it, so that a line's
// escape sequences do not act on the terminal; else byte for byte.
void write_csv_row(const std::vector<const column*>& shown, const result& r, std::string& line, bool escape);

#endif
