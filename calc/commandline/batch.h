// Sizes from standard input, one a line.
#ifndef COMMANDLINE_BATCH_H
#define COMMANDLINE_BATCH_H

#include "options.h"

// Answers every line; a line that is no size is told on standard error
// with its number, and the others are still answered. Returns the exit
// status: 1 where a line was no size or the output failed.
int run_batch(const request& q);

#endif
