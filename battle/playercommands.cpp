#include "app/form.h"

// Not built yet: the battle keys.
void TForm1::playercommands(Tlod&) {}
