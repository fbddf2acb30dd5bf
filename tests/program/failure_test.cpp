// The program against input it cannot read or make sense of, and output it
// cannot write: no crash, no hang, and no status 0 for an incomplete run.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "program.h"

namespace {

const std::string imperialpcd = "0.2175 in";

}  // namespace

// Lines too long to keep as transcripts (those are in tests/program/transcripts).
TEST(badinput, MegabyteAnswersAreReadAsFarAsTheyMakeANumber) {
    // 39 nines read as the double nearest 1e39, which the pitch cannot change.
    const std::string big = "999999999999999939709166371603178586112.0000 in";
    struct {
        const char* name;
        std::string input;
        std::string pcd;
    } cases[] = {
        {"megabyte of letters", "i" + std::string(1 << 20, 'x') + "\n\n", imperialpcd},
        {"megabyte of digits: 39 count", "i" + std::string(1 << 20, '9') + "\n\n", big},
        {"megabyte line, no line end", "i" + std::string(1 << 20, ' '), imperialpcd},
    };
    for (auto& c : cases) {
        outcome o = piped(c.input);
        EXPECT_EQ(pcd(o), c.pcd) << c.name;
        EXPECT_EQ(o.status, 0) << c.name;
        EXPECT_EQ(o.err, "") << c.name;
    }
}

TEST(badinput, BinaryNoiseEndsInAStatusOfTheProgram) {
    std::mt19937 random(2026);
    for (int run = 0; run < 20; ++run) {
        std::string noise(4096, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        outcome o = piped(noise);
        EXPECT_TRUE(o.status == 0 || o.status == 129 || o.status == 131 || o.status == 132) << o.status;
        EXPECT_EQ(o.signal, 0);
        EXPECT_TRUE(o.err.empty() || o.err.rfind("\r\nrun-time error M610", 0) == 0) << o.err;
    }
}

// Input that cannot be read at all counts as its end: every default.
TEST(badinput, UnreadableStandardInputIsTheEndOfInput) {
    outcome none = run("", {closed, ownpipe});
    EXPECT_EQ(pcd(none), imperialpcd);
    EXPECT_EQ(none.status, 0);
    int dir = open("/", O_RDONLY | O_DIRECTORY);
    outcome folder = run("", {dir, ownpipe});
    EXPECT_EQ(pcd(folder), imperialpcd);
    EXPECT_EQ(folder.status, 0);
    EXPECT_EQ(folder.err, "");
}

TEST(badoutput, UnwrittenDialogueEndsWithStatusOne) {
    outcome shut = run("i\n\n", {ownpipe, closed});
    EXPECT_EQ(shut.status, 1);
    EXPECT_EQ(shut.err, "threadlen: cannot write to standard output: Bad file descriptor\n");

    outcome full = run("i\n\n", {ownpipe, open("/dev/full", O_WRONLY)});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "threadlen: cannot write to standard output: No space left on device\n");

    int p[2];
    ASSERT_EQ(pipe(p), 0);
    close(p[0]);  // nobody reads
    outcome broken = run("i\n\n", {ownpipe, p[1]});
    EXPECT_EQ(broken.signal, SIGPIPE) << broken.status;
}

// A fault keeps its status and its report, written or not.
TEST(badoutput, FaultStatusesKeepTheirMeaning) {
    outcome o = run("m4\n0\n", {ownpipe, open("/dev/full", O_WRONLY)});
    EXPECT_EQ(o.status, 131);
    EXPECT_EQ(o.err, "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n");
}

// The reader reads up to the last question and goes; the report lines are
// still buffered when the fault comes, and the flush ahead of the report
// fails: the report and the status stay the fault's.
TEST(badoutput, AFaultIsReportedPastAClosedPipe) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(write(in[1], "m4\n", 3), 3);
    std::thread reader([&] {
        std::string seen;
        char buf[256];
        ssize_t n;
        while (seen.find("Pitch of screw [0.7 mm] ? ") == std::string::npos &&
               (n = read(out[0], buf, sizeof buf)) > 0)
            seen.append(buf, static_cast<std::size_t>(n));
        close(out[0]);
        EXPECT_EQ(write(in[1], "0\n", 2), 2);
        close(in[1]);
    });
    outcome o = run("", {in[0], out[1]});
    reader.join();
    EXPECT_EQ(o.signal, 0);
    EXPECT_EQ(o.status, 131);
    EXPECT_EQ(o.err, "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n");
}
