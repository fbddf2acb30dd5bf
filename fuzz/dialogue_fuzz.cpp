// The whole dialogue of the program, fed arbitrary bytes as standard input.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialogue/dialogue.h"
#include "ending/leave.h"
#include "ending/status.h"
#include "findings.h"

namespace {

struct left {
    int status;
};

int input = -1;  // the bytes of one run, as a file standard input reopens

}  // namespace

// The run ends here instead of ending the fuzzer's process.
void leave(int status) { throw left{status}; }

// Standard output is /dev/null: what matters is that the run gets here.
int output_status() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    keepfindings(argc, argv, "dialogue");
    input = memfd_create("stdin", 0);
    if (input < 0 || std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(input, 0) != 0 || pwrite(input, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", input);
    // A fresh descriptor 0 at offset 0, and stdio with nothing buffered.
    if (std::freopen(path, "r", stdin) == nullptr || fileno(stdin) != 0) std::abort();
    int status;
    try {
        status = dialogue();
    } catch (const left& l) {
        status = l.status;
    }
    if (!one_of(dialogue_statuses, status)) std::abort();
    return 0;
}
