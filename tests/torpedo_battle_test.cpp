// The torpedo keys and a torpedo battle driven through the runner.
#include <gtest/gtest.h>

#include <string>

#include "battle/lod.h"
#include "battlefixture.h"

namespace {

class TorpedoBattle : public BattleFixture {
 protected:
  // Ship type 0 with two warhead types and one launcher in every bank.
  void SetUp() override {
    BattleFixture::SetUp();
    auto& l = lines[0];
    l[184] = "1";    // torpedoes
    l[185] = "200";  // lifetime
    l[186] = "20";
    l[187] = "5";
    l[189] = "1";
    l[190] = "2";
    for (int k = 0; k < 4; ++k) {
      int b = 191 + 48 * k;
      l[b] = "1";
      l[b + 1] = l[b + 2] = "10";
      l[b + 3] = l[b + 4] = "1";
      l[b + 5] = "8.0";
      l[b + 7] = "1";
      l[b + 9] = l[b + 10] = "20.0";
      l[b + 11] = "1";
      l[b + 12] = "1";
    }
  }
  BattleRunner& battle(const std::string& script, int ticks) {
    BattleRunner& r = start({{0}, {1}, {1}, 5});
    KeyScript keys = KeyScript::parse("1 RETURN\n" + script);
    for (int t = 0; t < ticks; ++t) r.step(keys);
    return r;
  }
  // The fore shield of the ship in slot 2 as the state dump prints it.
  static double enemyshield(const std::string& state) {
    size_t line = state.find("\nship 2 ");
    size_t at = line == std::string::npos ? line : state.find("shields ", line);
    if (at == std::string::npos) {
      ADD_FAILURE() << state;
      return 0;
    }
    return std::stod(state.substr(at + 8));
  }
};

}  // namespace

TEST_F(TorpedoBattle, ASalvoWearsDownTheEnemysShield) {
  BattleRunner& quiet = battle("", 160);
  const double untouched = enemyshield(quiet.state());
  // One press: a slot that fires again replaces the torpedo it had in flight.
  BattleRunner& r = battle("3 C", 160);
  EXPECT_LT(enemyshield(r.state()), untouched) << r.state();
  EXPECT_GT(lode[1]->torpedoesfired, 0);
  EXPECT_EQ(lode[1]->torpedohits, lode[1]->torpedoesfired);  // every one flew into the enemy
}

TEST_F(TorpedoBattle, TheTorpedoKeysFireSwitchWarheadsAndAim) {
  BattleRunner& r = battle("3 X\n5 SHIFT\n7 S", 8);
  Tlod& p = *lode[1];
  torpedobank& fore = p.torpedobanks[1];
  EXPECT_EQ(p.torpedoesfired, 1);
  EXPECT_EQ(fore.shottype[1][1], 1);
  EXPECT_EQ(p.torpedotype, 2);
  EXPECT_EQ(p.torpedoaim, 1);
  // The switch emptied the tubes; they reload with the new warhead.
  for (int t = r.tick(); t < 40; ++t) r.step(KeyScript::parse("35 X"));
  EXPECT_EQ(p.torpedoesfired, 2);
  EXPECT_EQ(fore.shottype[1][1], 2);
  EXPECT_EQ(p.torpedoammo[2], 0);  // four tubes loaded from five, then the one that fired again
}
