#include "text_table.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "columns.h"

void write_text_table(std::span<const result> results, const request& q) {
    std::vector<const column*> shown;
    for (const column& c : columns())
        if (c.heading != nullptr && shown_in_text(c, q)) shown.push_back(&c);
    std::vector<std::vector<std::string>> rows(1);
    for (const column* c : shown) rows[0].emplace_back(c->heading);
    for (const result& r : results) {
        rows.emplace_back();
        for (const column* c : shown) rows.back().push_back(c->text(r));
    }
    std::vector<std::size_t> width(shown.size(), 0);
    for (auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
    for (auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            std::string pad(width[i] - row[i].size(), ' ');
            if (i > 0) line += "  ";
            // The last column, if it is text, has no blanks behind it.
            line += shown[i]->left ? row[i] + (i + 1 < row.size() ? pad : "") : pad + row[i];
        }
        std::printf("%s\n", line.c_str());
    }
}
