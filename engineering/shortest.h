// Numbers as the names of sizes and machine-readable output write them.
#ifndef ENGINEERING_SHORTEST_H
#define ENGINEERING_SHORTEST_H

#include <string>

// The shortest text that reads back as the same double ("1.5", "0.25").
std::string shortest(double x);

#endif
