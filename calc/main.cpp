// threadlen: takes no arguments and reads no environment; the whole run is
// the dialogue.
#include <cstdlib>

#include "dialogue.h"
#include "fpfault.h"

void leave(int status) { std::exit(status); }

int main() { leave(dialogue()); }
