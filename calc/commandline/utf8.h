// UTF-8 as outside text may or may not be.
#ifndef COMMANDLINE_UTF8_H
#define COMMANDLINE_UTF8_H

#include <cstddef>
#include <string_view>

// The bytes of the UTF-8 character that begins at s[at], or 0 where none
// does: a continuation byte, a lead without its continuation, an overlong
// form, a surrogate or a code point past U+10FFFF.
std::size_t utf8_character(std::string_view s, std::size_t at);

#endif
