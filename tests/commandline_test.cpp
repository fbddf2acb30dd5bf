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

const std::string usage =
    "Usage: threadlen [--help | --version]\n"
    "\n"
    "Tells how long the engagement of a screw thread in a tapped hole must be\n"
    "so that, in tension, the screw breaks before its threads strip.\n"
    "\n"
    "It asks its questions on standard input, which may be a pipe or a file:\n"
    "the unit system (one key: m for metric, any other for imperial), the\n"
    "basic diameter of the screw and its pitch (threads per inch for imperial\n"
    "threads). Enter keeps the default shown in brackets.\n"
    "\n"
    "Exit status: 0 after a complete run; 1 when standard output could not be\n"
    "written; 129, 131 or 132 after an invalid operation, a division by zero\n"
    "or an overflow.\n"
    "\n"
    "The manual: man threadlen\n";

const std::string version = "threadlen " THREADLEN_VERSION "\n";

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

}  // namespace

TEST(commandline, HelpAndVersionPrintAndEndWithoutReadingOrTouchingTheScreen) {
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
