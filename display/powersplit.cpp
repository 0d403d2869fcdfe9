#include "app/form.h"

// Not built yet: the power split.
void TForm1::powersplit(Tlod&) {}
