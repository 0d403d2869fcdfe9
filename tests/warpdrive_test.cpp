// The player's warp drive carrying the orders of the warp keys, call by call.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commandfixture.h"
#include "platform/sound.h"

namespace {

// Calls updatewarp directly instead of going through tick, so the numbers in these tests count
// calls of that one function and no key handling comes between them.
class WarpDrive : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    prepare();
  }
  void prepare() {
    player->heading = 40;
    player->speed = 4;
    enemy->x = player->x + 5000;
    // The same course as the player's heading, so a pursuit begins without a turn unless a test
    // changes one of the two.
    enemy->warpcourse = 40;
    enemy->atwarp = 1;
    enemy->speed = 10;
  }
  void again() {
    restart();
    prepare();
  }
  // Pursuing the enemy at warp, d away, where it covers v a tick.
  void pursue(double d, double v) {
    player->pursuit = 1;
    // A test may have set a plain warp order before this, and it is cleared so that the pursuit is
    // the only order left.
    player->warpengaging = 0;
    enemy->x = player->x + d;
    enemy->speed = v;
  }
  void run(int calls = 1) {
    for (int k = 0; k < calls; ++k) form.updatewarp(*player);
  }
};

// The phases hang on what is left of the countdown, not on the order. A warp counting from 80
// sounds on call 21, gains speed on calls 61 to 78 and is at warp on call 79. An emergency warp
// counts from 160 and does the same 80 calls later, a pursuit from 70 does it 10 calls earlier.
// The speed reached is divided by the zoom: 80 becomes 40 at zoom 2, and 100 becomes 25 at zoom 4.
// The speed after leaving warp is 8 at both zooms.
TEST_F(WarpDrive, EachOrderRunsItsTimeline) {
  struct Case {
    const char* name;
    uint8_t zoom;
    std::function<void(Tlod&)> order;
    const char* sound;
    int soundcall;
    double step;  // the change of speed a call while spinning up or down
    int firststep, laststep;
    int lastcall;  // at warp, or out of it
    double speed;  // then
  } cases[] = {
      {"warp", 1, [](Tlod& p) { p.warpengaging = 1, p.warpcourse = p.heading, p.warpcountdown = 80; }, "warpin", 21,
       1.0, 61, 78, 79, 80},
      {"warp at zoom 2", 2, [](Tlod& p) { p.warpengaging = 1, p.warpcourse = p.heading, p.warpcountdown = 80; },
       "warpin", 21, 1.0, 61, 78, 79, 40},
      {"emergency warp", 1,
       [](Tlod& p) { p.warpengaging = 1, p.warpcourse = p.heading, p.warpcountdown = 160, p.emergencywarp = 1; },
       "warpin", 101, 1.0, 141, 158, 159, 80},
      {"pursuit", 1, [](Tlod& p) { p.pursuit = 1, p.pursuitcountdown = 70; }, "warpin", 11, 1.0, 51, 68, 69, 100},
      {"pursuit at zoom 4", 4, [](Tlod& p) { p.pursuit = 1, p.pursuitcountdown = 70; }, "warpin", 11, 1.0, 51, 68, 69,
       25},
      {"leave warp", 1,
       [](Tlod& p) {
         p.atwarp = p.warpengaging = 1, p.warpcourse = p.heading, p.speed = 80, p.warpexitcountdown = 50;
       },
       "warpout", 21, -2.0, 21, 48, 49, 8},
      {"leave warp at zoom 2", 2,
       [](Tlod& p) {
         p.atwarp = p.warpengaging = 1, p.warpcourse = p.heading, p.speed = 40, p.warpexitcountdown = 50;
       },
       "warpout", 21, -1.0, 21, 48, 49, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    again();
    form.soundon = 1;
    soundclear();
    const int sound = addsound(c.sound);
    meritko = c.zoom;
    c.order(*player);
    // Remembering the starting value lets one check catch both entering and leaving warp.
    const uint8_t atwarp = player->atwarp;
    std::vector<int> sounds, steps;
    int changed = 0;
    // Five calls beyond the expected end would show a second sound or a late step of speed.
    for (int call = 1; call <= c.lastcall + 5; ++call) {
      const int playing = soundplaying(sound);
      const double speed = player->speed;
      run();
      if (soundplaying(sound) > playing) sounds.push_back(call);
      if (player->speed - speed == c.step) steps.push_back(call);
      if (player->atwarp != atwarp && changed == 0) {
        changed = call;
        EXPECT_EQ(player->speed, c.speed);
      }
    }
    EXPECT_EQ(sounds, std::vector<int>{c.soundcall});
    // front and back may not be called on an empty vector, so the test has to stop here if no step
    // was seen.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), c.firststep);
    EXPECT_EQ(steps.back(), c.laststep);
    // With the first and last step fixed, the count rules out gaps: 78 - 61 + 1 = 18 steps.
    EXPECT_EQ(steps.size(), static_cast<size_t>(c.laststep - c.firststep + 1));
    EXPECT_EQ(changed, c.lastcall);
  }
}

TEST_F(WarpDrive, TheEmergencyFlagStaysUntilTheShipIsNeitherWarmingUpNorAtWarp) {
  player->emergencywarp = 1;
  player->warpengaging = 1;
  player->warpcourse = player->heading;
  player->warpcountdown = 160;
  // Warp is reached on call 159, so the remaining 41 calls check that the flag outlasts the
  // arrival. Leaving takes 49 calls, and the flag falls only on the call after that.
  run(200);
  EXPECT_EQ(player->atwarp, 1);
  EXPECT_EQ(player->emergencywarp, 1);
  player->warpexitcountdown = 50;
  run(49);
  EXPECT_EQ(player->atwarp, 0);
  EXPECT_EQ(player->emergencywarp, 1);
  run();
  EXPECT_EQ(player->emergencywarp, 0);
}

// Warp needs a speed of at least 20 divided by the zoom, and a ship below that falls back to its
// maxspeed of 8. In a pursuit beyond 1000 the ship takes the target's speed only if that is
// higher, so 60 is copied and 15 is not. At exactly 1000 its speed stays as it is. Nearer than
// that it takes a lower speed too, so a target at 19 pulls it under the limit within the same
// call.
TEST_F(WarpDrive, AShipDropsOutOfWarp) {
  struct Case {
    const char* name;
    std::function<void()> set;
    bool drops;
    double speed;
    uint8_t heading;
  } cases[] = {
      {"at 20 a tick", [] {}, false, 20, 40},
      {"too slow", [this] { player->speed = 19.5; }, true, 8, 40},
      {"at 10 a tick at zoom 2", [this] { meritko = 2, player->speed = 10; }, false, 10, 40},
      {"too slow at zoom 2", [this] { meritko = 2, player->speed = 9.5; }, true, 8, 40},
      {"pursuing a faster target far off", [this] { pursue(1000.5, 60); }, false, 60, 40},
      {"pursuing a slower target far off", [this] { pursue(1000.5, 15); }, false, 20, 40},
      {"pursuing a target exactly 1000 off", [this] { pursue(1000, 60); }, false, 20, 40},
      {"closing on a faster target", [this] { pursue(999, 60); }, false, 60, 40},
      {"closing on a slow target", [this] { pursue(999, 19); }, true, 8, 40},
      {"closing on a slow target with failing engines", [this] { pursue(999, 60), enemy->enginedamage = 4; }, true,
       8, 40},
      {"the target left warp", [this] { pursue(3000, 60), enemy->atwarp = 0; }, true, 8, 40},
      {"hull 10 per cent", [this] { sethull(*player, 10.4); }, false, 20, 40},
      {"hull 9.6 per cent rounds to 10", [this] { sethull(*player, 9.6); }, false, 20, 40},
      {"hull 9 per cent", [this] { sethull(*player, 9.4); }, false, 19, 42},
      {"engines destroyed", [this] { player->enginedamage = 4; }, false, 19, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    again();
    player->maxspeed = 8;
    player->atwarp = player->warpengaging = 1;
    player->warpcourse = player->heading;
    player->speed = 20;
    // This comes after the common state so that a row can override the speed or swap the warp
    // order for a pursuit.
    c.set();
    run();
    EXPECT_EQ(player->atwarp, c.drops ? 0 : 1);
    // A drop must clear both orders, while a ship that stays at warp must keep at least one of
    // them.
    EXPECT_EQ(player->pursuit == 0 && player->warpengaging == 0, c.drops);
    EXPECT_EQ(player->speed, c.speed);
    EXPECT_EQ(player->heading, c.heading);
  }
}

TEST_F(WarpDrive, LeavingWarpEndsAPursuitToo) {
  player->maxspeed = 8;
  player->atwarp = player->pursuit = 1;
  player->speed = 80;
  // The enemy at speed 10 is slower and 5000 away, so the pursuit does not disturb the slowing
  // down.
  player->warpexitcountdown = 50;
  run(49);
  EXPECT_EQ(player->atwarp, 0);
  EXPECT_EQ(player->pursuit, 0);
  EXPECT_EQ(player->speed, 8);
}

TEST_F(WarpDrive, ACrippledShipAtWarpTurnsAndSlowsUntilItIsTooSlow) {
  player->maxspeed = 8;
  player->atwarp = player->warpengaging = 1;
  player->warpcourse = player->heading;
  player->speed = 21;
  player->enginedamage = 4;
  std::vector<double> speeds;
  std::vector<int> headings;
  for (int k = 0; k < 3; ++k) {
    run();
    speeds.push_back(player->speed);
    headings.push_back(player->heading);
  }
  // The speed limit is tested before the engines take their toll: 20 passes and becomes 19, and
  // only the next call finds 19 too low and drops the ship to 8.
  EXPECT_EQ(speeds, (std::vector<double>{20, 19, 8}));
  EXPECT_EQ(player->atwarp, 0);
  // The warp steering pulls the spin back onto the course before each turn.
  EXPECT_EQ(headings, (std::vector<int>{42, 42, 40}));
  // At zoom 2 it slows by 1/2 a call, and warp lasts down to 10.
  meritko = 2;
  // The drop has cleared the warp order as well, so this half runs with atwarp alone.
  player->atwarp = 1;
  player->speed = 11;
  speeds.clear();
  for (int k = 0; k < 4; ++k) {
    run();
    speeds.push_back(player->speed);
  }
  EXPECT_EQ(speeds, (std::vector<double>{10.5, 10, 9.5, 8}));
}

// Headings are bytes, so a full circle is 256 and sums wrap: 254 + 4 gives 2. Pursuit takes the
// nearer side, so from 10 to 250 it goes down through 0. Plain warp compares the bare numbers, so
// from 250 to 5 it turns down to 246 although the course lies only 11 steps up. A heading less
// than one turnrate off snaps onto the course, as 102 does to 100, but 108 turns to 104 and stays
// there, still a full 4 off.
TEST_F(WarpDrive, PursuitSteersTheShorterWayAndWarpTheLongWay) {
  struct Case {
    const char* name;
    bool pursuit;
    uint8_t heading, course, turnrate, expected;
  } cases[] = {
      {"pursuit up", true, 100, 110, 4, 104},
      {"pursuit down", true, 110, 100, 4, 106},
      {"pursuit snaps on near the course", true, 102, 100, 4, 100},
      {"pursuit a turn off after turning is not snapped", true, 108, 100, 4, 104},
      {"pursuit down across 0", true, 10, 250, 4, 6},
      {"pursuit up across 0", true, 250, 10, 4, 254},
      // Each test sees the heading the one before it left: the turn up
      // wraps to 2, which the next test turns back down.
      {"pursuit up onto 0 turns back", true, 254, 120, 4, 254},
      {"pursuit exactly opposite", true, 0, 128, 4, 0},
      {"pursuit exactly opposite downwards", true, 200, 72, 4, 200},
      {"warp down", false, 100, 90, 4, 96},
      {"warp snaps on near the course", false, 100, 102, 4, 102},
      {"warp a turn off after turning is not snapped", false, 108, 100, 4, 104},
      {"warp the long way down", false, 250, 5, 4, 246},
      {"warp the long way up", false, 5, 250, 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    again();
    player->heading = c.heading;
    player->turnrate = c.turnrate;
    if (c.pursuit) {
      player->pursuit = 1;
      // A pursuit steers by the target's warpcourse, a plain warp by the ship's own.
      enemy->warpcourse = c.course;
    } else {
      player->warpengaging = 1;
      player->warpcourse = c.course;
    }
    run();
    EXPECT_EQ(player->heading, c.expected);
  }
}

}  // namespace
