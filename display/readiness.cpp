#include "app/form.h"

// Not built yet: the warp-core text, the weapon readiness on the schematic,
// the target pointer and the alert bar.
void TForm1::warpcoretext(Tlod&) {}
void TForm1::weaponreadiness(Tlod&) {}
void TForm1::targetpointer(Tlod&) {}
void TForm1::alertbar(Tlod&) {}
