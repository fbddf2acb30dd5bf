// The command line. Every argument is read and every size computed before
// anything is printed, so that a usage error leaves standard output empty.
#include "commandline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "designation.h"
#include "engagement.h"
#include "leave.h"
#include "series.h"

namespace {

// ---- usage errors ------------------------------------------------------------

// What is wrong, and the text it is wrong with.
struct usage_error {
    std::string what;
    std::string text;
};

// Copies both texts into the exception, since callers pass views of arguments or strings that are
// gone once the stack unwinds. Being noreturn, it also lets read_series and read_form end without
// a return value.
[[noreturn]] void refuse(const std::string& what, std::string_view text) {
    throw usage_error{what, std::string(text)};
}

// The exit status 2 marks a refused command line; from_input uses 1 for input in which some line
// could not be answered.
int report_usage(const usage_error& e) {
    std::fprintf(stderr, "threadlen: %s: '%s'\nTry 'threadlen --help'.\n", e.what.c_str(), e.text.c_str());
    return 2;
}

// ---- numbers with units ----------------------------------------------------------

// A positive finite decimal number ("800", "1.5", "2e3") and the rest of
// the text behind it.
bool positive(std::string_view text, double& x, std::string_view& rest) {
    // strspn and strtod need a terminating null, which a string_view does not promise.
    std::string s(text);
    // Cuts the number off before its unit: "800MPa" gives 3 characters, and "2e3 psi" gives "2e3".
    // The limited character set also keeps strtod from reading hexadecimal, "inf" or "nan".
    std::size_t n = std::strspn(s.c_str(), "0123456789.eE+-");
    if (n == 0) return false;
    std::string number = s.substr(0, n);
    char* end = nullptr;
    x = std::strtod(number.c_str(), &end);
    // The end must match because strtod stops early on text such as "5e" or "1-2". The test !(x >
    // 0) refuses zero, negative numbers and values that underflow to 0; "1e999" overflows and
    // fails isfinite.
    if (end != number.c_str() + number.size() || !(x > 0) || !std::isfinite(x)) return false;
    // The rest is a view into the caller's text, so it is valid just as long as that text. It is
    // set on success alone, whereas x may have changed even where the function returns false.
    rest = text.substr(n);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return true;
}

// 1 psi is 6894.757293168361 Pa (the pound-force per square inch).
constexpr double mpa_per_ksi = 6.894757293168361;

// A tensile strength in MPa: a number, then MPa (the default), N/mm2, ksi
// or psi.
bool strength_in_mpa(std::string_view text, double& mpa) {
    std::string_view unit;
    if (!positive(text, mpa, unit)) return false;
    if (unit.empty() || unit == "MPa" || unit == "N/mm2") return true;
    if (unit == "ksi") {
        // 120 ksi becomes about 827.37 MPa. Scaling up can overflow a number that was finite when
        // read, hence the second check.
        mpa *= mpa_per_ksi;
        return std::isfinite(mpa);
    }
    if (unit == "psi") {
        // Scaling down can underflow a tiny positive number to 0, which would later be a zero
        // divisor in the strength ratio.
        mpa *= mpa_per_ksi / 1000;
        return mpa > 0;
    }
    return false;
}

// ---- the screw's and the hole's strengths ----------------------------------------------

// A strength as given: in MPa, or a property class or grade whose value
// depends on the size.
struct strength {
    // Tells a strength that was set from the default one; read_options uses it to demand both
    // materials or neither.
    bool given = false;
    double mpa = 0;
    const char* rule = nullptr;  // "8.8", "sae5": a name of the tables
    // Selects the table that rule belongs to: property_classes() when true, sae_grades() when
    // false. It has no meaning while rule is null.
    bool metric_rule = false;
};

// Digits, a point and one digit: a property class, never a number of MPa.
bool looks_like_class(std::string_view s) {
    std::size_t point = s.find('.');
    // Exactly one character may follow the first point: "12.9" has its point at 2 and size 4, so
    // it passes, while "8.8MPa" and "1.25" do not.
    if (point == std::string_view::npos || point == 0 || point + 2 != s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != point && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

// Returns the table's own name rather than the text that was asked for, so a strength can keep the
// pointer without depending on the argument. Null means that no name matches exactly.
const char* rule_named(std::span<const strength_rule> rules, std::string_view name) {
    for (const strength_rule& r : rules)
        if (name == r.name) return r.name;
    return nullptr;
}

// Tries the three readings in a fixed order: property class, SAE grade, then number with unit. A
// class or grade is just named here; its value waits for resolve, which knows the thread's
// diameter.
strength read_screw(std::string_view text) {
    strength s;
    s.given = true;
    // This must come before the numeric reading, which would take "8.8" as 8.8 MPa. A plain number
    // of the same shape, such as "800.5", is therefore refused as an unknown class and has to be
    // written "800.5MPa".
    if (looks_like_class(text)) {
        s.rule = rule_named(property_classes(), text);
        if (s.rule == nullptr)
            refuse(
                "no ISO 898-1 property class (4.6 to 12.9); a strength in MPa is written with its unit, as " +
                    std::string(text) + "MPa",
                text);
        s.metric_rule = true;
        return s;
    }
    s.rule = rule_named(sae_grades(), text);
    if (s.rule != nullptr) return s;
    if (!strength_in_mpa(text, s.mpa))
        refuse(
            "not a strength (a number with MPa, N/mm2, ksi or psi, a property class such as 8.8, or sae1, "
            "sae2, "
            "sae5, sae8)",
            text);
    return s;
}

// Accepts numbers alone, so rule stays null and resolve cannot fail for the hole. compute relies
// on this when it ignores that result.
strength read_hole(std::string_view text) {
    strength s;
    s.given = true;
    if (!strength_in_mpa(text, s.mpa)) refuse("not a strength (a number with MPa, N/mm2, ksi or psi)", text);
    return s;
}

// The strength for this thread, and where it came from; false, with why,
// where a class or grade does not hold for it.
bool resolve(const strength& s, const thread& t, double& mpa, std::string& source, std::string& why) {
    // A strength without a rule is already in MPa and holds for any thread.
    if (s.rule == nullptr) {
        mpa = s.mpa;
        source = "given";
        return true;
    }
    bool known = false;
    // A class is looked up just for metric threads and a grade just for unified ones. The other
    // system leaves r null and takes the same path as a diameter outside the table's range.
    if (s.metric_rule) {
        const strength_rule* r =
            t.metric ? strength_for(property_classes(), s.rule, t.diameter, known) : nullptr;
        if (r == nullptr) {
            // The two causes of a null r are told apart here by the thread's system. On this path
            // mpa and source keep their former values.
            why = std::string("property class ") + s.rule +
                  (t.metric ? " holds for diameters up to 16 mm" : " is for metric screws (ISO 898-1)");
            return false;
        }
        mpa = r->strength;
        source = std::string("ISO 898-1 class ") + s.rule;
        return true;
    }
    const strength_rule* r = t.metric ? nullptr : strength_for(sae_grades(), s.rule, t.diameter, known);
    if (r == nullptr) {
        why = std::string("grade ") + s.rule + " (SAE J429) holds for unified screws from 1/4 in to 1-1/2 in";
        return false;
    }
    // The grades' table is in ksi, while the classes' values are used as MPa unchanged; both leave
    // this function in MPa so that their ratio has no unit.
    mpa = r->strength * mpa_per_ksi;
    // Skips the three letters "sae" of the rule's name, so "sae5" is reported as grade 5. Every
    // name in sae_grades() has to keep that prefix.
    source = std::string("SAE J429 grade ") + (s.rule + 3);
    return true;
}

// ---- the options -------------------------------------------------------------------

enum class form { text, csv, json };

// A length whose unit may still be open. The unit codes are the same as those of run_unit, so
// length_for can put one in place of the other.
struct length_given {
    bool given = false;
    double value = 0;
    int unit = 0;  // 0: the size's own, 1: mm, 2: in
};

// The parsed command line. Once read_options returns, exactly one of table, batch and a non-empty
// sizes is set, and the strengths are given both or not at all, never together with ratio_given.
struct options {
    strength screw, hole;
    bool ratio_given = false;
    // 1 stands for screw and hole of the same material, and is used when neither a ratio nor
    // strengths are given.
    double ratio = 1;
    length_given length;
    form format = form::text;
    bool table = false;
    series table_series = series::none;
    bool batch = false;
    std::vector<std::string> sizes;
};

length_given read_length(std::string_view text) {
    length_given l;
    std::string_view unit;
    // "15", "15mm" and "15 mm" are read alike apart from the unit. Anything else behind the
    // number, even a trailing blank after the unit, is refused.
    if (!positive(text, l.value, unit) || (!unit.empty() && unit != "mm" && unit != "in"))
        refuse("not a length (a number, with mm or in behind it where it is in the other unit)", text);
    l.given = true;
    l.unit = unit.empty() ? 0 : unit == "mm" ? 1 : 2;
    return l;
}

series read_series(std::string_view text) {
    // Compares with series_name, so the names accepted by --table are the same ones that the
    // reports print.
    for (series s : {series::metric_coarse, series::metric_fine, series::unc, series::unf, series::unef})
        if (text == series_name(s)) return s;
    refuse("no such series (metric-coarse, metric-fine, unc, unf, unef)", text);
}

form read_form(std::string_view text) {
    if (text == "text") return form::text;
    if (text == "csv") return form::csv;
    if (text == "json") return form::json;
    refuse("no such format (text, csv, json)", text);
}

bool is_series_word(std::string_view s) { return s == "UNC" || s == "UNF" || s == "UNEF" || s == "UN"; }

bool all_digits(std::string_view s) {
    // Without this test an empty word would count as digits.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "1/2-6" behind "1": the shell split "1 1/2-6".
bool begins_with_fraction(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    // At least one digit must stand before the slash: "1/2-6" passes, "/2" and "10-32" do not.
    return i > 0 && i < s.size() && s[i] == '/';
}

// Turns the loose words into sizes, rejoining what the shell split at blanks. It runs after the
// whole command line is read because it has to look at the word behind the current one, and
// options may stand between the two.
void add_size(options& o, std::vector<std::string_view>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string size(words[i]);
        // The words "1" and "1/2-6" would otherwise pass as two sizes, the second of them a valid
        // but different thread. The message suggests "1-1/2-6" instead of guessing.
        if (all_digits(words[i]) && i + 1 < words.size() && begins_with_fraction(words[i + 1])) {
            std::string joined = size;
            joined += '-';
            joined += words[i + 1];
            std::string split = size;
            split += ' ';
            split += words[i + 1];
            refuse("a size with a fraction is one argument; write " + joined, split);
        }
        // A series suffix that the shell split off belongs to the size before it.
        if (i + 1 < words.size() && is_series_word(words[i + 1])) {
            // The words "1/4-20" and "UNC" become the one size "1/4-20 UNC"; the ++i consumes the
            // suffix so that it is not taken as a size of its own.
            size += ' ';
            size += words[++i];
        }
        o.sizes.push_back(size);
    }
}

// Reads the arguments in one pass and checks the combinations afterwards, so the order of options
// does not matter. An option given again replaces its earlier value.
options read_options(int argc, char** argv) {
    options o;
    std::vector<std::string_view> words;
    bool only_sizes = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // True for whatever is not a long option: words behind "--", a lone "-", an empty
        // argument, and text that does not begin with two dashes. The size tests come before
        // arg[1] is read.
        if (only_sizes || arg == "-" || arg.empty() || arg[0] != '-' || arg.size() < 2 || arg[1] != '-') {
            // One dash with text behind it, such as "-x", is refused unless "--" came earlier,
            // after which it counts as a size.
            if (!only_sizes && arg.size() > 1 && arg[0] == '-') refuse("unknown option", arg);
            if (arg == "-")
                o.batch = true;
            else
                words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            only_sizes = true;
            continue;
        }
        std::string_view name = arg, value;
        bool inline_value = false;
        // Splits at the first '=', so "--length=15mm" and "--length 15mm" mean the same.
        std::size_t eq = arg.find('=');
        if (eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inline_value = true;
        }
        bool takes_value = name == "--screw" || name == "--hole" || name == "--ratio" || name == "--length" ||
                           name == "--table" || name == "--format";
        // Checked before a value is fetched, so an unknown option is reported itself instead of
        // swallowing the argument behind it.
        if (!takes_value) refuse("unknown option", arg);
        // Tests inline_value rather than an empty value: "--screw=" has a value, the empty one,
        // and must not take the next argument in its place.
        if (!inline_value) {
            if (i + 1 >= argc) refuse("option needs a value", arg);
            // The next argument is taken whatever it looks like, even with leading dashes; the
            // reader of the option then judges it.
            value = argv[++i];
        }
        if (name == "--screw") o.screw = read_screw(value);
        if (name == "--hole") o.hole = read_hole(value);
        if (name == "--ratio") {
            std::string_view rest;
            if (!positive(value, o.ratio, rest) || !rest.empty()) refuse("not a positive number", value);
            o.ratio_given = true;
        }
        if (name == "--length") o.length = read_length(value);
        if (name == "--table") {
            o.table = true;
            o.table_series = read_series(value);
        }
        if (name == "--format") o.format = read_form(value);
    }
    add_size(o, words);
    // Names the option that was given, whose partner is lacking.
    if (o.screw.given != o.hole.given)
        refuse("the strength ratio needs both materials", o.screw.given ? "--screw" : "--hole");
    if (o.ratio_given && o.screw.given) refuse("the strength ratio is given twice", "--ratio");
    // Counts the kinds of source, not the sizes: "M10 M12" is one source, while "--table unc M10"
    // is two.
    int sources = (o.table ? 1 : 0) + (o.batch ? 1 : 0) + (o.sizes.empty() ? 0 : 1);
    if (sources == 0) refuse("no size to compute", argv[argc - 1]);
    if (sources > 1)
        refuse("sizes come from one place: the arguments, standard input (-) or a table", argv[argc - 1]);
    return o;
}

// ---- one result ------------------------------------------------------------------------

struct result {
    thread t;
    engagement e;
    bool materials = false;
    double screw_mpa = 0, hole_mpa = 0;
    std::string screw_source, hole_source;
    bool length_given = false;
    double length = 0;  // in the size's unit
    double margin = 0;
    bool enough = false;
};

const char* unit_of(const thread& t) { return t.metric ? "mm" : "in"; }

// The length in the size's unit.
bool length_for(const length_given& l, const thread& t, int run_unit, double& length, std::string& why) {
    // A unit written with the length wins over the one inferred from the run. 0 is left when
    // neither settles it, and then the length cannot be read.
    int unit = l.unit != 0 ? l.unit : run_unit;
    if (unit == 0) {
        why = "sizes of both systems: write the length's unit (mm or in)";
        return false;
    }
    // The length is converted when its unit and the thread's system differ: 0.5 in on a metric
    // thread becomes 12.7 mm, and 25.4 mm on a unified one becomes 1 in.
    length = l.value;
    if (unit == 1 && !t.metric) length = l.value / 25.4;
    if (unit == 2 && t.metric) length = l.value * 25.4;
    return true;
}

// The whole result of one size, or false with why.
bool compute(const options& o, const thread& t, int run_unit, result& r, std::string& why) {
    r.t = t;
    double ratio = o.ratio;
    // With materials given the ratio is worked out anew for each thread, because a class or grade
    // may have another strength at another diameter. Otherwise o.ratio serves for all of them.
    if (o.screw.given) {
        if (!resolve(o.screw, t, r.screw_mpa, r.screw_source, why)) return false;
        // The result can be ignored because read_hole leaves no rule, and resolve returns true for
        // such a strength.
        resolve(o.hole, t, r.hole_mpa, r.hole_source, why);
        // Screw over hole: 800 MPa in 400 MPa gives 2, and more engagement is needed for the
        // weaker hole.
        ratio = r.screw_mpa / r.hole_mpa;
        r.materials = true;
        // Two positive finite strengths can still have a quotient that overflows to infinity or
        // underflows to 0.
        if (!std::isfinite(ratio) || !(ratio > 0)) {
            why = "the strength ratio is not a finite number";
            return false;
        }
    }
    if (!engage(t, ratio, r.e)) {
        why = "a result would not be a finite number";
        return false;
    }
    if (o.length.given) {
        if (!length_for(o.length, t, run_unit, r.length, why)) return false;
        r.length_given = true;
        // The part of the needed length that is there: 15 given where 10 is needed is 1.5. Both
        // lengths must be in the thread's unit, which length_for sees to.
        r.margin = r.length / r.e.length;
        // Compares the unrounded lengths, so the verdict may differ from what the four printed
        // decimals suggest. An exact match is enough.
        r.enough = r.length >= r.e.length;
        if (!std::isfinite(r.margin)) {
            why = "a result would not be a finite number";
            return false;
        }
    }
    return true;
}

// ---- output ----------------------------------------------------------------------------

std::string fixed4(double x) {
    char text[400];  // the integer digits of any double, and four decimals
    std::snprintf(text, sizeof text, "%.4f", x);
    return text;
}

// A missing length is rounded up, so that it never shows as 0.0000.
std::string missing(double x) { return fixed4(std::ceil(x * 1e4) / 1e4); }

std::string verdict(const result& r) {
    return r.enough ? "enough" : "too short by " + missing(r.e.length - r.length) + " " + unit_of(r.t);
}

std::string pitch_text(const thread& t) {
    return t.metric ? shortest(t.pitch) + " mm" : shortest(t.tpi) + " tpi";
}

// For the text reports; fields_of writes series_name unchanged, so csv and json do not carry the
// words "not standard".
std::string series_text(const thread& t) { return t.in == series::none ? "not standard" : series_name(t.in); }

void text_report(const result& r) {
    const char* u = unit_of(r.t);
    std::printf("Size: %s (%s)\n", r.t.name.c_str(), series_text(r.t).c_str());
    std::printf("Basic diameter: %s %s\n", shortest(r.t.diameter).c_str(), u);
    std::printf("Pitch: %s\n", pitch_text(r.t).c_str());
    std::printf("Pitch diameter: %s %s\n", fixed4(r.e.pitch_diameter).c_str(), u);
    std::printf("Tensile stress area: %s %s^2\n", fixed4(r.e.tensile_area).c_str(), u);
    std::printf("Thread shear area: %s %s^2/%s\n", fixed4(r.e.shear_area).c_str(), u, u);
    if (r.materials) {
        std::printf("Screw strength: %s MPa (%s)\n", fixed4(r.screw_mpa).c_str(), r.screw_source.c_str());
        std::printf("Hole strength: %s MPa (%s)\n", fixed4(r.hole_mpa).c_str(), r.hole_source.c_str());
    }
    // At a ratio of 1 the same-material length adds nothing, so these lines are left out unless
    // materials were named.
    if (r.materials || r.e.ratio != 1) {
        std::printf("Strength ratio J: %s\n", fixed4(r.e.ratio).c_str());
        std::printf("Length of engagement, same material: %s %s\n", fixed4(r.e.same_material).c_str(), u);
    }
    std::printf("Length of engagement: %s %s\n", fixed4(r.e.length).c_str(), u);
    std::printf("  or %s threads\n", fixed4(r.e.threads).c_str());
    if (r.length_given)
        std::printf("Given length: %s %s, %s of the length needed: %s\n", fixed4(r.length).c_str(), u,
                    fixed4(r.margin).c_str(), verdict(r).c_str());
}

// One aligned row per size under a header: text left, numbers right.
void text_table(const std::vector<result>& results, const options& o) {
    // Decided from the options and not from each result, so all rows have the same columns even
    // where one ratio happens to be 1.
    bool ratio = o.ratio_given || o.screw.given;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header = {"Size",         "Series",     "Diameter", "Pitch",
                                       "Tensile area", "Engagement", "Threads"};
    // Index 5 puts J between "Tensile area" and "Engagement". The insertion into each row below
    // must use the same index, or the values shift under the wrong headings.
    if (ratio) header.insert(header.begin() + 5, "J");
    if (o.length.given) {
        header.push_back("Length");
        header.push_back("Margin");
        header.push_back("Verdict");
    }
    rows.push_back(header);
    for (const result& r : results) {
        const char* u = unit_of(r.t);
        std::vector<std::string> row = {r.t.name,
                                        series_text(r.t),
                                        shortest(r.t.diameter) + " " + u,
                                        pitch_text(r.t),
                                        fixed4(r.e.tensile_area) + " " + u + "^2",
                                        fixed4(r.e.length) + " " + u,
                                        fixed4(r.e.threads)};
        if (ratio) row.insert(row.begin() + 5, fixed4(r.e.ratio));
        if (o.length.given) {
            row.push_back(fixed4(r.length) + " " + u);
            row.push_back(fixed4(r.margin));
            row.push_back(verdict(r));
        }
        rows.push_back(row);
    }
    // A first pass finds the widest cell of each column, header included, and the second pads to
    // it. The header is the first row, so an empty result still prints a line of headings.
    std::vector<std::size_t> width(header.size(), 0);
    for (auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
    for (auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            bool left = i < 2 || header[i] == "Verdict";
            std::string pad(width[i] - row[i].size(), ' ');
            if (i > 0) line += "  ";
            // A left-aligned cell gets its padding behind it, except in the last column, which
            // keeps the line free of trailing blanks.
            line += left ? row[i] + (i + 1 < row.size() ? pad : "") : pad + row[i];
        }
        std::printf("%s\n", line.c_str());
    }
}

// The fields of csv and json, in order: a name and a text, and whether the
// text is a number (else a string), or no value at all (null, empty).
struct field {
    const char* name;
    std::string value;
    bool number;
    bool null = false;
};

// The one list behind both csv and json. Numbers go through shortest, not fixed4, so they are not
// cut to four decimals. Which fields appear depends on the options alone; csv needs that, as its
// header comes from one result and serves all rows.
std::vector<field> fields_of(const result& r, const options& o) {
    std::vector<field> f = {
        {"size", r.t.name, false},
        {"series", series_name(r.t.in), false},
        {"unit", unit_of(r.t), false},
        {"diameter", shortest(r.t.diameter), true},
        {"pitch", shortest(r.t.pitch), true},
        {"tpi", r.t.metric ? "" : shortest(r.t.tpi), true, r.t.metric},
        {"pitch_diameter", shortest(r.e.pitch_diameter), true},
        {"tensile_area", shortest(r.e.tensile_area), true},
        {"shear_area", shortest(r.e.shear_area), true},
        {"engagement_same_material", shortest(r.e.same_material), true},
        {"ratio", shortest(r.e.ratio), true},
        {"factor", shortest(r.e.factor), true},
        {"engagement", shortest(r.e.length), true},
        {"threads", shortest(r.e.threads), true},
    };
    if (o.length.given) {
        f.push_back({"length", shortest(r.length), true});
        f.push_back({"margin", shortest(r.margin), true});
        // Marked as a number so that json writes a bare true or false instead of a quoted string.
        f.push_back({"enough", r.enough ? "true" : "false", true});
    }
    if (o.screw.given) {
        f.push_back({"screw_strength_mpa", shortest(r.screw_mpa), true});
        f.push_back({"screw_source", r.screw_source, false});
        f.push_back({"hole_strength_mpa", shortest(r.hole_mpa), true});
        f.push_back({"hole_source", r.hole_source, false});
    }
    return f;
}

// RFC 4180: a field with a comma, a quote or a line end is quoted, its
// quotes doubled.
std::string csv_field(const std::string& s) {
    // Most fields need no quoting and are returned as they are. Otherwise the size 1"x would
    // become "1""x" with its outer quotes.
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

void csv(const std::vector<result>& results, const options& o) {
    // With no results a default one supplies the names, so the header is printed even for empty
    // input. Its values are not used.
    std::vector<field> names = fields_of(results.empty() ? result{} : results[0], o);
    std::string line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += ',';
        line += names[i].name;
    }
    std::printf("%s\n", line.c_str());
    for (const result& r : results) {
        line.clear();
        std::vector<field> f = fields_of(r, o);
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (i > 0) line += ',';
            line += csv_field(f[i].value);
        }
        std::printf("%s\n", line.c_str());
    }
}

std::string json_string(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            q += esc;
        } else {
            q += c;
        }
    }
    return q + "\"";
}

void json(const std::vector<result>& results, const options& o) {
    std::printf("[");
    for (std::size_t n = 0; n < results.size(); ++n) {
        std::vector<field> f = fields_of(results[n], o);
        // The separator goes before each object but the first, so no comma is left behind the last
        // one.
        std::string object = n > 0 ? ",\n  {" : "\n  {";
        for (std::size_t i = 0; i < f.size(); ++i) {
            object += (i > 0 ? ", " : "") + json_string(f[i].name) + ": ";
            // Null is tested first: tpi of a metric thread is marked as a number but has an empty
            // text, which would not be valid json.
            object += f[i].null ? "null" : f[i].number ? f[i].value : json_string(f[i].value);
        }
        std::printf("%s}", object.c_str());
    }
    // No results give "[]" on one line; otherwise the closing bracket stands on its own line.
    std::printf(results.empty() ? "]\n" : "\n]\n");
}

// The flag several chooses the table over the long report for the text form alone. Batches and
// series tables set it even for one result, so their layout does not depend on how many sizes
// there are.
void print(const std::vector<result>& results, const options& o, bool several) {
    if (o.format == form::csv)
        csv(results, o);
    else if (o.format == form::json)
        json(results, o);
    else if (several)
        text_table(results, o);
    else if (!results.empty())
        text_report(results[0]);
}

// ---- the sizes -------------------------------------------------------------------------

// Every size of a series, in the order of its table.
std::vector<thread> table_of(series s) {
    std::vector<thread> threads;
    std::string why;
    if (s == series::metric_coarse || s == series::metric_fine) {
        for (const metric_size& m : metric_sizes()) {
            std::vector<double> pitches;
            // A coarse pitch of 0 marks a diameter without one, and zeros among the fine pitches
            // are unused places; both are skipped.
            if (s == series::metric_coarse && m.coarse != 0) pitches.push_back(m.coarse);
            for (double p : m.fine)
                if (s == series::metric_fine && p != 0) pitches.push_back(p);
            for (double p : pitches) {
                thread t;
                // Builds the name a user would type, such as "M10x1.5", and sends it through
                // read_thread, so a table row and a size given as an argument come from the same
                // reading.
                std::string name = "M";
                name += shortest(m.diameter);
                name += 'x';
                name += shortest(p);
                if (read_thread(name, t, why)) threads.push_back(t);
            }
        }
        return threads;
    }
    const char* suffix = s == series::unc ? " UNC" : s == series::unf ? " UNF" : " UNEF";
    for (const unified_size& u : unified_sizes(s)) {
        thread t;
        if (read_thread(std::string(u.name) + "-" + shortest(u.tpi) + suffix, t, why)) threads.push_back(t);
    }
    return threads;
}

// The unit that a length without one is in: the one system's (1 mm, 2 in),
// or 0 for sizes of both.
int run_unit(const std::vector<thread>& threads) {
    bool metric = false, unified = false;
    // The conditional yields the variable itself, so the assignment sets one of the two flags.
    for (const thread& t : threads) (t.metric ? metric : unified) = true;
    return metric && unified ? 0 : metric ? 1 : 2;
}

int from_arguments(const options& o) {
    std::vector<thread> threads;
    if (o.table) {
        threads = table_of(o.table_series);
    } else {
        for (const std::string& s : o.sizes) {
            thread t;
            std::string why;
            // One bad size ends the run, unlike in from_input. Nothing has been printed yet, so
            // standard output stays empty.
            if (!read_thread(s, t, why)) refuse(why, s);
            threads.push_back(t);
        }
    }
    int unit = run_unit(threads);
    // Checked ahead of compute so that the message names --length, the argument to change, rather
    // than whichever size comes first.
    if (o.length.given && o.length.unit == 0 && unit == 0)
        refuse("sizes of both systems: write the length's unit (mm or in)", "--length");
    std::vector<result> results;
    for (std::size_t i = 0; i < threads.size(); ++i) {
        result r;
        std::string why;
        // o.sizes[i] matches threads[i] because the loop above adds one thread for each size; a
        // table has no such arguments, so the thread's own name is shown.
        if (!compute(o, threads[i], unit, r, why)) refuse(why, o.table ? threads[i].name : o.sizes[i]);
        results.push_back(r);
    }
    print(results, o, o.table || results.size() > 1);
    return written();
}

// A blank line, or one whose first mark is a '#' with a blank or nothing
// behind it, is no size ("#10-32" is).
bool comment_or_blank(std::string_view line) {
    std::size_t at = line.find_first_not_of(" \t\r");
    if (at == std::string_view::npos) return true;
    // The end is tested before the next character is read. '\r' counts as a blank because
    // read_line keeps it from lines ending in "\r\n".
    return line[at] == '#' &&
           (at + 1 == line.size() || line[at + 1] == ' ' || line[at + 1] == '\t' || line[at + 1] == '\r');
}

bool read_line(std::string& line) {
    line.clear();
    // An int, because EOF must stay distinct from every byte value.
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
    // A last line without a line end still counts, and an empty line returns true because c is
    // then '\n'. False comes just at the end of input with nothing read.
    return c != EOF || !line.empty();
}

// Each line a size; a bad one is reported with its number and the others
// still answered.
int from_input(const options& o) {
    std::vector<result> results;
    int status = 0;
    // Stays 0 until a size settles it, unless the length came with its unit.
    int unit = o.length.unit;
    std::string line;
    for (long number = 1; read_line(line); ++number) {
        // The loop still counts skipped lines, so the numbers in messages match those of the
        // input.
        if (comment_or_blank(line)) continue;
        thread t;
        result r;
        std::string why;
        bool read = read_thread(line, t, why);
        int own = t.metric ? 1 : 2;
        // Standard input is not read ahead, so unlike run_unit this cannot look at all sizes
        // first. The first line that reads as a thread fixes the unit, even if compute then fails
        // for it.
        if (read && unit == 0) unit = own;  // a length without its unit is in the first size's
        // A size of the other system passes 0, which makes length_for refuse a length without a
        // unit. With "--length 15" and the lines "M10" and "1/4-20", the first is answered and the
        // second reported. Without --length the unit is not looked at.
        if (read && compute(o, t, own == unit ? own : 0, r, why)) {
            results.push_back(r);
            continue;
        }
        std::fprintf(stderr, "threadlen: line %ld: %s: '%s'\n", number, why.c_str(), line.c_str());
        status = 1;
    }
    // Results are held back until the input ends, since the table's column widths depend on all of
    // them.
    print(results, o, true);
    int output = written();
    // A nonzero result of written() takes precedence over the status 1 for a bad line.
    return output != 0 ? output : status;
}

}  // namespace

int commandline(int argc, char** argv) {
    try {
        // Both the parsing and the run stand inside the try, because from_arguments also refuses
        // sizes by throwing.
        options o = read_options(argc, argv);
        return o.batch ? from_input(o) : from_arguments(o);
    } catch (const usage_error& e) {
        return report_usage(e);
    }
}
