#include "app/form.h"

// Not built yet: shields, regeneration and damage control.
void TForm1::updateshields(Tlod&) {}
void TForm1::damagecontrol(Tlod&) {}
