// Words compared as the tables and the command line compare them, in any
// case of their letters: A to Z and a to z alone are folded, so that no
// other byte (a control byte, a digit) ever passes for another.
#ifndef THREADLEN_WORDS_H
#define THREADLEN_WORDS_H

#include <string_view>

namespace threadlen {

// A letter in lower case; any other byte as it is.
constexpr char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The same word in any case: "SAE5" is "sae5", "MPa" is "mpa".
constexpr bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

}  // namespace threadlen

#endif
