// Value printing: format one value, group its digits, show it.
#include <cstdio>
#include <cstring>

#include "spec.h"
#include "valueio.h"

namespace valueio {

using detail::conv;
using detail::fmtsize;
using detail::textsize;

static void fail() { std::fputs("vpr ERROR\n", stdout); }

static bool fits(int n, std::size_t size) { return n >= 0 && static_cast<std::size_t>(n) < size; }

// The spec as it stands, or '%' in front of a bare one. A bare real spec is
// rebuilt around its conversion letter with the decimals the value needs;
// whatever stood ahead of the letter (width, precision, 'l') is dropped.
static bool working(char* fmt, const char* spec, const detail::spec& s, const void* value) {
    if (!fits(std::snprintf(fmt, fmtsize, s.whole ? "%s" : "%%%s", spec), fmtsize)) return false;
    if (s.whole || (s.kind != vfloat && s.kind != vdouble)) return true;
    int count = ndp(value, spec);
    const char* length = s.kind == vdouble ? "l" : "";
    return fits(std::snprintf(fmt, fmtsize, "%%.%d%s%s", count, length, s.letter), fmtsize);
}

// The value as a signed conversion shows it: its own number.
static long long number(const void* v, std::int8_t kind) {
    switch (kind) {
    case vchar: return *static_cast<const signed char*>(v);
    case vshort:
    case vint: return *static_cast<const std::int16_t*>(v);
    case vushort:
    case vuint: return *static_cast<const std::uint16_t*>(v);
    case vlong: return *static_cast<const std::int32_t*>(v);
    default: return *static_cast<const std::uint32_t*>(v);
    }
}

// The value as an unsigned conversion shows it: the bits of its width.
static unsigned long long bits(const void* v, std::int8_t kind) {
    switch (kind) {
    case vchar: return *static_cast<const unsigned char*>(v);
    case vshort:
    case vint:
    case vushort:
    case vuint: return *static_cast<const std::uint16_t*>(v);
    default: return *static_cast<const std::uint32_t*>(v);
    }
}

// Formats the value alone, with the conversion rebuilt for the type passed.
static int format(char* out, const conv& c, std::int8_t kind, const void* v) {
    switch (c.type) {
    case '\0': out[0] = '\0'; return 0;
    case 's': return std::snprintf(out, textsize, c.fmt, static_cast<const char*>(v));
    case 'c': return std::snprintf(out, textsize, c.fmt, *static_cast<const signed char*>(v));
    case 'd':
    case 'i': return std::snprintf(out, textsize, c.fmt, number(v, kind));
    case 'o':
    case 'u':
    case 'x':
    case 'X': return std::snprintf(out, textsize, c.fmt, bits(v, kind));
    default: return std::snprintf(out, textsize, c.fmt, detail::real(v, kind));
    }
}

// Any "e" or "E" in the shown text calls for engineering notation: the
// exponent of the conversion, or one in the text around it ("lf deg").
static bool exponent(const char* num, const conv& c) {
    for (std::size_t i = 0; i < c.prelen; ++i)
        if (c.pre[i] == 'e' || c.pre[i] == 'E') return true;
    return std::strpbrk(num, "eE") != nullptr || std::strpbrk(c.post, "eE") != nullptr;
}

// Puts ',' between groups of three integer digits of the number, counted
// from the end of those digits (a '.', a blank, the end of the text). The
// walk goes on towards the start past a sign or padding, but puts no
// separator behind anything but a digit. The tail moves up in place.
static bool group(char* num, std::size_t size) {
    const char* first = num;
    while (*first != '\0' && !detail::digit(*first)) ++first;
    if (*first == '\0') return true;  // no digit: nothing to group
    const char* end = first;
    while (detail::digit(*end)) ++end;
    std::size_t len = std::strlen(num);
    for (long pos = (end - num) - 3; pos >= 1; pos -= 3) {
        auto at = static_cast<std::size_t>(pos);
        if (!detail::digit(num[at - 1])) continue;
        if (len + 1 >= size) return false;
        std::memmove(num + at + 1, num + at, len - at + 1);
        num[at] = ',';
        ++len;
    }
    return true;
}

static bool append(char* out, std::size_t size, const char* s) {
    std::size_t n = std::strlen(out);
    std::size_t add = std::strlen(s);
    if (n + add >= size) return false;
    std::memcpy(out + n, s, add + 1);
    return true;
}

void vpr(const char* label, const void* value, const char* spec) {
    std::int8_t kind = cf(spec);
    if (kind < 0) return fail();
    detail::spec s = detail::readspec(spec);
    char fmt[fmtsize];
    conv c;
    if (!working(fmt, spec, s, value) || !detail::readconv(fmt, kind, &c)) return fail();
    char num[textsize];
    if (!fits(format(num, c, kind, value), textsize)) return fail();
    bool real = kind == vfloat || kind == vdouble;
    if (real && exponent(num, c) && !detail::engineer(num, sizeof num, kind, value)) return fail();
    if (kind >= vint && !group(num, sizeof num)) return fail();
    char shown[textsize] = "";
    if (!detail::literal(shown, sizeof shown, c.pre, c.pre + c.prelen) || !append(shown, sizeof shown, num) ||
        !detail::literal(shown, sizeof shown, c.post, c.post + std::strlen(c.post)))
        return fail();
    if (label[0] != '\0') std::printf("%s = ", label);
    std::printf(s.newline && std::strchr(shown, '\n') == nullptr ? "%s\n" : "%s", shown);
}

}  // namespace valueio
