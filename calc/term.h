// The console: screen set-up and the single-key prompt.
#ifndef CALC_TERM_H
#define CALC_TERM_H

// Clears the display to bright yellow on green, cursor at the top-left.
void scrinit();

// Shows the prompt, takes one key without echo or Enter, starts a new line
// and returns the key, an ASCII capital lowered. At end of input there is no
// key: it counts as Enter.
char kin(const char* prompt);

#endif
