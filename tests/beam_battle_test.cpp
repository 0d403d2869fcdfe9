// SPACE fires the player's beam in a battle driven through the runner.
#include <gtest/gtest.h>

#include <string>

#include "battle/lod.h"
#include "battle/shiparray.h"
#include "battlefixture.h"

namespace {

class BeamBattle : public BattleFixture {
 protected:
  // Ship type 0 with one emitter of 200 at its centre, covering every sector.
  void SetUp() override {
    BattleFixture::SetUp();
    auto& l = lines[0];
    l[383] = "1";    // beams
    l[384] = "1";    // one emitter
    l[385] = "200";  // its capacity
    l[386] = "25";   // all eight sectors
  }
  static double defences(const Tlod& s) {
    return s.shields[1] + s.shields[2] + s.shields[3] + s.shields[4] + s.armour + s.hull;
  }
};

}  // namespace

// The emitter charges from empty in half the recharge period; the enemy sits
// still so that it stays in range.
TEST_F(BeamBattle, AHeldSpaceFiresOnceTheEmitterIsCharged) {
  BattleRunner& r = start({{0}, {1}, {1}, 5});
  KeyScript keys = KeyScript::parse("1 RETURN\n5-600 SPACE");
  r.step(keys);
  Tlod& enemy = *lode[2];
  enemy.aioff = 1;
  const double whole = defences(enemy);
  while (r.tick() < 380) r.step(keys);
  EXPECT_EQ(defences(enemy), whole);  // not charged yet
  while (r.tick() < 600) r.step(keys);
  // One shot of 41 ticks at 5 a tick, less anything the shields got back;
  // then the emitter recharges.
  EXPECT_GT(whole - defences(enemy), 100);
  EXPECT_EQ(lode[1]->beamfiring[1], 0);
  EXPECT_LT(lode[1]->beamcharge[1], 195);
}
