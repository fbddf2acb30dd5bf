// The results as csv: a header row, then a record a line, RFC 4180
// quoting.
#ifndef COMMANDLINE_CSV_H
#define COMMANDLINE_CSV_H

#include <span>

#include "request.h"
#include "result.h"

void write_csv(std::span<const result> results, const request& q);

#endif
