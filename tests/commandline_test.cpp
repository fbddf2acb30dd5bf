// The command line: help and version are answered as every tool answers
// them; any other command line is ignored and the dialogue runs.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>

#include "program.h"

#ifndef THREADLEN_VERSION
#error "THREADLEN_VERSION is the project's version"
#endif

namespace {

const std::string version = "threadlen " THREADLEN_VERSION "\n";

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

TEST(commandline, AnyOtherCommandLineIsIgnored) {
    const std::string imperial = piped("i\n\n").out;
    for (const arguments& args : {arguments{"--helpme"}, arguments{"-v"}, arguments{"--version", "x"},
                                  arguments{"-h", "--help"}, arguments{""}}) {
        outcome o = run("i\n\n", {}, args);
        EXPECT_EQ(o.out, imperial) << args[0];
        EXPECT_EQ(o.status, 0) << args[0];
    }
}
