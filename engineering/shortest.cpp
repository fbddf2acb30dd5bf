#include "shortest.h"

#include <charconv>

std::string shortest(double x) {
    char text[32];  // the longest shortest form of a double has 24 characters
    auto [end, err] = std::to_chars(text, text + sizeof text, x);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}

std::string shortest_fixed(double x) {
    char text[400];  // the integer digits of any double, and its shortest decimals
    auto [end, err] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    return err == std::errc() ? std::string(text, end) : std::string("?");
}
