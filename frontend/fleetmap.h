#pragma once
// The two fleets of the next battle, as the editor's map holds them.
#include <cstdint>
#include <string>

struct FleetState {
  uint8_t shipsonmap = 0;         // both sides, at most 10
  int32_t fleetcount[3] = {};     // side 1 (the player's) and side 2, at most 9 each
  int32_t fleettypes[3][10] = {};  // [side][ship]
  uint8_t fleettargets[10] = {};  // player ship i: 1-based enemy number, 0 none
  int32_t autotargetnext = 0;
  uint8_t basechosen = 0;  // a base is on the map, on either side
  int32_t fleetcost = 0;   // prestige paid for the player's fleet
  std::string nazevbitvy;  // the battle file the fleets came from, or empty
};

// The map holds at most one of these, on either side.
bool isbasetype(int32_t typlode);

// The rotating auto-target assignment: every player ship gets the next enemy.
void autotarget(FleetState& fleets);

// Checks a fleet before anything is built: types inside 0..80, one to nine
// player ships, at most nine enemies, targets inside the enemy count. Returns
// an empty text for a good fleet, else what is wrong.
std::string checkfleet(const FleetState& fleets);
