// Where a fuzz target leaves the input of a finding when it is run without
// -artifact_prefix: the build's findings folder, never the folder it is run
// from, which may be the source tree.
#ifndef FUZZ_FINDINGS_H
#define FUZZ_FINDINGS_H

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#ifndef FUZZ_FINDINGS
#error "FUZZ_FINDINGS names the folder for findings"
#endif

// Called from LLVMFuzzerInitialize, which libFuzzer runs before it reads its
// flags: an -artifact_prefix given on the command line wins.
inline void keepfindings(int* argc, char*** argv, const char* target) {
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) return;
    mkdir(FUZZ_FINDINGS, 0755);
    static std::string prefix = std::string("-artifact_prefix=") + FUZZ_FINDINGS + "/" + target + "-";
    static std::vector<char*> args(*argv, *argv + *argc);
    args.push_back(prefix.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

#endif
