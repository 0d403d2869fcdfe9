#pragma once
// Schematic marks that the game's panel draws, in schematic picture pixels.
#include <string_view>
#include <vector>

#include "ships_layout.h"

namespace gendata {

// The interface panel the marks given in screen pixels are placed for: at
// 1024 x 768 its origin is (1024 - 800) / 2, 768 - 174.
constexpr int panelwidth = 800, panelheight = 174;

struct FixedMark {
  char weapon;      // 'b' beam, 't' torpedo, 'p' pulse
  int bank, index;  // bank 1..4 (0 for beams); emitter or launcher 1..
  Point at;         // the mount the mark stands for
  MarkShape shape;  // what the mark covers: the strip of all tubes or cells
};

// The marks of a class; station entries match the ship's name instead.
std::vector<FixedMark> fixedmarks(std::string_view classname, std::string_view name, int tubes, int cells);
// The schematic transform of a type whose marks are fixed; false for others.
bool fixedschematic(int t, Schematic* s);

}  // namespace gendata
