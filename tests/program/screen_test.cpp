// The screen as a terminal emulator shows it: everything the program wrote
// to its terminal, fed into libvterm at 80x25, checked cell by cell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "program.h"

#ifdef HAVE_VTERM
#include <vterm.h>

namespace {

const char* const rows[] = {
    "MINIMUM LENGTH OF THREAD ENGAGEMENT",
    "TO ENSURE SCREW BREAKS BEFORE THREADS STRIP",
    "",
    "(m)etric or [i]mperial ?",
    "Basic diameter of screw [0.25 in] ?",
    "Pitch of screw [20 tpi] ?",
    "",
    "Pitch circle diameter of thread = 0.2175 in",
    "Screw thread tensile area = 0.0324 in^2",
    "Thread shear area = 0.3417 in^2",
    "",
    "Length of thread engagement = 0.1896 in",
    "  or 3.7923 threads",
    "",
    "Note:",
    "If J=(tensile strength of screw material)/(tensile strength of hole material)",
    "is greater than unity, multiply engagement length by J.",
    "[Calculations assume screw and hole are made of same material.]",
};

// The imperial run with every default, as a user answers it; what the
// program wrote to its terminal.
std::string imperialrun(const launch& how) {
    terminal t = starton(how);
    termios before = t.initial;
    EXPECT_TRUE(expect(t, "(m)etric or [i]mperial ? ")) << t.screen;
    EXPECT_TRUE(changes(t, before));
    EXPECT_TRUE(imperialdefaults(t)) << t.screen;
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    return o.out;
}

bool indexed(const VTermColor& c, int idx) { return VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == idx; }

// The bytes as an 80x25 terminal shows them: each row's text, its trailing
// blanks cut; with colours, every cell green and every character bright
// yellow.
std::vector<std::string> shown(const std::string& bytes, bool colours) {
    VTerm* vt = vterm_new(25, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt, bytes.data(), bytes.size());
    std::vector<std::string> lines;
    for (int row = 0; row < 25; ++row) {
        std::string text;
        for (int col = 0; col < 80; ++col) {
            VTermScreenCell cell;
            vterm_screen_get_cell(screen, VTermPos{row, col}, &cell);
            char c = cell.chars[0] == 0 ? ' ' : static_cast<char>(cell.chars[0]);
            if (colours) {
                EXPECT_TRUE(indexed(cell.bg, 2)) << "background at " << row << "," << col;
                if (c != ' ') {
                    EXPECT_TRUE(indexed(cell.fg, 11)) << "text colour at " << row << "," << col;
                }
            }
            text += c;
        }
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    }
    vterm_free(vt);
    return lines;
}

// Yellow on green, the rows those of the imperial transcript from the
// top-left.
void expectscreen(const std::string& bytes) {
    std::vector<std::string> lines = shown(bytes, true);
    for (int row = 0; row < 25; ++row)
        EXPECT_EQ(lines[static_cast<std::size_t>(row)],
                  row < static_cast<int>(std::size(rows)) ? rows[row] : "")
            << "row " << row;
}

const char wine[] = "env|WINEDEBUG=-all|wine";

}  // namespace

TEST(screen, YellowOnGreenWithTheTranscriptFromTheTopLeft) { expectscreen(imperialrun({})); }

// The Windows build on wine's console, which draws the console's cells on
// the terminal it runs on: the same screen. Wine puts the terminal in a
// mode of its own once it has drawn the first screen; a key typed before
// would be echoed by the terminal, so the run waits for that change as it
// waits for the key mode above. Then a character beyond the Basic
// Multilingual Plane, which comes to a Windows console as two UTF-16
// units: one key, none of it left for the answer. One test, so that no two
// wine consoles start at once.
TEST(screen, TheWindowsConsoleUnderWine) {
    const char* windows = windows_program();
    if (windows == nullptr && windows_required) FAIL() << no_windows_program;
    if (windows == nullptr) GTEST_SKIP() << no_windows_program;
    ASSERT_EQ(access(windows, R_OK), 0) << windows;
    expectscreen(imperialrun({.path = windows, .under = wine}));

    terminal t = starton({.path = windows, .under = wine});
    ASSERT_TRUE(expect(t, "(m)etric or [i]mperial ? ")) << t.screen;
    ASSERT_TRUE(changes(t, t.initial)) << "wine did not take the terminal";
    type(t, "\xf0\x9f\x94\xa9");
    ASSERT_TRUE(expect(t, "Basic diameter of screw [0.25 in] ? ")) << t.screen;
    type(t, "0.5\r");
    ASSERT_TRUE(expect(t, "Pitch of screw [20 tpi] ? ")) << t.screen;
    type(t, "13\r");
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    std::vector<std::string> lines = shown(o.out, false);
    EXPECT_EQ(lines[4], "Basic diameter of screw [0.25 in] ? 0.5");
    EXPECT_EQ(lines[7], "Pitch circle diameter of thread = 0.4500 in");
}

#else

TEST(screen, YellowOnGreenWithTheTranscriptFromTheTopLeft) {
    GTEST_SKIP() << "libvterm is not installed (Debian: libvterm-dev): the screen cannot be emulated";
}

TEST(screen, TheWindowsConsoleUnderWine) {
    GTEST_SKIP() << "libvterm is not installed (Debian: libvterm-dev): the screen cannot be emulated";
}

#endif

// A pipeline's reader shows what it likes: a dialogue whose standard output
// is no terminal sets no screen up, not even on the controlling terminal.
TEST(screen, NotSetUpWhereStandardOutputIsNoTerminal) {
    outcome o = run("m10\n1.5\n", {.terminal = true});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.screen, "") << "written to the controlling terminal";
    EXPECT_EQ(o.out.rfind("MINIMUM LENGTH OF THREAD ENGAGEMENT\n", 0), 0u) << o.out;
    EXPECT_EQ(pcd(o), "9.0257 mm");
}
