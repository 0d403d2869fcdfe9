#include "app/form.h"

// Not built yet: the target strip and the ship list.
void TForm1::targetstrip(Tlod&) {}
void TForm1::drawshiplist(Tlod&) {}
