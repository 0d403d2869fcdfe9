#include "app/form.h"

// Not built yet: the bearing to the target and the weapon arcs.
void TForm1::prepoctitarget(Tlod&) {}
