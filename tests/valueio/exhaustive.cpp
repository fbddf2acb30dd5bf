// The decimal count against the trial loop on every finite float under f, e
// and g (both signs are the same by symmetry: the non-negative ones), or on
// COUNT doubles drawn from the equivalence test's families; on every core.
// A run on demand, not a test of the suite: it takes minutes.
//   exhaustive floats [FIRST LAST]     float bit patterns, 0 to 0x7f7fffff
//   exhaustive doubles COUNT [SEED]
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <valueio/valueio.h>

#include "internal.h"

namespace {

using valueio::detail::decimals;
using valueio::detail::trial_decimals;

std::atomic<long long> trials{0}, differ{0};

void check(double x, std::int8_t kind) {
    for (char letter : {'f', 'e', 'g'}) {
        ++trials;
        if (decimals(x, kind, letter) != trial_decimals(x, kind, letter) && differ++ < 10)
            std::printf("differs: %.17g under %c (%s)\n", x, letter,
                        kind == valueio::vfloat ? "float" : "double");
    }
}

// A double of one of the families: random bits over the whole range, short
// decimals, at the tolerance from a decimal, dyadic ties, near powers of ten.
double draw(std::mt19937_64& random) {
    switch (random() % 5) {
    case 0: {
        std::uint64_t bits = random() & 0x7fefffffffffffffULL;
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
    case 1:
        return static_cast<double>(random() % 100000000) / std::pow(10.0, static_cast<double>(random() % 12));
    case 2: {
        double d =
            static_cast<double>(random() % 100000000) / std::pow(10.0, static_cast<double>(random() % 10));
        double x = d + ((random() & 1) != 0 ? 1e-9 : -1e-9);
        for (int k = static_cast<int>(random() % 9); k > 0; --k) x = std::nextafter(x, 0.0);
        for (int k = static_cast<int>(random() % 9); k > 0; --k) x = std::nextafter(x, HUGE_VAL);
        return std::fabs(x);
    }
    case 3: return std::ldexp(static_cast<double>(random() % (1u << 20)), -static_cast<int>(random() % 40));
    default: {
        double x = std::pow(10.0, static_cast<double>(random() % 40) - 20);
        for (int k = static_cast<int>(random() % 16); k > 0; --k) x = std::nextafter(x, 0.0);
        return x;
    }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: exhaustive floats [FIRST LAST] | exhaustive doubles COUNT [SEED]\n");
        return 2;
    }
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    if (std::strcmp(argv[1], "floats") == 0) {
        std::uint64_t first = argc > 3 ? std::strtoull(argv[2], nullptr, 0) : 0;
        std::uint64_t last = argc > 3 ? std::strtoull(argv[3], nullptr, 0) : 0x7f7fffff;
        for (unsigned w = 0; w < cores; ++w)
            workers.emplace_back([=] {
                for (std::uint64_t b = first + w; b <= last; b += cores) {
                    auto bits = static_cast<std::uint32_t>(b);
                    float f;
                    std::memcpy(&f, &bits, sizeof f);
                    check(f, valueio::vfloat);
                }
            });
    } else if (std::strcmp(argv[1], "doubles") == 0 && argc > 2) {
        long long count = std::strtoll(argv[2], nullptr, 10);
        unsigned long long seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 2026;
        for (unsigned w = 0; w < cores; ++w)
            workers.emplace_back([=] {
                std::mt19937_64 random(seed + w);
                for (long long i = w; i < count; i += cores) {
                    double x = draw(random);
                    check(x, valueio::vdouble);
                    check(-x, valueio::vdouble);
                }
            });
    } else {
        std::fprintf(stderr, "usage: exhaustive floats [FIRST LAST] | exhaustive doubles COUNT [SEED]\n");
        return 2;
    }
    for (std::thread& t : workers) t.join();
    std::printf("exhaustive: %lld trials, %lld differences\n", trials.load(), differ.load());
    return differ == 0 ? 0 : 1;
}
