// What the value routines cost: cf, ndp and vpr for each value kind, vin's
// reading of an answer, and each routine beside the peer a C++ user would
// pick instead, on typical doubles, with the ratios printed at the end.
// Run, not asserted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

// The value sets, each of 4,096 values from one fixed seed, with the
// precision that ndp gives each under "lf" and under "le", which the peers
// print at:
// - typical doubles: a random sign, a binary exponent from -13 to 20 (about
//   1e-4 to 2e6) and 52 random mantissa bits;
// - four decimals: what the calculator prints, a decimal of four places
//   from 0.01 to 10^4, either sign;
// - whole-valued doubles: whole numbers up to 10^6, either sign.
// And the whole numbers: int32s uniform in [-10^6, 10^6].
struct value_set {
    std::vector<double> values;
    std::vector<int> fixed, exponent;
};

template <class Draw>
value_set make_set(std::uint64_t seed, Draw draw) {
    value_set t;
    t.values.reserve(4096);
    t.fixed.reserve(4096);
    t.exponent.reserve(4096);
    std::mt19937_64 random(seed);
    for (int i = 0; i < 4096; ++i) {
        double x = draw(random);
        t.values.push_back(x);
        t.fixed.push_back(valueio::ndp(&x, "lf"));
        t.exponent.push_back(valueio::ndp(&x, "le"));
    }
    return t;
}

double sign(std::mt19937_64& random) { return (random() & 1) != 0 ? -1 : 1; }

const value_set& typical() {
    static const value_set t = make_set(2026, [](std::mt19937_64& random) {
        double m = 1 + static_cast<double>(random() >> 12) / 4503599627370496.0;
        int e = static_cast<int>(random() % 34) - 13;
        return std::ldexp(m, e) * sign(random);
    });
    return t;
}

const value_set& four_decimals() {
    static const value_set t = make_set(2027, [](std::mt19937_64& random) {
        return static_cast<double>(100 + random() % 99999901) / 1e4 * sign(random);
    });
    return t;
}

const value_set& whole_valued() {
    static const value_set t = make_set(
        2028, [](std::mt19937_64& random) { return static_cast<double>(random() % 1000001) * sign(random); });
    return t;
}

const std::vector<std::int32_t>& whole_numbers() {
    static const std::vector<std::int32_t> w = [] {
        std::vector<std::int32_t> w;
        w.reserve(4096);
        std::mt19937_64 random(2029);
        for (int i = 0; i < 4096; ++i) w.push_back(static_cast<std::int32_t>(random() % 2000001) - 1000000);
        return w;
    }();
    return w;
}

template <class F>
void each(benchmark::State& state, F f) {
    std::size_t i = 0;
    mute();
    for (auto _ : state) {
        f(i);
        i = (i + 1) & 4095;
    }
    unmute();
}

// Each routine and peer on a set: NAME_SET.
#define ON_SET(name, set, call)                 \
    void name##_##set(benchmark::State& s) {    \
        const value_set& t = set();             \
        each(s, [&t](std::size_t i) { call; }); \
    }                                           \
    BENCHMARK(name##_##set)

ON_SET(vpr_lf, typical, valueio::vpr("", &t.values[i], "lf"));
ON_SET(printf_f, typical, std::printf("%.*f", t.fixed[i], t.values[i]));
ON_SET(vpr_lf, four_decimals, valueio::vpr("", &t.values[i], "lf"));
ON_SET(printf_f, four_decimals, std::printf("%.*f", t.fixed[i], t.values[i]));
ON_SET(vpr_le, typical, valueio::vpr("", &t.values[i], "le"));
ON_SET(printf_e, typical, std::printf("%.*e", t.exponent[i], t.values[i]));
ON_SET(ndp_lf, typical, benchmark::DoNotOptimize(valueio::ndp(&t.values[i], "lf")));
ON_SET(ndp_lf, four_decimals, benchmark::DoNotOptimize(valueio::ndp(&t.values[i], "lf")));
ON_SET(ndp_lf, whole_valued, benchmark::DoNotOptimize(valueio::ndp(&t.values[i], "lf")));

void shortest_text(double x) {
    char text[32];
    benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, x));
}
ON_SET(to_chars, typical, shortest_text(t.values[i]));
ON_SET(to_chars, four_decimals, shortest_text(t.values[i]));
ON_SET(to_chars, whole_valued, shortest_text(t.values[i]));

void vpr_ld(benchmark::State& s) {
    const auto& w = whole_numbers();
    each(s, [&w](std::size_t i) { valueio::vpr("", &w[i], "ld"); });
}
void printf_d(benchmark::State& s) {
    const auto& w = whole_numbers();
    each(s, [&w](std::size_t i) { std::printf("%d", static_cast<int>(w[i])); });
}
BENCHMARK(vpr_ld);
BENCHMARK(printf_d);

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

ON_SET(fmt_lf, typical,
       std::fputs(fmt::format(grouped(), "{:.{}Lf}", t.values[i], t.fixed[i]).c_str(), stdout));
ON_SET(fmt_lf, four_decimals,
       std::fputs(fmt::format(grouped(), "{:.{}Lf}", t.values[i], t.fixed[i]).c_str(), stdout));
void fmt_ld(benchmark::State& s) {
    const auto& w = whole_numbers();
    each(s, [&w](std::size_t i) { std::fputs(fmt::format(grouped(), "{:L}", w[i]).c_str(), stdout); });
}
BENCHMARK(fmt_ld);
#endif

// ---- by decade of magnitude ---------------------------------------------------

// A set for each decade from 1e-9 to 1e15: 4,096 values log-uniform within
// [10^k, 10^(k+1)), either sign, each decade from a seed of its own; and
// whole-valued doubles up to 1e15. Each routine and its peer on each:
// ndp against to_chars, vpr "lf" against printf.
constexpr int first_decade = -9, last_decade = 14;

std::string decade_name(int k) { return "1e" + std::to_string(k); }

const value_set& decade(int k) {
    static std::map<int, value_set> sets;
    auto found = sets.find(k);
    if (found != sets.end()) return found->second;
    // Seeds 2991 to 3014, one for each decade.
    std::uint64_t seed = std::uint64_t{2991} + static_cast<std::uint64_t>(k - first_decade);
    value_set t = make_set(seed, [k](std::mt19937_64& random) {
        double u = static_cast<double>(random() >> 11) / 9007199254740992.0;
        return std::pow(10.0, k + u) * sign(random);
    });
    return sets.emplace(k, std::move(t)).first->second;
}

const value_set& large_whole() {
    static const value_set t = make_set(2030, [](std::mt19937_64& random) {
        return static_cast<double>(random() % 1000000000000001) * sign(random);
    });
    return t;
}

void register_on(const std::string& name, const value_set& t, int which) {
    const value_set* set = &t;
    benchmark::RegisterBenchmark(name.c_str(), [set, which](benchmark::State& s) {
        const value_set& v = *set;
        switch (which) {
        case 0:
            each(s, [&v](std::size_t i) { benchmark::DoNotOptimize(valueio::ndp(&v.values[i], "lf")); });
            break;
        case 1: each(s, [&v](std::size_t i) { shortest_text(v.values[i]); }); break;
        case 2: each(s, [&v](std::size_t i) { valueio::vpr("", &v.values[i], "lf"); }); break;
        default: each(s, [&v](std::size_t i) { std::printf("%.*f", v.fixed[i], v.values[i]); }); break;
        }
    });
}

// The decade sets' benchmarks, registered before the run: ndp_lf_1e3,
// to_chars_1e3, vpr_lf_1e3, printf_f_1e3, and the same of large_whole.
void register_decades() {
    auto on = [](const std::string& set, const value_set& t) {
        register_on("ndp_lf_" + set, t, 0);
        register_on("to_chars_" + set, t, 1);
        register_on("vpr_lf_" + set, t, 2);
        register_on("printf_f_" + set, t, 3);
    };
    for (int k = first_decade; k <= last_decade; ++k) on(decade_name(k), decade(k));
    on("large_whole", large_whole());
}

// Keeps each repetition's time per call of each benchmark, to print the
// ratios after the runs; the console shows the aggregates of repeated
// runs, and single runs as they are.
class ratios : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& r : runs) {
            if (r.aggregate_name.empty()) times[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
            if (!r.aggregate_name.empty() || r.repetitions <= 1) shown.push_back(r);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }
};

// The ratio of routine to peer on a set ("" for the whole numbers): the
// median of the ratios of their repetitions taken in turn, and their
// range.
void ratio(const ratios& r, const char* routine, const char* peer, const std::string& set) {
    std::string suffix = set.empty() ? "" : "_" + set;
    auto a = r.times.find(routine + suffix), b = r.times.find(peer + suffix);
    if (a == r.times.end() || b == r.times.end()) return;
    std::vector<double> each;
    for (std::size_t i = 0; i < a->second.size() && i < b->second.size(); ++i)
        if (b->second[i] > 0) each.push_back(a->second[i] / b->second[i]);
    if (each.empty()) return;
    std::sort(each.begin(), each.end());
    double median = each.size() % 2 == 1 ? each[each.size() / 2]
                                         : (each[each.size() / 2 - 1] + each[each.size() / 2]) / 2;
    std::printf("%-8s against %-10s %-14s %6.2fx  (%.2f-%.2f over %zu runs)\n", routine, peer, set.c_str(),
                median, each.front(), each.back(), each.size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_decades();
    ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nper call (time of the routine / time of the peer):\n");
    for (const char* set : {"typical", "four_decimals"}) {
        ratio(reporter, "vpr_lf", "printf_f", set);
        ratio(reporter, "vpr_lf", "fmt_lf", set);
    }
    ratio(reporter, "vpr_le", "printf_e", "typical");
    for (const char* set : {"typical", "four_decimals", "whole_valued"})
        ratio(reporter, "ndp_lf", "to_chars", set);
    ratio(reporter, "vpr_ld", "fmt_ld", "");
    ratio(reporter, "vpr_ld", "printf_d", "");
    std::printf("\nby decade of magnitude (from 10^k to 10^(k+1), either sign):\n");
    for (int k = first_decade; k <= last_decade; ++k) {
        ratio(reporter, "ndp_lf", "to_chars", decade_name(k));
        ratio(reporter, "vpr_lf", "printf_f", decade_name(k));
    }
    ratio(reporter, "ndp_lf", "to_chars", "large_whole");
    ratio(reporter, "vpr_lf", "printf_f", "large_whole");
    benchmark::Shutdown();
}
