#pragma once
// Map objects: nebulae, planets, moons and suns, at most one of each kind.
#include <cstdint>

constexpr int mlhovinykinds = 21;

struct MapObjectState {
  uint8_t mlhovinypresent[mlhovinykinds + 1] = {};  // by kind 1..21
  double mlhovinyx[mlhovinykinds + 1] = {}, mlhovinyy[mlhovinykinds + 1] = {};
  uint8_t mlhovinycount = 0;
  uint8_t mlhovinylist[mlhovinykinds + 1] = {};  // kinds on the map, 1..count
  uint8_t mlhovinyimages = 0;  // pictures in ImageListNebulae, three per object
  uint8_t scriptmlhoviny = 0;
};
