/*
 * Holds the fleet rules that need no screen: which types are bases, how targets rotate and whether
 * a fleet is consistent.
 */
#include "frontend/fleetmap.h"

#include <string>

bool isbasetype(int32_t t) { return t == 4 || t == 19 || t == 34 || t == 48 || t == 60; }

// With 3 enemies and autotargetnext 1, three ships get 2, 3, 1; the next call gives 3, 1, 2. With
// no enemy they would still get target 1, so drawfleetmap checks first.
void autotarget(FleetState& f) {
  if (f.fleetcount[2] < f.autotargetnext) f.autotargetnext = 1;
  int k = f.autotargetnext;
  for (int i = 1; i <= f.fleetcount[1] && i <= 9; ++i) {
    ++k;
    if (k > f.fleetcount[2]) k = 1;
    f.fleettargets[i] = static_cast<uint8_t>(k);
  }
  ++f.autotargetnext;
}

// The counts are checked before the loops index with them. A player ship without a target fails,
// as 0 is below 1.
std::string checkfleet(const FleetState& f) {
  if (f.fleetcount[1] < 1) return "the player's fleet has no ship";
  for (int s = 1; s <= 2; ++s)
    if (f.fleetcount[s] < 0 || f.fleetcount[s] > 9)
      return "side " + std::to_string(s) + " has " + std::to_string(f.fleetcount[s]) + " ships (at most 9)";
  if (f.fleetcount[1] + f.fleetcount[2] != f.shipsonmap)
    return "the ship count does not match the two fleets";
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= f.fleetcount[s]; ++i)
      if (f.fleettypes[s][i] < 0 || f.fleettypes[s][i] > 80)
        return "ship " + std::to_string(i) + " of side " + std::to_string(s) + " has no ship type (" +
               std::to_string(f.fleettypes[s][i]) + ")";
  for (int i = 1; i <= f.fleetcount[1]; ++i)
    if (f.fleettargets[i] < 1 || f.fleettargets[i] > f.fleetcount[2])
      return "player ship " + std::to_string(i) + " targets enemy " + std::to_string(f.fleettargets[i]) +
             ", but there are " + std::to_string(f.fleetcount[2]);
  return {};
}
