// The text table of several sizes: one aligned row for each size under a
// header, text left, numbers right.
#ifndef COMMANDLINE_TEXT_TABLE_H
#define COMMANDLINE_TEXT_TABLE_H

#include <span>

#include "request.h"
#include "result.h"

void write_text_table(std::span<const result> results, const request& q);

#endif
