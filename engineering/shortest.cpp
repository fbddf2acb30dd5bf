#include "shortest.h"

#include <charconv>

std::string shortest(double x) {
    char text[32];  // the longest shortest form of a double has 24 characters
    auto [end, err] = std::to_chars(text, text + sizeof text, x);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}
