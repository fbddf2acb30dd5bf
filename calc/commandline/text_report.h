// The text report of one size: a labelled line for each quantity.
#ifndef COMMANDLINE_TEXT_REPORT_H
#define COMMANDLINE_TEXT_REPORT_H

#include "result.h"

void write_text_report(const result& r);

#endif
