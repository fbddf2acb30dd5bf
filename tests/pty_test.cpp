// The program on a real pseudo-terminal: the key wait's mode, its echo, and
// the terminal's settings after the run.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "program.h"

namespace {

const char unitprompt[] = "(m)etric or [i]mperial ? ";

// Starts the program and waits until it sits in the key wait, prompt shown.
terminal atkey(termios& before) {
    terminal t = starton();
    before = settings(t);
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
    EXPECT_TRUE(same(settings(t), before));
    kill(program(t), SIGCONT);
    ASSERT_TRUE(changes(t, before)) << "the key wait's mode did not come back";
    type(t, "m");
    ASSERT_TRUE(expect(t, "(m)etric or [i]mperial ? \r\nBasic diameter of screw [4 mm] ? ")) << t.screen;
    type(t, "\r\r");
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(same(t.after, before));
}
