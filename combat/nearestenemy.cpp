#include "app/form.h"

// Not built yet: the nearest-enemy search.
void TForm1::nejblizsinepritel(Tlod&) {}
