// Typed calls that must not compile, one for each rule, chosen by CASE; the
// build of "accepted" shows that the same command compiles the right ones.
#include <cstdint>
#include <span>
#include <string_view>

#include <valueio/valueio.h>

using valueio::ask;
using valueio::runtime;
using valueio::show;

// Each rejected branch holds a single call, so a failed build points to one rule. With none of the
// macros defined no call is left, and the function compiles.
void calls(const char* spec) {
    char c = 'x';
    char text[40] = "M6";
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    float f = 0;
    double d = 0;
#if defined(ACCEPTED)
    std::span<char> view(text);
    show("", c, "c");
    show("", "literal", "s");
    show("", static_cast<const char*>(text), "s");
    show("", std::string_view(text), "s");
    show("", text, "s");
    show("", i16, "d");
    show("", i16, "hd");
    show("", u16, "u");
    show("", i32, "ld");
    show("", u32, "lu kB");
    show("", f, "f");
    show("", d, "le m");
    show("", d, runtime(spec));
    ask("", c, "c", 'y', "");
    ask("", text, "s");
    ask("", view, "s");
    ask("", i16, "d", 12, "");
    ask("", u16, "hu", 0, "");
    ask("", i32, "ld", 0, "");
    ask("", u32, "lu", 0, "");
    ask("", f, "f", 0.1, "");
    ask("", d, runtime(spec), 0, "");
#elif defined(LITERAL_SHOW)
    // The unit's letters count too: "lu bytes" names a text, while "lu kB" above stays an unsigned
    // number.
    show("Size", u32, "lu bytes");
#elif defined(LITERAL_ASK)
    ask("Size", u32, "lu bytes", 512, "");
#elif defined(NOT_CONSTANT)
    // A function parameter is no constant expression, so this spec cannot be read while compiling;
    // the accepted calls wrap it in runtime.
    show("", d, spec);
#elif defined(SHOW_TYPE)
    // long is a type of its own beside int, so where int32_t is int the two differ even at equal
    // width.
    long count = 0;
    show("", count, "ld");
#elif defined(ASK_TYPE)
    std::int64_t count = 0;
    ask("", count, "ld", 0, "");
#elif defined(POINTER)
    show("", &d, "lf");
#elif defined(SMALL_ARRAY)
    char name[39] = "";
    ask("", name, "s");
#elif defined(SMALL_SPAN)
    // The extent 20 is part of the type, so the size is known without running.
    std::span<char, 20> name(text, 20);
    ask("", name, "s");
#elif defined(NO_KIND)
    show("", d, "q");
#elif defined(NOT_SHOWN)
    show("", d, "%n lf");
#elif defined(SECOND_CONVERSION)
    ask("", d, "%lf %lf", 1, "");
#elif defined(TOO_LONG)
    show("", d, "lf__________________");
#elif defined(TOO_WIDE)
    // Past the limit: spec_test.cpp takes a width of 511 and refuses 512.
    ask("", i16, "%600d", 0, "");
#endif
    (void)spec, (void)c, (void)text, (void)i16, (void)u16, (void)i32, (void)u32, (void)f, (void)d;
}
