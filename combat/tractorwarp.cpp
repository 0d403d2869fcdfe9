#include "app/form.h"

// Not built yet: tractor beam and warp drive.
void TForm1::updatetractor(Tlod&) {}
void TForm1::updatewarp(Tlod&) {}
