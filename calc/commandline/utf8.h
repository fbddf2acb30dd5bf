// UTF-8 as outside text may or may not be.
#ifndef COMMANDLINE_UTF8_H
#define COMMANDLINE_UTF8_H

#include <cstddef>
#include <string_view>

// The bytes of the UTF-8 character that begins at s[at], or 0 where none
// does: a continuation byte, a lead without its continuation, an overlong
// form, a surrogate or a code point past U+10FFFF.
std::size_t utf8_character(std::string_view s, std::size_t at);

// Where s[at] begins no character: the bytes of the maximal ill-formed
// subsequence there, as Unicode's recommended practice counts them (the
// bytes that could still begin a character, one at least), each shown as
// one U+FFFD.
std::size_t utf8_ill_formed(std::string_view s, std::size_t at);

// Whether the character of n bytes at s[at] is a control that shows
// nothing or turns the text: DEL, a C1 control, a zero-width or bidi
// format control (U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069) or
// the byte order mark U+FEFF; the C0 controls are for the caller.
bool hidden_control(std::string_view s, std::size_t at, std::size_t n);

// The code point of the character of n bytes at s[at].
unsigned code_point(std::string_view s, std::size_t at, std::size_t n);

#endif
