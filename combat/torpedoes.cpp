#include "app/form.h"

// Not built yet: torpedoes.
void TForm1::updatetorpedoes(Tlod&) {}
