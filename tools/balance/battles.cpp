// Battles and duels played through the battle runner, with nobody at the keys.
#include "app/runner.h"
#include "balance.h"
#include "battle/lod.h"

namespace balance {

namespace {

// RETURN leaves the quote screen; then no key is held.
const KeyScript& nokeys() {
  static const KeyScript keys = KeyScript::parse("1 RETURN\n");
  return keys;
}

RunnerOptions options(const std::vector<int>& side1, const std::vector<int>& side2, uint32_t seed) {
  RunnerOptions o;
  o.fleet1 = side1;
  o.fleet2 = side2;
  o.seed = seed;
  o.soundslevel = 0;
  return o;
}

double defence(const Tlod& s) {
  return s.shields[1] + s.shields[2] + s.shields[3] + s.shields[4] + s.armour + s.hull;
}

}  // namespace

// Both alive sums are counted afresh after each step, so the result describes the last tick
// played. The transport takes slot 1 of lode, and the count starts at 2 to leave its prestige out.
BattleResult playbattle(const std::vector<int>& side1, const std::vector<int>& side2, uint32_t seed, int ticks) {
  std::vector<int> fleet1{idletransport};
  fleet1.insert(fleet1.end(), side1.begin(), side1.end());
  BattleRunner runner(options(fleet1, side2, seed));
  BattleResult r;
  while (runner.tick() < ticks) {
    runner.step(nokeys());
    r = {0, 0, runner.tick()};
    for (int i = 2; i <= runner.form().lodecount; ++i) {
      const Tlod* s = lode[i];
      if (!s || s->hull <= 0) continue;
      (s->side == 1 ? r.alive1 : r.alive2) += s->prestigevalue;
    }
    if (r.alive1 == 0 || r.alive2 == 0) break;
  }
  return r;
}

DuelResult playduel(int flagship, int enemy, uint32_t seed, int ticks, int afterhit) {
  BattleRunner runner(options({flagship}, {enemy}, seed));
  DuelResult r;
  double last = defence(*lode[1]);
  // A first hit can carry the run past `ticks`: with 3000 and 1800, a hit at tick 2900 plays on to
  // 4700, while one at 500 stops at 2300 through the break below.
  while (runner.tick() < ticks || (r.firsthit >= 0 && runner.tick() < r.firsthit + afterhit)) {
    runner.step(nokeys());
    const Tlod& s = *lode[1];
    // The comparison is with the tick before, not with the start, so shields that rise meanwhile
    // cannot hide a later fall.
    if (r.firsthit < 0 && defence(s) < last) r.firsthit = runner.tick();
    last = defence(s);
    if (s.hull <= 0) {
      r.destroyed = runner.tick();
      break;
    }
    if (r.firsthit >= 0 && runner.tick() >= r.firsthit + afterhit) break;
  }
  return r;
}

}  // namespace balance
