// The command line: sizes by their designation, standard series as tables,
// screw and hole of different materials, a given length checked, and text,
// csv or json output. It never touches the terminal or the dialogue.
#ifndef COMMANDLINE_COMMANDLINE_H
#define COMMANDLINE_COMMANDLINE_H

// Runs the command line (argv[1] on, at least one argument); returns its
// exit status, one of commandline_statuses (ending/status.h).
int commandline(int argc, char** argv);

#endif
