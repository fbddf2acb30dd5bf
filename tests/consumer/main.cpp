/*
 * Hands one double by address to vin, then to vpr, with valueio.h as its sole include.
 */
#include <valueio/valueio.h>

int main() {
    double span = 0;
    valueio::vin("Span", &span, "lf", 1234.5, "m");
    valueio::vpr("\nSpan", &span, "le m\n");
}
