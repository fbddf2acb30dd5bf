// Arithmetic faults: invalid operation, division by zero and overflow end
// the run with a report on standard error and a status of their own.
//
// Faults are read from the floating-point exception flags after each stored
// result. Two things keep every operation ahead of the test of its flags,
// whatever the optimiser does, inlining across units included:
// - the result is handed to fp_check as its argument, so the operation is
//   done before the call, and fp_check stores it into a volatile before it
//   reads the flags: a volatile store is not moved past the calls that read
//   them, nor folded away;
// - the flags are read by the C library (fetestexcept), a call into another
//   unit that the compiler must assume reads the floating-point state, and
//   the program is built with -ftrapping-math and without contraction, so
//   that no operation is removed, fused or moved as if the flags were not
//   looked at.
#ifndef CALC_FPFAULT_H
#define CALC_FPFAULT_H

// Starts watching: no fault so far.
void fp_watch();

// Every stored result passes through here; a fault since the last check
// ends the process. Returns the result unchanged.
double fp_check(double result);

#endif
