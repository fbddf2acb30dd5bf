// The calculator's dialogue, from the title to the note.
#ifndef CALC_DIALOGUE_H
#define CALC_DIALOGUE_H

// Runs the dialogue once; returns the exit status: 0 after a complete run,
// 1 when standard output could not be written (output_status()). An arithmetic
// fault ends the run through leave() with its own status.
int dialogue();

#endif
