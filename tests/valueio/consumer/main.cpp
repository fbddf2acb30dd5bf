/*
 * Asks for a span, shows it, and exits 0 on success.
 */
#include <valueio/valueio.h>

int main() {
    double span = 0;
    valueio::ask("Span", span, "lf", 1234.5, "m");
    return valueio::show("\nSpan", span, "le m\n") ? 0 : 1;
}
