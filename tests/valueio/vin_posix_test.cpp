// Reads that fail, as only a POSIX system lets a test make them fail: an
// interrupted read and one that times out.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include <valueio/valueio.h>

#include "console.h"

namespace {

// Standard input reads from the descriptor, which it takes over.
void readfrom(int fd) {
    std::fflush(stdin);
    dup2(fd, STDIN_FILENO);
    close(fd);
    std::clearerr(stdin);
}

}  // namespace

// A caller's handler installed without SA_RESTART interrupts the read: the
// answer typed afterwards is still the answer.
TEST(vin, AnInterruptedReadIsTriedAgain) {
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    readfrom(p[0]);
    struct sigaction act {
    }, old{};
    act.sa_handler = [](int) {};
    sigemptyset(&act.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &act, &old), 0);
    pthread_t reader = pthread_self();
    std::thread typist([&] {
        usleep(100000);
        pthread_kill(reader, SIGUSR1);
        usleep(100000);
        EXPECT_EQ(write(p[1], "6\n", 2), 2);
        close(p[1]);
    });
    double d = 0;
    std::string screen = captured([&] { valueio::vin("D", &d, "lf", 4, "mm"); });
    typist.join();
    sigaction(SIGUSR1, &old, nullptr);
    EXPECT_EQ(screen, "D [4 mm] ? ");
    EXPECT_EQ(d, 6);
}

// A read that fails (here it times out) is no answer: the default stays,
// and the next read starts afresh with what comes then.
TEST(vin, AFailedReadKeepsTheDefaultAndTheNextReadStartsAfresh) {
    int s[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
    timeval wait{0, 50000};
    ASSERT_EQ(setsockopt(s[0], SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait), 0);
    ASSERT_EQ(write(s[1], "6\n", 2), 2);
    readfrom(s[0]);
    double d = 0, p = 0, q = 0;
    captured([&] {
        valueio::vin("D", &d, "lf", 4, "mm");
        valueio::vin("P", &p, "lf", 0.7, "mm");  // nothing comes: the read fails
    });
    ASSERT_EQ(write(s[1], "1\n", 2), 2);
    captured([&] { valueio::vin("Q", &q, "lf", 2, "mm"); });
    close(s[1]);
    EXPECT_EQ(d, 6);
    EXPECT_EQ(p, 0.7);
    EXPECT_EQ(q, 1);
}
