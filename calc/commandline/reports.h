// The reports of the command line, a file each: the text report of one
// size (text_report.h), the text table of several (text_table.h), csv and
// json; each reads the columns of columns.h. Rows are written one at a
// time, as they are answered, so that a batch holds none of them.
#ifndef COMMANDLINE_REPORTS_H
#define COMMANDLINE_REPORTS_H

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "columns.h"
#include "json.h"
#include "request.h"
#include "result.h"

// Where the rows of one run are written to.
struct report {
    output_format format = output_format::text;
    bool several = false;  // text: a table, else the report of one size
    std::vector<const column*> shown;
    std::vector<std::size_t> width;  // the text table's columns
    json_keys keys;                  // json's, as each row writes them
    std::string line;                // a row as it is made; its room serves every row
    std::string cell;                // a text table's cell, likewise
    std::size_t rows = 0;
    bool flush_each = false;   // each row flushed: --line-buffered, or json on a terminal
    bool tell_method = false;  // the text report names its method
    bool limits_only = false;  // the rows are limits of size
    bool escape = false;       // outside text escaped: standard output is a terminal
};

// Starts the report in the request's format (csv's header, json's opening,
// the text table's heading), its text table as wide as the rows given.
report begin_report(const request& q, bool several, std::span<const result> measured);

void write_row(report& out, const result& r);

// json's closing.
void end_report(report& out);

#endif
