/*
 * Starts the program under test as a child process, feeds it input and gathers its output, its
 * exit status or fatal signal, and its terminal settings. A plain run wires pipes or given
 * descriptors and returns at the end; a conversation keeps both pipes open for questions and
 * answers. A terminal run puts a leader process between the tests and the program, acting as its
 * shell: one-byte commands go down one pipe, tagged reports of the pid, stops and acknowledgements
 * come back on another. Those reports share one stream, so they must be taken in the order they
 * were sent.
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
#include <string>
#include <vector>

#ifndef THREADLEN
#error "THREADLEN names the executable under test"
#endif

namespace {

// A cross build's program runs under its emulator, named here rather than
// left to a binfmt registration that a machine may or may not have; its
// words are apart by '|'.
#ifndef EMULATOR
#define EMULATOR ""
#endif

// Splits under at each '|', so "emu|-x" gives argv {"emu", "-x", path, args...}, while an empty
// under leaves path itself as argv[0]. Runs in a forked child and does not come back.
[[noreturn]] void exec(const char* path, const arguments& args, const char* under = EMULATOR) {
    std::vector<std::string> emulator;
    for (const char* e = under; *e != '\0';) {
        std::size_t n = std::strcspn(e, "|");
        emulator.emplace_back(e, n);
        e += n + (e[n] == '|' ? 1 : 0);
    }
    std::vector<char*> argv;
    argv.reserve(emulator.size() + 2 + args.size());
    for (std::string& e : emulator) argv.push_back(e.data());
    argv.push_back(const_cast<char*>(path));
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit rather than exit: the child must not run the test process's exit handlers or flush its
    // copied stdio buffers.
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
    // With nothing to send, the program's input ends at once. A negative in means that the caller
    // supplied the descriptor itself.
    if (in >= 0 && input.empty()) {
        close(in);
        in = -1;
    }
    // poll skips negative descriptors and leaves their revents 0, so a stream that has ended
    // simply stays in the array as -1.
    while (out >= 0 || err >= 0) {
        pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) continue;
        char buf[4096];
        for (int i = 0; i < 2; ++i) {
            // Also true for a hang-up without POLLIN: read then returns what is left, or 0, which
            // closes the stream.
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
            // An event without POLLOUT means that the reading end is gone; the rest of the input
            // is dropped.
            ssize_t n = (fds[2].revents & POLLOUT) ? write(in, input.data() + sent, input.size() - sent) : -1;
            if (n > 0) sent += static_cast<std::size_t>(n);
            if (n <= 0 || sent == input.size()) {
                close(in);
                in = -1;
            }
        }
    }
    // The program ended its outputs before it had taken all of its input.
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

// Makes a pipe for ownpipe; any other value goes to the program as given, and the runner then has
// no end to serve (-1).
stream wire(int given, bool input) {
    if (given != ownpipe) return {-1, given};
    int p[2];
    if (pipe(p) != 0) std::abort();
    // The runner's end must not pass to a program: one that held the write end of its own input
    // would never see that input end.
    fcntl(p[input ? 1 : 0], F_SETFD, FD_CLOEXEC);
    // POLLOUT promises room for some bytes, not for a megabyte. A blocking write would wait for
    // the program while the program may be waiting for its output to be read.
    if (input) fcntl(p[1], F_SETFL, O_NONBLOCK);
    return input ? stream{p[1], p[0]} : stream{p[0], p[1]};
}

void attach(int fd, int target) {
    if (fd == closed)
        close(target);
    else
        dup2(fd, target);
}

// Everything that reached the terminal; reading its master fails once
// nobody has it open any more.
std::string everything(int master) {
    std::string screen;
    char buf[4096];
    ssize_t n;
    while ((n = read(master, buf, sizeof buf)) > 0) screen.append(buf, static_cast<std::size_t>(n));
    return screen;
}

}  // namespace

// Descriptors given in w are used up: the parent closes its copies after the fork, so a caller
// cannot use them again.
outcome run(const std::string& input, wiring w, const arguments& args) {
    signal(SIGPIPE, SIG_IGN);  // a program that stops reading early is no failure of the test
    stream in = wire(w.in, true);
    stream out = wire(w.out, false);
    int err[2];
    if (pipe(err) != 0) std::abort();
    int master = -1, slave = -1;
    if (w.terminal && openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        // Only a session leader without a controlling terminal can take one, so this comes before
        // TIOCSCTTY. The terminal is not wired to descriptors 0 to 2; the program reaches it as
        // its controlling terminal.
        setsid();
        if (slave >= 0) ioctl(slave, TIOCSCTTY, 0);
        // An ignored signal stays ignored across exec, and the program would then get a write
        // error where it should die of SIGPIPE.
        signal(SIGPIPE, SIG_DFL);
        dup2(err[1], 2);
        attach(in.program, 0);
        attach(out.program, 1);
        for (int fd = 3; fd < 64; ++fd) close(fd);
        exec(THREADLEN, args);
    }
    // While the parent holds a write end, the matching read end never reports its end and collect
    // would not return.
    close(err[1]);
    if (in.program >= 0) close(in.program);
    if (out.program >= 0) close(out.program);
    // Needed before everything(): the master's read fails only when no slave is open, the runner's
    // own included.
    if (slave >= 0) close(slave);
    outcome o = collect(pid, in.runner, out.runner, err[0], input);
    if (master >= 0) {
        o.screen = everything(master);
        close(master);
    }
    return o;
}

namespace {

// Ends the leader the way the job ended, so that waiting for the leader yields the job's own
// status or signal. The signal was perhaps ignored here, hence the reset before it is sent.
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

// The program in a process group of its own, as a shell starts a job.
[[noreturn]] void job(const launch& how) {
    // The leader ignores most of these, and ignored signals would be inherited through fork and
    // exec.
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        signal(sig, SIG_DFL);
    if (how.own_session) {
        setsid();
        exec(how.path, how.args, how.under);
    }
    // The leader makes the same call for the job, so the group exists whichever of the two runs
    // first.
    setpgid(0, 0);
    if (!how.background) {
        signal(SIGTTOU, SIG_IGN);  // taking the foreground from the background
        tcsetpgrp(0, getpid());
        signal(SIGTTOU, SIG_DFL);
    }
    if (how.ignorettou) signal(SIGTTOU, SIG_IGN);
    exec(how.path, how.args, how.under);
}

// Tag and data go out in one write, so a report is not split up. The buffer is sized for the
// largest one, a termios.
void send(int events, char what, const void* data, std::size_t size) {
    char buf[1 + sizeof(termios)];
    buf[0] = what;
    if (size > 0) std::memcpy(buf + 1, data, size);
    if (write(events, buf, 1 + size) != static_cast<ssize_t>(1 + size)) _exit(126);
}

termios editing(termios t) {
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    t.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    return t;
}

// The session leader: waits for the job and ends as it ended. As a shell it
// keeps its own line-editing mode (no canonical input, no echo, no CR to
// NL) in force while the job is not in the foreground, and puts back the
// canonical settings before it hands the terminal over.
[[noreturn]] void leader(const launch& how, int commands, int events) {
    // With SIGTTOU ignored, the leader can change the terminal and take the foreground back even
    // while the job's group holds it.
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU}) signal(sig, SIG_IGN);
    termios canonical;
    tcgetattr(0, &canonical);
    termios own = editing(canonical);
    if (how.shell && how.background) tcsetattr(0, TCSANOW, &own);
    pid_t p = fork();
    if (p == 0) job(how);
    if (!how.own_session) {  // setsid fails for a group leader: the job makes its own
        setpgid(p, p);
        if (!how.background) tcsetpgrp(0, p);
    }
    send(events, 'p', &p, sizeof p);
    for (;;) {
        int w = 0;
        // WNOHANG lets the same loop serve commands; WUNTRACED makes stops show up as well as the
        // end.
        pid_t r = waitpid(p, &w, WUNTRACED | WNOHANG);
        if (r == p && !WIFSTOPPED(w)) endas(w);
        if (r == p) {
            // Read before the leader's own settings go in: this is what the job left behind at its
            // stop.
            termios found;
            tcgetattr(0, &found);
            if (how.shell) {
                tcsetpgrp(0, getpgrp());
                tcsetattr(0, TCSANOW, &own);
            }
            // Sent last, so that once stopped() returns, the shell's settings and foreground are
            // already in place.
            send(events, 's', &found, sizeof found);
        }
        pollfd c = {commands, POLLIN, 0};
        if (poll(&c, 1, 5) <= 0) continue;
        char command;
        if (read(commands, &command, 1) != 1) {
            // The runner has closed its end. poll ignores -1 and merely waits its 5 ms, so the
            // loop goes on until the job ends.
            commands = -1;
            continue;
        }
        if (command == 'f' && how.shell) {
            // Settings first, then the foreground, then SIGCONT: the job must wake to a terminal
            // that is already as it should find it.
            tcsetattr(0, TCSANOW, &canonical);
            tcsetpgrp(0, p);
        }
        kill(-p, SIGCONT);
        send(events, command, nullptr, 0);
    }
}

// Reads size bytes of the leader's report; false after ten seconds.
bool receive(const terminal& t, void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    auto start = std::chrono::steady_clock::now();
    while (size > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        pollfd p = {t.events, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        ssize_t n = read(t.events, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return size == 0;
}

// A stop report not yet taken with stopped() would arrive in place of the acknowledgement and make
// this false.
bool order(terminal& t, char command) {
    if (write(t.commands, &command, 1) != 1) return false;
    char ack = 0;
    return receive(t, &ack, 1) && ack == command;
}

}  // namespace

// Returns once the leader has reported the job's pid. A null path or under takes the build's
// default; an empty under runs the program directly.
terminal starton(launch how) {
    if (how.path == nullptr) how.path = THREADLEN;
    if (how.under == nullptr) how.under = EMULATOR;
    terminal t;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&t.master, &t.slave, nullptr, nullptr, &size) != 0) std::abort();
    t.initial = settings(t);
    t.shellmode = editing(t.initial);
    int commands[2], events[2];
    if (pipe(commands) != 0 || pipe(events) != 0) std::abort();
    t.pid = fork();
    if (t.pid == 0) {
        setsid();
        ioctl(t.slave, TIOCSCTTY, 0);
        rlimit nocore{0, 0};  // SIGQUIT ends a run here: no core file
        setrlimit(RLIMIT_CORE, &nocore);
        // The slave is copied before 3 and 4 are overwritten, as it may itself have one of those
        // numbers.
        dup2(t.slave, 0);
        dup2(t.slave, 1);
        dup2(t.slave, 2);
        dup2(commands[0], 3);
        dup2(events[1], 4);
        for (int fd = 5; fd < 64; ++fd) close(fd);
        fcntl(3, F_SETFD, FD_CLOEXEC);
        fcntl(4, F_SETFD, FD_CLOEXEC);
        leader(how, 3, 4);
    }
    close(commands[0]);
    close(events[1]);
    t.commands = commands[1];
    t.events = events[0];
    char what = 0;
    if (!receive(t, &what, 1) || what != 'p' || !receive(t, &t.job, sizeof t.job)) std::abort();
    // Lets drain() stop when nothing is waiting instead of blocking.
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

// Leaves out the sequences that hide and show the cursor, so "a\x1b[?25lb" compares as "ab";
// t.screen keeps them.
static std::string visible(const std::string& screen) {
    std::string text;
    for (std::size_t i = 0; i < screen.size();) {
        if (screen.compare(i, 6, "\x1b[?25l") == 0 || screen.compare(i, 6, "\x1b[?25h") == 0) {
            i += 6;
            continue;
        }
        text += screen[i++];
    }
    return text;
}

// True when the output so far ends in text, not merely contains it: a question already followed by
// other output no longer counts, and one still last counts at once.
bool expect(terminal& t, const std::string& text) {
    auto start = std::chrono::steady_clock::now();
    while (within(start)) {
        drain(t);
        std::string shown = visible(t.screen);
        if (shown.size() >= text.size() && shown.compare(shown.size() - text.size(), text.size(), text) == 0)
            return true;
        pollfd p = {t.master, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return false;
}

// A change of settings raises no event on the master, so they are read again every millisecond.
bool changes(terminal& t, const termios& before) {
    auto start = std::chrono::steady_clock::now();
    while (within(start)) {
        if (!same(settings(t), before)) return true;
        usleep(1000);
    }
    return false;
}

// Keys pass through the terminal's line discipline, which can turn "\x1a" into a stop signal
// rather than input.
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

// Drains while it waits, since a program whose terminal buffer is full would block and not end.
// After ten seconds the leader is killed and the outcome shows SIGKILL.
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
    // Possible after the program's end because the runner has kept its own slave open.
    t.after = settings(t);
    pollfd more = {t.events, POLLIN, 0};
    // Takes the stop reports nobody asked for, so that t.stops counts them too. At the pipe's end
    // stopped() is false and the loop ends.
    while (poll(&more, 1, 0) > 0 && stopped(t)) {}
    for (int fd : {t.master, t.slave, t.commands, t.events}) close(fd);
    return o;
}

// The job's pid; t.pid is the leader's, which is the one to wait for.
pid_t program(const terminal& t) { return t.job; }

const char* windows_program() {
    const char* path = std::getenv("THREADLEN_WINDOWS_PROGRAM");
    return path != nullptr && *path != '\0' ? path : nullptr;
}

// Takes one report, waiting for it if need be, and keeps the settings found at that stop in
// t.atstop.
bool stopped(terminal& t) {
    char what = 0;
    if (!receive(t, &what, 1) || what != 's' || !receive(t, &t.atstop, sizeof t.atstop)) return false;
    ++t.stops;
    return true;
}

bool fg(terminal& t) { return order(t, 'f'); }

bool bg(terminal& t) { return order(t, 'b'); }

// The rest of the line after the heading, such as "0.2175 in", or an empty string if the heading
// was not printed.
std::string pcd(const outcome& o) {
    const std::string head = "Pitch circle diameter of thread = ";
    auto at = o.out.find(head);
    if (at == std::string::npos) return "";
    at += head.size();
    return o.out.substr(at, o.out.find_first_of("\r\n", at) - at);
}

termios settings(const terminal& t) {
    termios s{};
    tcgetattr(t.slave, &s);
    return s;
}

// Compares the modes and control characters one by one; line speeds and padding bytes play no
// part.
bool same(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

conversation converse(const arguments& args) {
    conversation c;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // The child's copy of in[1] has to go too, or closing the runner's would not end the
        // program's input.
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        setsid();  // no controlling terminal: nothing reaches the developer's
        exec(THREADLEN, args);
    }
    close(in[0]);
    close(out[1]);
    c.in = in[1];
    c.out = out[0];
    return c;
}

void say(conversation& c, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        ssize_t n = write(c.in, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Searches everything received since the start, so text that came before an earlier call is found
// at once.
bool hear(conversation& c, const std::string& text) {
    auto start = std::chrono::steady_clock::now();
    while (c.got.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
        pollfd p{c.out, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(c.out, buffer, sizeof buffer);
        if (n <= 0) return false;
        c.got.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Closing the input first tells the program that no more answers come; its output is then read to
// the end before it is waited for, so it cannot block on a full pipe.
outcome hang_up(conversation& c) {
    close(c.in);
    outcome o;
    char buffer[4096];
    for (ssize_t n; (n = read(c.out, buffer, sizeof buffer)) > 0;)
        c.got.append(buffer, static_cast<std::size_t>(n));
    close(c.out);
    o.out = c.got;
    int wstatus = 0;
    waitpid(c.pid, &wstatus, 0);
    status(o, wstatus);
    return o;
}
