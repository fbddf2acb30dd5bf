/* The floor of a csv batch: what reading the lines and writing the rows
   cost alone. It reads the rows of each distinct size from ANSWERS (csv of
   the program, its header first), then each line of standard input, and
   writes the header and, for each line, its number and the row of its
   size: the bytes that the program writes for the same lines.
     floor_batch ANSWERS < sizes */
#include <stdio.h>
#include <string.h>

enum { most_sizes = 64, longest = 4096 };

static char inputs[most_sizes][64], rows[most_sizes][longest];

int main(int argc, char** argv) {
    FILE* answers = argc == 2 ? fopen(argv[1], "r") : NULL;
    if (answers == NULL) return 2;
    char line[longest];
    if (fgets(line, sizeof line, answers) == NULL) return 2;
    fputs(line, stdout); /* the header */
    int sizes = 0;
    while (sizes < most_sizes && fgets(line, sizeof line, answers) != NULL) {
        /* "N,INPUT,REST": the input and the rest as the program wrote them */
        char* input = strchr(line, ',');
        char* rest = input != NULL ? strchr(input + 1, ',') : NULL;
        if (rest == NULL || (size_t)(rest - input - 1) >= sizeof inputs[0]) return 2;
        memcpy(inputs[sizes], input + 1, (size_t)(rest - input - 1));
        snprintf(rows[sizes], sizeof rows[0], "%s", input);
        ++sizes;
    }
    fclose(answers);
    long number = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        line[strcspn(line, "\n")] = '\0';
        ++number;
        for (int i = 0; i < sizes; ++i)
            if (strcmp(line, inputs[i]) == 0) {
                printf("%ld%s", number, rows[i]);
                break;
            }
    }
    return 0;
}
