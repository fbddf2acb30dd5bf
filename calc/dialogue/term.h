// The console: the streams, the screen set-up and the single-key prompt.
// One file for each platform implements all but kin, which is the same
// everywhere on top of keypress.
#ifndef CALC_TERM_H
#define CALC_TERM_H

// Puts the standard streams as the dialogue needs them, first thing: input
// and standard error pass their bytes unchanged; standard output keeps the
// platform's line ends.
void streams();

// From here on a write to a pipe that nobody reads fails as a write, where
// the platform would end the process for it.
void ignore_broken_pipe();

// Clears the display to bright yellow on green, cursor at the top-left,
// where standard output is the display; else nothing.
void scrinit();

// Shows the prompt, takes one key without echo or Enter, starts a new line
// and returns the key, an ASCII capital lowered. At end of input there is no
// key: it counts as Enter.
//
// On a terminal a key is all that the terminal sends for it: an escape
// sequence, ESC and one byte, or a UTF-8 character. It is consumed whole,
// and its first byte is returned (ESC for an arrow, 0xc3 for é). A byte
// read behind it that is not part of it is handed back to stdin, which
// must not have been read before. On a Windows console a key is one key
// press, ESC for one without a character. From a pipe or a file the key is
// the first byte.
char kin(const char* prompt);

// Takes one key as kin says, with the display left alone but for the
// question, shown again on a line of its own where a stop and a continue
// came in between; returns its first byte, or EOF at end of input.
int keypress(const char* question);

#endif
