#include "app/form.h"

// Not built yet: beam weapons and the energy bolt.
void TForm1::updatebeams(Tlod&) {}
void TForm1::updatelightning(Tlod&) {}
