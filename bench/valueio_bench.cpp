// What the value routines cost: cf, ndp and vpr for each value kind, vin's
// reading of an answer, and each routine beside the peer a C++ user would
// pick instead, on typical doubles, with the ratios printed at the end.
// Run, not asserted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <map>
#include <random>
#include <string>
#include <vector>

#ifdef HAVE_FMT
#include <fmt/format.h>
#endif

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

// ---- beside the peers ------------------------------------------------------------

// Typical doubles: a random sign, a binary exponent from -13 to 20 (about
// 1e-4 to 2e6) and 52 random mantissa bits, one fixed seed; with the
// precision that ndp gives each under "lf" and under "le", which the peers
// print at.
struct typical {
    std::vector<double> values;
    std::vector<int> fixed, exponent;
    std::vector<std::int32_t> whole;
};

const typical& typicals() {
    static const typical t = [] {
        typical t;
        std::mt19937_64 random(2026);
        for (int i = 0; i < 4096; ++i) {
            double m = 1 + static_cast<double>(random() >> 12) / 4503599627370496.0;
            int e = static_cast<int>(random() % 34) - 13;
            double x = std::ldexp(m, e) * ((random() & 1) != 0 ? -1 : 1);
            t.values.push_back(x);
            t.fixed.push_back(valueio::ndp(&x, "lf"));
            t.exponent.push_back(valueio::ndp(&x, "le"));
            t.whole.push_back(static_cast<std::int32_t>(random()));
        }
        return t;
    }();
    return t;
}

template <class F>
void each(benchmark::State& state, F f) {
    const typical& t = typicals();
    std::size_t i = 0;
    mute();
    for (auto _ : state) {
        f(t, i);
        i = (i + 1) & 4095;
    }
    unmute();
}

void vpr_lf(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) { valueio::vpr("", &t.values[i], "lf"); });
}
void printf_f(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) { std::printf("%.*f", t.fixed[i], t.values[i]); });
}
void vpr_le(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) { valueio::vpr("", &t.values[i], "le"); });
}
void printf_e(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) { std::printf("%.*e", t.exponent[i], t.values[i]); });
}
void ndp_lf(benchmark::State& s) {
    each(s,
         [](const typical& t, std::size_t i) { benchmark::DoNotOptimize(valueio::ndp(&t.values[i], "lf")); });
}
void to_chars_shortest(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) {
        char text[32];
        benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, t.values[i]));
    });
}
void vpr_ld(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) { valueio::vpr("", &t.whole[i], "ld"); });
}
BENCHMARK(vpr_lf);
BENCHMARK(printf_f);
BENCHMARK(vpr_le);
BENCHMARK(printf_e);
BENCHMARK(ndp_lf);
BENCHMARK(to_chars_shortest);
BENCHMARK(vpr_ld);

#ifdef HAVE_FMT
// fmt with separators: a locale whose grouping is 3 with ',' between.
struct comma : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

const std::locale& grouped() {
    static const std::locale l(std::locale::classic(), new comma);
    return l;
}

void fmt_lf(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) {
        std::fputs(fmt::format(grouped(), "{:.{}Lf}", t.values[i], t.fixed[i]).c_str(), stdout);
    });
}
void fmt_ld(benchmark::State& s) {
    each(s, [](const typical& t, std::size_t i) {
        std::fputs(fmt::format(grouped(), "{:L}", t.whole[i]).c_str(), stdout);
    });
}
BENCHMARK(fmt_lf);
BENCHMARK(fmt_ld);
#endif

// Keeps each benchmark's time per call, to print the ratios after the runs:
// the median of repeated runs where there are repetitions.
class ratios : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            if (r.aggregate_name == "median" || (r.aggregate_name.empty() && times.count(name) == 0))
                times[name] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void ratio(const ratios& r, const char* routine, const char* peer) {
    auto a = r.times.find(routine), b = r.times.find(peer);
    if (a == r.times.end() || b == r.times.end() || b->second <= 0) return;
    std::printf("%-8s against %-18s %6.2fx\n", routine, peer, a->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nper call, typical doubles (time of the routine / time of the peer):\n");
    ratio(reporter, "vpr_lf", "printf_f");
    ratio(reporter, "vpr_lf", "fmt_lf");
    ratio(reporter, "vpr_le", "printf_e");
    ratio(reporter, "ndp_lf", "to_chars_shortest");
    ratio(reporter, "vpr_ld", "fmt_ld");
    benchmark::Shutdown();
}
