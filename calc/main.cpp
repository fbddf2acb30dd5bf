// threadlen: without arguments, the dialogue; with them, the command line.
// It reads no environment.
#include <cstdio>
#include <cstring>

#include "commandline.h"
#include "dialogue.h"
#include "leave.h"
#include "term.h"

#ifndef THREADLEN_VERSION
#error "THREADLEN_VERSION is the project's version"
#endif

static const char usage[] =
    "Usage: threadlen\n"
    "       threadlen [OPTION]... SIZE...\n"
    "       threadlen [OPTION]... -\n"
    "       threadlen [OPTION]... --table SERIES\n"
    "\n"
    "Tells how long the engagement of a screw thread in a tapped hole must be\n"
    "so that, in tension, the screw breaks before its threads strip.\n"
    "\n"
    "Without arguments it asks its questions on standard input, which may be a\n"
    "pipe or a file: the unit system (one key: m for metric, any other for\n"
    "imperial), the basic diameter of the screw and its pitch (threads per inch\n"
    "for imperial threads). Enter keeps the default shown in brackets.\n"
    "\n"
    "With sizes it prints a result for each and ends. SIZE is a designation:\n"
    "  M10  M10x1.25  M10.5x0.8           ISO metric (M10: the coarse pitch)\n"
    "  1/4-20  '1/4-28 UNF'  '#10-32'      unified ('#' starts a shell comment)\n"
    "  1-1/2-6  0.25-20  1/4  '1/4 UNF'   1/4 alone: UNC; '1/4-24 UN': any tpi\n"
    "With - it reads sizes from standard input, one a line ('#' and a blank\n"
    "begin a comment line).\n"
    "\n"
    "Options:\n"
    "  --screw STRENGTH   the screw's tensile strength: a number with MPa (the\n"
    "                     default), N/mm2, ksi or psi; a property class such as\n"
    "                     8.8 or 10.9 (ISO 898-1); sae1, sae2, sae5 or sae8\n"
    "  --hole STRENGTH    the hole's tensile strength; with --screw, the length\n"
    "                     is multiplied by J = screw/hole where J > 1\n"
    "  --ratio J          the strength ratio itself\n"
    "  --length L         a length of engagement to check (mm or in behind it\n"
    "                     where it is in the other unit)\n"
    "  --table SERIES     every size of metric-coarse, metric-fine, unc, unf, unef\n"
    "  --format FORMAT    text (the default), csv or json\n"
    "  --help, -h         this text;  --version  the version\n"
    "\n"
    "Examples:\n"
    "  threadlen --screw 8.8 --hole 250 M10x1.25\n"
    "  threadlen --format csv - < sizes.txt\n"
    "  threadlen --table unf\n"
    "\n"
    "Exit status: 0 after a complete run; 1 when standard output could not be\n"
    "written, or a line of standard input was no size; 2 for a usage error;\n"
    "129, 131 or 132 after an invalid operation, a division by zero or an\n"
    "overflow in the dialogue.\n"
    "\n"
    "The manual: man threadlen (MANUAL.txt beside threadlen.exe on Windows)\n";

static const char version[] = "threadlen " THREADLEN_VERSION "\n";

static bool is(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

static int tell(const char* text) {
    std::fputs(text, stdout);
    return written();
}

int main(int argc, char** argv) {
    streams();
    for (int i = 1; i < argc && !is(argv[i], "--"); ++i) {
        if (is(argv[i], "--help") || is(argv[i], "-h")) leave(tell(usage));
        if (is(argv[i], "--version")) leave(tell(version));
    }
    leave(argc > 1 ? commandline(argc, argv) : dialogue());
}
