// The console layer on Windows: the only code that knows standard input or
// the display may be a console.
//
// The console has no text modes either, and its window and buffer are the
// user's: their size is left alone, as on a terminal. Nothing is restored
// at exit.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "term.h"

// ---- streams ---------------------------------------------------------------

// Input in binary, so that a CR stays part of an answer as elsewhere; the
// fault report's "\r\n" as its exact bytes, where text mode would write
// "\r\r\n". Standard output keeps text mode: CR LF, as consoles and files
// here expect.
void streams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// A write to a pipe without a reader fails here as it is: there is no
// signal for it.
void ignore_broken_pipe() {}

// ---- screen ----------------------------------------------------------------

// Background green, text red and green at full intensity: bright yellow.
static constexpr WORD colours = BACKGROUND_GREEN | FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY;

// Only the console that shows standard output is set up: a pipeline's
// reader shows what it likes, and the user's console is left alone. Every
// cell of the buffer is blanked in the colours, which stay those of the
// text written afterwards.
void scrinit() {
    HANDLE con = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleMode(con, &mode) || !GetConsoleScreenBufferInfo(con, &info)) return;
    DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    COORD home = {0, 0};
    SetConsoleTextAttribute(con, colours);
    FillConsoleOutputCharacterA(con, ' ', cells, home, &done);
    FillConsoleOutputAttribute(con, colours, cells, home, &done);
    SetConsoleCursorPosition(con, home);
}

// ---- the key ---------------------------------------------------------------

// The console's mode while the key is awaited, and the one to put back: a
// Ctrl-C arrives on a thread of its own, which restores it before the
// process ends as it would have.
static HANDLE keyboard = INVALID_HANDLE_VALUE;
static DWORD saved = 0;

static BOOL WINAPI onctrl(DWORD) {
    SetConsoleMode(keyboard, saved);
    return FALSE;  // the default handling ends the process
}

// One byte straight from the descriptor: stdio would read ahead, and the
// rest of the line belongs to the first answer.
static int read_byte() {
    unsigned char c;
    return _read(_fileno(stdin), &c, 1) == 1 ? c : EOF;
}

// A key press: one with a character, or one without (an arrow, a function
// key), which stands as ESC, the first byte a terminal sends for it. The
// modifier keys alone, and key releases, are no key. A character beyond
// ASCII is no letter of the question: it stands as itself cut to a byte
// of 0x80 or more.
static int key_of(const KEY_EVENT_RECORD& k) {
    if (!k.bKeyDown) return EOF;
    switch (k.wVirtualKeyCode) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN: return EOF;
    default: break;
    }
    wchar_t c = k.uChar.UnicodeChar;
    if (c == 0) return 0x1b;
    return c < 0x80 ? static_cast<int>(c) : 0x80 | (c & 0x7f);
}

static bool high_surrogate(wchar_t c) { return c >= 0xd800 && c <= 0xdbff; }

// The second unit of a character beyond the Basic Multilingual Plane, which
// the console hands over as a key press of its own: consumed where it comes
// within 50 ms, behind key releases and other events; a key press of
// another character is left for the answer.
static void low_surrogate() {
    while (WaitForSingleObject(keyboard, 50) == WAIT_OBJECT_0) {
        INPUT_RECORD event;
        DWORD done = 0;
        if (!PeekConsoleInputW(keyboard, &event, 1, &done) || done != 1) return;
        const KEY_EVENT_RECORD& k = event.Event.KeyEvent;
        bool press = event.EventType == KEY_EVENT && k.bKeyDown;
        if (press && (k.uChar.UnicodeChar < 0xdc00 || k.uChar.UnicodeChar > 0xdfff)) return;
        ReadConsoleInputW(keyboard, &event, 1, &done);
        if (press) return;
    }
}

static int console_key() {
    DWORD done = 0;
    INPUT_RECORD event;
    while (ReadConsoleInputW(keyboard, &event, 1, &done) && done == 1) {
        if (event.EventType != KEY_EVENT) continue;
        int c = key_of(event.Event.KeyEvent);
        if (c == EOF) continue;
        if (high_surrogate(event.Event.KeyEvent.uChar.UnicodeChar)) low_surrogate();
        return c;
    }
    return EOF;
}

// A console has no job control: nothing stops the wait, and the question
// stays where it is.
int keypress(const char*) {
    keyboard = GetStdHandle(STD_INPUT_HANDLE);
    if (!GetConsoleMode(keyboard, &saved)) return read_byte();
    SetConsoleCtrlHandler(onctrl, TRUE);
    SetConsoleMode(keyboard, ENABLE_PROCESSED_INPUT);  // no line input, no echo; Ctrl-C stays
    int c = console_key();
    SetConsoleMode(keyboard, saved);
    SetConsoleCtrlHandler(onctrl, FALSE);
    return c;
}
