// The benchmark's largest battle: a battle file the game loads whole, that
// fills the ship array, and that has every kind of fire going by the time the
// benchmark starts to measure; and the switch the benchmark times the drawing
// with leaves the battle as it would have been.
#include <gtest/gtest.h>

#include <string>

#include "app/runner.h"
#include "battle/view.h"
#include "bench/largestbattle.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "testfolder.h"

namespace {

class LargestBattle : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    largestbattle::makefolder(root, std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data");
  }
  void TearDown() override {
    surfacedrawing(true);
    soundclear();
    TempFolder::TearDown();
  }
  static RunnerOptions options() {
    RunnerOptions o;
    o.battle = largestbattle::name;
    o.seed = 27;
    o.effectslevel = 3;
    return o;
  }
};

TEST_F(LargestBattle, FillsTheShipArrayWithBothSidesInView) {
  BattleRunner runner(options());
  TForm1& f = runner.form();
  ASSERT_EQ(f.lodecount, largestbattle::ships);
  int sides[3] = {};
  for (int i = 1; i <= f.lodecount; ++i) {
    ASSERT_NE(lode[i], nullptr) << i;
    ++sides[lode[i]->side];
    EXPECT_LT(std::abs(lode[i]->x - lode[1]->x), surfacewidth() / 2) << i;
    EXPECT_LT(std::abs(lode[i]->y - lode[1]->y), surfaceheight() / 2) << i;
    EXPECT_NE(lode[i]->side, targetship(*lode[i])->side) << i;
  }
  EXPECT_EQ(sides[1], 20);
  EXPECT_EQ(sides[2], 20);
  EXPECT_EQ(meritko, 1);
  EXPECT_EQ(surfacewidth(), 1024);
  EXPECT_EQ(f.effectslevel, 3);
}

// The drawing is off to keep the test quick; the next test shows it changes
// nothing.
TEST_F(LargestBattle, HasFightersOutAndEveryWeaponFiringOnceWarmedUp) {
  BattleRunner runner(options());
  const KeyScript keys = KeyScript::parse(largestbattle::keys);
  largestbattle::Action most;
  surfacedrawing(false);
  for (int t = 0; t < largestbattle::warmupticks; ++t) {
    runner.step(keys);
    largestbattle::Action a = largestbattle::action(runner.form());
    most.fighters = std::max(most.fighters, a.fighters);
    most.torpedoes = std::max(most.torpedoes, a.torpedoes);
    most.pulses = std::max(most.pulses, a.pulses);
    most.beams = std::max(most.beams, a.beams);
  }
  EXPECT_GE(largestbattle::action(runner.form()).ships, 30);  // the battle is still in full swing
  EXPECT_GE(most.fighters, 40);
  EXPECT_GE(most.torpedoes, 60);
  EXPECT_GE(most.pulses, 15);
  EXPECT_GE(most.beams, 5);
}

TEST_F(LargestBattle, PlaysTheSameWithTheDrawingSwitchedOff) {
  const KeyScript keys = KeyScript::parse(largestbattle::keys);
  std::string drawn, undrawn;
  for (bool everyother : {false, true}) {
    BattleRunner runner(options());
    for (int t = 1; t <= 120; ++t) {
      surfacedrawing(!everyother || t % 2 == 0);
      runner.step(keys);
    }
    surfacedrawing(true);
    (everyother ? undrawn : drawn) = runner.state();
  }
  EXPECT_EQ(drawn, undrawn);
}

}  // namespace
