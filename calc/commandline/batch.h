// Sizes from standard input, one a line, each answered and written before
// the next is read: memory does not grow with the number of lines.
#ifndef COMMANDLINE_BATCH_H
#define COMMANDLINE_BATCH_H

#include <vector>

#include "request.h"
#include "result.h"

// Answers every line; a line that is no size, or too long, is told on
// standard error with its number (and in csv and json with a row of its
// own), and the others are still answered. Returns the exit status: 1
// where a line was no size, standard input could not be read or the output
// failed; else 3 where a given length is too short for a size; else 0.
int run_batch(const request& q);

#endif
