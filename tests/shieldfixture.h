#pragma once
// The player's ship alone at (100, 100) of a 200 x 200 back surface, radius
// 30, heading 0 (the bow towards +x), fully visible, four facings of 100
// points at full strength.
#include "commandfixture.h"
#include "platform/surface.h"

class ShieldFixture : public Commands {
 protected:
  static constexpr int size = 200;
  Tlod* s = nullptr;

  void SetUp() override {
    Commands::SetUp();
    prepare();
  }
  void again() {
    restart();
    prepare();
  }
  void prepare() {
    drawinitialize(size, size);
    surfacefill(0);
    surfacecanvas() = TCanvas{};
    s = player;
    s->x = s->y = 100;
    s->radius = 30;
    s->heading = 0;
    s->alpha = 255;
    for (int k = 1; k <= 4; ++k) {
      s->shields[k] = 100;
      s->shieldpct[k] = 1;
    }
    s->shieldregen = s->energyregen = s->hullregen = 1000000;  // no regeneration unless a test asks
  }
  uint16_t at(int x, int y) const { return surfacepixels()[y * surfacewidth() + x]; }
  bool lit(int x, int y) const { return at(x, y) != 0; }
};
