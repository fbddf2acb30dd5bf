// How the program ends. The program's own is leave.cpp; a harness that runs
// the dialogue or the command line in-process (the fuzz targets) brings its
// own.
#ifndef ENDING_LEAVE_H
#define ENDING_LEAVE_H

// Ends the run with the status, standard output flushed.
[[noreturn]] void leave(int status);

// The exit status that what was printed to standard output earns: 0 when it
// all reached its reader, else 1, with the cause on standard error.
int output_status();

#endif
