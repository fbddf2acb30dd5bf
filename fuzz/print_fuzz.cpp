// cf, ndp and vpr on arbitrary bytes. The input is eight bytes of value,
// then the label, a NUL, and the spec.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <valueio/valueio.h>

#include "findings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    keepfindings(argc, argv, "print");
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    // Room for any kind; as a text (kind 1) the value is always terminated.
    alignas(double) char value[16] = {};
    std::memcpy(value, data, 8);
    std::string rest(reinterpret_cast<const char*>(data) + 8, size - 8);
    std::size_t nul = rest.find('\0');
    std::string label = rest.substr(0, nul);
    std::string spec = nul == std::string::npos ? "" : rest.substr(nul + 1);

    std::int8_t kind = valueio::cf(spec.c_str());
    if (kind == valueio::vfloat || kind == valueio::vdouble) {
        int count = valueio::ndp(value, spec.c_str());
        if (count < 0 || count > 10) std::abort();
    }
    valueio::vpr(label.c_str(), value, spec.c_str());
    return 0;
}
