// A drawing's table on arbitrary bytes: the input is the table that
// --input csv reads from standard input (its header, quoted cells, line
// ends, a byte order mark, records longer than the limit), answered in csv,
// json and text in turn; what counts is that every run ends with a status
// of the command line's, without a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "commandline/commandline.h"
#include "ending/status.h"
#include "findings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    keepfindings(argc, argv, "table");
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each format in turn: the text table's widths are bounds, found at
    // once, so that a text run costs what the others do.
    static const char* formats[] = {"csv", "json", "text"};
    static unsigned turn = 0;
    char input[] = "--input", csv[] = "csv", format[] = "--format", dash[] = "-", name[] = "threadlen";
    char* which = const_cast<char*>(formats[turn++ % 3]);
    char* argv[] = {name, input, csv, format, which, dash, nullptr};
    std::FILE* table =
        size == 0 ? std::fopen("/dev/null", "r") : fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (table == nullptr) return 0;
    std::FILE* keyboard = stdin;
    stdin = table;
    int status = commandline(6, argv);
    stdin = keyboard;
    std::fclose(table);
    if (!one_of(commandline_statuses, status)) std::abort();
    std::clearerr(stdout);
    return 0;
}
