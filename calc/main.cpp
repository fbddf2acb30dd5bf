// threadlen: reads no environment, and of the command line only what every
// tool answers, help and version, which neither touch the terminal nor
// read input. Any other command line is ignored: the run is the dialogue.
#include <cstdio>
#include <cstring>

#include "dialogue.h"
#include "leave.h"
#include "term.h"

#ifndef THREADLEN_VERSION
#error "THREADLEN_VERSION is the project's version"
#endif

static const char usage[] =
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

static const char version[] = "threadlen " THREADLEN_VERSION "\n";

static bool is(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

static int tell(const char* text) {
    std::fputs(text, stdout);
    return written();
}

int main(int argc, char** argv) {
    streams();
    if (argc == 2 && (is(argv[1], "--help") || is(argv[1], "-h"))) leave(tell(usage));
    if (argc == 2 && is(argv[1], "--version")) leave(tell(version));
    leave(dialogue());
}
