// The shortest texts against std::to_chars on COUNT doubles, on every
// core: random bits within the range worked from the bits and over the
// whole range, decimals of up to 17 digits, and short decimals one double
// away. A run on demand, not a test of the suite.
//   shortest_sweep COUNT [SEED]
#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <numtext/shortest.h>

using namespace numtext;

namespace {

std::atomic<long long> differ{0};

double draw(std::mt19937_64& random, long long i) {
    switch (i % 4) {
    case 0: {  // 2^-75 to 2^55
        std::uint64_t exponent = 1023 - 75 + random() % 130;
        return std::bit_cast<double>((random() & ((std::uint64_t{1} << 52) - 1)) | exponent << 52);
    }
    case 1: {
        std::uint64_t n = random() % 100000000000000000;
        return static_cast<double>(n) / std::pow(10.0, static_cast<double>(random() % 26));
    }
    case 2: {
        double x =
            static_cast<double>(random() % 1000000) / std::pow(10.0, static_cast<double>(random() % 12));
        return std::nextafter(x, (random() & 1) != 0 ? 0.0 : 1e300);
    }
    default: {
        double x = std::bit_cast<double>(random() & 0x7fffffffffffffff);
        return std::isnan(x) ? 1.0 : x;
    }
    }
}

void sweep(std::uint64_t seed, long long count) {
    std::mt19937_64 random(seed);
    for (long long i = 0; i < count; ++i) {
        double x = draw(random, i);
        char theirs[32], mine[shortest_room];
        auto [end, err] = std::to_chars(theirs, theirs + sizeof theirs, x);
        int n = shortest(mine, x);
        if ((err != std::errc() || end - theirs != n ||
             std::memcmp(theirs, mine, static_cast<std::size_t>(n)) != 0) &&
            differ++ < 10)
            std::printf("differs: %.17g: %.*s, to_chars %.*s\n", x, n, mine, static_cast<int>(end - theirs),
                        theirs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shortest_sweep COUNT [SEED]\n");
        return 2;
    }
    long long count = std::atoll(argv[1]);
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 25;
    unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned c = 0; c < cores; ++c) workers.emplace_back(sweep, seed + c, count / cores);
    for (std::thread& w : workers) w.join();
    std::printf("%lld doubles, %lld differ\n", count / cores * cores, differ.load());
    return differ == 0 ? 0 : 1;
}
