// The thread engineering on its own: designations read, the series'
// tables, the strengths of screw classes and grades, and the formulas.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <numtext/shortest.h>
#include <threadlen/designation.h>
#include <threadlen/engagement.h>
#include <threadlen/formulas.h>
#include <threadlen/screw_strengths.h>
#include <threadlen/series.h>
#include <threadlen/tap_drills.h>
#include <threadlen/tolerances.h>

using namespace threadlen;
using namespace numtext;

// Each way that drawings, forums and spreadsheets write a size, read as
// the size it names, with its class.
TEST(designation, ReadsAsEngineersWriteIt) {
    const struct {
        const char* text;
        const char* name;
        series_id series;
        double diameter, pitch;
        const char* tolerance = "";
    } cases[] = {
        {"M10", "M10x1.5", series_id::metric_coarse, 10, 1.5},
        {"m10x1.25", "M10x1.25", series_id::metric_fine, 10, 1.25},
        {"  M10.5X0.8\r", "M10.5x0.8", series_id::none, 10.5, 0.8},
        {"M10 x 1.25", "M10x1.25", series_id::metric_fine, 10, 1.25},
        {"M10\xc3\x97"
         "1.25",
         "M10x1.25", series_id::metric_fine, 10, 1.25},
        {"M10x1,25", "M10x1.25", series_id::metric_fine, 10, 1.25},
        {"M 10", "M10x1.5", series_id::metric_coarse, 10, 1.5},
        {"M72x2", "M72x2", series_id::metric_fine, 72, 2},
        {"M300x6", "M300x6", series_id::metric_fine, 300, 6},
        {"M10-6g", "M10x1.5", series_id::metric_coarse, 10, 1.5, "6g"},
        {"M10x1.25-6H", "M10x1.25", series_id::metric_fine, 10, 1.25, "6H"},
        {"M10x1.25-6H/6g", "M10x1.25", series_id::metric_fine, 10, 1.25, "6H/6g"},
        {"M10 5g6g", "M10x1.5", series_id::metric_coarse, 10, 1.5, "5g6g"},
        {"1/4-20", "1/4-20 UNC", series_id::unc, 0.25, 0.05},
        {"1/4-28 unf", "1/4-28 UNF", series_id::unf, 0.25, 1 / 28.0},
        {"1/4\tUnEf", "1/4-32 UNEF", series_id::unef, 0.25, 1 / 32.0},
        {"1/4-20UNC", "1/4-20 UNC", series_id::unc, 0.25, 0.05},
        {"1/4\"-20", "1/4-20 UNC", series_id::unc, 0.25, 0.05},
        {"1/4 - 20", "1/4-20 UNC", series_id::unc, 0.25, 0.05},
        {"1/4-20 UNC-2A", "1/4-20 UNC", series_id::unc, 0.25, 0.05, "2A"},
        {"3/8-16 UNC 2b", "3/8-16 UNC", series_id::unc, 0.375, 0.0625, "2B"},
        {"1/4-20-2A/2B", "1/4-20 UNC", series_id::unc, 0.25, 0.05, "2A/2B"},
        // The older words and forms that drawings still carry.
        {"M8-1.25", "M8x1.25", series_id::metric_coarse, 8, 1.25},
        {"M8-1-6H", "M8x1", series_id::metric_fine, 8, 1, "6H"},
        {"5/16-18NC", "5/16-18 UNC", series_id::unc, 0.3125, 1 / 18.0},
        {"1/4-20 NC-2B", "1/4-20 UNC", series_id::unc, 0.25, 0.05, "2B"},
        {"1/4-28 NF", "1/4-28 UNF", series_id::unf, 0.25, 1 / 28.0},
        {"1/4-32 nef", "1/4-32 UNEF", series_id::unef, 0.25, 1 / 32.0},
        {"No.10-32", "#10-32 UNF", series_id::unf, 0.19, 1 / 32.0},
        {"No 10-32", "#10-32 UNF", series_id::unf, 0.19, 1 / 32.0},
        {"no.10-32", "#10-32 UNF", series_id::unf, 0.19, 1 / 32.0},
        {"No10-32", "#10-32 UNF", series_id::unf, 0.19, 1 / 32.0},
        {"# 10", "#10-24 UNC", series_id::unc, 0.19, 1 / 24.0},
        {"10-24", "#10-24 UNC", series_id::unc, 0.19, 1 / 24.0},
        {"10-32 UNF", "#10-32 UNF", series_id::unf, 0.19, 1 / 32.0},
        {"0-80", "#0-80 UNF", series_id::unf, 0.06, 1 / 80.0},
        {"12-24", "#12-24 UNC", series_id::unc, 0.216, 1 / 24.0},
        {"1-8", "1-8 UNC", series_id::unc, 1, 0.125},
        {"1-12", "1-12 UNF", series_id::unf, 1, 1 / 12.0},
        {"2-8", "2-8 UN", series_id::un8, 2, 0.125},
        {"1-1/8-8 UN", "1-1/8-8 UN", series_id::un8, 1.125, 0.125},
        {"1-8 UN", "1-8 UN", series_id::un8, 1, 0.125},
        {"3/4-16 un", "3/4-16 UN", series_id::un16, 0.75, 0.0625},
        {"1 1/2-6", "1-1/2-6 UNC", series_id::unc, 1.5, 1 / 6.0},
        {"2-4 1/2", "2-4.5 UNC", series_id::unc, 2, 1 / 4.5},
        {"0.3125-24", "5/16-24 UNF", series_id::unf, 0.3125, 1 / 24.0},
        {"1/4-24 un", "1/4-24 UN", series_id::un, 0.25, 1 / 24.0},
        {"0.3-20", "0.3-20", series_id::none, 0.3, 0.05},
        {"10.0-20", "10-20", series_id::none, 10, 0.05},
    };
    for (auto& c : cases) {
        thread t;
        error e = read_thread(c.text, t);
        ASSERT_FALSE(e) << c.text << ": " << e.message;
        EXPECT_EQ(t.name, c.name) << c.text;
        EXPECT_EQ(t.series, c.series) << c.text;
        EXPECT_EQ(t.diameter, c.diameter) << c.text;
        EXPECT_EQ(t.pitch, c.pitch) << c.text;
        EXPECT_EQ(t.tolerance_class, c.tolerance) << c.text;
        EXPECT_EQ(t.metric, t.name[0] == 'M') << c.text;
    }
}

// A diameter's digits read as strtod reads them: short decimals, the
// longest that are worked without it (15 digits, 22 places), and longer
// ones, which it reads. In the other rounding modes they are rounded as the
// mode says, as a C library's strtod does where it follows the mode;
// glibc's does, msvcrt's rounds to nearest in every mode, and there the
// test says that it skips them.
TEST(designation, NumbersReadAsStrtodReadsThem) {
    std::mt19937_64 draw(25);
    std::vector<std::string> texts = {"10",
                                      "1.25",
                                      ".5",
                                      "5.",
                                      "007.50",
                                      "0.1",
                                      "999.999999999999",
                                      "0.0100000000000000000000",
                                      "123.456789012345678901234"};
    for (int i = 0; i < 20000; ++i) {
        std::string n = std::to_string(draw() % 1000000000000000000 + 1);
        n.resize(draw() % n.size() + 1);
        auto places = static_cast<std::size_t>(draw() % 24);
        if (places >= n.size()) n.insert(0, places + 1 - n.size(), '0');
        texts.push_back(n.substr(0, n.size() - places) + "." + n.substr(n.size() - places));
    }
    auto strtod_in = [](int mode, const char* text) {
        EXPECT_EQ(std::fesetround(mode), 0);
        double x = std::strtod(text, nullptr);
        std::fesetround(FE_TONEAREST);
        return x;
    };
    auto read_in = [](int mode, const std::string& text) {
        EXPECT_EQ(std::fesetround(mode), 0);
        thread t;
        bool read = !read_thread("M" + text + "x0.5", t);
        std::fesetround(FE_TONEAREST);
        return read ? t.diameter : -1;
    };
    auto same_as_strtod = [&](int mode) {
        for (const std::string& text : texts) {
            double expected = strtod_in(mode, text.c_str());
            if (expected > 0.55 && expected <= 1000) {
                EXPECT_EQ(read_in(mode, text), expected) << text << " in rounding mode " << mode;
            }
        }
    };
    same_as_strtod(FE_TONEAREST);
    // 0.3 lies between two doubles: upward, strtod gives the one above.
    if (strtod_in(FE_UPWARD, "0.3") == strtod_in(FE_TONEAREST, "0.3"))
        GTEST_SKIP() << "this C library's strtod rounds to nearest in every mode";
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) same_as_strtod(mode);
}

// A size as the tables write it, with or without a series word, is read
// as it stands; with a blank in front it is first put in one form: both
// read it alike, whatever the marks, valid or not.
TEST(designation, PlainSizesReadAsInOneForm) {
    std::mt19937_64 draw(25);
    const std::string marks = "Mm0123456789./-#xX";
    const char* starts[] = {"", "M", "m", "#", "1/4-", "M1", "1-1/2-", "0."};
    // With a series word behind a blank, or a word that is none.
    const char* words[] = {"", "", " UNC", " unf", " UNEF", " UN", " 8UN", " Unc", " ABC", " X"};
    for (int i = 0; i < 100000; ++i) {
        std::string text = starts[draw() % std::size(starts)];
        for (auto n = draw() % 10; n > 0; --n) text += marks[draw() % marks.size()];
        text += words[draw() % std::size(words)];
        thread plain, formed;
        error plain_error = read_thread(text, plain), formed_error = read_thread(" " + text, formed);
        ASSERT_EQ(formed_error.kind, plain_error.kind) << text;
        EXPECT_EQ(plain_error.message, formed_error.message) << text;
        EXPECT_EQ(plain.name, formed.name) << text;
        EXPECT_EQ(plain.diameter, formed.diameter) << text;
        EXPECT_EQ(plain.pitch, formed.pitch) << text;
        EXPECT_EQ(plain.series, formed.series) << text;
    }
}

TEST(designation, SaysWhatIsWrong) {
    constexpr error_kind none = error_kind::not_a_designation, diameter = error_kind::diameter,
                         pitch = error_kind::pitch, series = error_kind::series;
    const struct {
        const char* text;
        error_kind kind;
        const char* why;
    } cases[] = {
        {"", none, "not a thread designation"},
        {"bolt", none, "not a thread designation"},
        {"UNC", none, "a series word follows its size (1/4-28 UNF)"},
        {" un ", none, "a series word follows its size (1/4-28 UNF)"},
        {"#13-20", none, "not a thread designation"},
        {"1/0-20", none, "not a thread designation"},
        {"M72", pitch, "ISO 261 has no coarse pitch for this diameter; give the pitch (M10x1.25)"},
        {"1/4-20 UNF", series, "UNF has 28 threads per inch for this diameter"},
        {"M1x1", pitch, "the pitch is too coarse for the diameter"},
        {"M10 UNC", none, "not a thread designation"},
        {"10-20", series, "not in any series: write '#10-20' for the numbered size or '10.0-20' for 10 in"},
        {"4-4 1/2", series,
         "not in any series: write '#4-4 1/2' for the numbered size or '4.0-4 1/2' for 4 in"},
        {"10-20 UNF", series, "UNF has 32 threads per inch for this diameter"},
        {"0.3 UNEF", series, "UNEF has no thread of this diameter"},
        {"1/4-x UN", none, "not a thread designation"},
        {"1/4 UN", pitch, "a UN thread needs its threads per inch (1/4-24 UN)"},
        {"0.3", series, "UNC has no thread of this diameter; give the threads per inch (1/4-28)"},
        {"M1001x2", diameter, "a metric diameter is above 0 and up to 1,000 mm"},
        {"M0x1", diameter, "a metric diameter is above 0 and up to 1,000 mm"},
        {"0.0-20", diameter, "an inch diameter is above 0 and up to 40 in"},
        {"M8x1.25x30", none,
         "the third number looks like the screw's length, 30 mm: give the thread alone (M8x1.25)"},
        {"M8x1.25xa", none, "not a thread designation"},
        {"41-4", diameter, "an inch diameter is above 0 and up to 40 in"},
        {"M10x0.005", pitch, "a metric pitch is 0.01 mm or coarser"},
        {"M10x0", pitch, "the pitch is not a positive number"},
        {"1/4-1001", pitch, "a unified thread has up to 1,000 threads per inch"},
        {"1/4-0", pitch, "the threads per inch is not a positive number"},
    };
    for (auto& c : cases) {
        thread t;
        error e = read_thread(c.text, t);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_TRUE(e) << c.text;
        EXPECT_EQ(e.message, c.why) << c.text;
    }
}

// Every row of every table is the size its own name designates: the rows
// are made from the tables, and reading them back tells a name, series or
// pitch that the reader would not give.
TEST(series, EveryRowIsTheSizeItsNameDesignates) {
    int tabled = 0;
    for (const thread_series& s : all_series()) {
        if (!s.tabled) continue;
        ++tabled;
        std::vector<thread> rows = threads_of(s);
        EXPECT_FALSE(rows.empty()) << s.name;
        for (const thread& row : rows) {
            thread back;
            error e = read_thread(row.name, back);
            ASSERT_FALSE(e) << row.name << ": " << e.message;
            EXPECT_EQ(back.name, row.name);
            EXPECT_EQ(back.series, s.id) << row.name;
            EXPECT_EQ(back.diameter, row.diameter) << row.name;
            EXPECT_EQ(back.pitch, row.pitch) << row.name;
        }
    }
    EXPECT_EQ(tabled, 8);
    EXPECT_EQ(threads_of(series_of(series_id::metric_coarse)).size(), 40u);
    EXPECT_EQ(threads_of(series_of(series_id::unc)).size(), 33u);
    ASSERT_NE(series_named("unef"), nullptr);
    EXPECT_EQ(series_named("unef")->id, series_id::unef);
    EXPECT_EQ(series_named("UNEF")->id, series_id::unef);
    EXPECT_EQ(series_named("un"), nullptr);  // no table
    EXPECT_EQ(series_worded("Unef")->id, series_id::unef);
    EXPECT_EQ(series_worded("UN")->id, series_id::un);  // not 8un, which a size of its own names
    EXPECT_EQ(series_worded("U"), nullptr);
    EXPECT_EQ(series_worded("UNCX"), nullptr);
    for (const thread_series& s : all_series()) {
        EXPECT_EQ(&series_of(s.id), &s) << s.name;
        for (const unified_size& u : s.unified) EXPECT_EQ(unified_size_of(s.id, u.diameter), &u) << u.name;
    }
    EXPECT_EQ(unified_size_of(series_id::unc, 0.3), nullptr);
    EXPECT_EQ(unified_size_of(series_id::unc, 100), nullptr);
    // Every ISO 261 diameter is found, whatever the order of the search.
    for (const metric_size& m : metric_sizes()) EXPECT_EQ(metric_size_of(m.diameter), &m) << m.diameter;
    EXPECT_EQ(metric_size_of(10.5), nullptr);
    EXPECT_EQ(metric_size_of(1000), nullptr);
}

TEST(screw_strengths, EachBandHoldsForItsDiameters) {
    const struct {
        const char* word;
        double diameter;
        double strength;  // 0: the grade does not hold there
    } cases[] = {
        {"8.8", 16, 800},   {"8.8", 16.5, 830},   {"9.8", 16, 900},   {"9.8", 18, 0},
        {"12.9", 39, 1220}, {"12.9", 42, 0},      {"4.6", 1.6, 400},  {"4.6", 1.4, 0},
        {"sae1", 0.25, 60}, {"sae1", 0.2, 0},     {"sae2", 0.75, 74}, {"sae2", 0.875, 60},
        {"sae5", 1, 120},   {"sae5", 1.125, 105}, {"sae8", 1.5, 150}, {"sae8", 1.75, 0},
    };
    for (auto& c : cases) {
        const screw_grade* g = grade_named(property_classes(), c.word);
        if (g == nullptr) g = grade_named(sae_grades(), c.word);
        ASSERT_NE(g, nullptr) << c.word;
        const strength_band* b = band_for(g->bands, c.diameter);
        EXPECT_EQ(b == nullptr ? 0 : b->strength, c.strength) << c.word << " at " << c.diameter;
    }
    EXPECT_EQ(grade_named(property_classes(), "3.6"), nullptr);
    EXPECT_EQ(grade_named(property_classes(), "sae5"), nullptr);
}

// The published four decimals of M10x1.5 and of the dialogue's own run
// (4 mm, 0.7 mm), and the length of a softer hole: the stored length times
// the ratio.
TEST(formulas, GiveThePublishedFigures) {
    auto four = [](double x) { return std::round(x * 1e4) / 1e4; };
    EXPECT_EQ(four(tensile_stress_area(10, 1.5)), 57.9896);
    EXPECT_EQ(four(pitch_diameter(4, 0.7)), 3.5453);
    EXPECT_EQ(four(tensile_stress_area(4, 0.7)), 8.7787);
    EXPECT_EQ(four(shear_per_length(pitch_diameter(4, 0.7))), 5.5690);
    EXPECT_EQ(four(unified_tensile_stress_area(0.25, 20)), 0.0318);
    thread t;
    ASSERT_FALSE(read_thread("M10", t));
    engagement same, softer;
    ASSERT_FALSE(engage(t, 1, same));
    ASSERT_FALSE(engage(t, 3.2, softer));
    EXPECT_EQ(four(same.length), 8.1805);
    EXPECT_EQ(four(same.threads), 5.4536);
    EXPECT_EQ(softer.same_material, same.length);
    EXPECT_EQ(softer.length, same.length * 3.2);
    engagement stronger;
    ASSERT_FALSE(engage(t, 0.5, stronger));
    EXPECT_EQ(stronger.factor, 1);
    EXPECT_EQ(stronger.length, same.length);
    error e = engage(metric_thread(1, 1 / 0.64952), 1, same);
    EXPECT_EQ(e.kind, error_kind::not_finite);
    EXPECT_EQ(e.message, "a result would not be a finite number");
}

namespace {

// A value to the decimals that a printed figure has.
double to_places(double x, int places) { return std::round(x * std::pow(10, places)) / std::pow(10, places); }

thread size(const char* text) {
    thread t;
    error e = read_thread(text, t);
    EXPECT_FALSE(e) << text << ": " << e.message;
    return t;
}

// The four limits that the tolerance method reads, as a worked example
// prints them: the hole's largest minor diameter, the screw's smallest
// pitch diameter, its smallest major diameter, the hole's largest pitch
// diameter.
size_limits limits(double kn_max, double es_min, double ds_min, double en_max) {
    size_limits l;
    l.internal_minor_max = kn_max;
    l.pitch_min = es_min;
    l.major_min = ds_min;
    l.internal_pitch_max = en_max;
    return l;
}

thread_classes classes(const char* text, bool metric) {
    thread_classes given;
    error e = read_classes(text, metric, given);
    EXPECT_FALSE(e) << text << ": " << e.message;
    return classes_of(given, {}, metric);
}

}  // namespace

// The two worked examples of the tolerance method, from their printed
// inputs, to their printed digits.
TEST(tolerance_method, TheWorkedExamples) {
    tolerance_engagement e;
    ASSERT_FALSE(
        engage_by_tolerance(size("1/4-20"), 0.0318, limits(0.207, 0.2127, 0.2408, 0.2224), 120.0 / 45, e));
    EXPECT_EQ(to_places(e.equal_areas_length, 5), 0.17285);
    EXPECT_EQ(to_places(e.shear_per_length, 5), 0.36796);
    EXPECT_EQ(to_places(e.internal_shear_per_length, 5), 0.53898);
    EXPECT_EQ(to_places(e.strength_factor, 4), 1.8205);
    EXPECT_EQ(to_places(e.engagement, 4), 0.3147);
    EXPECT_TRUE(e.hole_governs);
    ASSERT_FALSE(engage_by_tolerance(size("M10"), 58.0, limits(8.676, 8.862, 9.732, 9.206), 1, e));
    EXPECT_EQ(to_places(e.equal_areas_length, 4), 7.4457);
    EXPECT_EQ(to_places(e.shear_per_length, 4), 15.5796);
    EXPECT_EQ(to_places(e.internal_shear_per_length, 4), 21.4769);
    EXPECT_FALSE(e.hole_governs);
    EXPECT_EQ(e.same_material, e.equal_areas_length);  // the screw's threads are the weaker
}

// With both limits at the basic method's own pitch diameter the bracket is
// 1/2, and the method's length is the basic method's: for every size of
// the standard series, to 1e-12 relative.
TEST(tolerance_method, AtThePitchDiameterItIsTheBasicMethod) {
    int sizes = 0;
    for (const thread_series& s : all_series()) {
        if (!s.tabled || s.constant_pitch) continue;
        for (const thread& t : threads_of(s)) {
            engagement basic;
            ASSERT_FALSE(engage(t, 1, basic));
            double d2 = basic.pitch_diameter;
            tolerance_engagement e;
            ASSERT_FALSE(engage_by_tolerance(t, basic.tensile_area, limits(d2, d2, d2, d2), 1, e));
            EXPECT_NEAR(e.equal_areas_length / basic.same_material, 1, 1e-12) << t.name;
            ++sizes;
        }
    }
    EXPECT_EQ(sizes, 352 + 33 + 24 + 25);  // every metric size, every UNC, UNF and UNEF one
}

// Limits of size from ISO 965-1's tables, from its formulas where they
// have no cell, and the published values kept over them; the full list of
// published limits is the command line's test, every cell of the tables
// the check of iso965_tables.json.
TEST(tolerances, LimitsAsTheTablesListThem) {
    size_limits m = limits_of(size("M10"), classes("6g", true));
    EXPECT_EQ(m.major_max, 9.968);
    EXPECT_EQ(m.major_min, 9.732);
    EXPECT_EQ(m.pitch_max, 8.994);
    EXPECT_EQ(m.pitch_min, 8.862);
    EXPECT_EQ(m.minor_max, 8.128);
    EXPECT_EQ(m.deviation, -0.032);
    EXPECT_EQ(m.internal_minor_max, 8.676);
    EXPECT_EQ(m.internal_pitch_max, 9.206);  // the tables' TD2 180; the formula gives 9.196
    EXPECT_EQ(m.origin.from, limits_source::tables);
    // The tables' TD2 180, as M10x1.5's; the formula and one chart give 170.
    EXPECT_EQ(limits_of(size("M11x1.5"), classes("6H", true)).internal_pitch_max, 10.206);
    EXPECT_EQ(limits_of(size("M10x0.75"), classes("6g", true)).deviation,
              -0.022);  // the formula gives -0.024
    // P 0.5 is no pitch of the range 5.6-11.2: Td2 and TD2 from the formula.
    size_limits fine = limits_of(size("M10x0.5"), classes("6H/6g", true));
    EXPECT_EQ(fine.origin.from, limits_source::tables_and_formula);
    EXPECT_FALSE(fine.origin.class_absent);
    // 6H at P 0.25 is absent from the tables: the formula, and a note.
    size_limits small = limits_of(size("M1"), classes("6H/6g", true));
    EXPECT_EQ(small.origin.from, limits_source::tables_and_formula);
    EXPECT_TRUE(small.origin.class_absent);
    EXPECT_EQ(limits_of(size("M12x0.5"), classes("6H", true)).origin.from,
              limits_source::tables_formula_and_published);
    EXPECT_EQ(limits_of(size("M6"), classes("6g", true)).deviation, -0.026);  // 26 um, R40 26.5, 0.026
    EXPECT_EQ(limits_of(size("M10"), classes("5H6H/4h", true)).internal_pitch_max, 9.026 + 0.140);
    size_limits u = limits_of(size("1/4-20"), classes("2B/2A", false));
    EXPECT_EQ(u.pitch_max, 0.2164);
    EXPECT_EQ(u.pitch_min, 0.2127);
    EXPECT_EQ(u.major_min, 0.2408);
    EXPECT_EQ(u.deviation, -0.0011);
    EXPECT_EQ(u.internal_minor_max, 0.207);
    EXPECT_EQ(u.internal_pitch_max, 0.2224);  // published; the formula gives 0.2223
    EXPECT_TRUE(std::isnan(u.minor_max));
    EXPECT_EQ(limits_of(size("#0-80"), classes("3A", false)).pitch_max, 0.0519);
}

TEST(tolerances, ClassesAsTheyAreWritten) {
    const struct {
        const char* text;
        bool metric;
        const char* external;
        const char* internal;
        const char* why;
    } cases[] = {
        {"6g", true, "6g", "", ""},
        {"6H/6g", true, "6g", "6H", ""},
        {"6g/6H", true, "6g", "6H", ""},
        {"5g6g", true, "5g6g", "", ""},
        {"5H6H", true, "", "5H6H", ""},
        {"2A", false, "2A", "", ""},
        {"2b/3a", false, "3A", "2B", ""},
        {"5g", true, "", "", "the major diameter has no grade 5: write 5g6g"},
        {"7g", true, "", "", "the major diameter has no grade 7: write 7g6g"},
        {"3h", true, "", "", "the major diameter has no grade 3: write 3h4h"},
        {"3B", false, "", "", "class 3B's minor-diameter tolerance is not built in: 2B is"},
        {"1B", false, "", "", "class 1B's minor-diameter tolerance is not built in: 2B is"},
        {"6g/6g", true, "", "", "two classes of the screw"},
        {"2A", true, "", "", "the unified class 2A (ASME B1.1) on a metric size"},
        {"6H", false, "", "", "the metric class 6H (ISO 965-1) on an inch size"},
        {"6H/2A", true, "", "", "the unified class 2A (ASME B1.1) on a metric size"},
        {"9H", true, "", "", "a hole's grades are 4 to 8 (ISO 965-1)"},
        {"6x", true, "", "", "not an ISO 965-1 tolerance position (e, f, g, h for a screw, G, H for a hole)"},
    };
    for (auto& c : cases) {
        thread_classes got;
        error e = read_classes(c.text, c.metric, got);
        bool read = !e;
        EXPECT_EQ(read, c.why[0] == 0) << c.text << ": " << e.message;
        EXPECT_EQ(e.kind, read ? error_kind::none : error_kind::tolerance_class) << c.text;
        EXPECT_EQ(e.message, read ? "" : c.why) << c.text;
        if (!read) continue;
        EXPECT_STREQ(got.external.text, c.external) << c.text;
        EXPECT_STREQ(got.internal.text, c.internal) << c.text;
    }
}

TEST(tap_drills, TheTablesAndTheRule) {
    const struct {
        const char* size;
        const char* name;
        double diameter;
    } cases[] = {
        {"M8", "6.8", 6.8},        {"M12", "10.2", 10.2},      {"M10x1.25", "8.8", 8.8},
        {"M10.5x0.8", "9.7", 9.7}, {"1/4-20", "#7", 0.201},    {"5/16-24", "I", 0.272},
        {"#6-32", "#36", 0.1065},  {"3/8-16", "5/16", 0.3125}, {"1-1/2-6", "1-11/32", 1 + 11 / 32.0},
        {"1-1/8-8 UN", "1", 1},    {"0.3-20", "E", 0.25},
    };
    for (auto& c : cases) {
        tap_drill d = tap_drill_for(size(c.size));
        EXPECT_EQ(d.name, c.name) << c.size;
        EXPECT_EQ(d.diameter, c.diameter) << c.size;
    }
    EXPECT_EQ(to_places(tap_drill_for(size("M8")).thread_percent, 1), 73.9);
}

// The fixed decimals of the reports, byte for byte as printf writes them:
// exact halves (0.03125 has one at four decimals), the last four-place
// values below 10^4 and the first that round to it, the largest values
// worked exactly and the first beyond, negative zeros, subnormals, and
// every magnitude that a seeded sweep draws.
TEST(fixed, AsPrintfWritesIt) {
    auto same = [](double x, int places) {
        char theirs[400], mine[400];
        std::snprintf(theirs, sizeof theirs, "%.*f", places, x);
        int n = fixed(mine, x, places);
        EXPECT_STREQ(mine, theirs) << x << " at " << places;
        EXPECT_EQ(n, static_cast<int>(std::strlen(theirs)));
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const double cases[] = {0,
                            -0.0,
                            0.03125,
                            0.5,
                            1.5,
                            2.5,
                            0.00005,
                            0.00015,
                            8.180471802657404,
                            57.98959690184533,
                            -0.00004,
                            -1e-300,
                            4.9e-324,
                            1e-5,
                            999.99995,
                            9999.99994,
                            9999.99995,
                            -9999.9999,
                            9.9999,
                            0x1p53 / 1e4,
                            0x1p53 / 1e4 * (1 - 0x1p-52),
                            1e300,
                            -1e16,
                            infinity,
                            -infinity,
                            std::numeric_limits<double>::quiet_NaN()};
    for (double x : cases)
        for (int places = 0; places <= 4; ++places) same(x, places);
    std::mt19937_64 draw(25);
    std::uniform_int_distribution<int> exponent(-30, 60), places(0, 4);
    for (int i = 0; i < 200000; ++i) {
        double mantissa = std::ldexp(static_cast<double>(draw() >> 11), -53);
        double x = std::ldexp(mantissa, exponent(draw)) * ((draw() & 1) != 0 ? -1 : 1);
        same(x, places(draw));
        // A decimal of four places, as the engineering values are.
        same(static_cast<double>(static_cast<std::int64_t>(draw() % 200000001) - 100000000) / 1e4, 4);
    }
}

namespace {

// What a writer of shortest texts writes for x, against std::to_chars.
void expect_as_to_chars(int (*write)(char*, double), double x) {
    char theirs[32], mine[shortest_room];
    auto [end, err] = std::to_chars(theirs, theirs + sizeof theirs, x);
    ASSERT_EQ(err, std::errc());
    int n = write(mine, x);
    ASSERT_EQ(std::string(mine, static_cast<std::size_t>(n)), std::string(theirs, end)) << x;
}

}  // namespace

// The shortest text, byte for byte as std::to_chars writes it: in the
// range worked from the bits (about 10^-21 to 2^53) every magnitude that a
// seeded sweep draws, decimals of few digits, powers of two (whose lower
// neighbour is nearer) and of ten with their neighbours, and the edges of
// the range; beyond it, what to_chars gives.
TEST(shortest, AsToCharsWritesIt) {
    auto same = [](double x) { expect_as_to_chars(shortest, x); };
    auto with_neighbours = [&](double x) {
        same(x);
        same(std::nextafter(x, 0.0));
        same(std::nextafter(x, 2 * x));
        same(-x);
    };
    for (int e = -80; e <= 56; ++e) with_neighbours(std::ldexp(1.0, e));
    for (int e = -24; e <= 18; ++e) with_neighbours(std::pow(10.0, e));
    for (double x : {0.0, -0.0, 1e-5, 1e15, 5e-324, 1.5, 0.25, 8.180471802657404, 57.98959690184533, 1e22,
                     9007199254740991.0, 9007199254740993.0, 1.7976931348623157e308})
        with_neighbours(x);
    // Whole numbers and halves in steps through 10^8: every shape of the
    // last eight digits, with a point before the last or none.
    for (std::uint32_t n = 0; n < 100000000; n += 97) {
        same(n);
        same(n + 0.5);
    }
    std::mt19937_64 draw(25);
    std::uniform_int_distribution<int> exponent(-80, 56), digits(1, 17), places(0, 24);
    for (int i = 0; i < 1000000; ++i) {
        double mantissa = std::ldexp(static_cast<double>(draw() >> 11 | std::uint64_t{1} << 52), -53);
        same(std::ldexp(mantissa, exponent(draw)));
        // A decimal of a few digits, as sizes and strengths are.
        std::uint64_t n = draw() % static_cast<std::uint64_t>(std::pow(10.0, digits(draw)));
        same(static_cast<double>(n) / std::pow(10.0, places(draw)));
    }
}

// The way for a few decimals writes shortest's text wherever it is used:
// every decimal of four places below 2 10^4 (in steps) and its two
// neighbours, in each rounding mode, powers of two, whole numbers, and
// random doubles of every magnitude and both signs.
TEST(shortest, FewPlacesAsToCharsWritesIt) {
    auto same = [](double x) { expect_as_to_chars(shortest_few_places, x); };
    std::vector<double> values;
    for (std::uint32_t k = 0; k < 200000000; k += 997) {
        double x = k / 1e4;
        values.insert(values.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, 1e9)});
    }
    for (int e = -80; e <= 56; ++e) values.push_back(std::ldexp(1.0, e));
    for (double x : {0.0, -0.0, 0.01, 0.0099999999999999985, 9999.9999, 10000.0, 16383.9999, 16384.5, 0.3125,
                     0.5625, 1.25, -1.5, 1e-300, 1e300, 5e-324})
        values.push_back(x);
    std::mt19937_64 draw(89);
    for (int i = 0; i < 100000; ++i) {
        double x = std::bit_cast<double>(draw());
        if (!std::isnan(x)) values.push_back(x);
        values.push_back(
            std::ldexp(static_cast<double>(draw() >> 11), -53 - static_cast<int>(draw() % 24) + 14));
    }
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (double x : values) same(x);
        std::fesetround(FE_TONEAREST);
        if (HasFatalFailure()) return;
    }
}
