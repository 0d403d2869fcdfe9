#pragma once
// The ship array of a battle. Slot 1 is the player's own ship; slots
// 1..lodecount are in use and never compacted, so a slot number is a ship's
// number for the whole battle.
#include <cstdint>

#include "battle/lod.h"

constexpr int maxlode = 40;
constexpr int maxfighters = 20;

extern Tlod* lode[maxlode + 1];  // element 0 unused

// The slot of a ship number, or nullptr for a number outside 1..40.
inline Tlod** lodeslot(int index) { return index >= 1 && index <= maxlode ? &lode[index] : nullptr; }

// Form state of the ship array (TForm1 inherits it).
struct ShipArrayState {
  uint8_t lodecount = 0;  // every routine that adds a ship keeps it <= maxlode
};

// Destroys lode[1..lodecount] with their fighters and empties the array.
void freeships(ShipArrayState& state);
