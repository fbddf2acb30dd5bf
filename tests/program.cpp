#include "program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

outcome spawn(int stdinfd, int feedfd, const std::string& input) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        setsid();  // no controlling terminal
        signal(SIGPIPE, SIG_DFL);
        dup2(stdinfd, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd = 3; fd < 64; ++fd) close(fd);
        exec();
    }
    close(out[1]);
    close(err[1]);
    close(stdinfd);
    return collect(pid, feedfd, out[0], err[0], input);
}

}  // namespace

outcome piped(const std::string& input) {
    signal(SIGPIPE, SIG_IGN);  // a program that stops reading early is no failure of the test
    int in[2];
    if (pipe(in) != 0) std::abort();
    fcntl(in[1], F_SETFD, FD_CLOEXEC);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    return spawn(in[0], in[1], input);
}

outcome fromfile(const std::string& input) {
    char path[] = "/tmp/threadlen-input-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    lseek(fd, 0, SEEK_SET);
    unlink(path);
    return spawn(fd, -1, "");
}

terminal starton() {
    terminal t;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&t.master, &t.slave, nullptr, nullptr, &size) != 0) std::abort();
    t.pid = fork();
    if (t.pid == 0) {
        setsid();
        ioctl(t.slave, TIOCSCTTY, 0);
        dup2(t.slave, 0);
        dup2(t.slave, 1);
        dup2(t.slave, 2);
        for (int fd = 3; fd < 64; ++fd) close(fd);
        exec();
    }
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

bool expect(terminal& t, const std::string& text) {
    auto start = std::chrono::steady_clock::now();
    while (within(start)) {
        drain(t);
        if (t.screen.size() >= text.size() && t.screen.compare(t.screen.size() - text.size(), text.size(), text) == 0)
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

outcome finish(terminal& t) {
    outcome o;
    auto start = std::chrono::steady_clock::now();
    int w = 0;
    pid_t done = 0;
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
    t.after = settings(t);
    close(t.master);
    close(t.slave);
    return o;
}

termios settings(const terminal& t) {
    termios s{};
    tcgetattr(t.slave, &s);
    return s;
}

bool same(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
