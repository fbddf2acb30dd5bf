// What the library's tests need of the platform beyond standard C++: one
// file for each platform implements it.
#ifndef TESTS_PLATFORM_H
#define TESTS_PLATFORM_H

#include <cstdio>

// A new file open for reading and writing, in the working directory (no
// temporary directory is assumed), that is gone once its last descriptor
// is closed; -1 if none can be made.
int scratchfile();

// Makes the stream pass its bytes unchanged (Windows translates "\n" in
// text mode); nothing to do elsewhere.
void binarymode(std::FILE* stream);

// Enables the traps of the floating-point exceptions given as FE_ flags,
// or, on a processor that has none, does nothing and returns false.
bool enabletraps(int excepts);

// The exceptions whose traps are enabled, as FE_ flags.
int enabledtraps();

void disabletraps(int excepts);

#endif
