#include "battle/starfield.h"

double hvezdyx[hvezdymax + 1], hvezdyy[hvezdymax + 1];
double hvezdy2x[hvezdymax + 1], hvezdy2y[hvezdymax + 1];
int32_t hvezdykind[hvezdymax + 1];

#include "app/form.h"

// Not built yet: the star field and the background tiles.
void TForm1::generujhvezdy() {}
void TForm1::vykreslihvezdy() {
  scrollx = 0;
  scrolly = 0;
}
