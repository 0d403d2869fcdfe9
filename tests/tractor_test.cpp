// The tractor beam on a hand-made pair of ships: the player's ship and an
// enemy 200 pixels ahead of it, drawn on a screen-sized surface.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/classnames.h"
#include "combat/ai.h"
#include "combat/messagelog.h"
#include "combat/tractorwarp.h"
#include "commandfixture.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

// Builds on the ships and form of Commands. The cases set fields of the ships, call updatetractor
// and read back tractoron, tractorheld and the target's speed. prepare() completes a state in
// which a request succeeds, so changing one field shows what that field decides.
class Tractor : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    drawinitialize(1024, 768);
    prepare();
  }
  void prepare() {
    surfacefill(0);
    player->tractordamage = 1;
    enemy->maxspeed = 6;
    enemy->speed = 6;
    enemy->radius = 20;
    for (int k = 1; k <= 4; ++k) enemy->shields[k] = 100;
    enemy->armour = 100;
  }
  void again() {
    // restart() comes first, as prepare() adjusts the state it leaves. Ships added by a case are
    // gone afterwards, so a third ship lands in lode[3] each time.
    restart();
    prepare();
  }
  void place(double dx, double dy = 0) {
    enemy->x = player->x + dx;
    enemy->y = player->y + dy;
  }
  void request() {
    // The same key engages a beam that is off and lets go of one that is on, so a second request()
    // is a release.
    player->tractorkey = 1;
    form.updatetractor(*player);
  }
  void run(int calls = 1) {
    // Relies on tractorkey being 0, as engage() leaves it; otherwise a call could count as a
    // request and let the beam go.
    for (int k = 0; k < calls; ++k) form.updatetractor(*player);
  }
  // The beam on and holding, with the request spent.
  void engage() {
    request();
    player->tractorkey = 0;
    ASSERT_EQ(player->tractoron, 1);
  }
};

// The limits for a catch: both alphas above 150, energy above 10 and a distance of at most 1000
// divided by the zoom, so 500 passes at zoom 2 and 500.5 does not. The target's side plays no
// part.
TEST_F(Tractor, ARequestEngagesOnlyWhenEveryConditionHolds) {
  struct Case {
    const char* name;
    std::function<void()> set;
    bool engages;
  } cases[] = {
      {"exactly in reach at the lowest alphas and energy",
       [this] { place(1000), player->alpha = enemy->alpha = 151, player->energy = 11; }, true},
      {"target at alpha 150", [this] { enemy->alpha = 150; }, false},
      {"own ship at alpha 150", [this] { player->alpha = 150; }, false},
      {"energy 10", [this] { player->energy = 10; }, false},
      {"just out of reach", [this] { place(1000.5); }, false},
      {"half the reach at zoom 2", [this] { meritko = 2, place(0, 500); }, true},
      {"beyond it at zoom 2", [this] { meritko = 2, place(0, 500.5); }, false},
      {"emitter destroyed", [this] { player->tractordamage = 4; }, false},
      {"a station", [this] { player->classname = "TU"; }, false},
      {"the class that fires cloaked", [this] { player->classname = cloakfirer; }, false},
      {"target destroyed", [this] { enemy->hull = 0; }, false},
      {"no target", [this] { player->target = nullptr; }, false},
      {"an own ship", [this] { enemy->side = 1; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    again();
    c.set();
    // Read after set(), as two cases change the energy themselves: with 11, a catch leaves 10.
    const int32_t energy = player->energy;
    request();
    EXPECT_EQ(player->tractoron, c.engages ? 1 : 0);
    EXPECT_EQ(player->energy, energy - (c.engages ? 1 : 0));
    EXPECT_EQ(tractorheld(*player), c.engages ? enemy : nullptr);
    EXPECT_EQ(enemy->held, 0);
  }
}

TEST_F(Tractor, TheBeamHumsFromTheMomentItEngages) {
  form.soundon = 1;
  const int hum = addsound("tractor");
  player->energy = 10;
  request();
  EXPECT_EQ(soundplaying(hum), 0) << "refused";
  player->energy = 500;
  request();
  EXPECT_EQ(soundplaying(hum), 1);
  // This request lets the beam go. The 1 that remains shows that updatetractor neither starts the
  // hum again nor stops it.
  request();
  EXPECT_EQ(soundplaying(hum), 1) << "a release plays nothing";
}

// The distance runs from the player's ship to the ship that owns the beam, times the zoom, rounded
// and capped at 6000: 200.4 at zoom 2 gives 400.8, so 401, and 3500 gives 7000, so 6000. The
// beam's own length, 50 here, does not count.
TEST_F(Tractor, TheHumIsQuieterTheFartherTheBeamIsFromThePlayer) {
  struct Case {
    uint8_t zoom;
    double dx;
    int32_t distance;  // hundredths of a decibel off the sound's level
  } cases[] = {{1, 200, 200}, {2, 200.4, 401}, {2, 3500, 6000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << int{c.zoom} << " at " << c.dx);
    again();
    form.soundon = 1;
    meritko = c.zoom;
    // The enemy catches a third ship beside it, dx off the player's ship.
    enemy->x = player->x + c.dx;
    Tlod& third = addship(1, enemy->x + 50, enemy->y);
    enemy->target = &lode[3];
    enemy->tractordamage = 1;
    enemy->energy = 500;
    enemy->tractorkey = 1;
    form.updatetractor(*enemy);
    ASSERT_EQ(tractorheld(*enemy), &third);
    EXPECT_EQ(form.sounddistance, c.distance);
  }
}

// A target counts as crippled with its hull under 11 per cent or its engines in state 4. The catch
// records that in held, and it decides the release: a crippled ship stays at speed 0, another gets
// its maxspeed of 6.
TEST_F(Tractor, ACrippledTargetIsHeldAndKeepsItsSpeedAtZeroOnRelease) {
  struct Case {
    const char* name;
    double hull;
    uint8_t engines;
    bool held;
  } cases[] = {{"hull 11 per cent", 11, 1, false},
               {"hull just below 11 per cent", 10.99, 1, true},
               {"engines destroyed", 100, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    again();
    sethull(*enemy, c.hull);
    enemy->enginedamage = c.engines;
    engage();
    EXPECT_EQ(enemy->held, c.held ? 1 : 0);
    enemy->speed = 0;  // the frame loop's hold
    request();
    EXPECT_EQ(player->tractoron, 0);
    EXPECT_EQ(enemy->speed, c.held ? 0 : 6);
  }
}

// A running beam has looser limits than a new one: energy 6 and alpha 150 keep it, while a request
// needs 11 and 151.
TEST_F(Tractor, ARunningBeamLetsGoWhenItCanNoLongerHold) {
  // This ship has to outlive every case, so the loop undoes by hand what set() changed instead of
  // calling again().
  Tlod& third = addship(2, player->x - 300, player->y);
  struct Case {
    const char* name;
    std::function<void()> set;
    bool stays;
  } cases[] = {
      {"exactly in reach", [this] { place(1000); }, true},
      {"out of reach", [this] { place(1000.5); }, false},
      {"energy 6", [this] { player->energy = 6; }, true},
      {"energy 5", [this] { player->energy = 5; }, false},
      {"target destroyed", [this] { enemy->hull = 0; }, false},
      {"target at alpha 150", [this] { enemy->alpha = 150; }, true},
      {"target at alpha 149", [this] { enemy->alpha = 149; }, false},
      {"own ship at alpha 150", [this] { player->alpha = 150; }, true},
      {"own ship at alpha 149", [this] { player->alpha = 149; }, false},
      {"emitter destroyed", [this] { player->tractordamage = 4; }, false},
      {"another target", [this] { player->target = &lode[3]; }, false},
      {"no target", [this] { player->target = nullptr; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->speed = 6;
    // A case that stays leaves the beam on, and engage() would then let go instead of catching.
    player->tractoron = 0;
    player->energy = 500;
    player->alpha = enemy->alpha = 255;
    player->tractordamage = 1;
    enemy->hull = 1000;
    place(200);
    aim(2);
    engage();
    // Starting from 0, a speed of 6 after run() can only come from the release.
    enemy->speed = 0;
    c.set();
    run();
    EXPECT_EQ(player->tractoron, c.stays ? 1 : 0);
    // A ship let go gets its top speed back, whatever the beam holds next.
    EXPECT_EQ(enemy->speed, c.stays ? 0 : 6);
    EXPECT_EQ(third.speed, 0);
  }
}

// From 8 the calls take the energy to 7, 6 and 5; the fourth finds 5, too little to go on, and
// lets go without a charge. A release by request is free too, so the energy stays 8.
TEST_F(Tractor, AtLowEnergyTheBeamLastsThreeCallsAndARequestLetsGoWithoutARefusal) {
  engage();
  player->energy = 8;
  std::vector<int> on;
  for (int k = 0; k < 4; ++k) {
    run();
    on.push_back(player->tractoron);
  }
  EXPECT_EQ(on, (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(player->energy, 5);

  player->energy = 500;
  engage();
  player->energy = 8;
  enemy->speed = 0;
  request();
  EXPECT_EQ(player->tractoron, 0);
  EXPECT_EQ(enemy->speed, 6);
  EXPECT_EQ(player->energy, 8);
  clearmessages();
  form.bridgereports(*player);
  EXPECT_NE(message1, "Not enough energy for tractor beam");
  // The next request is a fresh one, refused for the energy.
  request();
  EXPECT_EQ(player->tractoron, 0);
  form.bridgereports(*player);
  EXPECT_EQ(message1, "Not enough energy for tractor beam");
}

// A change of target takes effect when updatetractor next runs. That call lets go but does not
// catch the new target, which takes a request of its own.
TEST_F(Tractor, TheHoldFollowsTheShipCaughtNotTheTargetSlot) {
  Tlod& third = addship(2, player->x - 300, player->y);
  engage();
  aim(3);
  // Until the beam runs again it still holds the ship it caught.
  EXPECT_EQ(tractorheld(*player), enemy);
  run();
  EXPECT_EQ(tractorheld(*player), nullptr);
  EXPECT_EQ(third.held, 0);
  // A request on the new target is a fresh one.
  request();
  EXPECT_EQ(tractorheld(*player), &third);
}

// The target is the address of a slot, so after the refill it leads to a live ship, but another
// one. The beam has to tell the two apart without touching the old fighter, which no longer
// exists.
TEST_F(Tractor, AFighterSlotRefilledUnderTheBeamLetsGoOfTheOldFighter) {
  Tlod* fighter = new Tlod(0, 255, player->x + 100, player->y);
  fighter->hull = 10;
  fighter->hullpct = 1;
  placefighter(*enemy, 1, fighter);
  player->target = &enemy->fighters[1];
  engage();
  EXPECT_EQ(tractorheld(*player), fighter);
  Tlod* next = new Tlod(0, 255, player->x + 100, player->y);
  next->hull = 10;
  next->hullpct = 1;
  // A release that went through the slot would give the new fighter this speed; the last check
  // expects 0.
  next->maxspeed = 3;
  placefighter(*enemy, 1, next);  // destroys the fighter the beam caught
  EXPECT_EQ(tractorheld(*player), nullptr);
  run();
  EXPECT_EQ(player->tractoron, 0);
  EXPECT_EQ(next->speed, 0);
}

// A beam call adds 1 to a countdown in progress, which cancels the 1 the battle takes off per
// tick. At 0 no spin-up is under way and the value must stay 0.
TEST_F(Tractor, AHeldShipsWarpCountdownStandsStill) {
  engage();
  enemy->warpcountdown = 50;
  run();
  EXPECT_EQ(enemy->warpcountdown, 51);
  enemy->warpcountdown = 0;
  run();
  EXPECT_EQ(enemy->warpcountdown, 0);
}

// A full turn is 256 heading units. Headings 225 and 0 turn facing 1 to the beam and 223 turns
// facing 2, while 224, the boundary between them, belongs to neither and drains nothing.
TEST_F(Tractor, TheDrainingBeamFeedsOnTheFacingTurnedToIt) {
  // The player's ship stands on the enemy's +x side; the enemy's heading
  // turns that side to each facing and to the boundaries between them.
  struct Case {
    uint8_t heading;
    int facing;  // 0: none
  } cases[] = {{0, 1}, {192, 2}, {64, 3}, {128, 4}, {224, 0}, {160, 0}, {96, 0}, {32, 0}, {225, 1}, {223, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << int{c.heading});
    again();
    player->race = 5;
    place(-200);
    enemy->heading = c.heading;
    // The call that engages the beam already drains once, 100 to 95.
    engage();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(enemy->shields[k], k == c.facing ? 95 : 100) << "facing " << k;
    EXPECT_EQ(enemy->armour, 100);
  }
  again();
  place(-200);
  enemy->shields[1] = 3;
  engage();
  run();
  EXPECT_EQ(enemy->shields[1], 3) << "only race 5 drains";
  player->race = 5;
  run();
  // The 5 is taken whole from a facing with anything left, so 3 becomes -2. A facing at or below 0
  // passes the next drain to the armour, and with the armour at 0 it goes to the hull, 1000 to
  // 995.
  EXPECT_EQ(enemy->shields[1], -2);
  run();
  EXPECT_EQ(enemy->shields[1], -2);
  EXPECT_EQ(enemy->armour, 95);
  enemy->armour = 0;
  run();
  EXPECT_EQ(enemy->armour, 0);
  EXPECT_EQ(enemy->hull, 995);
  // A facing drained to exactly 0 is spent: the armour takes the next.
  enemy->shields[1] = 0;
  enemy->armour = 50;
  run();
  EXPECT_EQ(enemy->shields[1], 0);
  EXPECT_EQ(enemy->armour, 45);
}

// Each line draws an x, a y and a shade, in that order, and race 5 draws a second shade. There are
// 20 lines divided by the zoom. Changing the order or number of draws breaks the replay.
TEST_F(Tractor, TheBeamIsABundleOfLinesDrawnInTheOrderOfItsDraws) {
  struct Case {
    uint8_t zoom;
    int race;
    int32_t radius;
    int lines;
  } cases[] = {{1, 1, 30, 20}, {2, 1, 30, 10}, {4, 1, 30, 5}, {4, 5, 3, 5}, {1, 5, 50, 20}, {2, 1, 19, 10}};
  const int shades[5] = {48, 96, 144, 176, 224};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << int{c.zoom} << " race " << c.race << " radius " << c.radius);
    again();
    meritko = c.zoom;
    player->race = c.race;
    enemy->radius = c.radius;
    place(200.25, 0.5);
    engage();
    // Replay the draws of the next call: the last line's end point and pen
    // tell their order, the draw that follows tells how many were made.
    RandSeed(7);
    run();
    // One more draw serves as a fingerprint of the generator: the replay should reach the same
    // value after the same number of draws.
    const int after = Random(1 << 30);
    const int32_t endx = player->tractorx, endy = player->tractory;
    const TColor pen = surfacecanvas().Pen.Color;
    RandSeed(7);
    // End points scatter over a square round the target, its side the radius but at most 40
    // divided by the zoom: radius 30 gives 30 at zoom 1, 20 at zoom 2 and 10 at zoom 4.
    const int side = std::min(c.radius, 40 / c.zoom);
    int x = 0, y = 0;
    TColor colour = 0;
    for (int line = 0; line < c.lines; ++line) {
      x = Round(Random(side) + enemy->x - side / 2.0);
      y = Round(Random(side) + enemy->y - side / 2.0);
      colour = rgbcolor(0, 0, shades[Random(5)]);
      // Race 5 draws the blue shade as well and then drops it for a green one, so the draw above
      // must stay unconditional.
      if (c.race == 5) colour = rgbcolor(0, shades[Random(5)], 0);
    }
    EXPECT_EQ(Random(1 << 30), after) << "draws made";
    EXPECT_EQ(endx, x);
    EXPECT_EQ(endy, y);
    EXPECT_EQ(pen, colour);
    EXPECT_EQ(surfacecanvas().Pen.Width, 1);
  }
}

// The width is 4 divided by the zoom. The beam runs level, so a column across it has as many lit
// pixels as the pen is wide.
TEST_F(Tractor, TheLinesPenWidensWithTheZoom) {
  struct Case {
    uint8_t zoom;
    int width;
  } cases[] = {{1, 4}, {2, 2}, {4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << int{c.zoom});
    again();
    meritko = c.zoom;
    enemy->radius = 1;  // every line ends on the enemy's centre
    place(200);
    RandSeed(3);
    engage();
    int lit = 0;
    TColor seen = 0;
    for (int y = player->y - 10; y <= player->y + 10; ++y) {
      // 100 pixels right of the player's ship is the middle of the beam. prepare() left the column
      // black, and even the darkest shade, 48, survives the reduction to 16-bit colour.
      TColor p = from565(surfacepixels()[y * surfacewidth() + Round(player->x) + 100]);
      if (p != 0) ++lit, seen = p;
    }
    EXPECT_EQ(lit, c.width);
    EXPECT_EQ(seen & 0xffff, 0) << "blue only";
    EXPECT_EQ(surfacecanvas().Pen.Width, 1);
  }
}

// aidecisions lets go by itself when it cloaks the ship, with no further call of updatetractor.
// The player's speed going from 0 to its maxspeed of 8 shows a full release and not just a cleared
// flag.
TEST_F(Tractor, AnAiShipThatCloaksLetsGoOfItsTarget) {
  // The enemy holds the player's ship, then its AI decides to cloak.
  enemy->x = player->x + 200;
  enemy->target = &lode[1];
  enemy->tractordamage = 1;
  enemy->energy = 500;
  enemy->tractorkey = 1;
  form.updatetractor(*enemy);
  ASSERT_EQ(enemy->tractoron, 1);
  player->maxspeed = 8;
  player->speed = 0;
  for (int r = 1; r <= 3; ++r) enemy->trailage[r] = 250;
  enemy->aistate = 3;
  enemy->aitimer = 200;
  enemy->evasion = 20;
  enemy->hascloak = 1;
  enemy->alpha = 250;
  enemy->cloakroll = 1;
  RandSeed(1);
  AiCall call;
  call.index = 2;
  form.aidecisions(*enemy, call);
  ASSERT_EQ(enemy->cloaked, 1);
  EXPECT_EQ(enemy->tractoron, 0);
  EXPECT_EQ(player->speed, 8);
  EXPECT_EQ(tractorheld(*enemy), nullptr);
}

}  // namespace
