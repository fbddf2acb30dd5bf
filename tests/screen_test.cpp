// The screen as a terminal emulator shows it: everything the program wrote
// to its terminal, fed into libvterm at 80x25, checked cell by cell.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "program.h"

#ifdef HAVE_VTERM
#include <vterm.h>

namespace {

// Trailing blanks are left off because the test trims each row, so a prompt ends at its question
// mark. The figures hang together: 0.1896 in at 20 tpi is about 3.79 threads.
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

// Returns all the program's output from one run on the imperial defaults. The checks are EXPECT,
// since ASSERT's bare return does not compile in a function returning a string.
std::string imperialrun() {
    terminal t = starton();
    termios before = t.initial;
    EXPECT_TRUE(expect(t, "(m)etric or [i]mperial ? "));
    EXPECT_TRUE(changes(t, before));
    EXPECT_TRUE(imperialdefaults(t)) << t.screen;
    outcome o = finish(t);
    EXPECT_EQ(o.status, 0);
    return o.out;
}

// The type is tested first because VTermColor is a union: idx has meaning only for an indexed
// colour, and an RGB one never matches.
bool indexed(const VTermColor& c, int idx) { return VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == idx; }

}  // namespace

TEST(screen, YellowOnGreenWithTheTranscriptFromTheTopLeft) {
    std::string bytes = imperialrun();
    VTerm* vt = vterm_new(25, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt, bytes.data(), bytes.size());

    for (int row = 0; row < 25; ++row) {
        std::string text;
        for (int col = 0; col < 80; ++col) {
            VTermScreenCell cell;
            vterm_screen_get_cell(screen, VTermPos{row, col}, &cell);
            EXPECT_TRUE(indexed(cell.bg, 2)) << "background at " << row << "," << col;
            // An unwritten cell holds 0 and counts as a blank, whose foreground is invisible and
            // so goes unchecked.
            char c = cell.chars[0] == 0 ? ' ' : static_cast<char>(cell.chars[0]);
            if (c != ' ') {
                EXPECT_TRUE(indexed(cell.fg, 11)) << "text colour at " << row << "," << col;
            }
            text += c;
        }
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which erases the
        // whole row.
        text.erase(text.find_last_not_of(' ') + 1);
        // Rows 18 to 24 lie past the table and must be empty.
        EXPECT_EQ(text, row < static_cast<int>(std::size(rows)) ? rows[row] : "") << "row " << row;
    }
    vterm_free(vt);
}

#else

TEST(screen, YellowOnGreenWithTheTranscriptFromTheTopLeft) {
    GTEST_SKIP() << "libvterm is not installed (Debian: libvterm-dev): the screen cannot be emulated";
}

#endif
