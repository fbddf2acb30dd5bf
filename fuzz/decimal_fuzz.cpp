// The decimal reader on arbitrary bytes: it reads as many bytes as an
// exact reader of the "C" locale (std::from_chars, with a '+' allowed in
// front) and gives the same double, bit for bit; beyond the doubles, an
// infinity or a zero of the number's sign; an infinity or a NaN by its name
// it does not read. It never reads past the text.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <numtext/decimal.h>

#include "findings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    keepfindings(argc, argv, "decimal");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    double x = 0;
    std::size_t read = numtext::read_decimal(text, x);
    if (read > size) std::abort();
    std::size_t plus = !text.empty() && text[0] == '+' ? 1 : 0;
    // "+-1" is no number, nor "++1".
    if (plus == 1 && text.size() > 1 && (text[1] == '-' || text[1] == '+')) {
        if (read != 0) std::abort();
        return 0;
    }
    double expected = 0;
    auto [end, err] = std::from_chars(text.data() + plus, text.data() + text.size(), expected);
    // An infinity or a NaN by its name ("inf", "nAn") is no number to the
    // reader, where from_chars reads it.
    if (err == std::errc() && !std::isfinite(expected)) {
        if (read != 0) std::abort();
        return 0;
    }
    std::size_t expected_read =
        err == std::errc::invalid_argument ? 0 : static_cast<std::size_t>(end - text.data());
    if (read != expected_read) std::abort();
    if (err == std::errc()) {
        if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(expected)) std::abort();
    } else if (err == std::errc::result_out_of_range) {
        if (!(std::isinf(x) || x == 0)) std::abort();
    }
    return 0;
}
