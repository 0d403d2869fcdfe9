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

// The player's held V fires a volley, and again once the cells have charged:
// the key's own counter lets it repeat.
TEST_F(PulseBattle, AHeldVFiresThePlayersPulsesAgainOnceTheyHaveCharged) {
  BattleRunner r({{3}, {2}, {}, 3});
  Tlod& player = *lode[1];
  Tlod& enemy = *lode[2];
  ASSERT_EQ(player.haspulse, 1);
  player.hastorpedoes = 0;
  player.hasbeams = 0;
  enemy.aioff = 1;
  const double before = shieldsum(enemy) + enemy.armour + enemy.hull;
  KeyScript keys = KeyScript::parse("1 RETURN\n2-700 V");
  for (int t = 0; t < 100; ++t) r.step(keys);
  const int volley = player.pulsefired;
  EXPECT_GT(volley, 0) << r.state();
  for (int t = 100; t < 700; ++t) r.step(keys);
  EXPECT_GT(player.pulsefired, volley) << r.state();
  EXPECT_GT(player.pulsehits, 0) << r.state();
  EXPECT_LT(shieldsum(enemy) + enemy.armour + enemy.hull, before) << r.state();
}
