// The manoeuvre states in a running battle, driven through the runner: a ship
// ordered out of the battle spins up, warps and is lost, and only an enemy
// that gets away counts as escaped.
#include <gtest/gtest.h>

#include "battle/lod.h"
#include "battlefixture.h"
#include "combat/messagelog.h"

namespace {

class AiBattle : public BattleFixture {
 protected:
  // Slot 2 ordered out along its heading, as a battle script would.
  BattleRunner& warpout(const RunnerOptions& options) {
    BattleRunner& r = start(options);
    r.step(KeyScript::parse("1 RETURN"));
    Tlod& s = *lode[2];
    s.aistate = 6;
    s.aitimer = 10000;
    s.aifixed = 1;
    s.warpengaging = 1;
    s.warpcountdown = 160;
    s.warpcourse = s.heading;
    return r;
  }
};

TEST_F(AiBattle, AnEnemyOrderedOutWarpsAwayAndEscapes) {
  BattleRunner& r = warpout({{0}, {1}, {1}, 3});
  Tlod& s = *lode[2];
  ASSERT_EQ(s.side, 2);
  for (int t = 0; t < 158; ++t) r.step({});
  EXPECT_EQ(s.atwarp, 0);
  r.step({});
  EXPECT_EQ(s.atwarp, 1);
  EXPECT_EQ(message1, "They have entered warp, course " + std::to_string(int{s.heading}));
  int ticks = 0;
  while (s.escaped == 0 && ticks < 1000) {
    r.step({});
    ++ticks;
  }
  // 50000 pixels at 80 a tick, from wherever it stood.
  EXPECT_GT(ticks, 550);
  EXPECT_LT(ticks, 700);
  EXPECT_EQ(s.aistate, 5);
  EXPECT_EQ(r.form().enemyescaped, 1);
  r.step({});
  EXPECT_EQ(message1, "We have lost them.");
}

TEST_F(AiBattle, AnAllyOrderedOutIsLostWithoutFailingTheBattle) {
  BattleRunner& r = warpout({{0, 1}, {1}, {1, 1}, 3});
  Tlod& s = *lode[2];
  ASSERT_EQ(s.side, 1);
  int ticks = 0;
  while (s.escaped == 0 && ticks < 1000) {
    r.step({});
    ++ticks;
  }
  EXPECT_EQ(s.escaped, 1);
  EXPECT_EQ(r.form().enemyescaped, 0);
}

}  // namespace
