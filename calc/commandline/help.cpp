/*
 * Builds the texts of the informational options as strings, and leaves writing them to the caller.
 * The usage text is a fixed synopsis, an entry for each option row that has help, an epilogue and
 * the exit statuses; the option list comes from the same option rows, the material list from the
 * materials' table. Words known only at run time are joined by words_joined and put in place of
 * tokens by filled, after which add_option sets the columns and breaks long lines. Nothing is kept
 * between calls, so the order of calls is free.
 */
#include "help.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <numtext/shortest.h>
#include <threadlen/materials.h>
#include "ending/status.h"
#include "options.h"

using namespace threadlen;
using namespace numtext;

namespace {

// The token {table} is replaced in usage_text by the option's own name and argument, "--table
// SERIES", so that a change in the option table reaches this line too.
const char synopsis[] =
    "Usage: threadlen\n"
    "       threadlen [OPTION]... SIZE...\n"
    "       threadlen [OPTION]... -\n"
    "       threadlen [OPTION]... {table}\n"
    "       threadlen [OPTION]... --input csv FILE|-\n"
    "\n"
    "Tells how long the engagement of a screw thread in a tapped hole must be\n"
    "so that, in tension, the screw breaks before its threads strip.\n"
    "\n"
    "Without arguments it asks its questions on standard input, which may be a\n"
    "pipe or a file: the unit system (one key: m for metric, any other for\n"
    "imperial), the basic diameter of the screw and its pitch (threads per inch\n"
    "for imperial threads). Enter keeps the default shown in brackets.\n"
    "\n"
    "With sizes it prints a result for each and ends. SIZE is a designation:\n"
    "  M10  M10x1.25  'M10 x 1,25'  M10.5x0.8  ISO metric (M10: the coarse pitch)\n"
    "  1/4-20  '1/4-28 UNF'  '#10-32'  10-32   unified ('#' starts a shell comment)\n"
    "  1-1/2-6  0.25-20  1/4  '1/4 UNF'        1/4 alone: UNC; '1/4-24 UN': any tpi\n"
    "  M10-6g  '1/4-20 UNC-2A'                 with a tolerance class, kept\n"
    "With - it reads sizes from standard input, one a line ('#' and a blank\n"
    "begin a comment line), and answers each line as it comes; with --input csv,\n"
    "a drawing's thread table, each row with its own screw, hole, length, load.\n"
    "\n"
    "Options:\n";

// This text is appended as it stands: a token in braces would not be filled in here.
const char epilogue[] =
    "\n"
    "Methods: basic is the dialogue's idealised rule, the threads' shear area at\n"
    "the basic pitch diameter twice the tensile stress area. tolerance is\n"
    "FED-STD-H28/2B's and ASME practice: the same rule at the classes' limits,\n"
    "each thread with its own shear area. Both take shear strength as half the\n"
    "tensile strength. vdi2230 is Alexander's method as VDI 2230-1 gives it, for\n"
    "European machine design: shear strengths by material, the threads' bending\n"
    "and 2P that carry nothing; vdi2230-2003 its older form. One joint (10.9 in\n"
    "EN-GJL-250, M20x1.5-6H): 75.6 mm, 52.2 mm and 28.8 mm.\n"
    "\n"
    "Examples:\n"
    "  threadlen --screw 8.8 --hole 250 M10x1.25\n"
    "  threadlen --screw A2-70 --hole EN-GJL-250 --length 10mm M10\n"
    "  threadlen --format csv - < sizes.txt\n"
    "  threadlen --table unf\n"
    "  threadlen --limits M10-6H/6g '1/4-20 UNC-2A'\n"
    "  threadlen --method both --class 6H/6g --screw 8.8 --hole 250 M10\n"
    "  threadlen --method all --screw 10.9 --hole EN-GJL-250 M20x1.5-6H\n"
    "  threadlen --load 20kN --safety 2 --screw 8.8 --hole S235JR --length 12mm M8\n"
    "\n";

const char manual[] = "\nThe manual: man threadlen (MANUAL.txt beside threadlen.exe on Windows)\n";

// The statuses by their names: the help tells the numbers the program ends with.
std::string exit_statuses_text() {
    // The number has to become a string first: a literal plus an int would move the literal's
    // pointer instead of joining text.
    auto n = [](int s) { return std::to_string(s); };
    return "Exit status: " + n(status::complete) + " after a complete run; " + n(status::unwritten) +
           " when standard output could not be\n"
           "written, standard input could not be read, or a line of it was no size;\n" +
           n(status::usage_error) + " for a usage error; " + n(status::too_short) +
           " when a length given with --length is too short\nfor a size or a load given with --load is not "
           "carried; " +
           n(status::invalid_operation) + ", " + n(status::division_by_zero) + " or " + n(status::overflow) +
           "\nafter an invalid operation, a division by zero or an overflow in the dialogue.\n";
}

// The help of an option begins in this column, its further lines too.
constexpr std::size_t help_column = 21;

// The result is empty where option_words lists nothing for the option; option_list relies on that
// to end such a line at its colon.
std::string words_joined(option_id id, const char* apart) {
    std::string text;
    for (const std::string& w : option_words(id)) {
        if (!text.empty()) text += apart;
        text += w;
    }
    return text;
}

// A text with a token filled in where it stands.
std::string filled(std::string text, const char* token, const std::string& by) {
    // Only the first occurrence is replaced, and a text without the token comes back unchanged,
    // which lets help_of run on every option's help.
    std::size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, std::strlen(token), by);
    return text;
}

// "every size of {series}" with the series filled in, and the ratio's
// bounds.
std::string help_of(const option& o) {
    return filled(filled(o.help, "{series}", words_joined(option_id::table, ", ")), "{ratio}", ratio_range());
}

// The usage text is read on a terminal of 80 columns.
constexpr std::size_t line_width = 79;

void add_option(std::string& text, const option& o) {
    std::string line = "  ";
    line += o.name;
    if (o.alias != nullptr) line += std::string(", ") + o.alias;
    if (o.argument != nullptr) line += std::string(" ") + o.argument;
    // Pads the head to the help's column, or by one blank where it already reaches that far. "
    // --hole STRENGTH" is 17 characters and grows to 21; "  --shear-ratio HOLE[/SCREW]" is 28 and
    // becomes 29, so its first help line starts further right than the others.
    line.resize(help_column > line.size() ? help_column : line.size() + 1, ' ');
    std::string help = help_of(o);
    // Each turn takes one line of the help as its '\n' divides it; the last one has no '\n' behind
    // it and ends the loop.
    for (std::size_t start = 0;;) {
        std::size_t end = help.find('\n', start);
        std::string part = help.substr(start, end == std::string::npos ? end : end - start);
        // A line made longer by a list is broken at a blank.
        while (line.size() + part.size() > line_width) {
            // The blank itself is dropped, so it may stand just past the last column: behind 21
            // characters it is sought from index 58 down, and 21 + 58 fills the 79 exactly. A part
            // with no blank that early goes out overlong rather than being cut inside a word. Each
            // break removes at least the blank, so the loop ends.
            std::size_t blank = part.rfind(' ', line_width - line.size());
            if (blank == std::string::npos) break;
            text += line + part.substr(0, blank) + "\n";
            line.assign(help_column, ' ');
            part.erase(0, blank + 1);
        }
        text += line + part + "\n";
        if (end == std::string::npos) break;
        line.assign(help_column, ' ');
        start = end + 1;
    }
}

}  // namespace

std::string usage_text() {
    const option& table = option_of(option_id::table);
    std::string text = filled(synopsis, "{table}", std::string(table.name) + " " + table.argument);
    // A row without help is left out: --version has its words in the row of --help, and
    // --list-options is not offered to users.
    for (const option& o : option_table())
        if (o.help != nullptr) add_option(text, o);
    return text + epilogue + exit_statuses_text() + manual;
}

std::string option_list() {
    std::string text;
    for (const option& o : option_table()) {
        if (o.hidden) continue;
        text += o.name;
        if (o.argument != nullptr) {
            // A bare colon tells an option that takes a free value from a flag, which has no colon
            // at all.
            std::string words = words_joined(o.id, " ");
            text += words.empty() ? ":" : ": " + words;
        }
        text += "\n";
        if (o.alias != nullptr) text += std::string(o.alias) + "\n";
    }
    return text;
}

namespace {

// A screw material's band of diameters: "up to 2.5 in", "over 2.5 in to
// 4 in", "0.06 in to 0.5 in".
std::string band_sizes(const material& m, const strength_band& b) {
    const char* unit = m.inch ? " in" : " mm";
    std::string upto = shortest(b.upto) + unit;
    // A lower bound of 0 means that the band has none. Otherwise "over" is left out where the
    // bound itself belongs to the band (from_equal).
    if (b.above == 0) return "up to " + upto;
    return (b.from_equal ? "" : "over ") + shortest(b.above) + unit + " to " + upto;
}

}  // namespace

std::string material_list() {
    // The shear ratios are tau_B / R_m by VDI 2230-1's editions.
    std::vector<std::vector<std::string>> rows = {
        {"Name", "Strength", "Proof", "Shear 2015", "Shear 2003", "For", "Standard", "Band or sizes"}};
    // One row for each pair of a name and a band, so a material with two names and three bands of
    // known strength takes six lines.
    for (const material& m : materials())
        for (std::string_view name : names_of(m))
            for (const strength_band& b : m.bands) {
                // A band with strength 0 has no value to show and gets no row; a proof strength of
                // 0 is shown as "-" instead.
                if (b.strength == 0) continue;
                const char* unit = m.inch ? " ksi" : " MPa";
                rows.push_back({std::string(name), shortest(b.strength) + unit,
                                b.proof == 0 ? "-" : shortest(b.proof) + unit, shortest(m.shear.edition_2015),
                                shortest(m.shear.edition_2003), m.screw ? "screw" : "hole", m.standard,
                                m.screw ? band_sizes(m, b) : m.band});
            }
    // The heading is a row like the others, so it counts for the widths. Its length also sets how
    // many widths there are: a cell added to the materials' rows needs its heading too, or the
    // loops below would index past the end.
    std::vector<std::size_t> width(rows[0].size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += row[i];
            // Two blanks part the columns; the last cell is not padded, so no line ends in blanks.
            if (i + 1 < row.size()) text += std::string(width[i] - row[i].size() + 2, ' ');
        }
        text += "\n";
    }
    return text;
}
