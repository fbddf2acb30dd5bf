// The program on a real pseudo-terminal: the key wait's mode, its echo, and
// the terminal's settings after the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

#include "program.h"

namespace {

const char unitprompt[] = "(m)etric or [i]mperial ? ";

volatile sig_atomic_t arrived = 0;

// Whether this platform carries the signal at all: an emulator keeps some
// of the real-time signals for itself (qemu-user the last two).
bool carried(int sig) {
    arrived = 0;
    struct sigaction act {
    }, old{};
    act.sa_handler = [](int) { arrived = 1; };
    sigemptyset(&act.sa_mask);
    if (sigaction(sig, &act, &old) != 0) return false;
    bool ok = raise(sig) == 0 && arrived == 1;
    sigaction(sig, &old, nullptr);
    return ok;
}

// Starts the program and waits until it sits in the key wait, prompt shown.
terminal atkey(termios& before) {
    terminal t = starton();
    before = t.initial;
    EXPECT_TRUE(expect(t, unitprompt)) << t.screen;
    EXPECT_TRUE(changes(t, before)) << "the key wait did not change the line settings";
    return t;
}

}  // namespace

TEST(pty, KeyIsTakenAtOnceWithoutEcho) {
    termios before;
    terminal t = atkey(before);
    termios wait = settings(t);
    EXPECT_EQ(wait.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_NE(wait.c_lflag & ISIG, 0u);  // Ctrl-C still interrupts

    type(t, "m");  // no Enter
    ASSERT_TRUE(expect(t, "(m)etric or [i]mperial ? \r\nBasic diameter of screw [4 mm] ? ")) << t.screen;
    EXPECT_TRUE(same(settings(t), before));  // answers are typed on a normal line

    type(t, "6\r");
    ASSERT_TRUE(expect(t, "6\r\nPitch of screw [0.7 mm] ? ")) << t.screen;
    type(t, "\r");
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("Pitch circle diameter of thread = 5.5453 mm\r\n"), std::string::npos) << o.out;
}

TEST(pty, SettingsAreTheSameAfterTheRun) {
    termios before;
    terminal t = atkey(before);
    ASSERT_TRUE(imperialdefaults(t)) << t.screen;
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(same(t.after, before));
}

// A signal that ends the process in the key wait ends it by that signal,
// with the terminal's settings restored first.
TEST(pty, EndingSignalsInTheKeyWaitRestoreTheTerminal) {
    struct {
        int sig;
        const char* key;  // typed, or nullptr: sent with kill
    } cases[] = {{SIGINT, "\x03"}, {SIGQUIT, "\x1c"}, {SIGTERM, nullptr}, {SIGHUP, nullptr}};
    for (auto c : cases) {
        termios before;
        terminal t = atkey(before);
        if (c.key != nullptr)
            type(t, c.key);
        else
            kill(program(t), c.sig);
        outcome o = finish(t);
        EXPECT_EQ(o.signal, c.sig) << strsignal(c.sig);
        EXPECT_TRUE(same(t.after, before)) << strsignal(c.sig);
        EXPECT_EQ(o.out.find("Basic diameter"), std::string::npos) << strsignal(c.sig);
    }
}

// Ctrl-Z restores the terminal and stops; once continued, the key wait goes
// back into its mode and the dialogue goes on.
TEST(pty, CtrlZStopsWithTheTerminalRestoredAndContinuesTheKeyWait) {
    termios before;
    terminal t = atkey(before);
    type(t, "\x1a");
    ASSERT_TRUE(stopped(t));
    EXPECT_TRUE(same(t.atstop, before));
    ASSERT_TRUE(fg(t));
    ASSERT_TRUE(changes(t, before)) << "the key wait's mode did not come back";
    type(t, "m");
    ASSERT_TRUE(expect(t, "(m)etric or [i]mperial ? \r\nBasic diameter of screw [4 mm] ? ")) << t.screen;
    type(t, "\r\r");
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(same(t.after, before));
}

// A key is all that the terminal sends for it: none of it reaches the first
// answer, and only "m" is metric.
TEST(pty, AKeyOfSeveralBytesIsConsumedWhole) {
    struct {
        const char* name;
        const char* key;
        const char* pcd;  // of 0.5 and 13
    } cases[] = {
        {"up arrow", "\x1b[A", "0.4500 in"},
        {"F5", "\x1b[15~", "0.4500 in"},
        {"F1 (ESC O)", "\x1bOP", "0.4500 in"},
        {"F1 of the Linux console", "\x1b[[A", "0.4500 in"},
        {"Alt-m", "\x1bm", "0.4500 in"},
        {"Esc alone", "\x1b", "0.4500 in"},
        {"\xc3\xa9 in UTF-8", "\xc3\xa9", "0.4500 in"},
        {"a character of four bytes", "\xf0\x9f\x94\xa9", "0.4500 in"},
        {"m", "m", "-7.9438 mm"},
    };
    for (auto& c : cases) {
        termios before;
        terminal t = atkey(before);
        type(t, c.key);
        const bool metric = c.pcd[0] == '-';
        ASSERT_TRUE(expect(t, metric ? "? \r\nBasic diameter of screw [4 mm] ? "
                                     : "? \r\nBasic diameter of screw [0.25 in] ? "))
            << c.name << t.screen;
        type(t, "0.5\r");
        ASSERT_TRUE(
            expect(t, metric ? "0.5\r\nPitch of screw [0.7 mm] ? " : "0.5\r\nPitch of screw [20 tpi] ? "))
            << c.name << t.screen;
        type(t, "13\r");
        outcome o = finish(t);
        EXPECT_EQ(pcd(o), c.pcd) << c.name;
        EXPECT_TRUE(same(t.after, before)) << c.name;
    }
}

// Typed ahead, or pasted: the answer behind the key is the first answer,
// also where a lone byte turns out not to begin a UTF-8 character.
TEST(pty, AnAnswerTypedAheadFollowsTheKey) {
    struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"m", "m0.5\r"},
        {"up arrow", "\x1b[A0.5\r"},
        {"\xc3\xa9 in UTF-8",
         "\xc3\xa9"
         "0.5\r"},
        {"\xe9 in Latin-1",
         "\xe9"
         "0.5\r"},
    };
    for (auto& c : cases) {
        termios before;
        terminal t = atkey(before);
        type(t, c.keys);
        ASSERT_TRUE(
            expect(t, "Pitch of screw [" + std::string(c.keys[0] == 'm' ? "0.7 mm" : "20 tpi") + "] ? "))
            << c.name << t.screen;
        type(t, "13\r");
        outcome o = finish(t);
        EXPECT_EQ(pcd(o), c.keys[0] == 'm' ? "-7.9438 mm" : "0.4500 in") << c.name;
        EXPECT_TRUE(same(t.after, before)) << c.name;
    }
}

// A terminal that is not the program's controlling one (setsid, or a
// terminal of another session) has no job control to wait for: the key
// wait changes it and puts it back all the same.
TEST(pty, OnATerminalThatIsNotTheControllingOneTheSettingsAreRestored) {
    terminal t = starton({.own_session = true});
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(changes(t, t.initial)) << "no key mode";
    type(t, "m");
    ASSERT_TRUE(expect(t, "\r\nBasic diameter of screw [4 mm] ? ")) << t.screen;
    EXPECT_TRUE(same(settings(t), t.initial)) << "the answers are typed without echo";
    type(t, "6\r");
    ASSERT_TRUE(expect(t, "6\r\nPitch of screw [0.7 mm] ? ")) << t.screen;
    type(t, "\r");
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(pcd(o), "5.5453 mm");
    EXPECT_TRUE(same(t.after, t.initial));
}

// Every other signal whose default action ends the process, the real-time
// ones too: the terminal is restored first, then the signal ends the run.
// A sanitizer's runtime owns SEGV, BUS and FPE, which then stay its own.
TEST(pty, EveryOtherEndingSignalInTheKeyWaitRestoresTheTerminal) {
    std::vector<int> signals = {SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,    SIGUSR1,
                                SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGSTKFLT, SIGXCPU,
                                SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
#if defined(__SANITIZE_ADDRESS__)
    std::erase_if(signals, [](int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE; });
#endif
    for (int sig : signals) {
        if (!carried(sig)) continue;
        termios before;
        terminal t = atkey(before);
        kill(program(t), sig);
        outcome o = finish(t);
        EXPECT_EQ(o.signal, sig) << sig << " " << strsignal(sig);
        EXPECT_TRUE(same(t.after, before)) << sig << " " << strsignal(sig);
    }
}
