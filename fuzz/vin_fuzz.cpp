// vin on arbitrary bytes. The input is eight bytes of default, then the
// label, the spec and the unit, each ended by a NUL, and the answer bytes
// to the end, as standard input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <valueio/valueio.h>

#include "findings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    keepfindings(argc, argv, "vin");
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

static std::string field(std::string& rest) {
    std::size_t nul = rest.find('\0');
    std::string f = rest.substr(0, nul);
    rest = nul == std::string::npos ? "" : rest.substr(nul + 1);
    return f;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    double def;
    std::memcpy(&def, data, sizeof def);
    std::string rest(reinterpret_cast<const char*>(data) + 8, size - 8);
    std::string label = field(rest);
    std::string spec = field(rest);
    std::string unit = field(rest);

    std::FILE* answer = fmemopen(rest.data(), rest.size(), "r");
    if (answer == nullptr) std::abort();
    std::FILE* console = stdin;
    stdin = answer;
    // A text variable holds 40 bytes; the rest shows any write past it.
    alignas(double) char var[64] = "bolt";
    std::memset(var + 40, 0x5a, sizeof var - 40);
    valueio::vin(label.c_str(), var, spec.c_str(), def, unit.c_str());
    stdin = console;
    std::fclose(answer);
    for (std::size_t i = 40; i < sizeof var; ++i)
        if (var[i] != 0x5a) std::abort();
    return 0;
}
