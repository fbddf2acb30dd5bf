// The terminal layer: the only code that knows standard input or the
// display may be a terminal. It is Linux's: the key wait learns of the
// job-control signals through a signalfd.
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

#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

// ---- streams ---------------------------------------------------------------

// Bytes pass unchanged on POSIX streams.
void streams() {}

// A write to a pipe whose reader has gone then fails with EPIPE instead of
// ending the process.
static void set_action(int sig, void (*handler)(int)) {
    struct sigaction act;
    std::memset(&act, 0, sizeof act);
    act.sa_handler = handler;
    sigemptyset(&act.sa_mask);
    sigaction(sig, &act, nullptr);
}

void ignore_broken_pipe() { set_action(SIGPIPE, SIG_IGN); }

// ---- screen ----------------------------------------------------------------

// Only a terminal that shows standard output is set up: a pipeline's reader
// shows what it likes, and the user's screen is left alone. Nothing is
// buffered yet, so the bytes go straight to the descriptor, ahead of the
// title.
void scrinit() {
    static const char setup[] = "\x1b[42m\x1b[93m\x1b[2J\x1b[H";
    if (!isatty(STDOUT_FILENO)) return;
    ssize_t n = write(STDOUT_FILENO, setup, sizeof setup - 1);
    (void)n;  // a display that takes no set-up is used as it is
}

// ---- instants of the key wait ---------------------------------------------

// A test build pauses once at one of these instants, so that a test can
// have a signal delivered exactly there; in the program they are nothing.
// The pause is a stop, which shows the test that the instant is reached,
// then a wait for SIGUSR1: a signal sent in between comes here, whereas one
// sent while stopped would be undone by the continue if it is a stop.
enum instant { installed, entering, switched, waiting, leaving, left, released };

#ifdef THREADLEN_PAUSE_AT
static void pause_point(instant at) {
    static bool passed = false;
    if (at != THREADLEN_PAUSE_AT || passed) return;
    passed = true;
    sigset_t go, old;
    sigemptyset(&go);
    sigaddset(&go, SIGUSR1);
    sigprocmask(SIG_BLOCK, &go, &old);
    raise(SIGSTOP);
    int sig;
    sigwait(&go, &sig);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}
#else
static void pause_point(instant) {}
#endif

// ---- key mode --------------------------------------------------------------

// The settings to restore and the key mode put in their place; raw says
// whether the key mode is on, so that restoring is safe to call from
// anywhere, an ending signal's handler included (tcgetpgrp and tcsetattr are
// async-signal-safe). saved is written only while raw is 0, so a handler
// never reads it half written.
static termios saved;
static termios keyset;
static volatile sig_atomic_t raw = 0;

// Whether a background job may change the terminal without being stopped:
// so it is while SIGTTOU is ignored or blocked. Fixed for the whole wait.
static volatile sig_atomic_t free_background = 0;

// A terminal that is not this process's controlling terminal (setsid, or a
// terminal of another session) has no foreground to wait for: tcgetpgrp
// fails there, and the terminal is changed and put back like any other.
static bool foreground() {
    pid_t group = tcgetpgrp(STDIN_FILENO);
    return group < 0 || group == getpgrp();
}

static bool may_set() { return free_background != 0 || foreground(); }

static bool same(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// raw is set before the switch, so that a signal that comes in between
// restores what is already in force: harmless, whereas the other order
// could leave the mode on.
static void key_mode() {
    termios t;
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    saved = t;
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);  // ISIG stays: Ctrl-C still interrupts
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    raw = 1;
    pause_point(entering);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &t) != 0) raw = 0;
    pause_point(switched);
    // As the driver took it, so that only a change by someone else counts.
    // A stop that lands before this read (SIGSTOP) lets the shell put its
    // own settings in place, which are then read here: intact() does not
    // take those for the key mode.
    if (tcgetattr(STDIN_FILENO, &keyset) != 0) keyset = t;
}

// TCSANOW, not TCSAFLUSH: what was typed behind the key is the first answer.
// From the background the settings are the shell's to keep: a job-control
// shell puts its own in place when it takes the terminal back.
static void line_mode() {
    if (raw == 0) return;
    if (may_set()) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    pause_point(leaving);
    raw = 0;
}

// The key mode is still in force, as put: a stop that the wait could not
// see (SIGSTOP) leaves it to the shell, which may have put its own in place.
static bool intact() {
    termios t;
    return tcgetattr(STDIN_FILENO, &t) == 0 && same(t, keyset) && (t.c_lflag & (ICANON | ECHO)) == 0;
}

// A background job that touches its terminal is stopped (SIGTTOU) until the
// shell brings it to the foreground; tcdrain touches it without changing
// anything, and is restarted after each continue. It returns at once where
// a background job may change the terminal, and fails where no shell can
// continue the job (an orphaned process group): the wait then goes on with
// the settings in force. True when the wait was stopped here and is now in
// the foreground.
static bool await_foreground() {
    if (foreground()) return false;
    while (tcdrain(STDIN_FILENO) != 0 && errno == EINTR) {}
    return foreground();
}

// ---- signals during the key wait -------------------------------------------

// Every signal whose default action ends the process restores the terminal
// and then ends it by that signal, at whatever instant it comes: all but
// the two that cannot be caught, the four that stop and the four that are
// ignored by default. Numbers that the C library keeps for itself are
// refused by sigaction and so left alone.
static bool ends_by_default(int sig) {
    switch (sig) {
    case SIGKILL:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGCONT:
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH: return false;
    default: return true;
    }
}

static void on_end(int sig) {
    line_mode();
    set_action(sig, SIG_DFL);
    raise(sig);  // blocked in here; delivered, by default, on return
}

// Every signal number: SIGRTMAX is a call into the C library, NSIG the
// same bound as a constant (the C library's own real-time signals refuse
// sigaction, and are left alone).
constexpr int last_signal = NSIG - 1;

// Only signals left at their default are caught: one that the user's shell
// ignores (nohup, a background job) stays ignored, and one that a runtime
// handles (a sanitizer's SEGV) stays its own.
static void catch_ending() {
    for (int sig = 1; sig <= last_signal; ++sig) {
        struct sigaction old;
        if (!ends_by_default(sig) || sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
            continue;
        set_action(sig, on_end);
    }
}

static void release_ending() {
    for (int sig = 1; sig <= last_signal; ++sig) {
        struct sigaction act;
        if (sigaction(sig, nullptr, &act) == 0 && act.sa_handler == on_end) set_action(sig, SIG_DFL);
    }
}

// The job-control signals are not taken while the wait runs: SIGCONT and,
// where its default action stands, SIGTSTP stay blocked from start to end,
// and a signalfd tells the wait that one is pending. So a stop keeps the
// kernel's own rule, that a continue generated before the stop takes
// effect discards it, and is handled in one place where the state of the
// terminal is known.
static sigset_t job_signals() {
    sigset_t job;
    sigemptyset(&job);
    sigaddset(&job, SIGCONT);
    struct sigaction act;
    if (sigaction(SIGTSTP, nullptr, &act) == 0 && act.sa_handler == SIG_DFL) sigaddset(&job, SIGTSTP);
    return job;
}

static bool lets_background(const sigset_t& mask) {
    struct sigaction act;
    return sigismember(&mask, SIGTTOU) == 1 ||
           (sigaction(SIGTTOU, nullptr, &act) == 0 && act.sa_handler == SIG_IGN);
}

static bool pending(int sig) {
    sigset_t set;
    return sigpending(&set) == 0 && sigismember(&set, sig) == 1;
}

// A continue is news, not an action: it is taken, so that the signalfd
// falls quiet until the next one.
static void take_continue() {
    sigset_t cont;
    sigemptyset(&cont);
    sigaddset(&cont, SIGCONT);
    const timespec now = {0, 0};
    while (sigtimedwait(&cont, nullptr, &now) < 0 && errno == EINTR) {}
}

// Ctrl-Z: the terminal restored, then the pending stop acts by default as
// its signal is let through; a continue that came in between has already
// discarded it, and the wait goes on.
static void suspend() {
    line_mode();
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stops here
    sigprocmask(SIG_BLOCK, &stop, nullptr);
}

// The shell wrote its own lines while the run was stopped: the question is
// shown again, on a line of its own, where it is shown at all.
static void ask_again(const char* question) {
    if (!isatty(STDOUT_FILENO)) return;
    std::putc('\r', stdout);
    std::fputs(question, stdout);
    std::fflush(stdout);
}

// ---- the key ---------------------------------------------------------------

// One byte straight from the descriptor: stdio would read ahead, and the
// rest of the line belongs to the first answer. An unreadable input counts
// as its end.
static int read_byte() {
    unsigned char c;
    ssize_t n;
    do n = read(STDIN_FILENO, &c, 1);
    while (n < 0 && errno == EINTR);
    return n == 1 ? c : EOF;
}

// The next byte of a key that the terminal sends as several, or EOF when
// none follows within 50 ms: the bytes of one key come together, a person
// types the next key later.
static int following() {
    pollfd p = {STDIN_FILENO, POLLIN, 0};
    int n;
    do n = poll(&p, 1, 50);
    while (n < 0 && errno == EINTR);
    return n > 0 ? read_byte() : EOF;
}

// A byte read behind the key that is not part of it begins the first
// answer: stdio, which reads the answers, has read nothing yet.
static void give_back(int c) {
    if (c != EOF) std::ungetc(c, stdin);
}

// ESC alone, ESC and one byte (Alt with a key), ESC O and a byte, ESC [ [
// and a byte (the Linux console's function keys), or a control sequence:
// ESC [, parameter and intermediate bytes, and a final byte.
static void escape() {
    int c = following();
    if (c == 'O') {
        following();
    } else if (c == '[') {
        c = following();
        if (c == '[') {
            following();
            return;
        }
        while (c >= 0x20 && c <= 0x3f) c = following();
        if (c < 0x40 || c > 0x7e) give_back(c);
    }
}

// The continuation bytes of a UTF-8 character; a lead byte without them,
// as a Latin-1 terminal sends é, is the key by itself.
static void character(int lead) {
    int more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    for (; more > 0; --more) {
        int c = following();
        if (c < 0x80 || c > 0xbf) {
            give_back(c);
            return;
        }
    }
}

// The whole of what the terminal sent for the key is consumed; its first
// byte stands for it.
static int read_key() {
    int c = read_byte();
    if (c == 0x1b) escape();
    if (c >= 0xc2 && c <= 0xf4) character(c);
    return c;
}

// Sleeps until a byte is there (true) or a job-control signal is pending
// (false). Without a signalfd, a stop asked for in the wait acts once the
// key is read.
static bool await_key(int news) {
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {news, POLLIN, 0}};
    for (;;) {
        int n = poll(p, news >= 0 ? 2 : 1, -1);
        if (n > 0) return p[0].revents != 0;
        if (n < 0 && errno != EINTR) return true;  // the read reports what is wrong
    }
}

int keypress(const char* question) {
    if (!isatty(STDIN_FILENO)) return read_byte();
    sigset_t job = job_signals(), outside;
    sigprocmask(SIG_BLOCK, &job, &outside);
    free_background = lets_background(outside);
    int news = signalfd(-1, &job, SFD_NONBLOCK | SFD_CLOEXEC);
    catch_ending();
    pause_point(installed);
    bool stopped = false;
    for (;;) {
        stopped = await_foreground() || stopped;
        if (stopped && foreground()) {
            ask_again(question);
            stopped = false;
        }
        if (raw != 0 && !intact()) raw = 0;  // the shell's settings now: nothing of ours to restore
        if (raw == 0) key_mode();
        pause_point(waiting);
        if (await_key(news)) break;
        if (sigismember(&job, SIGTSTP) == 1 && pending(SIGTSTP)) {
            suspend();
            stopped = true;
        }
        take_continue();
    }
    int c = read_key();
    line_mode();
    pause_point(left);
    release_ending();
    if (news >= 0) close(news);
    pause_point(released);
    sigprocmask(SIG_SETMASK, &outside, nullptr);  // a stop asked for since acts now, by default
    return c;
}
