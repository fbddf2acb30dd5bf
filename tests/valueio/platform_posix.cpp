// The library tests' platform needs on glibc: a file unlinked while open,
// and the traps, an extension of glibc's.
#include <stdlib.h>
#include <unistd.h>

#include <cfenv>

#include "platform.h"

int scratchfile() {
    char path[] = "valueio-XXXXXX";
    int fd = mkstemp(path);
    if (fd >= 0) unlink(path);
    return fd;
}

void binarymode(std::FILE*) {}

bool enabletraps(int excepts) { return feenableexcept(excepts) != -1 && fegetexcept() == excepts; }

int enabledtraps() { return fegetexcept(); }

void disabletraps(int excepts) { fedisableexcept(excepts); }
