// Arithmetic faults: invalid operation, division by zero and overflow end
// the run with a report on standard error and a status of their own.
#ifndef CALC_FPFAULT_H
#define CALC_FPFAULT_H

// Starts watching: no fault so far.
void fpwatch();

// Every stored result passes through here; a fault since the last check
// ends the process. Returns the result unchanged.
double fpcheck(double result);

// Ends the run with the status, standard output flushed: the program's main
// defines it (a harness that runs the dialogue in-process, its own).
[[noreturn]] void leave(int status);

#endif
