// Built without contraction into fused operations (as the whole library
// is): each error term below is exact only where every product is rounded
// on its own.
#include "powers.h"

#include <cmath>

#include <numtext/tables.h>

namespace threadlen::powers {

namespace {

// A number as hi + lo, |lo| at most half an ulp of hi.
struct dd {
    double hi, lo;
};

dd two_sum(double a, double b) {
    double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

dd quick_sum(double a, double b) {
    double s = a + b;
    return {s, b - (s - a)};
}

// Dekker's product: each factor split into halves of 26 bits.
dd two_product(double a, double b) {
    constexpr double splitter = 134217729.0;  // 2^27 + 1
    double p = a * b;
    double ta = splitter * a, ah = ta - (ta - a), al = a - ah;
    double tb = splitter * b, bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

dd add(dd a, dd b) {
    dd s = two_sum(a.hi, b.hi), t = two_sum(a.lo, b.lo);
    s.lo += t.hi;
    s = quick_sum(s.hi, s.lo);
    s.lo += t.lo;
    return quick_sum(s.hi, s.lo);
}

dd negate(dd a) { return {-a.hi, -a.lo}; }

dd multiply(dd a, dd b) {
    dd p = two_product(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quick_sum(p.hi, p.lo);
}

dd divide(dd a, dd b) {
    double q1 = a.hi / b.hi;
    dd r = add(a, negate(multiply(b, {q1, 0})));
    double q2 = r.hi / b.hi;
    r = add(r, negate(multiply(b, {q2, 0})));
    double q3 = r.hi / b.hi;
    return add(quick_sum(q1, q2), {q3, 0});
}

// ln 2 to 32 digits.
constexpr dd ln2 = {6.93147180559945286227e-01, 2.31904681384629955842e-17};

// ln x for x > 0: x = m 2^e with m within [sqrt 1/2, sqrt 2), and ln m =
// 2 atanh(t), t = (m - 1)/(m + 1), |t| below 0.172: 22 terms of the series
// reach 1e-33.
dd log_of(double x) {
    int e = 0;
    double m = std::frexp(x, &e);  // m in [1/2, 1), exact
    if (m < 0.70710678118654752) {
        m *= 2;
        --e;
    }
    dd t = divide(two_sum(m, -1), two_sum(m, 1));
    dd t2 = multiply(t, t), sum = {0, 0};
    for (int k = 43; k >= 1; k -= 2)
        sum = add(divide({1, 0}, {static_cast<double>(k), 0}), multiply(sum, t2));
    dd ln_m = multiply({2, 0}, multiply(t, sum));
    return add(multiply(ln2, {static_cast<double>(e), 0}), ln_m);
}

// e^z: z = k ln 2 + r with |r| at most ln 2 / 2, then r / 2^8 by 16 terms
// of the series, squared eight times.
double exp_of(dd z) {
    double k = std::floor(z.hi / ln2.hi + 0.5);
    dd r = add(z, negate(multiply(ln2, {k, 0})));
    r = {std::ldexp(r.hi, -8), std::ldexp(r.lo, -8)};
    dd sum = {1, 0};
    for (int n = 16; n >= 1; --n) sum = add({1, 0}, multiply(sum, divide(r, {static_cast<double>(n), 0})));
    for (int i = 0; i < 8; ++i) sum = multiply(sum, sum);
    return std::ldexp(sum.hi + sum.lo, static_cast<int>(k));
}

}  // namespace

double power(double x, double y) { return exp_of(multiply(log_of(x), {y, 0})); }

double cube_root(double x) { return exp_of(divide(log_of(x), {3, 0})); }

double ten_to(int n) {
    return n >= 0 ? numtext::exact_tens[static_cast<std::size_t>(n)]
                  : 1 / numtext::exact_tens[static_cast<std::size_t>(-n)];
}

}  // namespace threadlen::powers
