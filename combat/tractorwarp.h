#pragma once
// The tractor beam's hold, shared by the beam, the AI's cloak and the frame
// loop's end-of-tick stop.
#include "battle/lod.h"

// The ship the running beam of s caught, while that ship is still in the slot
// it was caught through; otherwise nullptr.
Tlod* tractorheld(const Tlod& s);
// Switches the beam of s off; the ship it held gets its top speed back
// unless it is crippled (`held`).
void releasetractor(Tlod& s);
