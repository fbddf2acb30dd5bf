// Numbers as the names of sizes and machine-readable output write them.
#ifndef ENGINEERING_SHORTEST_H
#define ENGINEERING_SHORTEST_H

#include <string>

// The shortest text that reads back as the same double ("1.5", "0.25").
std::string shortest(double x);

// The same without an exponent, as a table of limits prints it ("0.0006").
std::string shortest_fixed(double x);

#endif
