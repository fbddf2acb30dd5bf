/* The floor of a batch: what reading the lines and writing the rows cost
   alone, in csv, json or text. It reads the rows of each distinct size
   from ANSWERS (the program's output for those sizes, one line each, in
   FORMAT), then each line of standard input, and writes what the program
   writes for the same lines: the header, and for each line its row, with
   its number where the format has one.
     floor_batch FORMAT ANSWERS < sizes */
#include <stdio.h>
#include <string.h>

enum { most_sizes = 64, longest = 8192 };

static char inputs[most_sizes][64], rows[most_sizes][longest], header[longest];

/* The text of "input" in a json row, into to. */
static int json_input(const char* row, char* to, size_t room) {
    const char* at = strstr(row, "\"input\": \"");
    if (at == NULL) return 0;
    at += 10;
    const char* end = strchr(at, '"');
    if (end == NULL || (size_t)(end - at) >= room) return 0;
    memcpy(to, at, (size_t)(end - at));
    to[end - at] = '\0';
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* format = argv[1];
    int csv = strcmp(format, "csv") == 0, json = strcmp(format, "json") == 0;
    FILE* answers = fopen(argv[2], "r");
    if (answers == NULL) return 2;
    char line[longest];
    if (fgets(header, sizeof header, answers) == NULL) return 2; /* csv's and text's header, json's "[" */
    int sizes = 0;
    while (sizes < most_sizes && fgets(line, sizeof line, answers) != NULL) {
        if (csv) {
            /* "N,INPUT,REST": the input and the rest as the program wrote them */
            char* input = strchr(line, ',');
            char* rest = input != NULL ? strchr(input + 1, ',') : NULL;
            if (rest == NULL || (size_t)(rest - input - 1) >= sizeof inputs[0]) return 2;
            memcpy(inputs[sizes], input + 1, (size_t)(rest - input - 1));
            snprintf(rows[sizes], sizeof rows[0], "%s", input);
        } else if (json) {
            /* '  {"line": N, "input": ...}' and its ',' : the row from its input on, without the ',' */
            if (line[0] == ']') break;
            char* from = strstr(line, ", \"input\"");
            if (from == NULL || !json_input(line, inputs[sizes], sizeof inputs[0])) return 2;
            line[strcspn(line, "\n")] = '\0';
            size_t n = strlen(line);
            if (n > 0 && line[n - 1] == ',') line[n - 1] = '\0';
            snprintf(rows[sizes], sizeof rows[0], "%s", from);
        } else {
            /* the text table's rows, in the order of the distinct sizes */
            snprintf(rows[sizes], sizeof rows[0], "%s", line);
        }
        ++sizes;
    }
    fclose(answers);
    fputs(header, stdout);
    long number = 0;
    int distinct = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        line[strcspn(line, "\n")] = '\0';
        ++number;
        for (int i = 0; i < sizes; ++i) {
            /* text rows carry no input: the lines come in the order of the distinct sizes */
            int same = csv || json ? strcmp(line, inputs[i]) == 0 : i == distinct;
            if (!same) continue;
            if (csv)
                printf("%ld%s", number, rows[i]);
            else if (json)
                printf("%s  {\"line\": %ld%s", number > 1 ? ",\n" : "", number, rows[i]);
            else
                fputs(rows[i], stdout);
            break;
        }
        distinct = (distinct + 1) % sizes;
    }
    if (json) fputs(number > 0 ? "\n]\n" : "]\n", stdout);
    return 0;
}
