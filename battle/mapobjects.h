#pragma once
// Map objects: nebulae, planets, moons and suns, at most one of each kind, so
// a kind number also names its object.
#include <cstdint>

constexpr int mlhovinykinds = 21;
constexpr double mlhovinyabsent = 50000;  // position of a kind not on the map

struct MapObjectState {
  uint8_t mlhovinypresent[mlhovinykinds + 1] = {};  // by kind 1..21
  double mlhovinyx[mlhovinykinds + 1] = {}, mlhovinyy[mlhovinykinds + 1] = {};
  uint8_t mlhovinycount = 0;
  uint8_t mlhovinylist[mlhovinykinds + 1] = {};  // kinds on the map, 1..count
  uint8_t mlhovinyimages = 0;  // pictures in ImageListNebulae, three per object
  uint8_t scriptmlhoviny = 0;

  // A solid planet on the map whose centre lies within reach of the point
  // (the distance rounded): it absorbs a shot there.
  bool planetwithin(double x, double y, double reach) const;
};

// Picture base name of kind 1..21 ("" for any other number); the zoom-2 and
// zoom-4 pictures add "2" and "3" to it.
const char* mlhovinybase(int kind);
// The planets: they block shots and lines of fire and destroy ships.
bool mlhovinysolid(int kind);
// Folder of the map-object pictures, and of the background pictures.
const char* const mlhovinyfolder = "data\\game\\mapobjects\\";
