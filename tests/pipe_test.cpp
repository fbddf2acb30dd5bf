// The program with standard input from a pipe or a file: its exact bytes on
// standard output and standard error, and its exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "program.h"

namespace {

const std::string title =
    "MINIMUM LENGTH OF THREAD ENGAGEMENT\n"
    "TO ENSURE SCREW BREAKS BEFORE THREADS STRIP\n\n"
    "(m)etric or [i]mperial ? \n";

std::string slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// From a pipe the answers are not echoed: both prompts stand on one line.
const std::string imperial = slurp(TESTS_DIR "/imperial.txt");
const std::string metric = slurp(TESTS_DIR "/metric.txt");

const std::string metricprompts = title + "Basic diameter of screw [4 mm] ? Pitch of screw [0.7 mm] ? ";

std::string fault(const char* number, const char* text) {
    return std::string("\r\nrun-time error ") + number + ": MATH\r\n- floating-point error: " + text + "\r\n";
}

}  // namespace

TEST(pipe, DefaultTranscripts) {
    ASSERT_EQ(imperial.substr(0, title.size()), title);
    ASSERT_EQ(metric.substr(0, metricprompts.size()), metricprompts);
    outcome i = piped("i\n\n");
    EXPECT_EQ(i.out, imperial);
    EXPECT_EQ(i.err, "");
    EXPECT_EQ(i.status, 0);
    outcome m = piped("m\n\n");
    EXPECT_EQ(m.out, metric);
    EXPECT_EQ(m.err, "");
    EXPECT_EQ(m.status, 0);
}

// Only the key byte is taken: the rest of its line is the first answer.
TEST(pipe, UnitKey) {
    struct {
        const char* input;
        const std::string& out;
    } cases[] = {
        {"M\n\n", metric}, {"\n\n\n", imperial}, {"I\n\n", imperial}, {"7\n\n", imperial},
        {"m\n", metric},   {"\n", imperial},     {"", imperial},      {"x", imperial},
    };
    for (auto& c : cases) {
        outcome o = piped(c.input);
        EXPECT_EQ(o.out, c.out) << c.input;
        EXPECT_EQ(o.status, 0) << c.input;
    }
    EXPECT_EQ(pcd(piped("m6\n\n")), "5.5453 mm");
    // Also of what a terminal sends for an arrow: the first byte is the key.
    EXPECT_EQ(pcd(piped("\x1b[A0.5\n13\n")), "0.2000 in");
}

// The first answer is the rest of the key's line.
TEST(pipe, Answers) {
    struct {
        const char* input;
        const char* pcd;
    } cases[] = {
        {"abc", "0.2175 in"},     {"0.5 inch", "0.4675 in"}, {"3/8", "2.9675 in"},   {"1e-1", "0.0675 in"},
        {"   .375", "0.3425 in"}, {"1,5", "0.9675 in"},      {"nan", "0.2175 in"},   {"-inf", "0.2175 in"},
        {"1e-400", "-0.0325 in"}, {"0.5\r", "0.4675 in"},    {"1\n10", "0.9350 in"},
    };
    for (auto& c : cases) {
        outcome o = piped(std::string("i") + c.input + "\n\n");
        EXPECT_EQ(pcd(o), c.pcd) << c.input;
        EXPECT_EQ(o.status, 0) << c.input;
        EXPECT_EQ(o.err, "") << c.input;
    }
}

TEST(pipe, EmptyInputFileKeepsEveryDefault) {
    outcome o = fromfile("");
    EXPECT_EQ(o.out, imperial);
    EXPECT_EQ(o.status, 0);
}

// Each fault stops the run where it arises, after what was printed so far.
TEST(pipe, ArithmeticFaults) {
    const std::string upto =
        "\nPitch circle diameter of thread = 4.0000 mm\n"
        "Screw thread tensile area = 12.5664 mm^2\n"
        "Thread shear area = 6.2832 mm^2\n"
        "\n"
        "Length of thread engagement = 4.0000 mm\n";
    struct {
        const char* input;
        std::string out;
        std::string err;
        int status;
    } cases[] = {
        {"i\n0\n", title + "Basic diameter of screw [0.25 in] ? Pitch of screw [20 tpi] ? ",
         fault("M6103", "divide by 0"), 131},
        {"m4\n0\n", metricprompts + upto, fault("M6103", "divide by 0"), 131},
        {"m0.64952\n1\n", metricprompts, fault("M6103", "divide by 0"), 131},
        {"m0\n0\n", metricprompts, fault("M6101", "invalid"), 129},
        {"m1e200\n1\n", metricprompts, fault("M6104", "overflow"), 132},
        {"m1e400\n1\n", title + "Basic diameter of screw [4 mm] ? ", fault("M6104", "overflow"), 132},
        {"i1\n1e-400\n", title + "Basic diameter of screw [0.25 in] ? Pitch of screw [20 tpi] ? ",
         fault("M6103", "divide by 0"), 131},
    };
    for (auto& c : cases) {
        outcome o = piped(c.input);
        EXPECT_EQ(o.out, c.out) << c.input;
        EXPECT_EQ(o.err, c.err) << c.input;
        EXPECT_EQ(o.status, c.status) << c.input;
    }
}
