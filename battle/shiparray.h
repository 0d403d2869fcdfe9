#pragma once
// The ship array of a battle. Slot 1 is the player's own ship; slots
// 1..lodecount are in use and never compacted, so a slot number is a ship's
// number for the whole battle.
#include <cstdint>
#include <type_traits>

#include "battle/lod.h"

constexpr int maxlode = 40;
constexpr int maxfighters = 20;

extern Tlod* lode[maxlode + 1];  // element 0 unused

// The slot of a ship number, or nullptr for a number outside 1..40.
inline Tlod** lodeslot(int index) { return index >= 1 && index <= maxlode ? &lode[index] : nullptr; }

// Ship i of the array when the slot is in use and holds one.
inline Tlod* shipat(int i, int lodecount) { return i >= 1 && i <= lodecount ? lode[i] : nullptr; }

// Calls f(fighter) or f(fighter, slot) for every used fighter slot of a ship.
template <class F>
void eachfighter(Tlod& ship, F f) {
  for (int j = 1; j <= maxfighters; ++j) {
    if (ship.fighterused[j] != 1 || !ship.fighters[j]) continue;
    if constexpr (std::is_invocable_v<F, Tlod&, int>)
      f(*ship.fighters[j], j);
    else
      f(*ship.fighters[j]);
  }
}

// Form state of the ship array (TForm1 inherits it).
struct ShipArrayState {
  uint8_t lodecount = 0;  // every routine that adds a ship keeps it <= maxlode
};

// Destroys lode[1..lodecount] with their fighters and empties the array.
void freeships(ShipArrayState& state);
