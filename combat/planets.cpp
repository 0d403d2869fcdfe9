#include "app/form.h"

// Not built yet: planets as obstacles.
void TForm1::checkplanets(Tlod&) {}
