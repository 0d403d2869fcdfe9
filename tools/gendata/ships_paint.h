#pragma once
// Drawing a hull with Cairo: as a lit sprite, or as a schematic.
#include <cairo.h>

#include <vector>

#include "ships_layout.h"

namespace gendata {

struct Rgb {
  double r, g, b;
};

struct Palette {
  Rgb hull, wing, pod, accent, glow, lights;
};

const Palette& palette(Look look);

// The context's user space is sprite pixels with the ship centre at the
// origin; pixel is the size of one device pixel in that space.
void paintship(cairo_t* cr, const HullShape& h, const Mounts& m, const Palette& p, double pixel);
void paintschematic(cairo_t* cr, const HullShape& h, const std::vector<Mounts>& mounts, double pixel);

}  // namespace gendata
