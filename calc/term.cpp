// The terminal layer: the only code that knows standard input or the
// display may be a terminal.
//
// Control sequences sent to the display:
//   ESC [ 42 m   SGR: background colour 2, green
//   ESC [ 93 m   SGR: foreground bright yellow (the text palette's 14 is
//                ANSI's bright yellow, 11, not ANSI 14, bright cyan)
//   ESC [ 2 J    ED: erase the whole display in the current colours
//   ESC [ H      CUP: cursor to the top-left cell
// A terminal has no video modes to select, and the window is the user's:
// its size is left alone. Nothing is restored at exit.
#include "term.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

// ---- screen ----------------------------------------------------------------

// The display itself, not standard output: a redirected dialogue holds the
// dialogue alone. Without a controlling terminal there is nothing to clear.
void scrinit() {
    static const char setup[] = "\x1b[42m\x1b[93m\x1b[2J\x1b[H";
    int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return;
    ssize_t n = write(tty, setup, sizeof setup - 1);
    (void)n;  // a display that takes no set-up is used as it is
    close(tty);
}

// ---- key mode --------------------------------------------------------------

// The settings in force before the key wait; raw says whether the wait's own
// mode is on, so that restoring is safe to call from anywhere, a signal
// handler included (tcsetattr is async-signal-safe).
static termios saved;
static volatile sig_atomic_t raw = 0;

// raw is set before the switch, so that a signal that comes in between
// restores what is already in force: harmless, whereas the other order
// could leave the mode on.
static void keymode() {
    termios t;
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    saved = t;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    raw = 1;
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);  // ISIG stays: Ctrl-C still interrupts
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &t) != 0) raw = 0;
}

// TCSANOW, not TCSAFLUSH: what was typed behind the key is the first answer.
static void linemode() {
    if (raw == 0) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    raw = 0;
}

// ---- signals during the key wait -------------------------------------------

static const int ending[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

static void catchsignal(int sig, void (*handler)(int));

// Restores the terminal, then lets the signal do what it does by default.
static void onend(int sig) {
    linemode();
    signal(sig, SIG_DFL);
    raise(sig);  // blocked in here; delivered, by default, on return
}

// Ctrl-Z: restore, stop; once continued, back into the key wait's mode.
static void onstop(int sig) {
    int err = errno;
    linemode();
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    catchsignal(sig, onstop);
    keymode();
    errno = err;
}

// Only signals left at their default are caught: one that the user's shell
// ignores (nohup, a background job) stays ignored.
static void catchsignal(int sig, void (*handler)(int)) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
    struct sigaction act;
    std::memset(&act, 0, sizeof act);
    act.sa_handler = handler;
    sigemptyset(&act.sa_mask);
    sigaction(sig, &act, nullptr);
}

static void catchall() {
    for (int sig : ending) catchsignal(sig, onend);
    catchsignal(SIGTSTP, onstop);
}

static void releaseall() {
    struct sigaction act;
    std::memset(&act, 0, sizeof act);
    for (int sig : ending) {
        sigaction(sig, nullptr, &act);
        if (act.sa_handler == onend) signal(sig, SIG_DFL);
    }
    sigaction(SIGTSTP, nullptr, &act);
    if (act.sa_handler == onstop) signal(SIGTSTP, SIG_DFL);
}

// ---- the key ---------------------------------------------------------------

// One byte straight from the descriptor: stdio would read ahead, and the
// rest of the line belongs to the first answer. An unreadable input counts
// as its end.
static int readbyte() {
    unsigned char c;
    ssize_t n;
    do n = read(STDIN_FILENO, &c, 1);
    while (n < 0 && errno == EINTR);
    return n == 1 ? c : EOF;
}

static int waitkey() {
    if (!isatty(STDIN_FILENO)) return readbyte();
    catchall();
    keymode();
    int c = readbyte();
    linemode();
    releaseall();
    return c;
}

char kin(const char* prompt) {
    std::printf("%s", prompt);
    std::fflush(stdout);
    int c = waitkey();
    std::printf("\n");
    if (c == EOF) return '\n';
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return static_cast<char>(c);
}
