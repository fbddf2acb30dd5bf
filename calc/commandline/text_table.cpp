#include "text_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace threadlen;

std::vector<std::size_t> table_widths(const std::vector<const column*>& shown, std::span<const result> rows) {
    std::vector<std::size_t> width;
    width.reserve(shown.size());
    for (const column* c : shown) width.push_back(std::string(c->heading).size());
    for (const result& r : rows)
        for (std::size_t i = 0; i < shown.size(); ++i)
            width[i] = std::max(width[i], cell_text(*shown[i], r).size());
    return width;
}

void write_table_row(const std::vector<const column*>& shown, const std::vector<std::size_t>& width,
                     const result* r, std::string& line) {
    line.clear();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::string cell = r == nullptr ? shown[i]->heading : cell_text(*shown[i], *r);
        std::size_t pad = width[i] > cell.size() ? width[i] - cell.size() : 0;
        if (i > 0) line += "  ";
        // The last column, if it is text, has no blanks behind it.
        if (shown[i]->left) {
            line += cell;
            if (i + 1 < shown.size()) line.append(pad, ' ');
        } else {
            line.append(pad, ' ');
            line += cell;
        }
    }
    // A row whose last cells are empty ends with its last text.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}
