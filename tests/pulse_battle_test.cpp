// A pulse-armed ship of the generated data fights the player's ship through
// the runner.
#include <gtest/gtest.h>

#include "app/form.h"
#include "app/runner.h"
#include "battle/lod.h"
#include "generateddata.h"

namespace {

using PulseBattle = GeneratedData;

double shieldsum(const Tlod& s) { return s.shields[1] + s.shields[2] + s.shields[3] + s.shields[4]; }

}  // namespace

// Type 3 carries four pulse cannons ahead; its torpedoes and beams are taken
// away, so whatever the player's ship loses comes from the pulses.
TEST_F(PulseBattle, AnEnemyCruiserFiresItsPulsesAtThePlayerAndWearsItDown) {
  BattleRunner r({{2}, {3}, {}, 3});
  Tlod& enemy = *lode[2];
  ASSERT_EQ(enemy.haspulse, 1);
  enemy.hastorpedoes = 0;
  enemy.hasbeams = 0;
  Tlod& player = *lode[1];
  player.aioff = 1;
  const double before = shieldsum(player) + player.armour + player.hull;
  KeyScript keys = KeyScript::parse("1 RETURN");
  for (int t = 0; t < 900; ++t) r.step(keys);
  EXPECT_GT(player.shotsatme, 0) << r.state();
  EXPECT_GT(player.hitsonme, 0) << r.state();
  EXPECT_LE(player.hitsonme, player.shotsatme);
  EXPECT_LT(shieldsum(player) + player.armour + player.hull, before) << r.state();
  EXPECT_EQ(player.pulsefired, 0);  // the enemy's volleys are not the player's
}
