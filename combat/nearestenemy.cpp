// The nearest living ship of another side becomes the target. The distances
// are sorted without their ships, so each rank is matched back to the ships
// by value; a destroyed ship at the same rounded distance as a living one,
// later in the array, hides it. Hence the bound on the walk.
#include <algorithm>

#include "app/form.h"
#include "platform/gamemath.h"

namespace {

constexpr double noship = 1e9;  // the distance of an empty slot: no ship matches it

bool enemyalive(const Tlod* c, const Tlod& s) { return c && c->side != s.side && c->hull > 0; }

}  // namespace

void TForm1::nejblizsinepritel(Tlod& s) {
  const int n = std::min<int>(lodecount, maxlode);
  double own[maxlode + 1];
  for (int k = 1; k <= n; ++k) {
    own[k] = lode[k] ? Round(pointdistance(s.x, s.y, lode[k]->x, lode[k]->y)) : noship;
    s.distances[k] = own[k];
  }
  std::sort(s.distances + 1, s.distances + n + 1);

  // Rank 1 is the searcher itself when it is a ship of the array; a fighter
  // starts from its second-nearest ship all the same.
  const uint8_t entryindex = s.targetindex;
  Tlod** const entrytarget = s.target;
  int r = 2;
  for (int tries = 2 * (n - 1); tries > 0; --tries) {
    for (int k = 1; k <= n; ++k)
      if (lode[k] && own[k] == s.distances[r] && lode[k]->side != s.side) s.targetindex = static_cast<uint8_t>(k);
    s.target = lodeslot(s.targetindex);
    if (++r > n) r = 2;
    if (enemyalive(targetship(s), s)) return;
  }
  s.targetindex = entryindex;
  s.target = entrytarget;
}
