#pragma once
// Where a ship's weapons sit: on its sprite (angle and distance from the
// centre, as the ship file gives them) and on its schematic, the picture the
// interface panel marks each weapon on. The classes whose schematic marks the
// game fixes have their mounts taken from those marks; every other mount is
// placed on the hull.
#include <array>
#include <cstdint>
#include <vector>

#include "ships_hull.h"

namespace gendata {

// The schematic picture: drawn on the panel at (panel x + 165, panel y + 32).
constexpr int wireframewidth = 256, wireframeheight = 112;

struct Schematic {
  bool up = false;  // bow towards the top of the picture, else towards the right
  double cx = 0, cy = 0, scale = 1;
  Point tocanvas(Point sprite) const;
  Point tosprite(Point canvas) const;
};

struct BeamMount {
  Point at;
  uint8_t arc;  // firing-arc code 1..26
};

struct Mounts {
  std::array<std::vector<Point>, 4> pulse, torpedo;  // per arc 1..4, launchers or emitters in order
  std::vector<BeamMount> beams;
  std::array<Point, 3> trails;
};

// Drawing of a fixed mark on the schematic, in picture pixels.
struct MarkShape {
  enum Kind { line, arc, ellipse, box } kind;
  std::vector<Point> points;  // line: the polyline; arc: box corners, start, end (twice for a double arc)
};

// Ship types 0..80 (fighters have no schematic: auto placement only).
Schematic typeschematic(int t);
Mounts typemounts(int t);
Mounts designmounts(const ShipDesign& d, const HullShape& h);
// The mark drawings of every type that shares t's schematic.
std::vector<MarkShape> typemarkshapes(int t);
// The hull with weapon sponsons for mounts that lie outside it, for every
// type that shares the geometry of t.
HullShape finalhull(int t);
HullShape withsponsons(HullShape h, const std::vector<Mounts>& mounts);

// Byte angle and distance of a point from the ship centre.
uint8_t byteangle(Point p);
double distance(Point p);

}  // namespace gendata
