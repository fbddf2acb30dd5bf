// The command line as its users meet it: help and version, sizes by their
// designation, materials, a given length, batches, errors and output.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ending/status.h"
#include "program.h"

#ifndef THREADLEN_VERSION
#error "THREADLEN_VERSION is the project's version"
#endif

namespace {

const std::string version = "threadlen " THREADLEN_VERSION "\n";

std::string shortest_of(double x) {
    char text[32];
    auto [end, err] = std::to_chars(text, text + sizeof text, x);
    return std::string(text, end);
}

std::string fixed(double x, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, x);
    return text;
}

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

}  // namespace

// The help is the program's own text: the test asks only that it is one,
// the same for both spellings, and says what it is for.
TEST(commandline, HelpAndVersionPrintAndEndWithoutReadingOrTouchingTheScreen) {
    const std::string usage = run("", {}, {"--help"}).out;
    EXPECT_EQ(usage.rfind("Usage: threadlen", 0), 0u) << usage;
    EXPECT_NE(usage.find("--version"), std::string::npos) << usage;
    EXPECT_EQ(usage.back(), '\n');
    struct {
        const char* arg;
        const std::string& text;
    } cases[] = {{"--help", usage}, {"-h", usage}, {"--version", version}};
    for (auto& c : cases) {
        outcome o = run("m\n\n", {}, {c.arg});
        EXPECT_EQ(o.out, c.text) << c.arg;
        EXPECT_EQ(o.err, "") << c.arg;
        EXPECT_EQ(o.status, 0) << c.arg;

        terminal t = starton({.args = {c.arg}});
        o = finish(t);
        EXPECT_EQ(o.out, crlf(c.text)) << c.arg << ": the screen was touched";
        EXPECT_EQ(o.status, 0) << c.arg;
        EXPECT_TRUE(same(t.after, t.initial)) << c.arg;
    }
    outcome full = run("", {ownpipe, open("/dev/full", O_WRONLY)}, {"--version"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "threadlen: cannot write to standard output: No space left on device\n");
}

namespace {

// The csv fields of one run, the header's names as keys, one map a row.
std::vector<std::map<std::string, std::string>> rows(const std::string& csv) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellin(line);
        for (std::string cell; std::getline(cellin, cell, ',');) cells.push_back(cell);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        lines.push_back(cells);
    }
    std::vector<std::map<std::string, std::string>> out;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < lines[0].size() && i < lines[r].size(); ++i)
            row[lines[0][i]] = lines[r][i];
        out.push_back(row);
    }
    return out;
}

// The first row's fields; the status 3 where its given length is too short.
std::map<std::string, std::string> csv_of(const arguments& args) {
    arguments all = {"--format", "csv"};
    all.insert(all.end(), args.begin(), args.end());
    outcome o = run("", {}, all);
    EXPECT_TRUE(o.status == 0 || (o.status == 3 && o.out.find(",false") != std::string::npos))
        << o.status << o.err;
    auto r = rows(o.out);
    return r.empty() ? std::map<std::string, std::string>{} : r[0];
}

}  // namespace

// Each way of writing a size, read as the size it names.
TEST(commandline, DesignationsAsEngineersWriteThem) {
    const struct {
        arguments args;
        const char* size;
        const char* series;
        const char* pitch;
        const char* tolerance = "";
    } cases[] = {
        // As drawings, forums and spreadsheets write them.
        {{"M10 x 1,25"}, "M10x1.25", "metric-fine", "1.25"},
        {{"M10\xc3\x97"
          "1.25"},
         "M10x1.25",
         "metric-fine",
         "1.25"},
        {{"M72x2"}, "M72x2", "metric-fine", "2"},
        {{"M10-6g"}, "M10x1.5", "metric-coarse", "1.5", "6g"},
        {{"M10x1.25-6H"}, "M10x1.25", "metric-fine", "1.25", "6H"},
        {{"1/4-20 UNC-2A"}, "1/4-20 UNC", "unc", "0.05", "2A"},
        {{"3/8-16 UNC 2B"}, "3/8-16 UNC", "unc", "0.0625", "2B"},
        {{"1/4-20UNC"}, "1/4-20 UNC", "unc", "0.05"},
        {{"1/4\"-20"}, "1/4-20 UNC", "unc", "0.05"},
        {{"No 10-32"}, "#10-32 UNF", "unf", "0.03125"},
        {{"no.10-32"}, "#10-32 UNF", "unf", "0.03125"},
        {{"10-24"}, "#10-24 UNC", "unc", "0.041666666666666664"},
        {{"10-32 UNF"}, "#10-32 UNF", "unf", "0.03125"},
        {{"2-4 1/2"}, "2-4.5 UNC", "unc", "0.2222222222222222"},
        {{"2-8"}, "2-8 UN", "8un", "0.125"},
        {{"M10"}, "M10x1.5", "metric-coarse", "1.5"},
        {{"M10x1.25"}, "M10x1.25", "metric-fine", "1.25"},
        {{"M10X1.25"}, "M10x1.25", "metric-fine", "1.25"},
        {{"M10.5x0.8"}, "M10.5x0.8", "none", "0.8"},
        {{"M5.5x0.5"}, "M5.5x0.5", "metric-fine", "0.5"},
        {{"1/4-20"}, "1/4-20 UNC", "unc", "0.05"},
        {{"1/4-28 UNF"}, "1/4-28 UNF", "unf", "0.03571428571428571"},
        {{"1/4-28", "UNF"}, "1/4-28 UNF", "unf", "0.03571428571428571"},
        // A series word that the shell split off, in any case.
        {{"1/4-28", "unf"}, "1/4-28 UNF", "unf", "0.03571428571428571"},
        {{"1/4-28", "Unf"}, "1/4-28 UNF", "unf", "0.03571428571428571"},
        {{"1/4", "unc"}, "1/4-20 UNC", "unc", "0.05"},
        {{"#10-32"}, "#10-32 UNF", "unf", "0.03125"},
        {{"No.10-32"}, "#10-32 UNF", "unf", "0.03125"},
        {{"#10"}, "#10-24 UNC", "unc", "0.041666666666666664"},
        {{"#0-80"}, "#0-80 UNF", "unf", "0.0125"},
        {{"1-1/2-6"}, "1-1/2-6 UNC", "unc", "0.16666666666666666"},
        {{"1 1/2-6"}, "1-1/2-6 UNC", "unc", "0.16666666666666666"},
        {{"0.25-20"}, "1/4-20 UNC", "unc", "0.05"},
        {{"2-4.5"}, "2-4.5 UNC", "unc", "0.2222222222222222"},
        {{"1/4"}, "1/4-20 UNC", "unc", "0.05"},
        {{"1/4 UNF"}, "1/4-28 UNF", "unf", "0.03571428571428571"},
        {{"1/4 UNEF"}, "1/4-32 UNEF", "unef", "0.03125"},
        {{"1/4-24 UN"}, "1/4-24 UN", "un", "0.041666666666666664"},
        {{"1/4-24"}, "1/4-24", "none", "0.041666666666666664"},
        {{"0.3-20"}, "0.3-20", "none", "0.05"},
    };
    for (auto& c : cases) {
        auto row = csv_of(c.args);
        EXPECT_EQ(row["size"], c.size) << c.args[0];
        EXPECT_EQ(row["series"], c.series) << c.args[0];
        EXPECT_EQ(row["pitch"], c.pitch) << c.args[0];
        EXPECT_EQ(row["class"], c.tolerance) << c.args[0];
    }
}

// A usage error: two lines on standard error, nothing on standard output,
// status 2, whatever else the command line holds.
TEST(commandline, WrongArgumentsAreUsageErrors) {
    const struct {
        arguments args;
        const char* message;
    } cases[] = {
        {{"M10y"}, "not a thread designation: 'M10y'"},
        {{"M10", "bolt"}, "not a thread designation: 'bolt'"},
        {{"UNC", "1/4-20"}, "a series word follows its size (1/4-28 UNF): 'UNC'"},
        {{"10-20"},
         "not in any series: write '#10-20' for the numbered size or '10.0-20' for 10 in: '10-20'"},
        {{"M72"}, "ISO 261 has no coarse pitch for this diameter; give the pitch (M10x1.25): 'M72'"},
        {{"M1001x2"}, "a metric diameter is above 0 and up to 1,000 mm: 'M1001x2'"},
        {{"1/4-28", "unf", "unf"}, "a series word follows its size (1/4-28 UNF): 'unf'"},
        // An option's error is told before a size's, the pairing of the
        // strengths before either.
        {{"Mfoo", "--hole", "250"}, "the strength ratio needs both materials: '--hole'"},
        {{"Mfoo", "--format", "xml"}, "no such format (text, csv, json): 'xml'"},
        {{"Mfoo", "1/4", "--length", "10"}, "not a thread designation: 'Mfoo'"},
        {{""}, "not a thread designation: ''"},
        {{"1", "1/2-6"}, "a size with a fraction is one argument; write 1-1/2-6: '1 1/2-6'"},
        {{"1/4-20 UNF"}, "UNF has 28 threads per inch for this diameter: '1/4-20 UNF'"},
        {{"3/16 UNF"}, "UNF has no thread of this diameter: '3/16 UNF'"},
        {{"3/16"}, "UNC has no thread of this diameter; give the threads per inch (1/4-28): '3/16'"},
        {{"1/4 UN"}, "a UN thread needs its threads per inch (1/4-24 UN): '1/4 UN'"},
        {{"M5.5"}, "ISO 261 has no coarse pitch for this diameter; give the pitch (M10x1.25): 'M5.5'"},
        {{"M1x2"}, "the pitch is too coarse for the diameter: 'M1x2'"},
        {{"M10x0"}, "the pitch is not a positive number: 'M10x0'"},
        {{"M0x1"}, "a metric diameter is above 0 and up to 1,000 mm: 'M0x1'"},
        {{"1/4-0"}, "the threads per inch is not a positive number: '1/4-0'"},
        {{"--foo", "M10"}, "unknown option: '--foo'"},
        {{"-v"}, "unknown option: '-v'"},
        {{"M10", "--screw"}, "option needs a value: '--screw'"},
        // A control byte is no letter in any case: \x15 is not '5' with its case bit.
        {{"M10", "--screw", "sae\x15", "--hole", "200"},
         "no such material (the nearest: A2-50, A4-50, A2-70; --list-materials lists every one): 'sae\\x15'"},
        {{"M10", "--screw", "13.9", "--hole", "200"},
         "no ISO 898-1 property class (4.6 to 12.9); a strength in MPa is written with its unit, as 13.9MPa: "
         "'13.9'"},
        {{"M10", "--screw", "800", "--hole", "-5"},
         "not a strength (a number with MPa, N/mm2, ksi or psi, or the tapped part's material): '-5'"},
        {{"M10", "--screw", "800", "--hole", "inf"},
         "not a strength (a number with MPa, N/mm2, ksi or psi, or the tapped part's material): 'inf'"},
        {{"M10", "--hole", "800"}, "the strength ratio needs both materials: '--hole'"},
        {{"M10", "--ratio", "2", "--screw", "8.8", "--hole", "300"},
         "the strength ratio is given twice: '--ratio'"},
        {{"M10", "--ratio", "0"}, "not a positive number: '0'"},
        // A load and Alexander's method need strengths they can use: the
        // screw's, and a kind for each material where no shear ratio is
        // given.
        {{"M10", "--load", "5kN"}, "a load needs the screw's strength (--screw): '--load'"},
        {{"M10", "--ratio", "2", "--load", "5kN"}, "a load needs the screw's strength (--screw): '--load'"},
        {{"M10", "--screw", "8.8", "--safety", "2"},
         "a safety factor is that of a load (--load): '--safety'"},
        {{"M10", "--screw", "8.8", "--load", "5 t"},
         "not a load (a number, with N, kN, lbf or kip behind it): '5 t'"},
        {{"M10", "--screw", "8.8", "--load", "0"},
         "a load is above 0 and up to 1,000,000,000 N or 220,000,000 lbf: '0'"},
        {{"M10", "--length", "0"}, "a length is above 0 and up to 10,000 mm or 400 in: '0'"},
        {{"M10", "--length", "-5mm"}, "a length is above 0 and up to 10,000 mm or 400 in: '-5mm'"},
        {{"M10", "--screw", "8.8", "--load", "2e6kN"},
         "a load is above 0 and up to 1,000,000,000 N or 220,000,000 lbf: '2e6kN'"},
        {{"1/4-20", "--screw", "sae5", "--load", "300000000"},
         "a load is above 0 and up to 1,000,000,000 N or 220,000,000 lbf: '300000000'"},
        {{"M10", "--screw", "8.8", "--load", "5kN", "--safety", "25"},
         "a safety factor is from 1 to 20: '25'"},
        {{"M10", "--screw", "8.8", "--load", "5kN", "--safety", "0.5"},
         "a safety factor is from 1 to 20: '0.5'"},
        {{"M10", "1/4-20", "--screw", "800", "--load", "500"},
         "sizes of both systems: write the load's unit (N or lbf): '--load'"},
        {{"M10", "--screw", "8.8", "--shear-ratio", "0.8"},
         "a shear ratio is for the VDI 2230 methods (--method vdi2230, vdi2230-2003 or all): "
         "'--shear-ratio'"},
        {{"M10", "--method", "vdi2230"},
         "the VDI 2230 method needs the screw's strength (--screw): '--method'"},
        {{"M10", "--method", "all", "--ratio", "2"},
         "the VDI 2230 method needs the screw's strength (--screw): '--method'"},
        {{"M10", "--method", "vdi2230", "--screw", "8.8", "--hole", "250"},
         "a hole given by its strength has no kind for its shear strength: give it with --shear-ratio HOLE: "
         "'--hole'"},
        {{"M10", "--method", "vdi2230-2003", "--screw", "800", "--hole", "S235JR"},
         "a screw given by its strength has no kind for its shear strength: give it with --shear-ratio "
         "HOLE/SCREW: '--screw'"},
        {{"M10", "--method", "vdi2230", "--screw", "800", "--hole", "S235JR", "--shear-ratio", "0.8"},
         "a screw given by its strength has no kind for its shear strength: give it with --shear-ratio "
         "HOLE/SCREW: '--screw'"},
        {{"M10", "--method", "vdi2230", "--screw", "8.8", "--shear-ratio", "0.8/3"},
         "a shear ratio is from 0.1 to 2: '3'"},
        {{"M10", "--method", "vdi2230", "--screw", "8.8", "--shear-ratio", "x"},
         "not a positive number: 'x'"},
        // Strengths that make sense: a class or grade is a screw's, a
        // material is the screw's or the tapped part's, every strength
        // and ratio within its bounds.
        {{"--screw", "8.8", "--hole", "8.8", "M10"},
         "a property class or grade is a screw's: give the hole's strength with its unit (250MPa) or its "
         "material: '8.8'"},
        {{"--screw", "sae5", "--hole", "SAE2", "1/4"},
         "a property class or grade is a screw's: give the hole's strength with its unit (250MPa) or its "
         "material: 'SAE2'"},
        {{"--hole", "1e-300", "--screw", "8.8", "M10"},
         "a strength is from 1 MPa to 5,000 MPa (146 psi to 725 ksi): '1e-300'"},
        {{"--screw", "1e-320", "--hole", "250", "M10"},
         "a strength is from 1 MPa to 5,000 MPa (146 psi to 725 ksi): '1e-320'"},
        {{"--screw", "145psi", "--hole", "250", "M10"},
         "a strength is from 1 MPa to 5,000 MPa (146 psi to 725 ksi): '145psi'"},
        {{"--screw", "726ksi", "--hole", "250", "M10"},
         "a strength is from 1 MPa to 5,000 MPa (146 psi to 725 ksi): '726ksi'"},
        {{"--screw", "800", "--hole", "EN-GJL-255", "M10"},
         "no such material (the nearest: EN-GJL-250, EN-GJL-200, EN-GJL-150; --list-materials lists every "
         "one): 'EN-GJL-255'"},
        // An alloy without its temper, and a temper that the table does not
        // hold: the alloy's rows. The nearest names of the same kind first.
        {{"--screw", "8.8", "--hole", "6061", "M10"},
         "an alloy without its temper: the table holds 6061-T6 (T6510, T6511) of ASTM B221: '6061'"},
        {{"--screw", "8.8", "--hole", "6082", "M10"},
         "an alloy without its temper: the table holds EN AW-6082-T6 of EN 755-2, EN AW-6082-T6/T651 of EN "
         "485-2: '6082'"},
        {{"--screw", "8.8", "--hole", "6061-T651", "M10"},
         "no such temper of 6061 built in (the table holds 6061-T6 (T6510, T6511) of ASTM B221; "
         "--list-materials lists every one): '6061-T651'"},
        {{"--screw", "8.8", "--hole", "GG26", "M10"},
         "no such material (the nearest: GG20, GG25, GG15; --list-materials lists every one): 'GG26'"},
        {{"--screw", "A2-60", "M10"},
         "no such material (the nearest: A2-50, A2-70, A2-80; --list-materials lists every one): 'A2-60'"},
        {{"--screw", "ASTM A36", "--hole", "250", "M10"},
         "ASTM A36 is a material of the tapped part: give it with --hole: 'ASTM A36'"},
        {{"--screw", "800", "--hole", "a2-70", "M10"},
         "A2-70 is a screw's material: give it with --screw: 'a2-70'"},
        {{"--screw", "A2-70", "--hole", "250", "1/4-20"},
         "A2-70 (ISO 3506-1) is for metric screws: '1/4-20'"},
        {{"--screw", "A4-80", "--hole", "250", "M42"}, "A4-80 (ISO 3506-1) holds for sizes up to M39: 'M42'"},
        {{"--screw", "ASTM A574", "--hole", "250", "M10"}, "ASTM A574 is for inch screws: 'M10'"},
        {{"--screw", "ASTM A307 Grade A", "--hole", "250", "#10"},
         "ASTM A307 Grade A holds for sizes 1/4 in to 4 in: '#10'"},
        {{"M10", "--ratio", "1e307"}, "a strength ratio is from 0.001 to 1,000: '1e307'"},
        {{"M10", "--ratio", "0.0009"}, "a strength ratio is from 0.001 to 1,000: '0.0009'"},
        {{"M10", "--length", "1e308"}, "a length is above 0 and up to 10,000 mm or 400 in: '1e308'"},
        {{"M10", "--length", "401in"}, "a length is above 0 and up to 10,000 mm or 400 in: '401in'"},
        // Without its unit a length is in the sizes' unit, and the message quotes it.
        {{"1/4", "--length", "401"}, "a length is above 0 and up to 10,000 mm or 400 in: '401'"},
        {{"--length", "500", "1/4-20", "3/8-16"}, "a length is above 0 and up to 10,000 mm or 400 in: '500'"},
        {{"1/4", "--screw", "8.8", "--hole", "200"},
         "property class 8.8 is for metric screws (ISO 898-1): '1/4'"},
        {{"M20", "--screw", "9.8", "--hole", "200"},
         "property class 9.8 holds for diameters from 1.6 mm to 16 mm: 'M20'"},
        {{"--screw", "10.9", "--hole", "S235JR", "M100x2"},
         "property class 10.9 holds for diameters from 1.6 mm to 39 mm: 'M100x2'"},
        {{"--screw", "8.8", "M1.4"}, "property class 8.8 holds for diameters from 1.6 mm to 39 mm: 'M1.4'"},
        {{"#10", "--screw", "sae5", "--hole", "200"},
         "grade sae5 (SAE J429) holds for unified screws from 1/4 in to 1-1/2 in: '#10'"},
        {{"M10", "1/4", "--length", "10"},
         "sizes of both systems: write the length's unit (mm or in): '--length'"},
        {{"M10", "--length", "10 ft"},
         "not a length (a number, with mm or in behind it where it is in the other unit): '10 ft'"},
        {{"--table", "fine"},
         "no such series (metric-coarse, metric-fine, unc, unf, unef, 8un, 12un, 16un): 'fine'"},
        {{"M10", "--format", "xml"}, "no such format (text, csv, json): 'xml'"},
        {{"M10", "--table", "unc"},
         "sizes come from one place: the arguments, standard input (-) or a table: 'unc'"},
    };
    for (auto& c : cases) {
        outcome o = run("", {}, c.args);
        EXPECT_EQ(o.status, 2) << c.args[0];
        EXPECT_EQ(o.out, "") << c.args[0];
        EXPECT_EQ(o.err, "threadlen: " + std::string(c.message) + "\nTry 'threadlen --help'.\n") << c.args[0];
    }
}

// Metric sizes computed as the dialogue computes them: the same four
// decimals for the same diameter and pitch.
TEST(commandline, MetricResultsAreTheDialogues) {
    outcome dialogue = piped("m10\n1.25\n");
    outcome line = run("", {}, {"M10x1.25"});
    EXPECT_EQ(line.status, 0);
    for (const char* value : {"9.1881 mm", "61.1986 mm^2", "14.4326 mm^2", "8.4806 mm", "6.7845 threads"}) {
        EXPECT_NE(dialogue.out.find(value), std::string::npos) << value;
        EXPECT_NE(line.out.find(value), std::string::npos) << value << line.out;
    }
}

// The ratio J of the two strengths multiplies the length where it is above
// 1, and only there; a class or grade gives its strength for the size.
TEST(commandline, TheMaterialRule) {
    auto softer = csv_of({"--screw", "8.8", "--hole", "250", "M10"});
    EXPECT_EQ(softer["screw_strength_mpa"], "800");
    EXPECT_EQ(softer["screw_source"], "ISO 898-1 class 8.8");
    EXPECT_EQ(softer["hole_source"], "given");
    EXPECT_EQ(softer["ratio"], "3.2");
    EXPECT_EQ(softer["factor"], "3.2");
    EXPECT_EQ(std::stod(softer["engagement"]), std::stod(softer["engagement_same_material"]) * 3.2);
    EXPECT_EQ(csv_of({"--screw", "8.8", "--hole", "1", "M20"})["screw_strength_mpa"], "830");  // above 16 mm
    auto harder = csv_of({"--screw", "400", "--hole", "800", "M10"});
    EXPECT_EQ(harder["ratio"], "0.5");
    EXPECT_EQ(harder["factor"], "1");
    EXPECT_EQ(harder["engagement"], harder["engagement_same_material"]);
    auto grade = csv_of({"--screw", "sae2", "--hole", "60ksi", "7/8-9"});
    EXPECT_EQ(grade["screw_source"], "SAE J429 grade 2");
    EXPECT_EQ(grade["ratio"], "1");  // 60 ksi above 3/4 in
    EXPECT_NEAR(std::stod(csv_of({"--screw", "sae2", "--hole", "74000psi", "3/4-10"})["ratio"]), 1, 1e-12);
    EXPECT_EQ(csv_of({"--ratio", "2", "M10"})["factor"], "2");
    EXPECT_EQ(csv_of({"--screw", "1000N/mm2", "--hole", "500MPa", "M10"})["ratio"], "2");
}

// Names as drawings and people write them: a former DIN name as its EN
// material, with a note; an SAE grade in the words people use; a temper
// in a row's parenthesis as that row; a name of several rows with the one
// taken and the others told.
TEST(commandline, NamesAsPeopleWriteThem) {
    const struct {
        const char* hole;
        const char* source;
        const char* note;  // the text's, or nullptr for none
    } holes[] = {
        {"GG25", "EN 1561, EN-GJL-250", "Note: GG25 (DIN 1691) is read as EN-GJL-250"},
        {"GGG-40", "EN 1563, EN-GJS-400-15", "Note: GGG40 (DIN 1693) is read as EN-GJS-400-15"},
        {"St37", "EN 10025-2, S235JR", "Note: St37 (DIN 17100) is read as S235JR"},
        {"St 52-3", "EN 10025-2, S355J2", "Note: St52-3 (DIN 17100) is read as S355J2"},
        {"Ms58", "EN 12164, CW614N (CuZn39Pb3) R430", "Note: Ms58 (DIN 17660) is read as CW614N"},
        {"AlMgSi1", "EN 755-2, EN AW-6082-T6", "Note: AlMgSi1 (DIN 1725-1) is read as 6082-T6"},
        {"6061-T6511", "ASTM B221, 6061-T6 (T6510, T6511)", nullptr},
        {"7075-T6510", "EN 755-2, EN AW-7075-T6 (T6510, T6511)", nullptr},
        {"6082-T6", "EN 755-2, EN AW-6082-T6",
         "Note: 6082-T6 names more than one row: EN AW-6082-T6 is taken, the weaker, over EN AW-6082-T6/T651 "
         "(EN 485-2, 310 MPa)"},
    };
    for (const auto& h : holes) {
        outcome text = run("", {}, {"--screw", "8.8", "--hole", h.hole, "M10"});
        EXPECT_EQ(text.status, 0) << h.hole << text.err;
        EXPECT_NE(text.out.find(" MPa (" + std::string(h.source)), std::string::npos) << text.out;
        std::size_t note = text.out.find("Note:");
        if (h.note == nullptr) {
            EXPECT_EQ(note, std::string::npos) << text.out;
        } else {
            EXPECT_NE(text.out.find(std::string(h.note) + "\n"), std::string::npos) << text.out;
        }
    }
    for (const char* grade :
         {"grade 8", "gr8", "Gr. 8", "SAE J429 Grade 8", "SAE grade 8", "sae 8", "J429 gr 8"})
        EXPECT_EQ(csv_of({"--screw", grade, "1/4-20"})["screw_source"], "SAE J429 grade 8") << grade;
    EXPECT_EQ(csv_of({"--screw", "8.8", "--hole", "2024", "M10"})["hole_strength_mpa"], "2024");
}

// Strengths as the text shows them: in the size's system, with their
// fewest decimals where they were given in it (psi and ksi are the inch
// system's), else converted with one decimal; from a class, a grade or a
// material with its source. csv and json keep MPa at full precision.
TEST(commandline, StrengthsInTheSizesUnits) {
    const struct {
        arguments args;
        const char* screw;
        const char* hole;
    } cases[] = {
        {{"--screw", "120ksi", "--hole", "45 ksi", "1/2-13"}, "120 ksi (given)", "45 ksi (given)"},
        {{"--screw", "120KSI", "--hole", "45000psi", "1/2-13"}, "120 ksi (given)", "45 ksi (given)"},
        {{"--screw", "8.8", "--hole", "250", "1/4-20"}, "", ""},  // a class on an inch size: refused below
        {{"--screw", "800", "--hole", "250", "1/4-20"}, "116.0 ksi (given)", "36.3 ksi (given)"},
        {{"--screw", "SAE5", "--hole", "310 MPA", "1/4-20"},
         "120 ksi (SAE J429 grade 5)",
         "45.0 ksi (given)"},
        {{"--screw", "8.8", "--hole", "EN-GJL-250", "M10"},
         "800 MPa (ISO 898-1 class 8.8)",
         "250 MPa (EN 1561, EN-GJL-250, separately cast test piece (30 mm bar))"},
        {{"--screw", "10.9", "--hole", "36ksi", "M10"},
         "1040 MPa (ISO 898-1 class 10.9)",
         "248.2 MPa (given)"},
        {{"--screw", "A2-70", "--hole", "6082-T6", "M10"},
         "700 MPa (ISO 3506-1, A2-70)",
         "295 MPa (EN 755-2, EN AW-6082-T6, D <= 20 mm)"},
        {{"--screw", "a2 70", "--hole", "EN AW 6082 T651", "M10"},
         "700 MPa (ISO 3506-1, A2-70)",
         "310 MPa (EN 485-2, EN AW-6082-T6/T651, 0.4 < t <= 6 mm)"},
        {{"--screw", "ASTM A574", "--hole", "astm a48 class 30", "1/4-20"},
         "180 ksi (ASTM A574)",
         "30 ksi (ASTM A48 Class 30, test bar A/B/C/S per controlling section)"},
        {{"--screw", "ASTM A574", "--hole", "ASTM A36", "3/4-10"},
         "170 ksi (ASTM A574)",
         "58 ksi (ASTM A36, plates, shapes, bars (yield 32 ksi for plates over 8 in))"},
        {{"--screw", "ASTM A193 B7", "--hole", "S355J2", "3-4"},
         "115 ksi (ASTM A193 B7)",
         "68.2 ksi (EN 10025-2, S355J2, 3 mm <= t <= 100 mm)"},
        {{"--screw", "8.8", "--hole", "CuZn39Pb3", "M10"},
         "800 MPa (ISO 898-1 class 8.8)",
         "430 MPa (EN 12164, CW614N (CuZn39Pb3) R430, round 2-40 mm (recalled range))"},
        {{"--screw", "100.5", "--hole", "1", "M10"}, "100.5 MPa (given)", "1 MPa (given)"},
    };
    for (auto& c : cases) {
        outcome o = run("", {}, c.args);
        if (c.screw[0] == 0) {
            EXPECT_EQ(o.status, 2) << c.args[1];
            continue;
        }
        EXPECT_EQ(o.status, 0) << c.args[1] << ": " << o.err;
        EXPECT_NE(o.out.find("Screw strength: " + std::string(c.screw) + "\n"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("Hole strength: " + std::string(c.hole) + "\n"), std::string::npos) << o.out;
    }
    auto data = csv_of({"--screw", "120ksi", "--hole", "250", "1/2-13"});
    EXPECT_EQ(data["screw_strength_mpa"], shortest_of(120 * 6.894757293168361));
    EXPECT_EQ(data["hole_strength_mpa"], "250");
    outcome list = run("", {}, {"--list-materials"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("\nEN-GJL-250 "), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("\nCuZn39Pb3 "), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("EN AW-6061"), std::string::npos) << "its value was not read";
}

// A given length against the one needed, at full precision; what is
// missing shows rounded up.
TEST(commandline, AGivenLengthIsChecked) {
    // M10 needs 8.180471802657404 mm.
    EXPECT_EQ(csv_of({"--length", "8.18048", "M10"})["enough"], "true");
    EXPECT_EQ(csv_of({"--length", "8.18047", "M10"})["enough"], "false");
    outcome text = run("", {}, {"--length", "8.18", "M10"});
    EXPECT_NE(text.out.find("0.9999 of the length needed: too short by 0.0005 mm"), std::string::npos)
        << text.out;
    outcome close = run("", {}, {"--length", "8.18047", "M10"});  // 0.0000018 missing
    EXPECT_NE(close.out.find("too short by 0.0001 mm"), std::string::npos) << close.out;
    EXPECT_EQ(csv_of({"--length", "1in", "M10"})["length"], "25.4");
    EXPECT_EQ(csv_of({"--length", "25.4mm", "1/4-20"})["length"], "1");
    outcome both = run("", {}, {"--format", "csv", "--length", "10mm", "M10", "1/4-20"});
    auto r = rows(both.out);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1]["length"], shortest_of(10 / 25.4));
}

// The manual's EXIT STATUS tells every status that the program may end
// with, and no other.
TEST(commandline, TheManualTellsEveryExitStatus) {
    std::ifstream manual(MANUAL_SOURCE);
    std::string line;
    bool in_section = false;
    std::vector<int> told;
    while (std::getline(manual, line)) {
        if (line.rfind(".SH", 0) == 0) in_section = line == ".SH EXIT STATUS";
        if (in_section && line.rfind(".B ", 0) == 0) told.push_back(std::stoi(line.substr(3)));
    }
    std::vector<int> statuses(std::begin(dialogue_statuses), std::end(dialogue_statuses));
    for (int s : commandline_statuses)
        if (!one_of(dialogue_statuses, s)) statuses.push_back(s);
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(told, statuses);
}

// The program sets no locale, but a library loaded into its process may:
// one whose decimal separator is a comma changes none of its readings of
// numbers (a ratio, a length) and none of its texts (rounded limits, the
// tap drill's verdict). Under an emulator the library would be loaded into
// the emulator, not the program.
TEST(commandline, ALocaleInTheProcessChangesNoNumber) {
    if (!std::string_view(EMULATOR).empty()) GTEST_SKIP() << "a preloaded library loads into the emulator";
    const arguments runs[] = {
        {"--ratio", "2.5", "M10"},
        {"--length", "10.5", "M10"},
        {"--limits", "M10"},
        {"--format", "csv", "--ratio", "+2.5", "--length", "0.5in", "M10", "1/4-20"},
        {"--format", "json", "--limits", "M10x0.75-6g", "1/4-20 UNC-2A"},
        {"--screw", "8.8", "--hole", "250.5MPa", "--method", "both", "M10.5000000000000000001x1.25"}};
    std::vector<outcome> plain;
    for (const arguments& a : runs) plain.push_back(run("", {}, a));
    EXPECT_NE(plain[0].out.find("Length of engagement: 20.4512 mm (2.05 D)"), std::string::npos)
        << plain[0].out;
    EXPECT_NE(plain[1].out.find("Given length: 10.5000 mm"), std::string::npos) << plain[1].out;
    EXPECT_NE(plain[2].out.find("major diameter 9.732 to 9.968 mm"), std::string::npos) << plain[2].out;
    EXPECT_NE(plain[2].out.find("Tap drill: 8.5 mm, 77.0 % thread, within the minor diameter"),
              std::string::npos)
        << plain[2].out;
    std::string seen = testing::TempDir() + "threadlen_locale_seen";
    std::remove(seen.c_str());
    setenv("LD_PRELOAD", COMMA_LOCALE, 1);
    setenv("THREADLEN_LOCALE_SEEN", seen.c_str(), 1);
    // A sanitizer's runtime asks to be loaded first; here it comes second.
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
    std::vector<outcome> in_comma;
    for (const arguments& a : runs) in_comma.push_back(run("", {}, a));
    unsetenv("LD_PRELOAD");
    unsetenv("THREADLEN_LOCALE_SEEN");
    unsetenv("ASAN_OPTIONS");
    std::ifstream file(seen);
    std::string separator;
    std::getline(file, separator);
    if (separator != ",") GTEST_SKIP() << "no locale with a decimal comma on this machine (de_DE.UTF-8)";
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        EXPECT_EQ(in_comma[i].status, plain[i].status) << i;
        EXPECT_EQ(in_comma[i].out, plain[i].out) << i;
        EXPECT_EQ(in_comma[i].err, plain[i].err) << i;
    }
}

// Sizes one a line; blank and comment lines skipped, a bad line reported
// with its number, the others answered, and the status 1. In csv and json
// every line that is neither blank nor a comment has its row, with its
// number and its text, so that rows and lines join one to one.
TEST(commandline, ABatchFromStandardInput) {
    outcome o = run("\xef\xbb\xbfM10\n\n# a comment\n#10-32\n  \nbogus\n1/4 UNF\r\n#\n", {},
                    {"--format", "csv", "-"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "threadlen: line 6: not a thread designation: 'bogus'\n");
    auto r = rows(o.out);
    ASSERT_EQ(r.size(), 4u);
    const char* want[][4] = {{"1", "M10", "M10x1.5", ""},
                             {"4", "#10-32", "#10-32 UNF", ""},
                             {"6", "bogus", "", "not a thread designation"},
                             {"7", "1/4 UNF", "1/4-28 UNF", ""}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i]["line"], want[i][0]);
        EXPECT_EQ(r[i]["input"], want[i][1]);
        EXPECT_EQ(r[i]["size"], want[i][2]);
        EXPECT_EQ(r[i]["error"], want[i][3]);
    }
    EXPECT_EQ(r[2]["engagement"], "");
    outcome clean = run("M10\nM12\n", {}, {"-"});
    EXPECT_EQ(clean.status, 0);
    EXPECT_NE(clean.out.find("M12x1.75"), std::string::npos);
    EXPECT_EQ(clean.out.find("bogus"), std::string::npos);
}

// A batch's text table is laid out before its first line: its columns are
// as wide as the widest texts of any size that is read, so that the sizes
// of the extremes (diameters and pitches of 17 digits, the finest and the
// coarsest pitches, a pair of classes of two grades) line up with the
// heading under every kind of row. The last column of each is a number,
// so that a row of the heading's length has every cell in its column.
TEST(commandline, ABatchTableLinesUpWhateverSizesItReads) {
    const std::string extremes =
        "M0.011000000000000001x0.010000000000000002\n"
        "M999.99999999999989x0.010000000000000002\n"
        "M999.99999999999989x923.00000000000011\n"
        "M1.6000000000000001x0.35000000000000003-5H6H/5g6g\n"
        "M8x1.25-5H6H/5g6g\n"
        "0.0012345678901234567-999.99999999999989\n"
        "39.999999999999993-0.027100000000000002\n"
        "39.999999999999993-999.99999999999989\n"
        "1/4-20 UNC-2B/2A\n"
        "1-1/2-6 UNC-2B/2A\n"
        "#10-32 UNF\n";
    const arguments runs[] = {
        {"-"},
        {"--method", "both", "-"},
        {"--screw", "5000", "--hole", "1", "--length", "10000mm", "--load", "1e9N", "--safety",
         "1.2345678901234567", "-"},
        {"--screw", "1", "--hole", "5000", "--length", "400in", "--load", "1lbf", "--safety", "20", "-"},
        {"--limits", "-"},
        {"--method", "all", "--screw", "5000", "--hole", "1", "--shear-ratio", "0.1/0.1", "-"},
        {"--blind", "--tap", "A", "--length", "10000mm", "-"},
    };
    for (const arguments& args : runs) {
        outcome o = run(extremes, {}, args);
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = o.out.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(o.out.substr(at, end - at));
        ASSERT_GT(lines.size(), 5u) << args[0] << o.err;
        for (const std::string& line : lines)
            EXPECT_EQ(line.size(), lines[0].size()) << args[0] << "\n" << line;
    }
}

// A csv field with a comma, a quote or a line end is quoted, its quotes
// doubled; a field may be as long as the longest line, and twice that quoted.
TEST(commandline, CsvFieldsQuotedAsRfc4180) {
    std::string quotes(4000, '"');
    outcome o = run("M10 x 1,25\n1/4\"-20\n\"\",x\n" + quotes + "\n", {}, {"--format", "csv", "-"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("\n1,\"M10 x 1,25\",M10x1.25,metric-fine,,basic,,,mm,10,1.25,,"), std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("\n2,\"1/4\"\"-20\",1/4-20 UNC,unc,,basic,,,in,0.25,0.05,20,"), std::string::npos)
        << o.out;
    // A line that is no size leaves every column empty but its error.
    std::string empty(32, ',');
    EXPECT_NE(o.out.find("\n3,\"\"\"\"\",x\"" + empty + "not a thread designation\n"), std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("\n4,\"" + quotes + quotes + "\"" + empty + "not a thread designation\n"),
              std::string::npos);
}

// A line's number is a count, in its digits: 100000 was once 1e+05, the
// shortest text of the number. Blank lines count and are passed over.
TEST(commandline, LineNumbersInTheirDigits) {
    std::string lines = std::string(99999, '\n') + "M10\n" + std::string(899999, '\n') + "M12\n";
    outcome csv = run(lines, {}, {"--format", "csv", "-"});
    auto r = rows(csv.out);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["line"], "100000");
    EXPECT_EQ(r[1]["line"], "1000000");
    outcome json = run(lines, {}, {"--format", "json", "-"});
    EXPECT_NE(json.out.find("\"line\": 100000,"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"line\": 1000000,"), std::string::npos) << json.out;
}

// A line longer than 4,096 bytes is that line's error, read past without
// being kept; the line end, a CR and the byte order mark do not count.
// Lines run on across the blocks of input. A read error is an error with
// its reason.
TEST(commandline, LongLinesAndReadErrors) {
    std::string longest = "M10" + std::string(4093, ' ');
    outcome o = run("\xef\xbb\xbf" + longest + "\r\n" + longest + "x\nM12\n", {}, {"--format", "csv", "-"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "threadlen: line 2: too long\n");
    auto r = rows(o.out);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]["size"], "M10x1.5");
    EXPECT_EQ(r[1]["line"], "2");
    EXPECT_EQ(r[1]["input"], "");
    EXPECT_EQ(r[1]["error"], "too long");
    EXPECT_EQ(r[2]["size"], "M12x1.75");
    // A comment or a blank line is skipped however long it is; a long
    // line that is blank only at first is too long.
    outcome skipped = run("# " + std::string(5000, 'x') + "\n" + std::string(6000, ' ') + "\n" +
                              std::string(5000, ' ') + "M10\nM12\n",
                          {}, {"--format", "csv", "-"});
    EXPECT_EQ(skipped.status, 1);
    EXPECT_EQ(skipped.err, "threadlen: line 3: too long\n");
    auto kept = rows(skipped.out);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1]["line"], "4");
    // Lines across the blocks that input is read in: a comment and a blank
    // line each longer than a block, then sizes (one of them split by a
    // block's end, wherever the pipe cuts them), the last without its end.
    std::string across = "# " + std::string(150000, 'x') + "\n" + std::string(70000, ' ') + "\n";
    for (int i = 0; i < 20000; ++i) across += i % 2 == 0 ? "M10\n" : "1/4-20\r\n";
    outcome blocks = run(across + "M12", {}, {"--format", "csv", "-"});
    EXPECT_EQ(blocks.status, 0);
    EXPECT_EQ(blocks.err, "");
    auto each = rows(blocks.out);
    ASSERT_EQ(each.size(), 20001u);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < 20000; ++i)
        wrong += each[i]["size"] == (i % 2 == 0 ? "M10x1.5" : "1/4-20 UNC") ? 0 : 1;
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(each[20000]["line"], "20003");
    EXPECT_EQ(each[20000]["size"], "M12x1.75");
    outcome directory = run("", {open("/", O_RDONLY), ownpipe}, {"-"});
    EXPECT_EQ(directory.status, 1);
    EXPECT_EQ(directory.err, "threadlen: cannot read standard input: Is a directory\n");
    outcome none = run("", {closed, ownpipe}, {"--format", "json", "-"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "threadlen: cannot read standard input: Bad file descriptor\n");
    EXPECT_EQ(none.out, "[]\n");
    // Sizes piped in without the '-' that reads them.
    outcome forgot = run("M10\n", {}, {"--format", "csv"});
    EXPECT_EQ(forgot.status, 2);
    EXPECT_EQ(forgot.err,
              "threadlen: no size to compute (give - to read the sizes from standard input): 'csv'\n"
              "Try 'threadlen --help'.\n");
}

// Each row is written when its line is answered: a terminal sees it at
// once, and --line-buffered sends it into a pipe too.
TEST(commandline, EachRowWhenItsLineIsAnswered) {
    for (const char* format : {"csv", "json", "text"}) {
        conversation c = converse({"--line-buffered", "--format", format, "-"});
        say(c, "M10\n");
        EXPECT_TRUE(hear(c, "8.18")) << format << ": " << c.got;
        say(c, "M12\n");
        EXPECT_TRUE(hear(c, "9.87")) << format << ": " << c.got;
        EXPECT_EQ(hang_up(c).status, 0) << format;
    }
    for (const char* format : {"csv", "json"}) {
        terminal t = starton({.args = {"--format", format, "-"}});
        type(t, "M10\r");
        EXPECT_TRUE(expect(t, format[0] == 'c' ? "5.45364786843827,,,,,,\r\n"
                                               : "\"tap_drill_in_band\": null, \"error\": null}"))
            << format << ": " << t.screen;
        type(t, "\x04");
        EXPECT_EQ(finish(t).status, 0) << format;
    }
}

// Where standard output is a terminal, a batch's csv shows the control
// bytes of its lines escaped, so that a file's escape sequences set no
// title; into a pipe they stand as they are. json escapes DEL, the C1
// controls and the invisible format controls always, and puts one U+FFFD
// for each maximal ill-formed subsequence.
TEST(commandline, OutsideTextNeverActsOnATerminal) {
    terminal t = starton({.args = {"--format", "csv", "-"}});
    type(t, "M10\x1b]0;pwned\a\r");
    EXPECT_TRUE(expect(t, ",not a thread designation\r\n")) << t.screen;
    EXPECT_NE(t.screen.find("\n1,M10\\e]0;pwned\\a,"), std::string::npos) << t.screen;
    type(t, "\x04");
    finish(t);
    EXPECT_EQ(t.screen.find("\x1b]0;pwned"), std::string::npos);
    outcome piped = run("M10\x1b]0;x\a\n", {}, {"--format", "csv", "-"});
    EXPECT_NE(piped.out.find("\n1,M10\x1b]0;x\a,"), std::string::npos) << piped.out;
    outcome json = run("x\x7f\xc2\x9b\xe2\x80\x8b\xef\xbb\xbf\xf0\x9f\x98 \xed\xa0\x80\n", {},
                       {"--format", "json", "-"});
    EXPECT_NE(json.out.find("\"input\": \"x\\u007f\\u009b\\u200b\\ufeff\\ufffd \\ufffd\\ufffd\\ufffd\""),
              std::string::npos)
        << json.out;
    outcome message = run("", {}, {"M10\xef\xbb\xbf", "\xe2\x80\xae"});
    EXPECT_EQ(message.err, "threadlen: not a thread designation: 'M10\\ufeff'\nTry 'threadlen --help'.\n");
}

// Outside text in a message has its control bytes escaped and is cut
// after 80 characters as escaped, an escape never split.
TEST(commandline, MessagesQuoteOutsideTextEscaped) {
    outcome o = run("", {}, {"M10\x1b]0;pwned\a\x1b[2J"});
    EXPECT_EQ(o.err,
              "threadlen: not a thread designation: 'M10\\e]0;pwned\\a\\e[2J'\nTry 'threadlen --help'.\n");
    std::string ones(78, '1');
    std::string text = 'M' + ones + "\t22";
    o = run("", {}, {text.c_str()});
    EXPECT_EQ(o.err, "threadlen: not a thread designation: 'M" + ones + "...'\nTry 'threadlen --help'.\n");
    // A message that holds an argument cuts it too.
    std::string fraction = "1/2-" + std::string(100000, '6');
    o = run("", {}, {"1", fraction.c_str()});
    EXPECT_EQ(o.err, "threadlen: a size with a fraction is one argument; write 1-1/2-" +
                         std::string(74, '6') + "...: '1 1/2-" + std::string(74, '6') +
                         "...'\nTry 'threadlen --help'.\n");
    o = run("x\x7f\x01\xff\xc2\x9b\n", {}, {"-"});
    EXPECT_EQ(o.err, "threadlen: line 1: not a thread designation: 'x\\x7f\\x01\\xff\\u009b'\n");
    o = run("\xc3\xa9\n", {}, {"-"});
    EXPECT_EQ(o.err, "threadlen: line 1: not a thread designation: '\xc3\xa9'\n");
}

// A verdict in the exit status: 3 where a given length is too short for a
// size, of the arguments, a table or a batch; 1 wins over it.
TEST(commandline, AVerdictInTheExitStatus) {
    const struct {
        std::string input;
        arguments args;
        int status;
    } cases[] = {
        {"", {"--length", "9mm", "M8", "M10"}, 0},
        {"", {"--length", "8mm", "M8", "M10", "M20"}, 3},
        {"", {"--format", "json", "--length", "8", "M10"}, 3},
        {"", {"--table", "metric-coarse", "--length", "1mm"}, 3},
        {"", {"--table", "unc", "--screw", "sae5", "--hole", "45ksi"}, 0},
        {"", {"--table", "unc", "--screw", "sae5", "--hole", "45ksi", "--length", "5in"}, 0},
        {"M10\nM12\n", {"--length", "9", "-"}, 3},
        {"M10\nbogus\n", {"--length", "9", "-"}, 1},
    };
    for (auto& c : cases)
        EXPECT_EQ(run(c.input, {}, c.args).status, c.status) << c.args[0] << " " << c.args[1];
}

// A table of a grade has every row: those outside the grade's sizes say
// why and have no length.
TEST(commandline, ATableWithAGradeHasEveryRow) {
    outcome text = run("", {}, {"--table", "unc", "--screw", "sae5", "--hole", "45ksi"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find(
                  "\n#10-24 UNC     unc       0.19 in   24 tpi                                             "
                  "grade sae5 (SAE J429) holds for unified screws from 1/4 in to 1-1/2 in\n"),
              std::string::npos)
        << text.out;
    auto r =
        rows(run("", {}, {"--format", "csv", "--table", "unc", "--screw", "sae5", "--hole", "45ksi"}).out);
    ASSERT_EQ(r.size(), 33u);
    EXPECT_EQ(r[0]["size"], "#1-64 UNC");
    EXPECT_EQ(r[0]["engagement"], "");
    EXPECT_EQ(r[0]["error"], "grade sae5 (SAE J429) holds for unified screws from 1/4 in to 1-1/2 in");
    EXPECT_EQ(r[9]["size"], "1/4-20 UNC");
    EXPECT_EQ(r[9]["error"], "");
    EXPECT_EQ(r[9]["screw_strength_mpa"], shortest_of(120 * 6.894757293168361));
}

// Classes, limits and the tolerance method on the command line: a class
// in a designation wins for its side, --class gives the rest, 6H/6g or
// 2B/2A what neither gives; a class makes the tolerance method the default.
TEST(commandline, ClassesLimitsAndTheToleranceMethod) {
    auto r = rows(run("", {}, {"--format", "csv", "--limits", "--class", "5H/4h", "M10-6g"}).out);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["class_external"], "6g");
    EXPECT_EQ(r[0]["class_internal"], "5H");
    EXPECT_EQ(r[0]["tap_drill"], "8.5");
    EXPECT_EQ(r[0]["tap_drill_in_band"], "true");
    EXPECT_EQ(r[0].count("engagement"), 0u) << "--limits has no lengths";
    EXPECT_EQ(r[0].count("method"), 0u);
    auto unified = csv_of({"--limits", "1/4-20"});
    EXPECT_EQ(unified["class_external"], "2A");
    EXPECT_EQ(unified["class_internal"], "2B");
    EXPECT_EQ(unified["minor_diameter_max"], "");
    EXPECT_EQ(unified["tap_drill"], "#7");
    // The tolerance method, the default with a class: M10x1.5-6H/6g needs
    // 7.4443 mm; an 8.8 screw in a 250 MPa hole 0.7254 x 3.2 of it.
    auto tolerance = csv_of({"--screw", "8.8", "--hole", "250", "M10-6H/6g"});
    EXPECT_EQ(tolerance["method"], "tolerance");
    EXPECT_EQ(fixed(std::stod(tolerance["strength_factor"]), 4), "2.3213");
    EXPECT_EQ(fixed(std::stod(tolerance["engagement"]), 4), "17.2806");
    EXPECT_EQ(tolerance["governs"], "hole");
    EXPECT_EQ(tolerance["pitch_diameter"], "9.02572");  // the basic one
    EXPECT_EQ(tolerance["ratio"], "3.2");
    outcome both = run("", {}, {"--format", "json", "--method", "both", "M10", "1/4-20"});
    EXPECT_EQ(both.status, 0);
    EXPECT_NE(both.out.find("\"method\": \"basic\""), std::string::npos);
    EXPECT_NE(both.out.find("\"method\": \"tolerance\""), std::string::npos);
    auto methods = rows(run("", {}, {"--format", "csv", "--method", "both", "M10", "M12"}).out);
    ASSERT_EQ(methods.size(), 4u);
    EXPECT_EQ(methods[1]["size"], "M10x1.5");
    EXPECT_EQ(methods[1]["method"], "tolerance");
    EXPECT_EQ(methods[2]["method"], "basic");
    EXPECT_EQ(methods[0]["internal_shear_area"], "");
    auto batch = rows(run("M10\n1/4-20-3A\n", {}, {"--format", "csv", "--method", "tolerance", "-"}).out);
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[1]["class_external"], "3A");
    EXPECT_EQ(batch[1]["method"], "tolerance");
    outcome text = run("", {}, {"--method", "tolerance", "M10"});
    EXPECT_NE(text.out.find("Method: tolerance method, FED-STD-H28/2B\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Length of engagement: 7.4443 mm (0.74 D)\n"), std::string::npos) << text.out;
    EXPECT_NE(run("", {}, {"--method", "basic", "M10"}).out.find("Method: basic method, as the dialogue\n"),
              std::string::npos);
    // Without a class or a method the rows are as before.
    EXPECT_EQ(csv_of({"M10"}).count("method"), 0u);
    // A designation that gives both its classes takes nothing of --class,
    // so a --class of the other system is no error for it.
    auto own_pair = rows(run("", {}, {"--format", "csv", "--class", "5H/4h", "M10", "1/4-20 UNC-2A/2B"}).out);
    ASSERT_EQ(own_pair.size(), 2u);
    EXPECT_EQ(own_pair[0]["class_external"], "4h");
    EXPECT_EQ(own_pair[1]["class_internal"], "2B");

    const struct {
        arguments args;
        const char* message;
    } wrong[] = {
        {{"M10-5g"}, "the major diameter has no grade 5: write 5g6g: 'M10-5g'"},
        {{"--class", "7g", "M10"}, "the major diameter has no grade 7: write 7g6g: '7g'"},
        {{"--class", "3B", "1/4-20"}, "class 3B's minor-diameter tolerance is not built in: 2B is: '3B'"},
        {{"--class", "6H/2A", "M10"}, "a pair of classes is of one system: 6H/6g or 2B/2A: '6H/2A'"},
        {{"--class", "6g", "1/4-20"}, "the metric class 6g (ISO 965-1) on an inch size: '1/4-20'"},
        {{"M10-2A"}, "the unified class 2A (ASME B1.1) on a metric size: 'M10-2A'"},
        {{"M10-6g/6g"}, "two classes of the screw: 'M10-6g/6g'"},
        {{"--method", "fast", "M10"},
         "no such method (basic, tolerance, vdi2230, vdi2230-2003, both, all): 'fast'"},
        {{"--limits", "--method", "both", "M10"}, "--limits gives limits of size, not lengths: '--method'"},
        {{"--limits", "--length", "8", "M10"}, "--limits gives limits of size, not lengths: '--length'"},
        {{"--limits", "--screw", "8.8", "--hole", "250", "M10"},
         "--limits gives limits of size, not lengths: '--screw'"},
        {{"--limits", "--load", "5kN", "M10"}, "--limits gives limits of size, not lengths: '--load'"},
        {{"--limits", "--blind", "M10"}, "--limits gives limits of size, not lengths: '--blind'"},
        {{"--tap", "C", "M10"}, "a tap is that of a blind hole (--blind): '--tap'"},
        {{"--blind", "--tap", "G", "M10"}, "no such tap (A, B, C, D, E, F, taper, plug, bottoming): 'G'"},
    };
    for (auto& c : wrong) {
        outcome o = run("", {}, c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "threadlen: " + std::string(c.message) + "\nTry 'threadlen --help'.\n");
    }
}

// Output that cannot be written: status 1, or the end by SIGPIPE; the
// terminal is never touched.
TEST(commandline, OutputFailuresAndTheTerminal) {
    outcome full = run("", {ownpipe, open("/dev/full", O_WRONLY)}, {"M10"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "threadlen: cannot write to standard output: No space left on device\n");
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    close(p[0]);
    outcome broken = run("", {ownpipe, p[1]}, {"--table", "metric-fine"});
    EXPECT_EQ(broken.signal, SIGPIPE);
    outcome beside = run("", {.terminal = true}, {"M10"});
    EXPECT_EQ(beside.status, 0);
    EXPECT_EQ(beside.screen, "");
    terminal t = starton({.args = {"M10"}});
    outcome on = finish(t);
    EXPECT_EQ(on.status, 0);
    EXPECT_EQ(on.out.rfind("Size: M10x1.5", 0), 0u) << "the screen was set up: " << on.out;
    EXPECT_TRUE(same(t.after, t.initial));
}
