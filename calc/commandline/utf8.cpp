/*
 * Sorts bytes into well-formed UTF-8 characters and ill-formed runs, and decodes the former. A
 * caller asks utf8_character first: a length other than 0 goes on to code_point or hidden_control,
 * which check nothing themselves, and 0 leads to utf8_ill_formed for the bytes to skip. No state
 * is kept, and at must lie inside s.
 */
#include "utf8.h"

namespace {

// The bytes that may follow a lead as its second: narrower after E0, ED,
// F0 and F4, where the rest would be an overlong form, a surrogate or past
// U+10FFFF.
bool second_byte_fits(unsigned char lead, unsigned char b) {
    if (lead == 0xe0) return b >= 0xa0 && b <= 0xbf;
    if (lead == 0xed) return b >= 0x80 && b <= 0x9f;
    if (lead == 0xf0) return b >= 0x90 && b <= 0xbf;
    if (lead == 0xf4) return b >= 0x80 && b <= 0x8f;
    return b >= 0x80 && b <= 0xbf;
}

}  // namespace

std::size_t utf8_ill_formed(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so none of
    // them is a lead.
    std::size_t n = lead >= 0xc2 && lead < 0xe0   ? 2
                    : lead >= 0xe0 && lead < 0xf0 ? 3
                    : lead >= 0xf0 && lead < 0xf5 ? 4
                                                  : 0;
    if (n == 0) return 1;
    std::size_t taken = 1;
    // E2 82 41 gives 2, leaving the 41 to be read afresh; ED A0 80 gives 1, since A0 cannot follow
    // ED.
    if (at + taken < s.size() && second_byte_fits(lead, byte(at + taken)))
        ++taken;
    else
        return 1;
    while (taken < n && at + taken < s.size() && (byte(at + taken) & 0xc0) == 0x80) ++taken;
    return taken;
}

unsigned code_point(std::string_view s, std::size_t at, std::size_t n) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])); };
    if (n == 1) return byte(at);
    // The mask drops the length bits: for E2 82 AC, n is 3, the mask 0x0f, and 2, 0x02, 0x2c join
    // to U+20AC.
    unsigned cp = byte(at) & (0x7fu >> n);
    for (std::size_t i = 1; i < n; ++i) cp = cp << 6 | (byte(at + i) & 0x3f);
    return cp;
}

bool hidden_control(std::string_view s, std::size_t at, std::size_t n) {
    unsigned cp = code_point(s, at, n);
    return cp == 0x7f || (cp >= 0x80 && cp <= 0x9f) || (cp >= 0x200b && cp <= 0x200f) ||
           (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xfeff;
}

std::size_t utf8_character(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    std::size_t n = lead < 0x80                   ? 1
                    : lead >= 0xc2 && lead < 0xe0 ? 2
                    : lead >= 0xe0 && lead < 0xf0 ? 3
                    : lead >= 0xf0 && lead < 0xf5 ? 4
                                                  : 0;
    // Tested before the loop, which would otherwise read past the end of a truncated character.
    if (n == 0 || at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
    if (n == 3 && ((lead == 0xe0 && byte(at + 1) < 0xa0) || (lead == 0xed && byte(at + 1) >= 0xa0))) return 0;
    if (n == 4 && ((lead == 0xf0 && byte(at + 1) < 0x90) || (lead == 0xf4 && byte(at + 1) >= 0x90))) return 0;
    return n;
}
