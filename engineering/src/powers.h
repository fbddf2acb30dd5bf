// Powers and roots that give the same bits on every platform: the C
// library's pow and cbrt differ in their last bits between libraries (a
// browser's wasi-libc and glibc disagree on half of all cube roots), and
// a limit of size rounded at a tie would follow them. These compute in
// double-double arithmetic (about 32 digits) with additions,
// multiplications and divisions alone, and round once at the end: the
// correctly rounded result but where the exact one lies within 1e-30 of a
// halfway point, and the same everywhere.
#ifndef THREADLEN_POWERS_H
#define THREADLEN_POWERS_H

namespace threadlen::powers {

// x^y for x > 0 and a finite y.
double power(double x, double y);

// The cube root of x > 0.
double cube_root(double x);

// 10^n for -22 <= n <= 22: exact from 0 up, a correctly rounded quotient
// below.
double ten_to(int n);

}  // namespace threadlen::powers

#endif
