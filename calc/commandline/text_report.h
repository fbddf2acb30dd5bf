// The text report of one size: a labelled line for each quantity.
#ifndef COMMANDLINE_TEXT_REPORT_H
#define COMMANDLINE_TEXT_REPORT_H

#include "result.h"

// The report of a length; tell_method names its method, where a method is
// in play.
void write_text_report(const result& r, bool tell_method);

// The report of the classes' limits of size and the tap drill.
void write_limits_report(const result& r);

#endif
