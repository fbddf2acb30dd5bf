// How the program ends. The program's own is leave.cpp; a harness that runs
// the dialogue in-process (the dialogue's fuzz target) brings its own.
#ifndef CALC_LEAVE_H
#define CALC_LEAVE_H

// Ends the run with the status, standard output flushed.
[[noreturn]] void leave(int status);

// The exit status that what was printed to standard output earns: 0 when it
// all reached its reader, else 1, with the cause on standard error.
int written();

#endif
