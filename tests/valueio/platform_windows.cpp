// The library tests' platform needs on Windows: a file that goes when
// closed, binary streams, and the traps in the C runtime's control word,
// where a set bit masks one.
#include <fcntl.h>
#include <float.h>
#include <io.h>
#include <share.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cfenv>

#include "platform.h"

// A file cannot be removed while open; one opened as temporary goes when
// its last descriptor closes.
int scratchfile() {
    char path[] = "valueio-XXXXXX";
    if (_mktemp_s(path, sizeof path) != 0) return -1;
    int fd = -1;
    _sopen_s(&fd, path, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY, _SH_DENYNO,
             _S_IREAD | _S_IWRITE);
    return fd;
}

void binarymode(std::FILE* stream) { _setmode(_fileno(stream), _O_BINARY); }

namespace {

struct pair {
    int fe;
    unsigned int em;
};

const pair exceptions[] = {
    {FE_INVALID, _EM_INVALID},     {FE_DIVBYZERO, _EM_ZERODIVIDE}, {FE_OVERFLOW, _EM_OVERFLOW},
    {FE_UNDERFLOW, _EM_UNDERFLOW}, {FE_INEXACT, _EM_INEXACT},
};

unsigned int masks(int excepts) {
    unsigned int m = 0;
    for (const pair& p : exceptions)
        if ((excepts & p.fe) != 0) m |= p.em;
    return m;
}

unsigned int control() {
    unsigned int word = 0;
    _controlfp_s(&word, 0, 0);
    return word;
}

}  // namespace

bool enabletraps(int excepts) {
    unsigned int word = 0;
    _controlfp_s(&word, control() & ~masks(excepts), _MCW_EM);
    return enabledtraps() == excepts;
}

int enabledtraps() {
    int excepts = 0;
    for (const pair& p : exceptions)
        if ((control() & p.em) == 0) excepts |= p.fe;
    return excepts;
}

void disabletraps(int excepts) {
    unsigned int word = 0;
    _controlfp_s(&word, control() | masks(excepts), _MCW_EM);
}
