// The text table of several sizes: one aligned row for each size under a
// heading, text left, numbers right.
#ifndef COMMANDLINE_TEXT_TABLE_H
#define COMMANDLINE_TEXT_TABLE_H

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "columns.h"

// The widths of the columns: their headings' and the widest cell of the
// rows given. A wider cell of a later row lengthens its own line.
std::vector<std::size_t> table_widths(const std::vector<const column*>& shown, std::span<const result> rows);

// The widths of a table whose rows come after its heading (a batch): each
// column's heading or the widest text that it can hold for a size that is
// read, under the request's options, whichever is wider. A row that is
// wider still (a length by Alexander's method beyond 100,000 mm times J, a
// limit nearer zero than 0.0001) lengthens its own line.
std::vector<std::size_t> bounded_widths(const std::vector<const column*>& shown, const request& q);

// A row, or the heading where there is none, made in line, each of its
// cells in cell: their room serves the next row.
void write_table_row(const std::vector<const column*>& shown, const std::vector<std::size_t>& width,
                     const result* r, std::string& line, std::string& cell);

#endif
