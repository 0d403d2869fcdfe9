#include "battle/starfield.h"

double hvezdyx[hvezdymax + 1], hvezdyy[hvezdymax + 1];
double hvezdy2x[hvezdymax + 1], hvezdy2y[hvezdymax + 1];
int32_t hvezdykind[hvezdymax + 1];
