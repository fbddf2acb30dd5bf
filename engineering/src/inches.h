// Inches as drawings and tables write them: in 64ths, reduced.
#ifndef THREADLEN_INCHES_H
#define THREADLEN_INCHES_H

#include <string>

namespace threadlen {

// n/64 in, reduced: "15/32", "1-7/64", "1/4", "2".
std::string sixty_fourths(int n);

}  // namespace threadlen

#endif
