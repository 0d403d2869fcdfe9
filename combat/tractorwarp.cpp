#include "app/form.h"

// Not built yet: tractor beam, warp drive and the nearest-enemy search.
void TForm1::updatetractor(Tlod&) {}
void TForm1::updatewarp(Tlod&) {}
void TForm1::nejblizsinepritel(Tlod&) {}
