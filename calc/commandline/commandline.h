// The command line: sizes by their designation, standard series as tables,
// screw and hole of different materials, a given length checked, and text,
// csv or json output. It never touches the terminal or the dialogue.
#ifndef COMMANDLINE_COMMANDLINE_H
#define COMMANDLINE_COMMANDLINE_H

// Runs the command line (argv[1] on, at least one argument); returns the
// exit status: 0, 1 when a batch line was bad or the output failed, 2 for
// a usage error.
int commandline(int argc, char** argv);

#endif
