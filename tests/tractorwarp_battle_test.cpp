// The tractor and warp keys in a running battle, driven through the runner:
// H catches a near enemy, NUMPAD0 takes the player's ship into warp, and a
// beam on a ship that spins up its warp drive holds the spin-up.
#include <gtest/gtest.h>

#include <string>

#include "battle/lod.h"
#include "battle/view.h"
#include "battlefixture.h"
#include "combat/tractorwarp.h"
#include "platform/sound.h"

namespace {

class TractorWarpBattle : public BattleFixture {
 protected:
  // The player's ship and one enemy 300 pixels off it, the enemy's AI off.
  BattleRunner& battle() {
    BattleRunner& r = start({{0}, {1}, {1}, 5});
    r.step(KeyScript::parse("1 RETURN"));
    Tlod& enemy = *lode[2];
    enemy.aioff = 1;
    enemy.x = lode[1]->x + 300;
    enemy.y = lode[1]->y;
    return r;
  }
  void run(BattleRunner& r, const std::string& script, int ticks) {
    KeyScript keys = KeyScript::parse(script);
    for (int t = 0; t < ticks; ++t) r.step(keys);
  }
};

TEST_F(TractorWarpBattle, HCatchesANearEnemyAndHoldsIt) {
  BattleRunner& r = battle();
  Tlod& player = *lode[1];
  Tlod& enemy = *lode[2];
  ASSERT_EQ(targetship(player), &enemy);
  run(r, "", 3);
  EXPECT_EQ(player.tractoron, 0);
  const int hum = soundfind("tractor");
  run(r, std::to_string(r.tick() + 1) + " H", 1);
  EXPECT_EQ(player.tractoron, 1);
  EXPECT_EQ(tractorheld(player), &enemy);
  EXPECT_EQ(soundplaying(hum), 1);
  EXPECT_EQ(enemy.speed, 0);
  const double x = enemy.x;
  run(r, "", 5);
  EXPECT_EQ(enemy.x, x) << r.state();
  // The next press lets go.
  run(r, std::to_string(r.tick() + 1) + " H", 1);
  EXPECT_EQ(player.tractoron, 0);
  EXPECT_EQ(enemy.speed, enemy.maxspeed);
  EXPECT_EQ(soundplaying(hum), 0) << "no beam is on: the hum stops";
}

TEST_F(TractorWarpBattle, Numpad0TakesTheShipIntoWarp) {
  BattleRunner& r = battle();
  Tlod& player = *lode[1];
  const int press = r.tick() + 1;
  run(r, std::to_string(press) + " NUMPAD0", 1);
  EXPECT_EQ(player.warpengaging, 1);
  EXPECT_EQ(player.warpcountdown, 79);
  run(r, "", 77);
  EXPECT_EQ(player.atwarp, 0);
  run(r, "", 1);
  EXPECT_EQ(player.atwarp, 1);
  EXPECT_EQ(player.speed, 80.0 / meritko);
}

TEST_F(TractorWarpBattle, ABeamHoldsTheWarpSpinUpWhereItStands) {
  BattleRunner& r = battle();
  Tlod& player = *lode[1];
  Tlod& enemy = *lode[2];
  enemy.target = &lode[1];
  enemy.tractorkey = 1;
  run(r, "", 1);
  enemy.tractorkey = 0;
  ASSERT_EQ(tractorheld(enemy), &player);
  run(r, std::to_string(r.tick() + 1) + " NUMPAD0", 1);
  run(r, "", 30);
  EXPECT_EQ(player.warpcountdown, 80);
  enemy.tractorkey = 1;  // the enemy lets go
  run(r, "", 1);
  enemy.tractorkey = 0;
  EXPECT_EQ(enemy.tractoron, 0);
  run(r, "", 2);
  EXPECT_EQ(player.warpcountdown, 77);
}

TEST_F(TractorWarpBattle, TheEndOfTickHoldStopsTheShipTheBeamCaught) {
  BattleRunner& r = start({{0}, {1, 1}, {1}, 5});
  r.step(KeyScript::parse("1 RETURN"));
  Tlod& player = *lode[1];
  Tlod& holder = *lode[2];
  Tlod& other = *lode[3];
  for (Tlod* s : {&holder, &other}) {
    s->aioff = 1;
    s->x = player.x + 300;
    s->y = player.y;
  }
  holder.target = &lode[1];
  holder.tractorkey = 1;
  run(r, "", 1);
  holder.tractorkey = 0;
  ASSERT_EQ(tractorheld(holder), &player);
  // A new target while the beam does not run (at warp): the hold stays on
  // the ship caught until the beam runs again and lets go.
  holder.target = &lode[3];
  holder.atwarp = 1;
  player.speed = 5;
  other.speed = 3;
  run(r, "", 1);
  EXPECT_EQ(player.speed, 0);
  EXPECT_EQ(other.speed, 3);
}

}  // namespace
