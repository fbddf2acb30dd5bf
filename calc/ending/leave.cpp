// The program's way to end.
#include "leave.h"

#include "status.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void leave(int status) { std::exit(status); }

// A dialogue that did not reach its reader is no complete run. The cause is
// that of the last flush; an earlier failure may have left only the flag.
int output_status() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status::complete;
    int err = errno;
    std::fprintf(stderr, "threadlen: cannot write to standard output: %s\n",
                 std::ferror(stdout) != 0 && err != 0 ? std::strerror(err) : "write error");
    return status::unwritten;
}
