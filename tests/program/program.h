// Runs the threadlen executable as its users do: from a pipe or a file, or
// on a pseudo-terminal.
#ifndef TESTS_PROGRAM_H
#define TESTS_PROGRAM_H

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

struct outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when ended by a signal
    int signal = 0;
    std::string screen;  // what reached the controlling terminal, where run gave one
};

// Where the program's standard input and output come from and go to: a
// descriptor of the test's (which the run closes), closed, or the runner's
// own pipe, which carries the input or collects the output.
inline constexpr int closed = -1;
inline constexpr int ownpipe = -2;
struct wiring {
    int in = ownpipe;
    int out = ownpipe;
    bool terminal = false;  // a new pseudo-terminal as the controlling terminal, beside the streams
};

// The command line after the program's name.
using arguments = std::vector<const char*>;

// No controlling terminal, unless the wiring asks for a new one: nothing
// reaches the developer's screen.
outcome run(const std::string& input, wiring w = {}, const arguments& args = {});

// The program with standard input and output as pipes that the test holds
// open: it writes a line, reads what comes, and writes again.
struct conversation {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    std::string got;  // what standard output has given so far
};
conversation converse(const arguments& args);

// Writes to the program's standard input.
void say(conversation& c, const std::string& text);

// Reads standard output until what it gave holds text; false after ten
// seconds without it (a guard against a hang, not a timing).
bool hear(conversation& c, const std::string& text);

// Ends standard input, reads the rest and reaps the program.
outcome hang_up(conversation& c);

// Standard input from a pipe that carries input, then ends.
inline outcome piped(const std::string& input) { return run(input); }

// How the program is started on a terminal: as a job of a session leader
// between the test and the program, which waits for it and ends as it
// ended, so that the job's process group is not orphaned and Ctrl-Z really
// stops it. As a shell the leader takes the terminal back when the job
// stops, with its own line-editing mode (no canonical input, no echo, no CR
// to NL), and hands it over again with the canonical settings.
struct launch {
    const char* path = nullptr;  // the program under test by default
    const char* under =
        nullptr;  // the command it runs under, its words apart by '|'; the build's emulator by default
    bool background = false;   // started as a background job
    bool ignorettou = false;   // with SIGTTOU ignored
    bool shell = true;         // false: stops are reported, the terminal left alone
    bool own_session = false;  // in a session of its own: the terminal is not its controlling one
    arguments args = {};
};

struct terminal {
    int master = -1;
    int slave = -1;  // kept open to read the line settings
    int commands = -1;
    int events = -1;
    pid_t pid = -1;       // the session leader
    pid_t job = -1;       // the program
    std::string screen;   // every byte written to the terminal so far
    termios initial{};    // the canonical settings of the new terminal
    termios shellmode{};  // the leader's own, as a shell
    termios atstop{};     // the line settings the program left at its last stop
    int stops = 0;        // reported by the leader, waited for or not
    termios after{};      // the line settings once the program has ended
};

// A new 80x25 pseudo-terminal, with the program on it as its controlling
// terminal.
terminal starton(launch how = {});

// Reads the terminal until what it shows ends with text; false after ten
// seconds without it (a guard against a hang, not a timing). Showing and
// hiding the cursor shows nothing: a console host that does so around each
// character it draws still shows the text.
bool expect(terminal& t, const std::string& text);

// Waits until the line settings differ from before (the key wait's mode).
bool changes(terminal& t, const termios& before);

void type(terminal& t, const std::string& keys);

pid_t program(const terminal& t);

// Waits until the leader reports the program stopped (true) or ten seconds
// have passed; keeps the settings the program left in atstop.
bool stopped(terminal& t);

// Continues the program in the foreground, or in the background (without a
// shell: where it was); true once the leader has done so.
bool fg(terminal& t);
bool bg(terminal& t);

// Answers the imperial default run as a user does, once the key wait is on:
// "i", then Enter at each question as soon as it shows. False when a
// prompt did not come.
bool imperialdefaults(terminal& t);

// Reads the rest of the output, reaps the program and keeps the settings it
// left, and counts the stops not waited for.
outcome finish(terminal& t);

// The pitch circle diameter of the report with its unit ("0.2175 in"), the
// line that shows what became of the first answer; "" without a report.
std::string pcd(const outcome& o);

// The Windows build that this run is to test, as the environment names it
// (THREADLEN_WINDOWS_PROGRAM), or nullptr: a path that names no program is
// the test's failure, not a skip, and so is none where the build requires
// every test's tools.
const char* windows_program();
#ifdef REQUIRE_WINDOWS_PROGRAM
inline constexpr bool windows_required = true;
#else
inline constexpr bool windows_required = false;
#endif
inline constexpr char no_windows_program[] =
    "THREADLEN_WINDOWS_PROGRAM names no Windows build (build-windows/calc/threadlen.exe) to run under wine";

termios settings(const terminal& t);
bool same(const termios& a, const termios& b);

#endif
