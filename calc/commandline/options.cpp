// The parser: options in any order, each value checked as it is read; then
// the sizes, read after every option is checked, so that an error of an
// option is told before one of a size.
#include "options.h"

#include <utility>

#include <threadlen/words.h>
#include "console.h"
#include "refusal.h"

using namespace threadlen;

namespace {

// The one table behind parsing, the usage text and --list-options. A '\n' in a help text starts a
// new indented line there, and {series} and {ratio} are filled in when it is printed. A value
// option takes the next argument or what follows '=', a flag takes neither, and an at_once option
// is looked for before anything is parsed. A new row needs its id at the same place in option_id.
// A value option also needs a case in take, whose default accepts the value and stores nothing,
// and a flag needs its line in read_request.
constexpr option options[] = {
    {option_id::screw, "--screw", nullptr, "STRENGTH",
     "the screw's tensile strength: a number with MPa (the\n"
     "default), N/mm2, ksi or psi; a property class such as\n"
     "8.8 or 10.9 (ISO 898-1); sae1, sae2, sae5 or sae8; or a\n"
     "screw's material (A2-70, ASTM A574)",
     option_kind::value},
    {option_id::hole, "--hole", nullptr, "STRENGTH",
     "the hole's tensile strength, or its material\n"
     "(EN-GJL-250, 6082-T6); with --screw, the length is\n"
     "multiplied by J = screw/hole where J > 1",
     option_kind::value},
    {option_id::ratio, "--ratio", nullptr, "J", "the strength ratio itself ({ratio})", option_kind::value},
    {option_id::shear_ratio, "--shear-ratio", nullptr, "HOLE[/SCREW]",
     "for the VDI methods: shear over\n"
     "tensile strength of the hole (and the screw), in place\n"
     "of the materials' own (0.1 to 2)",
     option_kind::value},
    {option_id::length, "--length", nullptr, "L",
     "a length of engagement to check (mm or in behind it\n"
     "where it is in the other unit)",
     option_kind::value},
    {option_id::load, "--load", nullptr, "F",
     "a tensile load on the screw (N, kN, lbf or kip behind\n"
     "it; bare, in N or lbf as the size): the safety factor\n"
     "and the length that carries it",
     option_kind::value},
    {option_id::safety, "--safety", nullptr, "S",
     "the safety factor that the load needs (1 to 20; 1 by\n"
     "default)",
     option_kind::value},
    {option_id::table, "--table", nullptr, "SERIES", "every size of {series}", option_kind::value},
    {option_id::input, "--input", nullptr, "FORMAT",
     "csv: the rows of a table from - or a file, its header's\n"
     "columns named as options (size; screw, hole, ratio,\n"
     "shear-ratio, length, load, safety, class, method, tap)",
     option_kind::value},
    {option_id::format, "--format", nullptr, "FORMAT", "text (the default), csv or json", option_kind::value},
    {option_id::tolerance_class, "--class", nullptr, "CLASS",
     "the tolerance classes of every size that has none in its\n"
     "designation: 6H/6g, 5g6g, 2B/2A (a side not given: 6H/6g,\n"
     "2B/2A)",
     option_kind::value},
    {option_id::method, "--method", nullptr, "METHOD",
     "basic (the dialogue's; the default without a class),\n"
     "tolerance (FED-STD-H28/2B at the classes' limits; the\n"
     "default with one), vdi2230 (Alexander's method, VDI\n"
     "2230-1:2015), vdi2230-2003, both (basic and tolerance)\n"
     "or all (basic, tolerance and vdi2230)",
     option_kind::value},
    {option_id::limits, "--limits", nullptr, nullptr,
     "the classes' limits of size and the tap drill, instead of\n"
     "lengths: ISO 965-1's tables (its formulas where they have\n"
     "no cell, as limits_from says), ASME B1.1's formulas",
     option_kind::flag},
    {option_id::blind, "--blind", nullptr, nullptr,
     "the depths of a blind hole for the full thread: the\n"
     "given length, else the length for the load, else the\n"
     "length needed",
     option_kind::flag},
    {option_id::tap, "--tap", nullptr, "FORM",
     "the blind hole's tap: DIN 2197 form A to F (C, the\n"
     "default), taper, plug or bottoming",
     option_kind::value},
    {option_id::line_buffered, "--line-buffered", nullptr, nullptr,
     "each row written out as soon as it is made", option_kind::flag},
    {option_id::list_materials, "--list-materials", nullptr, nullptr,
     "every material that --screw and --hole name, with its\n"
     "strength, proof strength, shear ratios and standard",
     option_kind::at_once},
    {option_id::help, "--help", "-h", nullptr, "this text;  --version  the version", option_kind::at_once},
    {option_id::version, "--version", nullptr, nullptr, nullptr, option_kind::at_once},
    // The option list with the words each option takes, one option a line,
    // for the tests that hold the completion and the manual against it.
    {option_id::list_options, "--list-options", nullptr, nullptr, nullptr, option_kind::at_once, true},
};

// Each option's row at its own place, so that an option is found without
// a search that could miss.
constexpr bool in_the_order_of_option_id() {
    for (std::size_t i = 0; i < std::size(options); ++i)
        if (options[i].id != static_cast<option_id>(i)) return false;
    // The loop alone would pass a table that lacks rows at its end. The count catches that as long
    // as list_options stays the last id, so a new id goes before it.
    return std::size(options) == static_cast<std::size_t>(option_id::list_options) + 1;
}
static_assert(in_the_order_of_option_id(), "the options are in the order of option_id, one for each");

// The names offered when --table is refused, under the same tabled test that option_words applies
// for the help.
std::string series_list() {
    std::string list;
    for (const thread_series& s : all_series()) {
        if (!s.tabled) continue;
        if (!list.empty()) list += ", ";
        list += s.name;
    }
    return list;
}

std::string tap_list() {
    std::string list;
    for (const tap_form& f : tap_forms()) {
        if (!list.empty()) list += ", ";
        list += f.name;
    }
    return list;
}

bool all_digits(std::string_view s) {
    // Without this an empty word would pass as a number, since the loop would find nothing wrong
    // in it.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "1/2-6" behind "1": the shell split "1 1/2-6".
bool begins_with_fraction(std::string_view s) {
    // At least one digit must stand before the slash: "1/2-6" stops at index 1 on '/', while "/2"
    // stops at 0 and is no fraction.
    std::size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > 0 && i < s.size() && s[i] == '/';
}

// The words that are no option, joined into sizes where the shell split
// one: a series word belongs to the size before it.
bool joined_sizes(const std::vector<std::string_view>& words, std::vector<std::string>& sizes,
                  usage_error& e) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string size(words[i]);
        // A whole number before a fraction is refused, not joined: "1" and "1/2-6" end the reading
        // with "1-1/2-6" as the spelling to use. Otherwise the two words would go on as two
        // separate sizes.
        if (all_digits(words[i]) && i + 1 < words.size() && begins_with_fraction(words[i + 1])) {
            std::string joined = size;
            joined += '-';
            joined += words[i + 1];
            std::string split = size;
            split += ' ';
            split += words[i + 1];
            return refuse(e, "a size with a fraction is one argument; write " + escaped(joined), split);
        }
        // "1/4-28" followed by "UNF" becomes the one size "1/4-28 UNF". The ++i steps over the
        // series word, which would otherwise be read as a size of its own. Each size takes in one
        // such word at most, and a series word with no size before it is left for read_thread to
        // judge.
        if (i + 1 < words.size() && series_worded(words[i + 1]) != nullptr) {
            size += ' ';
            size += words[++i];
        }
        sizes.push_back(size);
    }
    return true;
}

// Declared here because read_request calls them before their definitions, which stand in the
// unnamed namespace reopened at the end. Both blocks are the same namespace within this source, so
// these are the same functions.
bool strengths_pair(const request& r, usage_error& e);
bool options_go_together(request& r, usage_error& e);

// An option's value into its field of the request; the options are read
// in the order given, and the first value that is wrong ends the reading.
bool take(request& r, const option& o, std::string_view value, usage_error& e) {
    // Every case returns false once e is filled in, and the caller stops there; a field or a given
    // flag may already be set by then, so a request is of use only after true.
    switch (o.id) {
    case option_id::hole: return read_hole_strength(value, r.hole, e);
    case option_id::ratio: r.ratio_given = true; return read_ratio(value, r.ratio, e);
    case option_id::length: return read_length(value, r.length, e);
    case option_id::load: return read_load(value, r.load, e);
    case option_id::safety: r.safety_given = true; return read_safety(value, r.safety, e);
    case option_id::shear_ratio: return read_shear_option(value, r.shear, e);
    case option_id::tap:
        // Whether the user named a tap is kept apart from the pointer, because options_go_together
        // puts the default tap into r.tap and the pointer alone could no longer tell.
        r.tap = tap_named(value);
        r.tap_given = true;
        if (r.tap == nullptr) return refuse(e, "no such tap (" + tap_list() + ")", value);
        return true;
    case option_id::format: return read_format(value, r.format, e);
    case option_id::tolerance_class: return read_class_option(value, r.classes, e);
    case option_id::method: return read_method(value, r.chosen, e);
    case option_id::screw: return read_screw_strength(value, r.screw, e);
    case option_id::input:
        r.input_csv = same_word(value, "csv");
        if (!r.input_csv) return refuse(e, "no such input (csv; without --input, one size a line)", value);
        return true;
    case option_id::table:
        // The pointer is simply set again if the option is repeated, so the last series named is
        // the one in force.
        r.table = series_named(value);
        if (r.table == nullptr) return refuse(e, "no such series (" + series_list() + ")", value);
        return true;
    // read_request passes only options of the value kind, so flags and at_once options do not come
    // here from it.
    default: return true;
    }
}

// What a load and Alexander's method need: the screw's strength, and a
// kind for each material where its shear ratio is not given. A strength
// given as a number has none: the program does not guess one.
bool forces_hold(const request& r, usage_error& e) {
    // The checks run from the general to the particular: a load without a screw, a safety factor
    // without a load, a shear ratio without a VDI method. What follows concerns the VDI methods
    // alone and is passed over when none is in play.
    if (r.load.given && !r.screw.given)
        return refuse(e, "a load needs the screw's strength (--screw)", option_of(option_id::load).name);
    if (r.safety_given && !r.load.given)
        return refuse(e, "a safety factor is that of a load (--load)", option_of(option_id::safety).name);
    bool vdi = vdi_in_play(r);
    if (r.shear.given && !vdi)
        return refuse(e, "a shear ratio is for the VDI 2230 methods (--method vdi2230, vdi2230-2003 or all)",
                      option_of(option_id::shear_ratio).name);
    if (!vdi) return true;
    if (!r.screw.given)
        return refuse(e, "the VDI 2230 method needs the screw's strength (--screw)",
                      option_of(option_id::method).name);
    // True for a strength that matched neither a grade nor a material's row, as a bare number
    // does. It says nothing of whether a strength was given, so the given flags are asked
    // separately.
    auto kindless = [](const strength& s) { return s.grade == nullptr && s.named == nullptr; };
    // A shear ratio of 0 stands for one that was not given.
    if (r.hole.given && kindless(r.hole) && r.shear.hole == 0)
        return refuse(e,
                      "a hole given by its strength has no kind for its shear strength: give it with "
                      "--shear-ratio HOLE",
                      option_of(option_id::hole).name);
    // Without a hole the screw's material serves for both, so one ratio is enough: a screw given
    // as 800 passes with shear.hole set and shear.screw 0. Once --hole is given too, the same
    // screw is refused until its own ratio is there. That the screw was given is already certain
    // here.
    if (kindless(r.screw) && r.shear.screw == 0 && (r.hole.given || r.shear.hole == 0))
        return refuse(e,
                      "a screw given by its strength has no kind for its shear strength: give it with "
                      "--shear-ratio HOLE/SCREW",
                      option_of(option_id::screw).name);
    return true;
}

}  // namespace

std::span<const option> option_table() { return options; }

// Opens take to callers outside this source, so that a value from elsewhere is read and refused
// exactly as one on the command line.
bool take_value(request& r, const option& o, std::string_view value, usage_error& e) {
    return take(r, o, value, e);
}

// The index needs no check because the static_assert above holds each id to its row. The reference
// is to the constant table and stays valid for the whole run.
const option& option_of(option_id id) { return options[static_cast<std::size_t>(id)]; }

const option* option_named(std::string_view arg) {
    // Only the full name or the alias matches: "--len" is not taken for --length, and an argument
    // with '=' has to be split before it is looked up.
    for (const option& o : options)
        if (arg == o.name || (o.alias != nullptr && arg == o.alias)) return &o;
    return nullptr;
}

std::vector<std::string> option_words(option_id id) {
    // Options whose values are free, such as --length or --ratio, fall to the default and get an
    // empty list. The help, through words_joined, and --list-options both build on this.
    std::vector<std::string> words;
    switch (id) {
    case option_id::screw:
        // For --screw these are the grades alone; it takes materials' names as well, and those are
        // shown by --list-materials.
        for (const screw_grade& g : property_classes()) words.emplace_back(g.word);
        for (const screw_grade& g : sae_grades()) words.emplace_back(g.word);
        break;
    case option_id::table:
        for (const thread_series& s : all_series())
            if (s.tabled) words.emplace_back(s.name);
        break;
    case option_id::format:
        for (const format_name& f : output_formats()) words.emplace_back(f.name);
        break;
    case option_id::method:
        for (const method_name& m : method_names()) words.emplace_back(m.name);
        break;
    case option_id::tap:
        for (const tap_form& f : tap_forms()) words.emplace_back(f.name);
        break;
    // There is no table of input formats: this word and the one that take compares with must be
    // changed together.
    case option_id::input: words.emplace_back("csv"); break;
    default: break;
    }
    return words;
}

const option* option_at_once(int argc, char** argv) {
    // Looks at whole arguments without regard to what precedes them, so "--length --help" prints
    // the help instead of taking "--help" as the length. The first match wins. "--help=x" does not
    // match and is refused later by read_request, and after "--" nothing is looked for.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        const option* o = option_named(argv[i]);
        if (o != nullptr && o->kind == option_kind::at_once) return o;
    }
    return nullptr;
}

// Works in stages: options go into r and other words are set aside, then the words are read as
// sizes, then what was given is checked as a whole. Fields are set but never cleared, so r has to
// come in fresh. On false, e holds the first error found.
bool read_request(int argc, char** argv, request& r, usage_error& e) {
    std::vector<std::string_view> words;
    bool only_sizes = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Lets through to the option code only what begins with "--" and comes before a bare "--".
        // The rest is a word, "-" for standard input, or a single dash with something behind it,
        // which is an unknown option. After "--" a word may begin with a dash, but "-" itself
        // still means standard input. An empty argument is kept as a word and left to be judged as
        // a size.
        if (only_sizes || arg == "-" || arg.empty() || arg[0] != '-' || arg.size() < 2 || arg[1] != '-') {
            if (!only_sizes && arg.size() > 1 && arg[0] == '-') return refuse(e, "unknown option", arg);
            if (arg == "-")
                r.batch = true;
            else
                words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            only_sizes = true;
            continue;
        }
        std::string_view name = arg, value;
        // Kept apart from the value because the value may be empty: "--length=" hands an empty
        // text to the length's reader instead of taking the next argument.
        bool inline_value = false;
        // The first '=' divides name and value; any further one belongs to the value.
        std::size_t eq = arg.find('=');
        if (eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inline_value = true;
        }
        const option* o = option_named(name);
        // A flag written with a value, as "--blind=yes", is not accepted here and is refused below
        // as an unknown option.
        if (o != nullptr && o->kind == option_kind::flag && !inline_value) {
            if (o->id == option_id::line_buffered) r.line_buffered = true;
            if (o->id == option_id::limits) r.limits_only = true;
            if (o->id == option_id::blind) r.blind = true;
            continue;
        }
        if (o == nullptr || o->kind != option_kind::value) return refuse(e, "unknown option", arg);
        if (!inline_value) {
            if (i + 1 >= argc) return refuse(e, "option needs a value", arg);
            // The next argument is the value whatever it looks like, even "-" or another option's
            // name; the reader of that option decides whether it will do.
            value = argv[++i];
        }
        if (!take(r, *o, value, e)) return false;
    }
    // A table's rows come from standard input or a file.
    if (r.input_csv) {
        // A file's name and "-" count as one source each, and there must be exactly one: "a.csv"
        // gives 1 + 0 and "-" gives 0 + 1, while "a.csv -" gives 2 and is refused. Repeating "-"
        // sets the same flag and still counts once.
        if (r.table != nullptr || words.size() + (r.batch ? 1 : 0) != 1)
            return refuse(e, "--input csv reads one table: - for standard input, or a file's name",
                          option_of(option_id::input).name);
        if (!words.empty()) r.input_file = words[0];
        // Set for a file as well as for standard input; commandline asks for input_csv first, so
        // such a request does not reach the plain batch.
        r.batch = true;
        // Returns before the word is treated as a size: here it is a file's name, and there are no
        // sizes yet to hold a length or a load against.
        return request_holds(r, e);
    }
    std::vector<std::string> sizes;
    // The pairing of materials is checked before any size is parsed, so "--hole 250 M10x"
    // complains of the missing screw first.
    if (!joined_sizes(words, sizes, e) || !strengths_pair(r, e)) return false;
    // Exactly one of the three must supply the sizes. With none, whether input is a terminal
    // decides only the wording of the error.
    int sources = (r.table != nullptr ? 1 : 0) + (r.batch ? 1 : 0) + (sizes.empty() ? 0 : 1);
    // Sizes piped in without a '-' were meant to be read.
    if (sources == 0)
        return refuse(e,
                      input_is_terminal()
                          ? "no size to compute"
                          : "no size to compute (give - to read the sizes from standard input)",
                      argv[argc - 1]);
    if (sources > 1)
        return refuse(e, "sizes come from one place: the arguments, standard input (-) or a table",
                      argv[argc - 1]);
    for (const std::string& text : sizes) {
        size_argument s{text, {}};
        // An error that tests true means that the text was refused; the first one ends the
        // reading.
        if (error wrong = read_thread(text, s.size)) return refuse(e, wrong.message, text);
        r.sizes.push_back(s);
    }
    if (!options_go_together(r, e)) return false;
    // A bare length takes its unit from the sizes, which works only if they agree: "--length 10
    // M10 1/4-20" is refused, while "--length 10mm" with the same sizes passes this check. The
    // load below follows the same rule.
    if (r.length.given && r.length.unit == length_unit::unstated &&
        unit_of_sizes(r.sizes) == length_unit::unstated)
        return refuse(e, "sizes of both systems: write the length's unit (mm or in)",
                      option_of(option_id::length).name);
    if (r.load.given && r.load.unit == force_unit::unstated &&
        unit_of_sizes(r.sizes) == length_unit::unstated)
        return refuse(e, "sizes of both systems: write the load's unit (N or lbf)",
                      option_of(option_id::load).name);
    // With a table or standard input there are no sizes in the request, and the fit of length and
    // load is not tested here.
    return r.sizes.empty() || (length_fits_sizes(r.length, unit_of_sizes(r.sizes), e) &&
                               load_fits_sizes(r.load, unit_of_sizes(r.sizes), e));
}

// The checks between options without those that need sizes, in the order read_request makes them.
// The request is not const because the default tap is filled in on the way.
bool request_holds(request& r, usage_error& e) { return strengths_pair(r, e) && options_go_together(r, e); }

namespace {

bool strengths_pair(const request& r, usage_error& e) {
    // A screw alone is a screw in a hole of its own material.
    if (r.hole.given && !r.screw.given)
        return refuse(e, "the strength ratio needs both materials", option_of(option_id::hole).name);
    // Asking for the screw is enough: a hole without a screw has already been refused above.
    if (r.ratio_given && r.screw.given)
        return refuse(e, "the strength ratio is given twice", option_of(option_id::ratio).name);
    return true;
}

bool options_go_together(request& r, usage_error& e) {
    // Limits of size have no length: the options of a length are refused
    // beside them.
    const std::pair<bool, option_id> of_lengths[] = {{r.chosen != method::unset, option_id::method},
                                                     {r.screw.given, option_id::screw},
                                                     {r.hole.given, option_id::hole},
                                                     {r.ratio_given, option_id::ratio},
                                                     {r.length.given, option_id::length},
                                                     {r.load.given, option_id::load},
                                                     {r.safety_given, option_id::safety},
                                                     {r.shear.given, option_id::shear_ratio},
                                                     {r.blind, option_id::blind}};
    // The first entry that was given is the one named in the error: with --screw and --length
    // beside --limits, it is --screw. --class is not in the list, so it may stand with --limits.
    // Running this before forces_hold means that --limits with --load is told of the conflict and
    // not of a missing screw.
    for (const auto& [given, id] : of_lengths)
        if (r.limits_only && given)
            return refuse(e, "--limits gives limits of size, not lengths", option_of(id).name);
    if (!forces_hold(r, e)) return false;
    if (r.tap_given && !r.blind)
        return refuse(e, "a tap is that of a blind hole (--blind)", option_of(option_id::tap).name);
    // After success r.tap is never null, whether or not a blind hole was asked for, so later code
    // can use it without a test.
    if (r.tap == nullptr) r.tap = &default_tap();
    return true;
}

}  // namespace
