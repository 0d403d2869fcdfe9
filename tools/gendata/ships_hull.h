#pragma once
// Hull geometry of a ship type in sprite pixels: centre at the origin, bow
// along +x, starboard along +y. Sprites, schematics and previews draw it;
// weapon mounts are placed on it.
#include <vector>

#include "ships_designs.h"

namespace gendata {

struct Point {
  double x, y;
};

enum class Role { body, wing, pod, superstructure, ring };

struct Part {
  Role role;
  bool smooth;                 // curved through the points, else straight edges
  std::vector<Point> points;   // closed outline; empty for an ellipse
  double cx = 0, cy = 0, rx = 0, ry = 0;  // ellipse; a ring is its outline as a band
  double band = 0;                         // ring band width
};

struct Engine {
  Point at;
  double size;  // glow radius
};

struct HullShape {
  double length, width;  // full extent
  std::vector<Part> parts;
  std::vector<Engine> engines;
};

HullShape hullshape(Hull hull, double length, double width);

// The hull of type t (0..80): that of the type whose schematic it uses.
const ShipDesign& geometrydesign(int t);
HullShape typehull(int t);

// Half width of the hull at x (0 outside it).
double halfwidth(const HullShape& h, double x);
bool insidehull(const HullShape& h, Point p);

}  // namespace gendata
