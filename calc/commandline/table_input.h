// A drawing's thread table as the input: an RFC 4180 table whose header
// names its columns as the options are named, each row answered with its
// own values as the same command line would answer it, and written before
// the next is read.
#ifndef COMMANDLINE_TABLE_INPUT_H
#define COMMANDLINE_TABLE_INPUT_H

#include "request.h"

// Reads the table from standard input or q's file, its header first (a
// column of no such name, none named size, or no header at all is a usage
// error); then each row: its cells read as their options read them, an
// empty cell taking the command line's option, a row of empty cells
// skipped. A cell that cannot be read, or a row whose values do not go
// together, is that row's error, told on standard error with its line.
// Returns the exit status as a batch does.
int run_table_input(const request& q);

#endif
