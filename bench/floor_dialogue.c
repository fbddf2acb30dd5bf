/* The floor of a dialogue's start-up: a C program that writes the bytes of
   the dialogue answered with empty input, through the C library's stdio and
   with the maths library loaded, as the dialogue loads it. What the
   program costs above this is its own. */
#include <math.h>
#include <stdio.h>

int main(void) {
    fputs("MINIMUM LENGTH OF THREAD ENGAGEMENT\nTO ENSURE SCREW BREAKS BEFORE THREADS STRIP\n\n", stdout);
    fputs("(m)etric or [i]mperial ? ", stdout);
    fflush(stdout);
    (void)getchar();
    printf("\n");
    double diameter = 0.25, tpi = 20;
    char line[80];
    printf("Basic diameter of screw [%g in] ? ", diameter);
    fflush(stdout);
    if (fgets(line, sizeof line, stdin)) sscanf(line, "%lf", &diameter);
    printf("Pitch of screw [%g tpi] ? ", tpi);
    fflush(stdout);
    if (fgets(line, sizeof line, stdin)) sscanf(line, "%lf", &tpi);
    double pitch = pow(10.0, -log10(tpi));
    double pcd = diameter - pitch * 0.64952;
    double d = diameter - pitch * 0.938194;
    double tensile = d * d * 0.78539816339745;
    double shear = pcd * 1.5707963267949;
    double engage = tensile * 2.0 / shear;
    printf("\nPitch circle diameter of thread = %.4lf in\n", pcd);
    printf("Screw thread tensile area = %.4lf in^2\n", tensile);
    printf("Thread shear area = %.4lf in^2\n", shear);
    printf("\nLength of thread engagement = %.4lf in\n", engage);
    printf("  or %.4lf threads\n", engage / pitch);
    fputs("\nNote:\nIf J=(tensile strength of screw material)/(tensile strength of hole material)\n"
          "is greater than unity, multiply engagement length by J.\n"
          "[Calculations assume screw and hole are made of same material.]\n",
          stdout);
    return 0;
}
