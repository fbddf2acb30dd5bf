#include "json.h"

#include <cstdio>
#include <string>

#include "columns.h"

namespace {

std::string quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            q += esc;
        } else {
            q += c;
        }
    }
    return q + "\"";
}

std::string value(const cell& c) {
    if (c.kind == cell_kind::text) return quoted(c.text);
    return c.kind == cell_kind::none ? "null" : data_text(c);
}

}  // namespace

void write_json(std::span<const result> results, const request& q) {
    std::printf("[");
    for (std::size_t n = 0; n < results.size(); ++n) {
        std::string object = n > 0 ? ",\n  {" : "\n  {";
        bool first = true;
        for (const column& c : columns()) {
            if (!shown_in_data(c, q)) continue;
            if (!first) object += ", ";
            object += quoted(c.name);
            object += ": ";
            object += value(c.value(results[n]));
            first = false;
        }
        std::printf("%s}", object.c_str());
    }
    std::printf(results.empty() ? "]\n" : "\n]\n");
}
