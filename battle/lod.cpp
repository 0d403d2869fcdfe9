/*
 * Counts combat objects as they are built and destroyed, swaps fighters in carrier slots, and sets
 * the revealed flag from the damage trails.
 */
#include "battle/lod.h"

namespace {
int live = 0;
}

Tlod::Tlod(uint8_t heading, uint8_t alpha, double x, double y)
    : heading(heading), alpha(alpha), course(heading), x(x), y(y) {
  ++live;
}

Tlod::~Tlod() {
  for (int j = 1; j <= 20; ++j) delete fighters[j];
  --live;
}

int tlodlive() { return live; }

void placefighter(Tlod& carrier, int j, Tlod* fighter) {
  // Swap first: a slot never names a destroyed object, not even meanwhile.
  Tlod* old = carrier.fighters[j];
  // Placing the fighter already there must change nothing; the delete below would destroy it in
  // its slot.
  if (old == fighter) return;
  carrier.fighters[j] = fighter;
  delete old;
}

bool leaking(const Tlod& s) {
  for (int r = 1; r <= 3; ++r)
    if (s.trailage[r] < 200) return true;
  return false;
}

void revealbyleaks(Tlod& s) {
  if (leaking(s))
    s.revealed = 1;
  else if (s.cloaked == 1 && s.detecttime > 0)
    s.revealed = 0;
}
