#pragma once
// Offsets of the panel's readouts from the panel origin, read from panel.txt.
#include <cstdint>

struct PanelLayout {
  int32_t radarx = 0, radary = 0;
  int32_t armourx = 0, armoury = 0;
  int32_t hullx = 0, hully = 0;
  int32_t helmx = 0, helmy = 0;
};
