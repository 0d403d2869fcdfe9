#include "app/form.h"

// Not built yet: pulse weapons.
void TForm1::updatepulses(Tlod&) {}
