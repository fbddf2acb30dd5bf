// Value input: a prompt with the default, one answer line, one value.
#include <cctype>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <valueio/valueio.h>

#include "internal.h"
#include "platform.h"

namespace valueio {

// An answer counts with its first 39 characters.
static constexpr std::size_t line_size = detail::text_variable;

// Reads one line and keeps its first size-1 characters. The rest of a long
// line is consumed too, so that nothing of it answers the next prompt. A
// read that a signal interrupted is tried again: a handler installed
// without SA_RESTART must not turn a typed answer into the default. A read
// that fails for another reason is no answer, like the end of input: the
// line is empty, and the stream's error is cleared so that the next read
// starts afresh.
static void read_line(char* line, std::size_t size) {
    std::size_t n = 0;
    for (;;) {
        errno = 0;
        int c = std::getchar();
        if (c == '\n') break;
        if (c == EOF) {
            if (std::ferror(stdin) == 0) break;
            bool interrupted = errno == EINTR;
            std::clearerr(stdin);
            if (interrupted) continue;
            n = 0;
            break;
        }
        if (n + 1 < size) line[n++] = static_cast<char>(c);
    }
    line[n] = '\0';
}

// ---- defaults --------------------------------------------------------------

// A default converts to an integer kind by truncation to 64 bits, then keeps
// the kind's low-order bits (so -1 gives 65535 as a 16-bit unsigned). Past
// 2^63, or not finite, there is no 64-bit value to take bits from.
static bool convertible(std::int8_t kind, double def) {
    if (kind == vdouble || kind == vtext) return true;
    if (kind == vfloat) return !std::isfinite(def) || std::fabs(def) <= FLT_MAX;
    return std::isfinite(def) && std::fabs(def) < 0x1p63;
}

// The bits of the kind's width, stored into a variable of that width.
static void store(void* var, std::int8_t kind, unsigned long long bits) {
    switch (kind) {
    case vchar: *static_cast<char*>(var) = static_cast<char>(bits); break;
    case vshort:
    case vint: *static_cast<std::int16_t*>(var) = static_cast<std::int16_t>(bits); break;
    case vushort:
    case vuint: *static_cast<std::uint16_t*>(var) = static_cast<std::uint16_t>(bits); break;
    case vlong: *static_cast<std::int32_t*>(var) = static_cast<std::int32_t>(bits); break;
    case vulong: *static_cast<std::uint32_t*>(var) = static_cast<std::uint32_t>(bits); break;
    default: break;
    }
}

static void store_default(void* var, std::int8_t kind, double def) {
    if (kind == vfloat)
        *static_cast<float*>(var) = static_cast<float>(def);
    else if (kind == vdouble)
        *static_cast<double*>(var) = def;
    else
        store(var, kind, static_cast<unsigned long long>(static_cast<long long>(std::trunc(def))));
}

// ---- answers ---------------------------------------------------------------

// The blanks of the C locale, whatever the caller's.
static bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

static const char* blanks(const char* s) {
    while (blank(*s)) ++s;
    return s;
}

// An integer as scanf's %d and %u read it (strtol's syntax, base 10), kept
// in 64 bits and stored with the kind's low-order bits. Beyond 64 bits the
// reading saturates, as the platform's does.
static bool scan_whole(const char* line, void* var, std::int8_t kind) {
    const char* s = blanks(line);
    char* end = nullptr;
    unsigned long long bits;
    if (kind == vushort || kind == vuint || kind == vulong)
        bits = std::strtoull(s, &end, 10);
    else
        bits = static_cast<unsigned long long>(std::strtoll(s, &end, 10));
    if (end == s) return false;
    store(var, kind, bits);
    return true;
}

// A real as scanf reads a decimal number. Only the characters that can
// make one are handed on, so that inf, nan and hexadecimal forms are not
// taken for numbers: a nan answer must not run the whole calculation.
//
// An answer beyond the range is infinity with a range error, and the
// caller sees the overflow flag set for it on every platform. The
// conversion runs with the caller's traps held (glibc's strtod would take
// an enabled overflow trap inside), and not every C library raises the
// flag (MinGW-w64's does not): the flag is set on the way out, as a flag,
// without an operation that would trap. An answer below the range is a
// range error too, but no overflow.
template <class R>
static bool convert(const char* num, void* var, R (*to)(const char*, char**)) {
    detail::fp_state caller;
    detail::fp_hold(caller);
    char* end = nullptr;
    // An answer is read with a point, whatever the caller's locale.
    detail::numeric_state locale;
    detail::numeric_hold(locale);
    errno = 0;
    R x = to(num, &end);
    detail::numeric_restore(locale);
    bool beyond = errno == ERANGE && std::isinf(x);
    detail::fp_restore(caller, beyond ? FE_OVERFLOW : 0);
    if (end == num) return false;
    *static_cast<R*>(var) = x;
    return true;
}

static float to_float(const char* s, char** end) { return std::strtof(s, end); }
static double to_double(const char* s, char** end) { return std::strtod(s, end); }

static bool scan_real(const char* line, void* var, std::int8_t kind) {
    const char* s = blanks(line);
    char num[line_size];
    std::size_t n = std::string_view(s).find_first_not_of("0123456789+-.eE");
    if (n == std::string_view::npos) n = std::strlen(s);
    std::memcpy(num, s, n);
    num[n] = '\0';
    // A float straight from the text: no double rounding.
    return kind == vfloat ? convert(num, var, to_float) : convert(num, var, to_double);
}

static bool scan(const char* line, void* var, std::int8_t kind) {
    if (kind == vchar) {
        if (line[0] == '\0') return false;
        *static_cast<char*>(var) = line[0];  // the first character, a blank too
        return true;
    }
    if (kind == vfloat || kind == vdouble) return scan_real(line, var, kind);
    return scan_whole(line, var, kind);
}

// ---- the prompt ------------------------------------------------------------

static void ask_for_text(char* var) {
    std::printf("%s] ? ", var);
    std::fflush(stdout);
    char line[line_size];
    read_line(line, sizeof line);
    if (line[0] != '\0') std::memcpy(var, line, std::strlen(line) + 1);
}

// The default is shown through the kind's own variable type, so that it
// looks exactly as any value of the kind does; false when it cannot be
// shown, before anything of it is printed.
static bool ask_for_value(void* var, const detail::fields& f, double def, const char* unit) {
    alignas(double) unsigned char temp[sizeof(double)];
    store_default(temp, f.kind, def);
    char shown[detail::text_size];
    int length = detail::text_of(shown, temp, f);
    if (length < 0) return false;
    detail::put("", shown, static_cast<std::size_t>(length), f);
    if (unit[0] != '\0')
        std::printf(" %s] ? ", unit);
    else
        std::fputs("] ? ", stdout);
    std::fflush(stdout);
    char line[line_size];
    read_line(line, sizeof line);
    if (!scan(line, var, f.kind)) store_default(var, f.kind, def);
    return true;
}

}  // namespace valueio

namespace valueio::detail {

// Misuse is reported behind the prompt's start, "label [", and nothing is
// read: the variable keeps its content. A spec that cannot show the
// default is misuse, whether no value could be shown under it or this one
// alone cannot.
static bool refuse() {
    std::putc('\n', stdout);  // the prompt's line ends before the report
    fail(vin_error);
    return false;
}

bool ask_value(const char* label, void* value, unsigned kinds, const char* spec, double def,
               const char* unit) {
    std::printf("%s [", label);
    fields f = read_spec(spec);
    if (f.kind < 0) {
        fail(cf_error);
        fail(vin_error);
        return false;
    }
    if ((kinds & kind_bit(f.kind)) == 0 || !convertible(f.kind, def) || !f.printable()) return refuse();
    if (f.kind == vtext) {
        ask_for_text(static_cast<char*>(value));
        return true;
    }
    return ask_for_value(value, f, def, unit) || refuse();
}

// A text variable of a known size holds an answer only from 40 bytes, and
// a default to show only with a zero in it; else no kind fits it.
bool ask_text(const char* label, std::span<char> text, const char* spec) {
    bool holds = text.size() >= text_variable && std::memchr(text.data(), '\0', text.size()) != nullptr;
    return ask_value(label, text.data(), holds ? kind_bit(vtext) : 0, spec, 0, "");
}

}  // namespace valueio::detail

namespace valueio {

void vin(const char* label, void* value, const char* spec, double def, const char* unit) {
    detail::ask_value(label, value, detail::any_kind, spec, def, unit);
}

}  // namespace valueio
