// Reading conversion specs: the kind rules of cf and the safety rules of
// every working format handed to the platform's formatting.
#include "spec.h"

#include <cstdio>
#include <cstring>

#include "valueio.h"

namespace valueio::detail {

static bool has(const char* s, const char* set) { return std::strpbrk(s, set) != nullptr; }

// The letters count wherever they stand, so text around the conversion
// takes part: "d sec" is a character, "lf deg" a double.
static std::int8_t kindof(const char* s) {
    if (has(s, "c")) return vchar;
    if (has(s, "s")) return vtext;
    int kind = -1;
    if (has(s, "di")) kind = vint;
    if (has(s, "u")) kind = vuint;
    if (has(s, "eEfFgG")) kind = vfloat;
    if (has(s, "h")) kind -= 2;
    if (has(s, "lL")) kind += kind == vfloat ? 1 : 2;
    return static_cast<std::int8_t>(kind);
}

spec readspec(const char* s) { return {kindof(s), has(s, "%"), has(s, "\n"), std::strpbrk(s, "eEfFgG")}; }

// Reads a width or precision. Any number that could never fit the text
// buffer is refused here, before the platform pads or widens towards it.
static bool number(const char** p) {
    std::size_t n = 0;
    while (digit(**p)) {
        n = n * 10 + static_cast<std::size_t>(**p - '0');
        if (n >= textsize) return false;
        ++*p;
    }
    return true;
}

// The conversions whose argument each kind can pass with a matching type.
static const char* types(std::int8_t kind) {
    switch (kind) {
    case vchar: return "cdiouxX";
    case vtext: return "s";
    case vfloat:
    case vdouble: return "aAeEfFgG";
    default: return "diouxX";
    }
}

// Parses the conversion that starts at p (just past its '%'), writes its
// rebuilt form into c->fmt and returns the character behind it, or nullptr.
static const char* conversion(const char* p, std::int8_t kind, conv* c) {
    const char* from = p;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
    if (!number(&p)) return nullptr;
    if (*p == '.') {
        ++p;
        if (!number(&p)) return nullptr;
    }
    const char* end = p;  // flags, width and precision stay as written
    while (*p != '\0' && std::strchr("hlLqjzt", *p) != nullptr) ++p;
    if (*p == '\0' || std::strchr(types(kind), *p) == nullptr) return nullptr;
    c->type = *p;
    bool integer = std::strchr("diouxX", c->type) != nullptr;
    int n = std::snprintf(c->fmt, sizeof c->fmt, "%%%.*s%s%c", static_cast<int>(end - from), from,
                          integer ? "ll" : "", c->type);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof c->fmt) return nullptr;
    return p + 1;
}

bool readconv(const char* working, std::int8_t kind, conv* c) {
    if (std::strlen(working) >= fmtsize) return false;
    *c = conv{};
    c->pre = working;
    c->post = nullptr;
    for (const char* p = working; *p != '\0'; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        if (c->post != nullptr) return false;  // a second conversion
        c->prelen = static_cast<std::size_t>(p - working);
        const char* behind = conversion(p + 1, kind, c);
        if (behind == nullptr) return false;
        c->post = behind;
        p = behind - 1;
    }
    if (c->post == nullptr) {  // literal text only: it all stands in front
        c->prelen = std::strlen(working);
        c->post = working + c->prelen;
    }
    return true;
}

bool literal(char* out, std::size_t size, const char* from, const char* to) {
    std::size_t n = std::strlen(out);
    for (const char* p = from; p < to; ++p) {
        if (p[0] == '%' && p + 1 < to && p[1] == '%') ++p;
        if (n + 1 >= size) return false;
        out[n++] = *p;
    }
    out[n] = '\0';
    return true;
}

}  // namespace valueio::detail

namespace valueio {

std::int8_t cf(const char* spec) {
    std::int8_t kind = detail::kindof(spec);
    if (kind < 0) std::fputs("cf ERROR\n", stdout);
    return kind;
}

}  // namespace valueio
