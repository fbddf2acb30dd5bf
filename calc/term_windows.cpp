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

// ---- screen ----------------------------------------------------------------

// Background green, text red and green at full intensity: bright yellow.
static constexpr WORD colours = BACKGROUND_GREEN | FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY;

// The console itself, not standard output: a redirected dialogue holds the
// dialogue alone. Every cell of the buffer is blanked in the colours, which
// stay those of the text written afterwards. Without a console there is
// nothing to clear.
void scrinit() {
    HANDLE con = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
    if (con == INVALID_HANDLE_VALUE) return;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(con, &info)) {
        DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
        DWORD done = 0;
        COORD home = {0, 0};
        SetConsoleTextAttribute(con, colours);
        FillConsoleOutputCharacterA(con, ' ', cells, home, &done);
        FillConsoleOutputAttribute(con, colours, cells, home, &done);
        SetConsoleCursorPosition(con, home);
    }
    CloseHandle(con);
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
static int readbyte() {
    unsigned char c;
    return _read(_fileno(stdin), &c, 1) == 1 ? c : EOF;
}

// A key press: one with a character, or one without (an arrow, a function
// key), which stands as ESC, the first byte a terminal sends for it. The
// modifier keys alone, and key releases, are no key. A character beyond
// ASCII is no letter of the question: it stands as itself cut to a byte
// of 0x80 or more.
static int keyof(const KEY_EVENT_RECORD& k) {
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

static int consolekey() {
    DWORD done = 0;
    INPUT_RECORD event;
    while (ReadConsoleInputW(keyboard, &event, 1, &done) && done == 1) {
        if (event.EventType != KEY_EVENT) continue;
        int c = keyof(event.Event.KeyEvent);
        if (c != EOF) return c;
    }
    return EOF;
}

int keypress() {
    keyboard = GetStdHandle(STD_INPUT_HANDLE);
    if (!GetConsoleMode(keyboard, &saved)) return readbyte();
    SetConsoleCtrlHandler(onctrl, TRUE);
    SetConsoleMode(keyboard, ENABLE_PROCESSED_INPUT);  // no line input, no echo; Ctrl-C stays
    int c = consolekey();
    SetConsoleMode(keyboard, saved);
    SetConsoleCtrlHandler(onctrl, FALSE);
    return c;
}
