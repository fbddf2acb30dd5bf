// threadlen: without arguments, the dialogue; with them, the command line.
// It reads no environment.
#include "commandline/commandline.h"
#include "dialogue/dialogue.h"
#include "dialogue/term.h"
#include "ending/leave.h"

int main(int argc, char** argv) {
    streams();
    leave(argc > 1 ? commandline(argc, argv) : dialogue());
}
