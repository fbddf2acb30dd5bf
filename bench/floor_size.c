/* The floor of a size's report: a C program that writes the bytes of
   `threadlen M10` through the C library's stdio, with the maths library
   loaded, as the program loads it. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2 || strcmp(argv[1], "M10") != 0) return 2;
    double d = strtod(argv[1] + 1, NULL), p = 1.5;
    double pitch_diameter = d - 0.649519 * p;
    double minor = d - 1.226869 * p;
    double mean = (pitch_diameter + minor) / 2;
    double tensile = M_PI / 4 * mean * mean;
    double shear = M_PI * pitch_diameter / 2;
    double engage = 2 * tensile / shear;
    printf("Size: M%gx%g (metric-coarse)\n", d, p);
    printf("Basic diameter: %g mm\n", d);
    printf("Pitch: %g mm\n", p);
    printf("Pitch diameter: %.4f mm\n", pitch_diameter);
    printf("Tensile stress area: %.4f mm^2\n", tensile);
    printf("Thread shear area: %.4f mm^2/mm\n", shear);
    printf("Length of engagement: %.4f mm (%.2f D)\n", engage, engage / d);
    printf("  or %.4f threads\n", engage / p);
    return 0;
}
