// The key wait under a job-control shell and at each of its instants: the
// settings it saves and restores are the terminal's in the foreground,
// whatever stops, continues and signals come.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "program.h"

#ifndef PAUSED
#error "PAUSED names the builds that stop at an instant, less the instant"
#endif

namespace {

const char unitprompt[] = "(m)etric or [i]mperial ? ";

// From the key wait in the foreground: "m", then 6 and Enter, whose echo
// shows that the answers are read on a normal line, then Enter.
outcome metricrun(terminal& t) {
    EXPECT_TRUE(changes(t, t.initial)) << "no key mode in the foreground";
    type(t, "m");
    EXPECT_TRUE(expect(t, "\r\nBasic diameter of screw [4 mm] ? ")) << t.screen;
    type(t, "6\r");
    EXPECT_TRUE(expect(t, "6\r\nPitch of screw [0.7 mm] ? ")) << t.screen;
    type(t, "\r");
    return finish(t);
}

void expectmetric6(const outcome& o, const terminal& t) {
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(pcd(o), "5.5453 mm");
    EXPECT_TRUE(same(t.after, t.initial)) << "the run left other settings than the foreground's";
}

char state(pid_t pid) {
    std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    char c = 0;
    if (std::FILE* f = std::fopen(stat.c_str(), "r")) {
        if (std::fscanf(f, "%*d (%*[^)]) %c", &c) != 1) c = 0;
        std::fclose(f);
    }
    return c;
}

// Waits until the program sleeps (true): neither stopped nor spinning.
bool asleep(pid_t pid) {
    for (int i = 0; i < 10000; ++i) {
        if (state(pid) == 'S') return true;
        usleep(1000);
    }
    return false;
}

void spin(std::chrono::microseconds span) {
    auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {}
}

}  // namespace

TEST(job, StartedInTheBackgroundWaitsForTheForeground) {
    terminal t = starton({.background = true});
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(stopped(t)) << "a background job that touches its terminal stops";
    EXPECT_TRUE(same(t.atstop, t.shellmode)) << "the shell's settings were changed";
    ASSERT_TRUE(fg(t));
    outcome o = metricrun(t);
    expectmetric6(o, t);
}

TEST(job, StoppedInTheKeyWaitContinuedInTheBackgroundThenBroughtToTheForeground) {
    terminal t = starton();
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(changes(t, t.initial));
    type(t, "\x1a");
    ASSERT_TRUE(stopped(t));
    EXPECT_TRUE(same(t.atstop, t.initial)) << "stopped with the key mode on";
    ASSERT_TRUE(bg(t));
    ASSERT_TRUE(stopped(t)) << "continued in the background, it stops again on touching its terminal";
    EXPECT_TRUE(same(t.atstop, t.shellmode)) << "the shell's settings were changed";
    ASSERT_TRUE(fg(t));
    outcome o = metricrun(t);
    expectmetric6(o, t);
}

// A stop that the program cannot catch: its shell puts its own settings in
// place, and the key wait takes the foreground's once continued.
TEST(job, StoppedBySigstopInTheKeyWaitTakesTheSettingsAgain) {
    terminal t = starton();
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(changes(t, t.initial));
    kill(program(t), SIGSTOP);
    ASSERT_TRUE(stopped(t));
    ASSERT_TRUE(fg(t));
    outcome o = metricrun(t);
    expectmetric6(o, t);
}

// The same stop between the switch to the key mode and the read of what the
// terminal took: the settings read are the shell's, and are not taken for
// the key mode.
TEST(job, StoppedBySigstopRightAfterTheSwitchTakesTheSettingsAgain) {
    std::string path = std::string(PAUSED) + "switched";
    terminal t = starton({.path = path.c_str()});
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(stopped(t)) << "not paused";
    ASSERT_TRUE(fg(t));
    kill(program(t), SIGUSR1);
    outcome o = metricrun(t);
    expectmetric6(o, t);
}

// The terminal lets such a job change it: it goes on at once, and once in
// the foreground it takes the settings it finds there.
TEST(job, WithSigttouIgnoredTheBackgroundGoesOnWithoutAWait) {
    terminal t = starton({.background = true, .ignorettou = true});
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(asleep(program(t)));
    ASSERT_TRUE(fg(t));
    outcome o = metricrun(t);
    expectmetric6(o, t);
    EXPECT_EQ(t.stops, 0);
}

// Each instant of the wait reached on purpose: the build for it pauses
// there, and the signal comes before it goes on. The parent leaves the
// terminal alone at the stops.
TEST(job, ASignalAtEachInstantOfTheKeyWaitLeavesTheSettingsAsTheyWere) {
    const struct {
        const char* name;
        bool afterkey;  // reached once the key is read
    } instants[] = {{"installed", false}, {"entering", false}, {"switched", false}, {"waiting", false},
                    {"leaving", true},    {"left", true},      {"released", true}};
    for (auto at : instants) {
        for (int sig : {SIGTSTP, SIGINT}) {
            std::string path = std::string(PAUSED) + at.name;
            std::string name = std::string(at.name) + ", " + strsignal(sig);
            terminal t = starton({.path = path.c_str(), .shell = false});
            ASSERT_TRUE(expect(t, unitprompt)) << name << t.screen;
            if (at.afterkey) type(t, "m");
            ASSERT_TRUE(stopped(t)) << name << ": not paused";
            ASSERT_TRUE(bg(t)) << name;
            kill(program(t), sig);
            kill(program(t), SIGUSR1);
            if (sig == SIGINT) {
                outcome o = finish(t);
                EXPECT_EQ(o.signal, SIGINT) << name;
                EXPECT_TRUE(same(t.after, t.initial)) << name;
                continue;
            }
            ASSERT_TRUE(stopped(t)) << name;
            EXPECT_TRUE(same(t.atstop, t.initial)) << name << ": stopped with the key mode on";
            ASSERT_TRUE(bg(t)) << name;
            if (at.afterkey) {
                ASSERT_TRUE(expect(t, "\r\nBasic diameter of screw [4 mm] ? ")) << name << t.screen;
                type(t, "6\r");
                EXPECT_TRUE(expect(t, "6\r\nPitch of screw [0.7 mm] ? ")) << name << t.screen;
                type(t, "\r");
                outcome o = finish(t);
                expectmetric6(o, t);
            } else {
                outcome o = metricrun(t);
                expectmetric6(o, t);
            }
        }
    }
}

// After a stop the shell has written its own lines: once in the foreground
// again, the key wait shows its question anew on a line of its own. A run
// that never stopped shows it once.
TEST(job, TheQuestionIsShownAgainAfterAStop) {
    const std::string again = std::string("\r") + unitprompt;
    {
        terminal t = starton();
        ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
        ASSERT_TRUE(changes(t, t.initial));
        type(t, "\x1a");
        ASSERT_TRUE(stopped(t));
        ASSERT_TRUE(fg(t));
        EXPECT_TRUE(expect(t, again)) << "after Ctrl-Z and fg: " << t.screen;
        expectmetric6(metricrun(t), t);
    }
    {
        terminal t = starton({.background = true});
        ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
        ASSERT_TRUE(stopped(t));
        ASSERT_TRUE(fg(t));
        EXPECT_TRUE(expect(t, again)) << "started in the background, then fg: " << t.screen;
        expectmetric6(metricrun(t), t);
    }
    {
        terminal t = starton();
        ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
        ASSERT_TRUE(changes(t, t.initial));
        kill(program(t), SIGCONT);  // a continue without a stop is no stop
        outcome o = metricrun(t);
        expectmetric6(o, t);
        EXPECT_EQ(o.out.find(unitprompt), o.out.rfind(unitprompt)) << o.out;
    }
}

// A continue that comes right behind a stop, before the stop has taken
// effect, cancels it, as for any program: the key wait is never left
// stopped. Each round waits until the pair has been dealt with.
TEST(job, AStopWithAContinueRightBehindItNeverLeavesTheProgramStopped) {
    terminal t = starton({.shell = false});
    ASSERT_TRUE(expect(t, unitprompt)) << t.screen;
    ASSERT_TRUE(changes(t, t.initial));
    const pid_t p = program(t);
    int stuck = 0;
    for (int round = 0; round < 1000 && stuck == 0; ++round) {
        kill(p, SIGTSTP);
        spin(std::chrono::microseconds(round % 400));  // the continue at every instant of the stop
        kill(p, SIGCONT);
        usleep(2000);
        if (!asleep(p)) ++stuck;
        EXPECT_TRUE(expect(t, unitprompt)) << t.screen;  // read, so that no write of the program waits
        pollfd reports = {t.events, POLLIN, 0};
        while (poll(&reports, 1, 0) > 0 && stopped(t)) {}  // the leader's reports of the stops taken
    }
    EXPECT_EQ(stuck, 0) << "left stopped by a stop and a continue";
    if (stuck != 0) kill(p, SIGCONT);
    ASSERT_TRUE(changes(t, t.initial)) << "no key mode after the rounds";
    outcome o = metricrun(t);
    expectmetric6(o, t);
}
