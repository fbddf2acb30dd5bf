// The command line on arbitrary arguments: the input's bytes, apart by NUL,
// are the arguments. A run reads no standard input (a "-" is left out) and
// writes its results to /dev/null (run.sh closes standard error too); what counts is that every run ends with
// a status of the command line's, without a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commandline/commandline.h"
#include "ending/status.h"
#include "findings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    keepfindings(argc, argv, "commandline");
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1, "threadlen");
    std::string word;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            if (word != "-") words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (words.size() < 2 || words.size() > 16) return 0;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int status = commandline(static_cast<int>(words.size()), argv.data());
    if (!one_of(commandline_statuses, status)) std::abort();
    std::clearerr(stdout);
    return 0;
}
