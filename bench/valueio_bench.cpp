// What the value routines cost: cf, ndp and vpr for each value kind, and
// vin's reading of an answer. Run, not asserted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <valueio/valueio.h>

namespace {

// The routines print; their output goes to /dev/null while they are timed,
// and the benchmark's own report goes to the real standard output between.
int console = -1;

void mute() {
    std::fflush(stdout);
    console = dup(STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
}

void unmute() {
    std::fflush(stdout);
    dup2(console, STDOUT_FILENO);
    close(console);
}

union value {
    char c;
    char text[16];
    std::int16_t i16;
    std::uint16_t u16;
    std::int32_t i32;
    std::uint32_t u32;
    float f;
    double d;
};

struct kindcase {
    const char* spec;
    value v;
};

// One ordinary value of each kind, under its plainest spec.
const kindcase kinds[] = {
    {"c", {.c = 'A'}},
    {"s", {.text = "hex bolt"}},
    {"hd", {.i16 = 12345}},
    {"hu", {.u16 = 65535}},
    {"d", {.i16 = -32768}},
    {"u", {.u16 = 65535}},
    {"ld", {.i32 = -2147483647}},
    {"lu", {.u32 = 4294967295u}},
    {"f", {.f = 0.1f}},
    {"lf", {.d = -1234.5}},
};

void kindargs(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < 10; ++k) b->Arg(k);
}

void cf(benchmark::State& state) {
    const char* spec = kinds[state.range(0)].spec;
    state.SetLabel(spec);
    for (auto _ : state) benchmark::DoNotOptimize(valueio::cf(spec));
}
BENCHMARK(cf)->Apply(kindargs);

void printing(benchmark::State& state, const char* label, const void* value, const char* spec) {
    state.SetLabel(label);
    mute();
    for (auto _ : state) valueio::vpr("", value, spec);
    unmute();
}

void vpr(benchmark::State& state) {
    const kindcase& k = kinds[state.range(0)];
    printing(state, k.spec, &k.v, k.spec);
}
BENCHMARK(vpr)->Apply(kindargs);

// A value that needs no decimals, one that needs two, one third (nine),
// and one that no count from 0 to 9 reproduces (ten: the worst case).
struct realcase {
    const char* name;
    double d;
    const char* spec;
};

const realcase reals[] = {
    {"4 lf", 4, "lf"},
    {"0.25 lf", 0.25, "lf"},
    {"1/3 lf", 1.0 / 3, "lf"},
    {"12345678.9012345 le (10)", 12345678.9012345, "le"},
};

void ndp(benchmark::State& state) {
    const realcase& r = reals[state.range(0)];
    state.SetLabel(r.name);
    for (auto _ : state) benchmark::DoNotOptimize(valueio::ndp(&r.d, r.spec));
}
BENCHMARK(ndp)->DenseRange(0, 3);

void vprreal(benchmark::State& state) {
    const realcase& r = reals[state.range(0)];
    printing(state, r.name, &r.d, r.spec);
}
BENCHMARK(vprreal)->DenseRange(0, 3);

// vin with its answer waiting: the prompt, the line read and the number
// scanned. Standard input holds many answers and starts over when used up.
void vin(benchmark::State& state) {
    std::string answers;
    for (int i = 0; i < 4096; ++i) answers += "  0.375 inch\n";
    std::FILE* in = fmemopen(answers.data(), answers.size(), "r");
    std::FILE* keyboard = stdin;
    stdin = in;
    double d = 0;
    mute();
    int left = 4096;
    for (auto _ : state) {
        if (left-- == 0) {
            std::rewind(in);
            left = 4095;
        }
        valueio::vin("Basic diameter of screw", &d, "lf", 0.25, "in");
    }
    unmute();
    stdin = keyboard;
    std::fclose(in);
    if (d != 0.375) state.SkipWithError("the answer was not read");
}
BENCHMARK(vin);

}  // namespace

BENCHMARK_MAIN();
