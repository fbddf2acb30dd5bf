// The program as the web page runs it: the command line alone, on the
// arguments that the page makes of its form. The dialogue needs a
// terminal, which a page has not.
#include "commandline/commandline.h"

int main(int argc, char** argv) { return commandline(argc, argv); }
