// Each record is read into cells that keep their room from row to row, its
// options into a copy of the command line's request, and its answer is
// written before the next record is read: memory does not grow with the
// table.
#include "table_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <threadlen/words.h>
#include "batch.h"
#include "ending/leave.h"
#include "ending/status.h"
#include "notes.h"
#include "options.h"
#include "refusal.h"
#include "reports.h"

using namespace threadlen;

namespace {

// A record is held to the bytes of a batch's line; a longer one is read
// past without being kept.
constexpr std::size_t longest_record = 4096;

enum class record { read, too_long, end, failed };

// The cells of one record, RFC 4180: a field in quotes may hold commas,
// line ends and doubled quotes; a CR before a line end is dropped, as is a
// byte order mark before the first record. lines counts the line ends
// read, so that a record is told by the line it begins on.
struct record_reader {
    std::FILE* in = nullptr;
    std::vector<std::string> cells;  // their room kept from record to record
    std::size_t count = 0;           // the cells of this record
    long lines = 0;
    bool first = true;
    // Bytes read ahead where the first three were no byte order mark.
    int ahead[3] = {};
    int ahead_count = 0;
};

// The next byte, after those read ahead; the byte order mark skipped.
int next_byte(record_reader& rd) {
    if (rd.first) {
        rd.first = false;
        int b[3] = {std::getc(rd.in), EOF, EOF};
        if (b[0] == 0xef) b[1] = std::getc(rd.in);
        if (b[1] == 0xbb) b[2] = std::getc(rd.in);
        if (b[0] == 0xef && b[1] == 0xbb && b[2] == 0xbf) return std::getc(rd.in);
        for (int i = 2; i >= 1; --i)
            if (b[i] != EOF) rd.ahead[rd.ahead_count++] = b[i];
        return b[0];
    }
    if (rd.ahead_count > 0) return rd.ahead[--rd.ahead_count];
    return std::getc(rd.in);
}

record read_record(record_reader& rd) {
    enum class state { field_start, plain, quoted, quote_in_quoted } at = state::field_start;
    rd.count = 0;
    std::size_t bytes = 0;
    bool any = false, too_long = false;
    auto cell = [&rd]() -> std::string& {
        if (rd.count > rd.cells.size()) rd.cells.emplace_back();
        return rd.cells[rd.count - 1];
    };
    auto begin_cell = [&]() {
        ++rd.count;
        cell().clear();
    };
    auto keep = [&](char c) {
        if (++bytes > longest_record) too_long = true;
        if (!too_long) cell() += c;
    };
    begin_cell();
    for (;;) {
        int c = next_byte(rd);
        if (c == EOF) {
            if (std::ferror(rd.in) != 0) {
                if (errno != EINTR) return record::failed;
                std::clearerr(rd.in);
                continue;
            }
            if (!any) return record::end;
            break;
        }
        any = true;
        char ch = static_cast<char>(c);
        if (at == state::quoted) {
            if (ch == '"')
                at = state::quote_in_quoted;
            else {
                if (ch == '\n') ++rd.lines;
                keep(ch);
            }
            continue;
        }
        if (at == state::quote_in_quoted) {
            if (ch == '"') {
                keep('"');
                at = state::quoted;
                continue;
            }
            at = state::plain;
        }
        if (ch == '\n') {
            ++rd.lines;
            break;
        }
        if (ch == '\r') continue;
        if (ch == ',') {
            begin_cell();
            at = state::field_start;
            continue;
        }
        if (ch == '"' && at == state::field_start) {
            at = state::quoted;
            continue;
        }
        at = state::plain;
        keep(ch);
    }
    return too_long ? record::too_long : record::read;
}

// A table's column: the size, or an option whose value a row may give of
// its own, named as the option is without its "--".
struct table_column {
    const option* given;  // nullptr for the size
};

// The options that a row may give, in the order of the usage text.
constexpr option_id row_options[] = {
    option_id::screw,  option_id::hole, option_id::ratio,  option_id::shear_ratio,
    option_id::length, option_id::load, option_id::safety, option_id::tolerance_class,
    option_id::method, option_id::tap};

std::string column_list() {
    std::string list = "size";
    for (option_id id : row_options) list += std::string(", ") + (option_of(id).name + 2);
    return list;
}

// A header's name, in any case, blanks around it and a '_' for the '-'
// that spreadsheets may write; false for no such column.
bool column_named(std::string_view name, table_column& c) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string option = "--";
    for (char ch : name) option += ch == '_' ? '-' : folded(ch);
    if (option == "--size") {
        c.given = nullptr;
        return true;
    }
    for (option_id id : row_options)
        if (option == option_of(id).name) {
            c.given = &option_of(id);
            return true;
        }
    return false;
}

// A cell into the row's request, as its option reads it; a tap in the
// table asks for the blind hole's depths.
bool take_cell(request& row, const option& o, std::string_view cell, usage_error& e) {
    if (o.id == option_id::tap) row.blind = true;
    return take_value(row, o, cell, e);
}

// The request that the columns can make: every field that some row may
// give is given, so that the header holds every column a row can fill.
request shape_of(const request& q, const std::vector<table_column>& columns) {
    request shape = q;
    for (table_column c : columns) {
        if (c.given == nullptr) continue;
        switch (c.given->id) {
        case option_id::screw: shape.screw.given = true; break;
        case option_id::hole: shape.hole.given = shape.screw.given = true; break;
        case option_id::ratio: shape.ratio_given = true; break;
        case option_id::shear_ratio: shape.shear.given = true; break;
        case option_id::length: shape.length.given = true; break;
        case option_id::load: shape.load.given = true; break;
        case option_id::tolerance_class: shape.classes.text = "6H/6g"; break;
        case option_id::method: shape.chosen = method::all; break;
        case option_id::tap: shape.blind = true; break;
        default: break;
        }
    }
    return shape;
}

// The shape with values of every field that a row may give, so that the
// text table's widths are bounded for rows that have them: strengths that
// hold for both systems, a length and a load in the size's unit. A row
// whose own values are wider (a load of a few newtons has a safety factor
// of many digits) lengthens its line.
request widths_of(const request& shape) {
    request q = shape;
    usage_error unused;
    if (shape.screw.given && shape.screw.grade == nullptr && shape.screw.named == nullptr)
        read_screw_strength("1000", q.screw, unused);
    if (shape.hole.given && shape.hole.grade == nullptr && shape.hole.named == nullptr)
        read_hole_strength("100", q.hole, unused);
    if (shape.length.given && shape.length.value == 0) read_length("100", q.length, unused);
    if (shape.load.given && shape.load.value == 0) read_load("100000", q.load, unused);
    if (by_vdi(shape.chosen) || shape.chosen == method::all) read_shear_option("0.6/0.6", q.shear, unused);
    return q;
}

void tell_bad_row(long line, const std::string& why) {
    std::fprintf(stderr, "threadlen: line %ld: %s\n", line, why.c_str());
}

}  // namespace

int run_table_input(const request& q) {
    record_reader rd;
    rd.in = q.input_file.empty() ? stdin : std::fopen(q.input_file.c_str(), "rb");
    if (rd.in == nullptr) {
        std::fprintf(stderr, "threadlen: cannot read %s: %s\n", escaped(q.input_file).c_str(),
                     std::strerror(errno));
        return status::unwritten;
    }
    const char* source = q.input_file.empty() ? "standard input" : q.input_file.c_str();
    // The header, read before anything is written: its errors are usage errors.
    std::vector<table_column> columns;
    record got = read_record(rd);
    if (got == record::failed) {
        std::fprintf(stderr, "threadlen: cannot read %s: %s\n", source, std::strerror(errno));
        return status::unwritten;
    }
    std::string named = q.input_file.empty() ? "-" : q.input_file;
    if (got != record::read)
        return report_usage({"a table begins with its header (" + column_list() + ")", named});
    bool sized = false;
    for (std::size_t i = 0; i < rd.count; ++i) {
        table_column c{};
        if (!column_named(rd.cells[i], c))
            return report_usage({"no such column (" + column_list() + ")", rd.cells[i]});
        for (table_column before : columns)
            if (before.given == c.given) return report_usage({"a column given twice", rd.cells[i]});
        columns.push_back(c);
        sized = sized || c.given == nullptr;
    }
    if (!sized) return report_usage({"a table needs a size column", named});
    request shape = shape_of(q, columns);
    bool text = q.format == output_format::text;
    report out = begin_report(text ? widths_of(shape) : shape, true, {});
    bool bad_row = false, too_short = false;
    request row;
    thread t;
    result r;
    const result blank;
    std::string why;
    for (;;) {
        long line = rd.lines + 1;
        got = read_record(rd);
        if (got == record::end || got == record::failed) break;
        bool empty = true;
        for (std::size_t i = 0; i < rd.count; ++i) empty = empty && rd.cells[i].empty();
        if (got == record::read && empty) continue;
        row = q;
        std::string_view size;
        usage_error e;
        bool read = got == record::read;
        if (!read) e.what = "too long";
        for (std::size_t i = 0; read && i < rd.count && i < columns.size(); ++i) {
            if (rd.cells[i].empty()) continue;
            if (columns[i].given == nullptr)
                size = rd.cells[i];
            else
                read = take_cell(row, *columns[i].given, rd.cells[i], e);
        }
        if (read) read = request_holds(row, e);
        if (read && size.empty()) read = refuse(e, "the row has no size", "");
        error wrong;
        if (read) {
            wrong = read_thread(size, t);
            if (wrong) read = refuse(e, wrong.message, size);
        }
        const method_list methods = methods_of(row, read ? t : thread{});
        for (method by : methods) {
            r = blank;
            r.line = line;
            r.input = size;
            r.sized = read;
            why.clear();
            if (read && !compute_result(row, t, t.metric ? length_unit::mm : length_unit::in, by, r, why)) {
                r.t = t;
                why += ": '" + escaped(size) + "'";
            }
            if (!read) why = e.text.empty() ? e.what : e.what + ": '" + escaped(e.text) + "'";
            r.error = why;
            if (r.error.empty()) {
                r.notes = notes_of(r);
                too_short = too_short || falls_short(r);
            } else {
                bad_row = true;
                tell_bad_row(line, r.error);
            }
            if (!text || r.error.empty()) write_row(out, r);
            if (!r.error.empty()) break;
        }
    }
    int reading = errno;
    end_report(out);
    if (got == record::failed)
        std::fprintf(stderr, "threadlen: cannot read %s: %s\n", source, std::strerror(reading));
    if (rd.in != stdin) std::fclose(rd.in);
    int output = output_status();
    if (output != status::complete || bad_row || got == record::failed) return status::unwritten;
    return too_short ? status::too_short : status::complete;
}
