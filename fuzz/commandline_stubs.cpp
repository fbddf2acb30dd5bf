// What the program around the command line gives it, for the targets that
// run the command line alone: it never ends the run itself, and its output
// status is the stream's.
#include <cstdio>
#include <cstdlib>

#include "ending/leave.h"
#include "ending/status.h"

void leave(int) { std::abort(); }

int output_status() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1; }
