#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "ending/leave.h"
#include "ending/status.h"
#include "refusal.h"
#include "reports.h"

using namespace threadlen;

namespace {

// The longest line read, its line end, CR and byte order mark not counted:
// a longer one is read past without being stored.
constexpr std::size_t longest_line = 4096;
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";

enum class read { line, too_long, end, failed };

// Standard input, a block at a time: a call for each byte would cost more
// than the rest of a line's reading.
struct input_bytes {
    char block[1 << 16];
    std::size_t at = 0, end = 0;
    bool ended = false;  // its end was met: a terminal's end of input is not read past
};

bool blank_byte(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool comment_or_blank(std::string_view line);

// One line into line, without its line end, CR and (on the first line) byte
// order mark.
read read_batch_line(input_bytes& in, std::string& line, bool first) {
    // Room for the byte order mark and a CR beside the longest line.
    constexpr std::size_t kept = longest_line + byte_order_mark.size() + 1;
    line.clear();
    bool too_long = false, blank_beyond = true;
    for (;;) {
        if (in.at == in.end) {
            if (in.ended) {
                if (line.empty() && !too_long) return read::end;
                break;
            }
            long got = read_input(in.block, sizeof in.block);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return read::failed;
            in.ended = got == 0;
            in.at = 0;
            in.end = static_cast<std::size_t>(got);
            continue;
        }
        const char* from = in.block + in.at;
        std::size_t left = in.end - in.at;
        const auto* line_end = static_cast<const char*>(std::memchr(from, '\n', left));
        std::size_t taken = line_end != nullptr ? static_cast<std::size_t>(line_end - from) : left;
        std::size_t keep = std::min(taken, kept - line.size());
        line.append(from, keep);
        if (keep < taken) {
            too_long = true;
            blank_beyond = blank_beyond && std::all_of(from + keep, from + taken, blank_byte);
        }
        in.at += taken;
        if (line_end != nullptr) {
            ++in.at;
            break;
        }
    }
    if (first && line.starts_with(byte_order_mark)) line.erase(0, byte_order_mark.size());
    if (line.ends_with('\r')) line.pop_back();
    if (!too_long && line.size() <= longest_line) return read::line;
    // A comment or a blank line is skipped, however long: what begins it
    // tells a comment, and a blank one is blank to its end.
    std::size_t mark = line.find_first_not_of(" \t\r");
    if (comment_or_blank(line) && (mark != std::string::npos || blank_beyond)) {
        line.clear();
        return read::line;
    }
    return read::too_long;
}

// A blank line, or one whose first mark is a '#' with a blank or nothing
// behind it, is no size ("#10-32" is).
bool comment_or_blank(std::string_view line) {
    std::size_t at = line.find_first_not_of(" \t\r");
    if (at == std::string_view::npos) return true;
    return line[at] == '#' &&
           (at + 1 == line.size() || line[at + 1] == ' ' || line[at + 1] == '\t' || line[at + 1] == '\r');
}

length_unit own_unit(const thread& t) { return t.metric ? length_unit::mm : length_unit::in; }

}  // namespace

namespace {

void tell_bad_line(long number, const std::string& why, const std::string& line, bool quote) {
    if (quote)
        std::fprintf(stderr, "threadlen: line %ld: %s: '%s'\n", number, escaped_whole(why).c_str(),
                     escaped(line).c_str());
    else
        std::fprintf(stderr, "threadlen: line %ld: %s\n", number, why.c_str());
}

}  // namespace

int run_batch(const request& q) {
    bool text = q.format == output_format::text;
    report out = begin_report(q, true, {});
    bool bad_line = false, too_short = false;
    // A length without its unit is in the first size's.
    length_unit unit = q.length.unit;
    std::string line;
    line.reserve(longest_line + byte_order_mark.size() + 1);
    // Out of the stack, which a block would take much of in WebAssembly;
    // each run reads afresh.
    static input_bytes input;
    input.at = input.end = 0;
    input.ended = false;
    // What each line is read into and answered with lives from line to
    // line, so that a row takes no memory of its own: each assignment
    // reuses the room of the one before.
    thread t;
    std::string why;
    result r;
    // Each row starts as this one: copied into r, each text keeps its room.
    const result blank;
    const thread no_size;
    read got = read::line;
    for (long number = 1;
         (got = read_batch_line(input, line, number == 1)) != read::end && got != read::failed; ++number) {
        if (got != read::too_long && comment_or_blank(line)) continue;
        bool sized = false;
        if (got == read::line) {
            error e = read_thread(line, t);
            sized = !e;
            if (sized)
                why.clear();
            else
                why.swap(e.message);
        }
        if (sized && unit == length_unit::unstated) unit = own_unit(t);
        for (method by : methods_of(q, sized ? t : no_size)) {
            r = blank;
            r.line = number;
            r.sized = sized;
            if (got == read::too_long) {
                r.error = "too long";
            } else {
                r.input = line;
                if (sized &&
                    !compute_result(q, t, own_unit(t) == unit ? unit : length_unit::unstated, by, r, why))
                    r.t = t;
                else if (sized)
                    why.clear();
                r.error = why;
            }
            if (r.error.empty()) {
                too_short = too_short || falls_short(r);
            } else {
                bad_line = true;
                tell_bad_line(number, r.error, line, got != read::too_long);
            }
            if (!text || r.error.empty()) write_row(out, r);
            // A line that is no size has one row, whatever the methods.
            if (!r.error.empty()) break;
        }
    }
    int reading = errno;
    end_report(out);
    if (got == read::failed)
        std::fprintf(stderr, "threadlen: cannot read standard input: %s\n", std::strerror(reading));
    int output = output_status();
    if (output != status::complete || bad_line || got == read::failed) return status::unwritten;
    return too_short ? status::too_short : status::complete;
}
