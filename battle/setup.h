#pragma once
// Helpers of the battle set-up that other routines share.
#include <string>

#include "battle/lod.h"

// Path of a ship type's sprite (or wireframe) below the program's folder,
// without ".bmp"; some types borrow another type's pictures.
std::string shipspritepath(int typlode, bool wireframe);
// The prestige a destroyed ship is worth, from its current values.
int32_t prestigevalueof(const Tlod& ship);
// A ship's reach from its sprite at zoom divisor z; the long ships of some
// classes reach to their corners.
int32_t spriteradius(const std::string& classname, int width, int height, int z);
