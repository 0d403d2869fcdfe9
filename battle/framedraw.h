#pragma once
// Drawing shared by the battle frame's steps.
#include "app/catalogue.h"
#include "battle/lod.h"

// An object's sprite from its list, centred on x, y, at its size, heading and
// visibility.
void drawsprite(TDXImageList& list, const Tlod& ship, double x, double y);
