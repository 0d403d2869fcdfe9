#include "app/form.h"

// Not built yet: the ship AI.
void TForm1::lodai(Tlod&, int32_t) {}
