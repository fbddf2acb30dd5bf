/*
 * Runs the program under test in a child process, with its streams on pipes and files or on a
 * pseudo-terminal, and reports what it wrote and how it ended. On the first path run makes the
 * pipes and forks, and collect feeds the input and gathers output until both streams end. On the
 * second, starton returns a terminal whose screen text grows as expect and finish drain the
 * master, while other helpers type keys or inspect settings and process state. finish comes last,
 * since it reaps the child and closes the descriptors that the others use.
 */
#include "program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef THREADLEN
#error "THREADLEN names the executable under test"
#endif

namespace {

[[noreturn]] void exec() {
    execl(THREADLEN, THREADLEN, static_cast<char*>(nullptr));
    _exit(127);
}

void status(outcome& o, int wstatus) {
    if (WIFEXITED(wstatus)) o.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) o.signal = WTERMSIG(wstatus);
}

// Feeds input and collects both outputs at once, so that neither side can
// block the other, however long the input.
outcome collect(pid_t pid, int in, int out, int err, const std::string& input) {
    outcome o;
    std::size_t sent = 0;
    if (in >= 0 && input.empty()) {
        close(in);
        in = -1;
    }
    // Runs until both outputs reach end of file. A stream that is done has descriptor -1, which
    // poll ignores and reports with revents 0.
    while (out >= 0 || err >= 0) {
        pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) continue;
        char buf[4096];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents == 0) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? o.out : o.err).append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                (i == 0 ? out : err) = -1;
            }
        }
        if (in >= 0 && fds[2].revents != 0) {
            // An error or hang-up without POLLOUT means that the reader is gone; it counts as a
            // failed write and ends the feeding.
            ssize_t n = (fds[2].revents & POLLOUT) ? write(in, input.data() + sent, input.size() - sent) : -1;
            if (n > 0) sent += static_cast<std::size_t>(n);
            if (n <= 0 || sent == input.size()) {
                close(in);
                in = -1;
            }
        }
    }
    if (in >= 0) close(in);
    int w;
    waitpid(pid, &w, 0);
    status(o, w);
    return o;
}

// The runner's end of a stream and the program's.
struct stream {
    int runner = -1;
    int program = -1;
};

// A descriptor given by the caller goes straight to the program and leaves the runner's end at -1,
// so collect passes over that stream.
stream wire(int given, bool input) {
    if (given != ownpipe) return {-1, given};
    int p[2];
    if (pipe(p) != 0) std::abort();
    fcntl(p[input ? 1 : 0], F_SETFD, FD_CLOEXEC);
    // A blocking write larger than the pipe's free space would hold the runner here while the
    // program waits for its output to be read.
    if (input) fcntl(p[1], F_SETFL, O_NONBLOCK);
    return input ? stream{p[1], p[0]} : stream{p[0], p[1]};
}

void attach(int fd, int target) {
    if (fd == closed)
        close(target);
    else
        dup2(fd, target);
}

}  // namespace

outcome run(const std::string& input, wiring w) {
    signal(SIGPIPE, SIG_IGN);  // a program that stops reading early is no failure of the test
    stream in = wire(w.in, true);
    stream out = wire(w.out, false);
    int err[2];
    if (pipe(err) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        // An ignored signal stays ignored across exec, so the runner's own setting must not reach
        // the program.
        signal(SIGPIPE, SIG_DFL);
        dup2(err[1], 2);
        attach(in.program, 0);
        attach(out.program, 1);
        // A leftover copy of the input pipe's write end would keep the program from ever seeing
        // end of file.
        for (int fd = 3; fd < 64; ++fd) close(fd);
        exec();
    }
    // While the runner holds a write end itself, its reads never reach end of file and collect
    // would not return.
    close(err[1]);
    if (in.program >= 0) close(in.program);
    if (out.program >= 0) close(out.program);
    return collect(pid, in.runner, out.runner, err[0], input);
}

outcome fromfile(const std::string& input) {
    char path[] = "/tmp/threadlen-input-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    // The program shares this file offset, which the write left at the end; without the rewind it
    // would read an empty file.
    lseek(fd, 0, SEEK_SET);
    unlink(path);
    return run("", {fd, ownpipe});
}

namespace {

// Ends the session leader the way the program ended, by the same signal or exit status, because
// finish waits for the leader and not for the program.
[[noreturn]] void endas(int wstatus) {
    if (WIFSIGNALED(wstatus)) {
        int sig = WTERMSIG(wstatus);
        signal(sig, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, sig);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        kill(getpid(), sig);
    }
    _exit(WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 127);
}

// The program in a process group of its own, in the terminal's foreground.
[[noreturn]] void job(int slave) {
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGPIPE}) signal(sig, SIG_DFL);
    setpgid(0, 0);
    signal(SIGTTOU, SIG_IGN);  // taking the foreground from the background
    tcsetpgrp(slave, getpid());
    signal(SIGTTOU, SIG_DFL);
    exec();
}

}  // namespace

// Forks twice: the leader owns the terminal and waits, and its child becomes the program. With a
// parent in the same session but another group, the program's group is not orphaned, so the
// terminal's stop signal can stop it.
terminal starton() {
    terminal t;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&t.master, &t.slave, nullptr, nullptr, &size) != 0) std::abort();
    t.pid = fork();
    if (t.pid == 0) {
        // Only a session leader without a controlling terminal can take one, so this comes before
        // TIOCSCTTY.
        setsid();
        ioctl(t.slave, TIOCSCTTY, 0);
        rlimit nocore{0, 0};  // SIGQUIT ends a run here: no core file
        setrlimit(RLIMIT_CORE, &nocore);
        dup2(t.slave, 0);
        dup2(t.slave, 1);
        dup2(t.slave, 2);
        for (int fd = 3; fd < 64; ++fd) close(fd);
        pid_t p = fork();
        if (p == 0) job(0);
        int w = 0;
        while (waitpid(p, &w, 0) < 0 && errno == EINTR) {}
        endas(w);
    }
    // Lets drain return once nothing more is waiting.
    fcntl(t.master, F_SETFL, O_NONBLOCK);
    return t;
}

static void drain(terminal& t) {
    char buf[4096];
    ssize_t n;
    while ((n = read(t.master, buf, sizeof buf)) > 0) t.screen.append(buf, static_cast<std::size_t>(n));
}

static bool within(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::steady_clock::now() - start < std::chrono::seconds(10);
}

// The text must be the last thing on the screen, not merely somewhere in it. The screen is never
// cleared, so text already standing at its end matches at once.
bool expect(terminal& t, const std::string& text) {
    auto start = std::chrono::steady_clock::now();
    while (within(start)) {
        drain(t);
        if (t.screen.size() >= text.size() &&
            t.screen.compare(t.screen.size() - text.size(), text.size(), text) == 0)
            return true;
        pollfd p = {t.master, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return false;
}

bool changes(terminal& t, const termios& before) {
    auto start = std::chrono::steady_clock::now();
    while (within(start)) {
        if (!same(settings(t), before)) return true;
        usleep(1000);
    }
    return false;
}

void type(terminal& t, const std::string& keys) {
    if (write(t.master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::abort();
}

bool imperialdefaults(terminal& t) {
    type(t, "i");
    if (!expect(t, "Basic diameter of screw [0.25 in] ? ")) return false;
    type(t, "\r");
    if (!expect(t, "Pitch of screw [20 tpi] ? ")) return false;
    type(t, "\r");
    return true;
}

outcome finish(terminal& t) {
    outcome o;
    auto start = std::chrono::steady_clock::now();
    int w = 0;
    pid_t done = 0;
    // Draining goes on during the wait, as a program blocked on a full terminal buffer would never
    // exit.
    while (done == 0 && within(start)) {
        drain(t);
        done = waitpid(t.pid, &w, WNOHANG);
        if (done == 0) usleep(1000);
    }
    if (done == 0) {
        kill(t.pid, SIGKILL);
        waitpid(t.pid, &w, 0);
    }
    drain(t);
    status(o, w);
    o.out = t.screen;
    // Must precede the closing of the slave, through which the settings are read.
    t.after = settings(t);
    close(t.master);
    close(t.slave);
    return o;
}

// The foreground group's id is the program's process id, since job makes it the leader of its own
// group.
pid_t program(const terminal& t) { return tcgetpgrp(t.master); }

std::string pcd(const outcome& o) {
    const std::string head = "Pitch circle diameter of thread = ";
    auto at = o.out.find(head);
    if (at == std::string::npos) return "";
    at += head.size();
    // Without a line end, find gives npos and the oversized count makes substr take the rest of
    // the text.
    return o.out.substr(at, o.out.find('\n', at) - at);
}

bool stopped(const terminal& t) {
    std::string stat = "/proc/" + std::to_string(program(t)) + "/stat";
    auto start = std::chrono::steady_clock::now();
    while (within(start)) {
        std::FILE* f = std::fopen(stat.c_str(), "r");
        char state = 0;
        if (f != nullptr) {
            // Only the state letter is stored, so a good read returns 1; the process id and the
            // name in parentheses are skipped.
            if (std::fscanf(f, "%*d (%*[^)]) %c", &state) != 1) state = 0;
            std::fclose(f);
        }
        if (state == 'T') return true;
        usleep(1000);
    }
    return false;
}

termios settings(const terminal& t) {
    termios s{};
    tcgetattr(t.slave, &s);
    return s;
}

bool same(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
