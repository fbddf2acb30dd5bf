// threadlen: without arguments, the dialogue; with them, the command line.
// It reads no environment.
#include <cstdio>
#include <string>

#include "commandline/commandline.h"
#include "commandline/help.h"
#include "commandline/options.h"
#include "dialogue/dialogue.h"
#include "dialogue/term.h"
#include "ending/leave.h"

#ifndef THREADLEN_VERSION
#error "THREADLEN_VERSION is the project's version"
#endif

static int tell(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return output_status();
}

// --help, --version and --list-options act wherever they stand before a
// "--", whatever else the command line holds.
static void answer_at_once(int argc, char** argv) {
    for (int i = 1; i < argc && std::string(argv[i]) != "--"; ++i) {
        const option* o = option_named(argv[i]);
        if (o == nullptr) continue;
        if (o->id == option_id::help) leave(tell(usage_text()));
        if (o->id == option_id::version) leave(tell("threadlen " THREADLEN_VERSION "\n"));
        if (o->id == option_id::list_options) leave(tell(option_list()));
    }
}

int main(int argc, char** argv) {
    streams();
    answer_at_once(argc, argv);
    leave(argc > 1 ? commandline(argc, argv) : dialogue());
}
