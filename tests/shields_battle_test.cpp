// Shields and damage control in a running battle driven through the runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/lod.h"
#include "battlefixture.h"
#include "combat/messagelog.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

class ShieldBattle : public BattleFixture {
 protected:
  BattleRunner& battle() {
    BattleRunner& r = start({{0}, {1}, {1}, 5});
    lode[2]->aioff = 1;
    r.step(KeyScript::parse("1 RETURN"));  // the quote screen
    return r;
  }
  static bool fullshieldat(double x, double y) {
    return surfacepixels()[Round(y) * surfacewidth() + Round(x)] == to565(rgbcolor(1, 197, 26));
  }
};

}  // namespace

TEST_F(ShieldBattle, ThePlayersShieldsShowAndRegainFivePointsOnThePowerSplitsInterval) {
  BattleRunner& r = battle();
  Tlod& p = *lode[1];
  p.shields[2] = 50 * p.shieldpct[2];
  std::vector<int> ticks;
  for (int t = 0; t < 130; ++t) {
    double before = p.shields[2];
    r.step(KeyScript{});
    if (p.shields[2] != before) {
      ticks.push_back(r.tick());
      EXPECT_DOUBLE_EQ(p.shields[2] - before, 5);
    }
  }
  // Three units on shields: every 41st tick once the split has run.
  ASSERT_GE(ticks.size(), 3u);
  EXPECT_EQ(ticks[1] - ticks[0], 41);
  EXPECT_EQ(ticks[2] - ticks[1], 41);
  // The fore facing stands at full strength, just outside the sprite.
  double a = p.heading, d = p.radius - 1;
  EXPECT_TRUE(fullshieldat(p.x + d * bytecos(a + 10), p.y + d * bytesin(a + 10)));
}

TEST_F(ShieldBattle, ABreachedCoreDestroysThePlayersShip310TicksLater) {
  BattleRunner& r = battle();
  Tlod& p = *lode[1];
  p.corepower = 0;
  p.corebreach = 1;
  const int breach = r.tick();
  bool warned = false;
  std::string lastseen;  // the log's newest line on the last tick it is drawn
  while (p.hull > 0 && r.tick() < breach + 400) {
    r.step(KeyScript{});
    if (r.tick() == breach + 10) warned = message1 == "WARNING! WARP CORE BREACH IN 10 SECONDS!!";
    if (p.hull > 0) lastseen = message1;
  }
  EXPECT_TRUE(warned);
  EXPECT_EQ(lastseen, "WARP CORE BREACH IN 1 SECONDS!!");
  EXPECT_EQ(r.tick(), breach + 310);
  EXPECT_EQ(p.hull, 0);
}

TEST_F(ShieldBattle, HullRegenerationDoesNotBringBackAShipLostEarlierInItsTick) {
  BattleRunner& r = battle();
  Tlod& p = *lode[1];
  r.form().background = "nebulafield";  // a crippled ship outside open space is lost at once
  p.hull = 9 * p.hullpct;
  p.hullregencount = p.hullregen;  // the hull's five points are due in the same tick
  r.step(KeyScript{});
  EXPECT_EQ(p.hull, 0);
  EXPECT_EQ(p.hullregencount, 0) << "the interval still restarts";
}
