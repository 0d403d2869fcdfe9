// The pulse routine on a hand-made pair of ships: the player's ship armed with
// one pulse bank ahead and an enemy 200 pixels ahead of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "combat/messagelog.h"
#include "commandfixture.h"
#include "shotcount.h"
#include "shotpictures.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

// Base of the pulse tests: a test sets banks, shots and ships by hand, calls run() once per tick
// and reads the result back from their fields. Directions are bytes with 256 units to a turn and y
// grows downwards, so 0 points along +x, 64 along +y and 128 along -x. lode[1] is the player's
// ship and lode[2] the enemy. Banks, emitters, cells and shields are counted from 1.
class Pulses : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    prepare();
  }
  void prepare() {
    arm(*player, 1);
    for (Tlod* s : {player, enemy}) toughen(*s);
  }
  // Called at the top of each table row, so that spent cells, moved ships and lost shields of one
  // row do not carry into the next. Tests that change the zoom put meritko back themselves, and
  // drawing tests black the surface again themselves.
  void again() {
    restart();
    prepare();
  }
  // Four equal shields make a sum of 400, so one hit of 15 shows as 385 and the single shield at
  // 85 tells which side was struck. hitkind starts at 1 so that the change to 2 on a hit can be
  // seen.
  static void toughen(Tlod& s) {
    s.radius = 20;
    s.armour = 100;
    s.hitkind = 1;
    s.rechargeperiod = 900;
    for (int k = 1; k <= 4; ++k) s.shields[k] = 100;
  }
  // Bank k with the given emitters of one charged cell each, at the centre.
  static void arm(Tlod& s, int k, int emitters = 1) {
    s.haspulse = 1;
    s.pulsewidth[k] = 2;
    s.pulseheight[k] = 4;
    pulsebank& b = s.pulsebanks[k];
    b.present = 1;
    b.emitters = static_cast<uint8_t>(emitters);
    b.image = 5;
    b.shotdamage = 5;
    b.shotspeed = 10;
    // A reload equal to reloadtime is a full charge, and ready set with it lets the cell fire on
    // the first tick. Just cell 1 of each emitter is filled in, so a test that raises cells[] has
    // to set up the higher cells itself.
    for (int j = 1; j <= emitters; ++j) {
      b.cells[j] = 1;
      b.damage[j] = 1;
      b.ready[j][1] = 1;
      b.reload[j][1] = b.reloadtime[j][1] = 100;
    }
  }
  pulsebank& bank(int k = 1) { return player->pulsebanks[k]; }
  void run(Tlod& s) {
    // The target is prepared again on every tick because tests move ships, change hulls and switch
    // targets between runs. This is the pulse part of a tick alone: a test with a moving target
    // advances its position by hand.
    form.prepoctitarget(s);
    form.updatepulses(s);
  }
  void run() { run(*player); }
  int inflight(int k = 1) { return shotsinflight(bank(k)); }
  // Cell [1, 1] of bank k spent, its shot in flight at (x, y) along heading h.
  void flying(int k, double x, double y, uint8_t h) {
    pulsebank& b = bank(k);
    // With ready and reload at 0 the cell cannot fire in the next tick, so a standing fire order
    // does not replace the placed shot with a new one.
    b.ready[1][1] = 0;
    b.reload[1][1] = 0;
    b.inflight[1][1] = 1;
    b.shotx[1][1] = x;
    b.shoty[1][1] = y;
    b.shotheading[1][1] = h;
  }
  // A fresh start with the enemy 300 pixels ahead crossing downwards at 4
  // pixels a tick, and shots of 20.
  void crossing() {
    // The restart has to come first, since it arms the bank again with shots of 10 and would undo
    // the 20 set below.
    again();
    enemy->x = player->x + 300;
    enemy->course = 64;
    enemy->speed = 4;
    bank().shotspeed = 20;
  }
  static double shieldsum(const Tlod& s) { return s.shields[1] + s.shields[2] + s.shields[3] + s.shields[4]; }
};

// A black screen the size of the view with white particle pictures 4 x 2.
class PulseDrawing : public Pulses {
 protected:
  // The surface must be black before a shot is drawn, because the helpers measure lit pixels. A
  // picture of 4 x 2 then counts as 8 pixels when drawn once at its own size.
  void SetUp() override {
    Pulses::SetUp();
    drawinitialize(1024, 768);
    surfacefill(0);
    addshotpictures(form, 7);
  }
  std::pair<int, int> extent(int cx, int cy) const { return litextent(cx, cy); }
  int lit(int cx, int cy) const { return litcount(cx, cy); }
};

}  // namespace

// A tick adds 2 * reloadtime / rechargeperiod, so the reload time cancels out and a charge takes
// period / 2 ticks. With 100 and 900 that is 0.2222 a tick and 450 ticks. The loop stops one tick
// short to show that the cell is not ready early. The tolerance is relative because hundreds of
// additions gather rounding error.
TEST_F(Pulses, ACellRechargesInHalfThePeriodWhateverItsReloadTime) {
  struct Row {
    double reloadtime;
    int32_t period;
    int ticks;
  };
  const std::vector<Row> rows = {{100, 900, 450}, {7, 900, 450}, {1000, 900, 450}, {250, 900, 450},
                                 {3, 800, 400},   {33.3, 800, 400}, {100, 18000, 9000}};
  for (const Row& row : rows) {
    again();
    player->rechargeperiod = row.period;
    bank().reloadtime[1][1] = row.reloadtime;
    bank().ready[1][1] = 0;
    bank().reload[1][1] = 0;
    for (int t = 1; t < row.ticks; ++t) run();
    EXPECT_EQ(bank().ready[1][1], 0) << row.reloadtime << " / " << row.period;
    run();
    EXPECT_EQ(bank().ready[1][1], 1) << row.reloadtime << " / " << row.period;
    EXPECT_NEAR(bank().reload[1][1], row.reloadtime, 1e-6 * row.reloadtime);
    run();
    EXPECT_NEAR(bank().reload[1][1], row.reloadtime, 1e-6 * row.reloadtime);  // no step past the charge
  }
}

TEST_F(Pulses, AVolleyFiresTheHighestChargedCellOfEveryEmitter) {
  arm(*player, 1, 2);
  // Emitter 1 has cells 1 and 3 charged and cell 2 empty: the search starts at the top, takes 3
  // and leaves 1 for a later volley. Each emitter adds one shot, so two emitters count 2 in
  // pulsefired.
  bank().cells[1] = 3;
  bank().ready[1][1] = bank().ready[1][3] = 1;
  bank().ready[1][2] = 0;
  bank().reload[1][2] = 0;
  bank().reloadtime[1][2] = bank().reloadtime[1][3] = 100;
  player->firepulse = 1;
  run();
  EXPECT_EQ(bank().inflight[1][3], 1);
  EXPECT_EQ(bank().inflight[1][1], 0);
  EXPECT_EQ(bank().inflight[2][1], 1);
  EXPECT_EQ(inflight(), 2);
  EXPECT_EQ(player->pulsefired, 2);
  EXPECT_EQ(form.delayfirepulse, 10);
  EXPECT_EQ(bank().ready[1][1], 1);
  EXPECT_EQ(bank().ready[1][3], 0);
  EXPECT_EQ(bank().reload[1][3], 2 * 100.0 / 900);  // fired, then the tick's recharge
}

// Absence bars firing alone. The placed shot still moves 10 along heading 0 and its spent cell
// gains 2 * 100 / 900, while the charged cell of emitter 2 stays unfired despite the order.
TEST_F(Pulses, AnAbsentBankFiresNothingButItsCellsRechargeAndFly) {
  arm(*player, 1, 2);
  bank().present = 0;
  flying(1, player->x, player->y + 100, 0);
  player->firepulse = 1;
  run();
  EXPECT_EQ(bank().inflight[2][1], 0);
  EXPECT_DOUBLE_EQ(bank().shotx[1][1], player->x + 10);
  EXPECT_DOUBLE_EQ(bank().reload[1][1], 2 * 100.0 / 900);
}

TEST_F(Pulses, AnEmitterFiresItsHighestChargedCellOfFiveAtMost) {
  // The count of 6 is cut to 5, so the search starts at cell 5 and finds it charged. Cell 1 is
  // charged too, which shows that the order of the search decides.
  bank().cells[1] = 6;  // more than an emitter holds
  bank().ready[1][5] = 1;
  bank().reloadtime[1][5] = 100;
  player->firepulse = 1;
  run();
  EXPECT_EQ(bank().inflight[1][5], 1);
  EXPECT_EQ(bank().inflight[1][1], 0);
}

TEST_F(Pulses, AChargedCellIsReadyEvenOnABrokenEmitter) {
  // Damage 3 stops an emitter from recharging, yet ready is still set here because the reload
  // already equals reloadtime. Reaching the full charge and marking it ready are thus separate
  // from the damage check.
  bank().damage[1] = 3;
  bank().ready[1][1] = 0;  // its charge is full
  run();
  EXPECT_EQ(bank().ready[1][1], 1);
  EXPECT_EQ(inflight(), 0);
}

TEST_F(Pulses, ABankFiresFromTwelveEmittersAtMost) {
  arm(*player, 1, 12);
  // arm() fills exactly 12 emitters and the count is raised afterwards, so the thirteenth is never
  // written by the test. The routine has to cut the count before it walks the bank.
  bank().emitters = 13;  // more than a bank holds
  player->firepulse = 1;
  run();
  EXPECT_EQ(inflight(), 12);
  EXPECT_EQ(player->pulsefired, 12);
}

TEST_F(Pulses, AShotLeavesFromItsMountTurnedWithTheShip) {
  // Heading and mount angle add up: 64 + 64 = 128 puts the launch point 10 pixels towards -x. The
  // shot itself flies along the axis of arc 1, which is the ship's heading of 64, and so moves 10
  // towards +y in the same tick.
  player->heading = 64;
  enemy->x = player->x;
  enemy->y = player->y + 200;  // ahead of the turned ship
  bank().mountangle[1] = 64;
  bank().mountradius[1] = 10;
  player->pulseaim = 1;
  player->firepulse = 1;
  run();
  // Launched 10 pixels along 128, then moved 10 along the arc axis at 64.
  EXPECT_NEAR(bank().shotx[1][1], player->x - 10, 1e-9);
  EXPECT_NEAR(bank().shoty[1][1], player->y + 10, 1e-9);
}

// Damage from 3 upwards silences an emitter and freezes its charge, while 2 still lets it fire.
// Values above 4 are brought down to 4 even on an emitter that does nothing, as 9 and 5 show.
TEST_F(Pulses, ABrokenEmitterNeitherFiresNorRecharges) {
  arm(*player, 1, 4);
  bank().damage[4] = 5;
  bank().ready[4][1] = 0;
  bank().reload[4][1] = 0;
  bank().damage[1] = 9;  // capped to 4 first
  bank().damage[2] = 3;
  bank().ready[2][1] = 0;
  bank().reload[2][1] = 0;
  bank().damage[3] = 2;  // damaged still works
  player->firepulse = 1;
  run();
  EXPECT_EQ(bank().damage[1], 4);
  EXPECT_EQ(bank().damage[4], 4);
  EXPECT_EQ(bank().reload[4][1], 0);
  EXPECT_EQ(bank().inflight[1][1], 0);
  EXPECT_EQ(bank().reload[2][1], 0);
  EXPECT_EQ(bank().inflight[3][1], 1);
}

TEST_F(Pulses, AHitTakesThreeTimesTheShotDamageOffTheShieldFacingIt) {
  // The shot starts 30 behind a target of radius 20, well inside the reach of 45 at zoom 1. It
  // strikes for 3 * 5 = 15, all of it off the stern shield, and its cell is free of a flying shot
  // afterwards.
  flying(1, enemy->x - 30, enemy->y, 0);
  run();
  EXPECT_EQ(enemy->shields[4], 85);  // from behind: the stern
  EXPECT_EQ(shieldsum(*enemy), 385);
  EXPECT_EQ(bank().inflight[1][1], 0);
  EXPECT_EQ(player->pulsehits, 1);
  EXPECT_EQ(player->hitsonme, 0);
  EXPECT_EQ(enemy->hitkind, 2);
}

TEST_F(Pulses, TheHitReachIsTheRadiusPlusAMarginOfTheZoom) {
  struct Row {
    int zoom;
    double distance;
    bool hit;
  };
  // On the target's own line the vertical offset counts as 0.01: 45.49999
  // stays below the half.
  const std::vector<Row> rows = {{1, 45.4, true}, {1, 45.49999, true}, {1, 45.5, false}, {2, 32, true},
                                 {2, 33, false},  {4, 26, true},    {4, 27, false}};
  for (const Row& row : rows) {
    again();
    meritko = static_cast<uint8_t>(row.zoom);
    flying(1, enemy->x - row.distance, enemy->y, 128);
    run();
    EXPECT_EQ(shieldsum(*enemy) < 400, row.hit) << row.distance << " at zoom " << row.zoom;
  }
  // The loop leaves the last row's zoom in meritko, so 1 is put back for whatever runs next.
  meritko = 1;
}

// A hull of 0 marks the target as destroyed. It stops the volley, and a shot well within reach
// passes through it and stays in flight with the shields untouched.
TEST_F(Pulses, ADestroyedTargetIsNeitherFiredAtNorHit) {
  enemy->hull = 0;
  player->firepulse = 1;
  run();
  EXPECT_EQ(inflight(), 0);
  EXPECT_EQ(player->pulsefired, 0);
  flying(1, enemy->x - 30, enemy->y, 0);
  run();
  EXPECT_EQ(shieldsum(*enemy), 400);
  EXPECT_EQ(bank().inflight[1][1], 1);
}

// A shot of bank 1 already in flight hits the target before bank 2, which
// has the target in its arc, is asked to fire.
TEST_F(Pulses, EachBankSeesTheTargetAsTheBanksBeforeLeftIt) {
  struct Row {
    const char* name;
    bool cloakfirers;
    int fired;
  };
  const std::vector<Row> rows = {{"the hit destroyed it", false, 0}, {"the hit showed a cloaked cloak-firer", true, 1}};
  for (const Row& row : rows) {
    again();
    arm(*player, 2);
    inarctwo(row.cloakfirers);
    // Placing the shot also spends the cell of bank 1, so any shot counted in pulsefired comes
    // from bank 2. The banks are handled one after another, and a hit by bank 1 changes what bank
    // 2 finds in the same tick: a dead target in one row, a visible one in the other.
    flying(1, enemy->x - 30, enemy->y, 0);
    player->firepulse = 1;
    run();
    ASSERT_EQ(bank(1).inflight[1][1], 0) << row.name;  // the hit
    EXPECT_EQ(inflight(2), row.fired) << row.name;
    EXPECT_EQ(player->pulsefired, row.fired) << row.name;
  }
}

// The escort is not the firing ship's target, yet its reach has the same limits as the target's.
// The shot again flies away from it, so the tick's move cannot bring a miss into reach.
TEST_F(Pulses, AnEscortTakesAShotWithinItsRadiusAndTheZoomsMargin) {
  struct Row {
    int zoom;
    double distance;
    bool taken;
  };
  const std::vector<Row> rows = {{1, 45.4, true}, {1, 45.5, false}, {4, 26, true}, {4, 27, false}};
  for (const Row& row : rows) {
    again();
    meritko = static_cast<uint8_t>(row.zoom);
    Tlod& escort = addship(2, player->x, player->y + 300);
    toughen(escort);
    escort.escort = 1;
    flying(1, escort.x - row.distance, escort.y, 128);
    run();
    EXPECT_EQ(shieldsum(escort) < 400, row.taken) << row.distance << " at zoom " << row.zoom;
    EXPECT_EQ(bank().inflight[1][1], row.taken ? 0 : 1) << row.distance << " at zoom " << row.zoom;
  }
  meritko = 1;
}

// One hit lifts alpha from 100 to 200 for this class. The damage is the full 15 on the stern
// shield, the same as for a visible ship.
TEST_F(Pulses, AHitOnTheCloakFirerShowsIt) {
  enemy->classname = "Morthessk class BB-WS";
  enemy->alpha = 100;
  flying(1, enemy->x - 30, enemy->y, 0);
  run();
  EXPECT_EQ(enemy->alpha, 200);
  EXPECT_EQ(enemy->shields[4], 85);  // its shields count while cloaked
}

TEST_F(Pulses, OnlyTheCurrentTargetCanBeHit) {
  Tlod& other = addship(2, player->x, player->y + 300);
  toughen(other);
  flying(1, enemy->x - 30, enemy->y, 0);
  // After the switch, the shot beside the old target is no longer tested against it and flies on,
  // although it lies within 30 pixels. The second shot hits because its victim is now the target.
  aim(3);
  run();
  EXPECT_EQ(shieldsum(*enemy), 400);
  EXPECT_EQ(bank().inflight[1][1], 1);
  flying(1, other.x - 30, other.y, 0);
  run();
  EXPECT_EQ(shieldsum(other), 385);
}

// Both candidates stand on the same spot, 10 pixels from the shot, so distance cannot decide and
// the index order does. A candidate is skipped when it is on the firing ship's side, has no hull
// left or is no escort. The enemy is over 130 pixels away and out of the matter.
TEST_F(Pulses, TheFirstEscortInReachOfAnotherSideTakesTheShot) {
  struct Escort {
    uint8_t side, escort;
    double hull;
  };
  struct Row {
    const char* name;
    Escort a, b;  // lode[3] and lode[4], both in reach of the shot
    int taker;    // 0: none, the shot flies on
  };
  const std::vector<Row> rows = {
      {"the lower index", {2, 1, 1000}, {2, 1, 1000}, 3},
      {"one of the firing ship's side is passed over", {1, 1, 1000}, {2, 1, 1000}, 4},
      {"a destroyed one is passed over", {2, 1, 0}, {2, 1, 1000}, 4},
      {"a ship that is no escort is passed over", {2, 0, 1000}, {2, 1, 1000}, 4},
      {"none", {2, 0, 1000}, {1, 1, 1000}, 0},
  };
  for (const Row& row : rows) {
    again();
    Tlod* ships[5] = {};
    const Escort* e[2] = {&row.a, &row.b};
    for (int i = 0; i < 2; ++i) {
      Tlod& s = addship(e[i]->side, player->x + 100, player->y + 100);
      toughen(s);
      s.escort = e[i]->escort;
      s.hull = e[i]->hull;
      ships[3 + i] = &s;
    }
    flying(1, player->x + 110, player->y + 100, 0);
    run();
    for (int i = 3; i <= 4; ++i)
      EXPECT_EQ(shieldsum(*ships[i]), i == row.taker ? 385 : 400) << row.name << " ship " << i;
    EXPECT_EQ(shieldsum(*enemy), 400) << row.name;
    EXPECT_EQ(bank().inflight[1][1], row.taker == 0 ? 1 : 0) << row.name;
    EXPECT_EQ(player->target, &lode[2]) << row.name;  // the real target stays
  }
}

TEST_F(Pulses, AnEscortAtTheFiringShipsXStillTakesTheShot) {
  // Firing ship and escort share one x, so the line between them is vertical and a slope dy / dx
  // would have no value. The escort must still lose its 15.
  Tlod& escort = addship(2, player->x, player->y + 100);
  toughen(escort);
  escort.escort = 1;
  flying(1, player->x, player->y + 90, 64);
  run();
  EXPECT_EQ(shieldsum(escort), 385);
}

TEST_F(Pulses, AutomaticAimLeadsTheTargetFromEachLaunchPoint) {
  // Two emitters 10 pixels to either side of the centre: each aims from its own point.
  arm(*player, 1, 2);
  // The mounts lie 10 below and 10 above the centre, with the enemy 200 ahead. From below,
  // atan2(-10, 200) is about -2 units, which as a byte is 254; from above it is +2. One heading
  // worked out for the whole ship would give both shots the same value.
  bank().mountradius[1] = bank().mountradius[2] = 10;
  bank().mountangle[1] = 64;
  bank().mountangle[2] = 192;
  player->firepulse = 1;
  run();
  EXPECT_EQ(bank().shotheading[1][1], 254);
  EXPECT_EQ(bank().shotheading[2][1], 2);
  // Launched from the mount, then moved along its heading.
  EXPECT_DOUBLE_EQ(bank().shoty[1][1], player->y + 10 + 10 * bytesin(254));
}

TEST_F(Pulses, TheLeadLooksAheadAtMost150Ticks) {
  struct Row {
    const char* name;
    double speed;
    uint8_t enginedamage;
  };
  // Too fast to catch: the lead point stops 150 ticks of travel down its course.
  for (const Row& row : std::vector<Row>{{"fleeing", 30, 1}, {"at half speed with damaged engines", 30, 2}}) {
    again();
    enemy->course = 64;
    enemy->speed = row.speed;
    enemy->enginedamage = row.enginedamage;
    bank().shotspeed = 1;
    player->firepulse = 1;
    run();
    // Engine damage divides the speed, so 2 halves it. At speed 30 the lead point is 150 * 30 =
    // 4500 down the course, and atan2(4500, 200) gives heading 62; at half speed 2250 gives 60.
    double ahead = 150 * row.speed / row.enginedamage;
    int expected = static_cast<int>(std::lround(std::atan2(ahead, 200) * 128 / std::numbers::pi));
    EXPECT_EQ(bank().shotheading[1][1], expected) << row.name;
  }
}

TEST_F(Pulses, TheLeadStopsOnTheFirstStepTheShotWouldPassTheTarget) {
  // Fleeing straight ahead at 1 from 200 with shots of 9: on step 25 the
  // shot's 225 only equals the distance, so the lead goes on to step 26. An
  // emitter 25 pixels aside sees the difference.
  enemy->course = 0;
  enemy->speed = 1;
  bank().shotspeed = 9;
  bank().mountangle[1] = 64;
  bank().mountradius[1] = 25;
  player->firepulse = 1;
  run();
  // At step 26 the target is 226 ahead and atan2(-25, 226) is -4.49 units, rounded to -4 or 252.
  // Stopping at step 25 would give -4.51 and so 251.
  EXPECT_EQ(bank().shotheading[1][1], 252);
  // Crossing downwards at 2.3, too fast for shots of 1: the lead point lies
  // 150 steps down its course, not 149.
  again();
  enemy->course = 64;
  enemy->speed = 2.3;
  bank().shotspeed = 1;
  player->firepulse = 1;
  run();
  // 150 steps of 2.3 make 345, and atan2(345, 200) is 42.6 units, rounded to 43. With 149 steps it
  // would be 42.5 from below and round to 42.
  EXPECT_EQ(bank().shotheading[1][1], 43);
}

TEST_F(Pulses, AtWarpTheLeadCountsTheFasterShot) {
  // The slower shot must aim farther ahead.
  for (uint8_t warp : {0, 1}) {
    crossing();
    player->atwarp = warp;
    player->firepulse = 1;
    run();
    // At 20 a tick the shot first passes the target on step 16, with the enemy 64 down its course:
    // 8.6 units, rounded to 9. At warp, heading 3 fits a shot of 60: it passes on step 6, with the
    // enemy 24 down, which is 3.25 units.
    EXPECT_EQ(bank().shotheading[1][1], warp ? 3 : 9) << "warp " << int(warp);
  }
}

// The small radius of 5 brings the reach down to 30. A shot straight along the arc passes x + 300
// when the enemy is already more than 50 pixels below, so it misses, while the led shot meets it.
// The fire order is dropped after the first tick, so one shot decides the result.
TEST_F(Pulses, ALedShotMeetsACrossingTargetAndAShotAlongTheArcMissesIt) {
  for (uint8_t aim : {0, 1}) {
    crossing();
    enemy->radius = 5;
    player->pulseaim = aim;
    player->firepulse = 1;
    run();
    player->firepulse = 0;
    for (int t = 0; t < 30; ++t) {
      enemy->y += 4;
      run();
    }
    EXPECT_EQ(shieldsum(*enemy) < 400, aim == 0) << "aim " << int(aim);
  }
}

TEST_F(Pulses, ManualAimFiresAlongTheArcAxisAndNeverTurns) {
  arm(*player, 2);
  player->heading = 10;
  // Twenty units off the axis of arc 2, within it.
  const double a = (10 + 64 + 20) * std::numbers::pi / 128;
  enemy->x = player->x + 300 * std::cos(a);
  enemy->y = player->y + 300 * std::sin(a);
  player->pulseaim = 1;
  player->firepulse = 1;
  run();
  ASSERT_EQ(bank(2).inflight[1][1], 1);
  EXPECT_EQ(bank(2).shotheading[1][1], 74);
  player->firepulse = 0;
  for (int t = 0; t < 5; ++t) run();
  EXPECT_EQ(bank(2).shotheading[1][1], 74);
  EXPECT_NEAR(bank(2).shotx[1][1] - player->x, 60 * bytecos(74), 1e-9);
  EXPECT_NEAR(bank(2).shoty[1][1] - player->y, 60 * bytesin(74), 1e-9);
}

TEST_F(Pulses, AMissFliesOnUntilItsCellFiresAgain) {
  // A shot has no end of range: 500 ticks of 10 take it 5000 pixels out. A cell holds one shot, so
  // firing it again writes over the old position.
  enemy->y = player->y + 3000;  // out of reach, not in the arc
  flying(1, player->x, player->y, 0);
  for (int t = 0; t < 500; ++t) run();
  EXPECT_EQ(bank().inflight[1][1], 1);
  EXPECT_DOUBLE_EQ(bank().shotx[1][1], player->x + 5000);
  enemy->y = player->y;
  bank().ready[1][1] = 1;
  player->firepulse = 1;
  run();
  EXPECT_DOUBLE_EQ(bank().shotx[1][1], player->x + 10);  // the new shot replaced it
}

TEST_F(Pulses, AtWarpTheShipsPresentStateMovesItsShots) {
  struct Row {
    const char* name;
    uint8_t atwarp, pursuit, engaging;
    double dx;
  };
  // The two states add up: pursuit gives a move of three times the speed and engaging one more of
  // once, so both give 30 + 10 = 40. At warp with neither the shot stands still, and out of warp
  // both flags are ignored.
  const std::vector<Row> rows = {
      {"out of warp", 0, 1, 1, 10},          {"pursuit: three times", 1, 1, 0, 30},
      {"engaging: once", 1, 0, 1, 10},       {"both: two moves", 1, 1, 1, 40},
      {"at warp otherwise: it stays", 1, 0, 0, 0},
  };
  for (const Row& row : rows) {
    again();
    enemy->y = player->y + 3000;
    flying(1, player->x, player->y, 0);
    player->atwarp = row.atwarp;
    player->pursuit = row.pursuit;
    player->warpengaging = row.engaging;
    run();
    EXPECT_DOUBLE_EQ(bank().shotx[1][1] - player->x, row.dx) << row.name;
  }
}

// The first shot is about 400 pixels from the planet, inside its reach of 512, and still hits, so
// the hit is settled before the planet takes the shot. The second is too far from the enemy and is
// taken. Its position then stays fixed, since a shot out of flight is not moved.
TEST_F(Pulses, APlanetAbsorbsAShotThatCanStillHitThatTick) {
  form.mlhovinypresent[7] = 1;
  form.mlhovinyx[7] = enemy->x;
  form.mlhovinyy[7] = enemy->y + 400;
  flying(1, enemy->x - 30, enemy->y, 0);
  run();
  EXPECT_EQ(enemy->shields[4], 85);
  // Another one near the planet, far from the enemy: gone after this tick.
  flying(1, enemy->x - 300, enemy->y + 400, 0);
  run();
  EXPECT_EQ(bank().inflight[1][1], 0);
  double x = bank().shotx[1][1];
  run();
  EXPECT_EQ(bank().shotx[1][1], x);
  // A nebula absorbs nothing.
  form.mlhovinypresent[7] = 0;
  form.mlhovinypresent[1] = 1;
  form.mlhovinyx[1] = enemy->x - 300;
  form.mlhovinyy[1] = enemy->y + 400;
  flying(1, enemy->x - 300, enemy->y + 400, 0);
  run();
  EXPECT_EQ(bank().inflight[1][1], 1);
}

TEST_F(Pulses, APlanetsReachShrinksWithTheZoom) {
  struct Row {
    int zoom;
    double gap;  // of the shot from the planet
    bool absorbed;
  };
  // The rows fit a reach of 512 / zoom with the limit included: 512 is absorbed at zoom 1 and 256
  // at zoom 2. The enemy is 3000 pixels off, so the planet alone can end the flight.
  for (const Row& row : std::vector<Row>{{1, 512, true}, {1, 513, false}, {2, 256, true}, {2, 257, false}}) {
    again();
    meritko = static_cast<uint8_t>(row.zoom);
    enemy->y = player->y + 3000;
    placeplanet(7, player->x, player->y - 1000);
    flying(1, player->x, player->y - 1000 + row.gap, 0);
    run();
    EXPECT_EQ(bank().inflight[1][1], row.absorbed ? 0 : 1) << row.gap << " at zoom " << row.zoom;
  }
  meritko = 1;
}

TEST_F(Pulses, AnotherShipsVolleyLeavesThePlayersKeyCounterAlone) {
  // The enemy faces the same way as the player's ship and has it astern, so bank 3 is the one that
  // bears. The shot is then put 30 ahead of the player's ship, which is why the bow shield,
  // shields[1], takes the 15.
  arm(*enemy, 3);
  enemy->target = &lode[1];
  enemy->targetindex = 1;
  enemy->firepulse = 1;
  run(*enemy);
  EXPECT_EQ(enemy->pulsebanks[3].inflight[1][1], 1);
  EXPECT_EQ(form.delayfirepulse, 0);
  EXPECT_EQ(player->shotsatme, 1);
  EXPECT_EQ(player->pulsefired, 0);
  EXPECT_EQ(enemy->pulsefired, 0);
  // Its shot hits the player's ship, which counts it.
  enemy->pulsebanks[3].shotx[1][1] = player->x + 30;
  enemy->pulsebanks[3].shoty[1][1] = player->y;
  enemy->firepulse = 0;
  run(*enemy);
  EXPECT_EQ(player->hitsonme, 1);
  EXPECT_EQ(player->pulsehits, 0);
  EXPECT_EQ(enemy->pulsehits, 0);  // counted for the player's ship only
  EXPECT_EQ(player->shields[1], 85);
}

TEST_F(Pulses, AVolleyAtAnotherShipIsNoShotAtThePlayer) {
  // The third ship stands 10 pixels below the player's ship, so both are in the arc and in range.
  // Only the chosen target decides that shotsatme stays at 0.
  Tlod& third = addship(1, enemy->x - 200, enemy->y + 10);
  toughen(third);
  arm(*enemy, 3);
  enemy->target = &lode[3];
  enemy->targetindex = 3;
  enemy->firepulse = 1;
  run(*enemy);
  EXPECT_EQ(enemy->pulsebanks[3].inflight[1][1], 1);
  EXPECT_EQ(player->shotsatme, 0);
}

TEST_F(Pulses, TheRangeMessageOnlyForThePlayerAndOnlyWhenItCouldSeeToFire) {
  struct Row {
    const char* name;
    double distance;
    int zoom;
    uint8_t shipalpha, targetalpha, revealed;
    const char* shipclass;
    bool told, fired;
  };
  const char* plain = "Quessalin class FF-ES";
  const char* cloakfirer = "Morthessk class BB-WS";
  // The range is 2000 / zoom with the limit included. The message needs a ship that is itself
  // visible and a target that is visible or revealed. The cloak-firer may fire while cloaked, but
  // out of range it gets no message, so the two conditions are not the same.
  const std::vector<Row> rows = {
      {"out of range", 2001, 1, 255, 255, 0, plain, true, false},
      {"in range", 1999, 1, 255, 255, 0, plain, false, true},
      {"at exactly the range", 2000, 1, 255, 255, 0, plain, false, true},
      {"the range shrinks with the zoom", 1001, 2, 255, 255, 0, plain, true, false},
      {"a revealed cloaked target", 2001, 1, 255, 40, 1, plain, true, false},
      {"a cloaked target", 2001, 1, 255, 40, 0, plain, false, false},
      {"a cloaked target in range", 1999, 1, 255, 40, 0, plain, false, false},
      {"from a cloaked ship", 2001, 1, 40, 255, 0, plain, false, false},
      {"the cloak-firer cloaked: not told", 2001, 1, 40, 255, 0, cloakfirer, false, false},
      {"the cloak-firer cloaked: fires", 1999, 1, 40, 255, 0, cloakfirer, false, true},
  };
  for (const Row& row : rows) {
    again();
    meritko = static_cast<uint8_t>(row.zoom);
    enemy->x = player->x + row.distance;
    player->alpha = row.shipalpha;
    player->classname = row.shipclass;
    enemy->alpha = row.targetalpha;
    enemy->revealed = row.revealed;
    player->firepulse = 1;
    run();
    EXPECT_EQ(newmessage, row.told ? "We are not in range to fire pulse weapons" : "") << row.name;
    EXPECT_EQ(inflight(), row.fired ? 1 : 0) << row.name;
  }
  meritko = 1;
}

// Each step takes away one condition for the message: the same text already stands in message3, no
// fire order, no bank, a firing ship that is not the player's, and a target out of the arc as well
// as out of range. newmessage has to stay empty throughout.
TEST_F(Pulses, TheRangeMessageIsNotRepeatedOrGivenWithoutABankOrAnOrder) {
  enemy->x = player->x + 2001;
  message3 = "We are not in range to fire pulse weapons";
  player->firepulse = 1;
  run();
  EXPECT_EQ(newmessage, "");
  message3.clear();
  player->firepulse = 0;
  run();
  EXPECT_EQ(newmessage, "");
  player->firepulse = 1;
  bank().present = 0;
  run();
  EXPECT_EQ(newmessage, "");
  // An enemy out of range is told nothing either.
  arm(*enemy, 3);
  enemy->target = &lode[1];
  enemy->firepulse = 1;
  run(*enemy);
  EXPECT_EQ(newmessage, "");
  bank().present = 1;
  enemy->y = player->y + 2001;  // out of the arc
  enemy->x = player->x;
  run();
  EXPECT_EQ(newmessage, "");
}

TEST_F(Pulses, AVolleyPlaysThePulseSoundOnlyWithSoundOn) {
  int pulse = addsound("Pulse");
  arm(*player, 1, 2);
  player->firepulse = 1;
  run();
  EXPECT_EQ(soundplaying(pulse), 0);
  form.soundon = 1;
  // The silent volley spent both cells, so they are marked ready by hand for the second one. Its
  // two emitters give two playing sounds, and the enemy's single emitter later brings the count to
  // 3.
  for (int j = 1; j <= 2; ++j) bank().ready[j][1] = 1;
  run();
  EXPECT_EQ(soundplaying(pulse), 2);
  EXPECT_EQ(soundvolumeof(pulse), 0);  // the player's own
  // Another ship's volley is quieter by its distance to the player's ship.
  form.soundattenuation = 300;
  arm(*enemy, 3);
  enemy->target = &lode[1];
  enemy->firepulse = 1;
  run(*enemy);
  EXPECT_EQ(soundplaying(pulse), 3);
  EXPECT_EQ(soundvolumeof(pulse), -(300 + 200));
}

TEST_F(Pulses, NoTargetOrAnEmptySlotStopsNothing) {
  // target points to a slot that itself holds a pointer, so there are two ways to have no target:
  // an empty slot and no slot at all. The shot moves 10 in either case, 20 in sum.
  Tlod* none = nullptr;
  flying(1, player->x, player->y, 0);
  player->firepulse = 1;
  player->target = &none;
  run();
  player->target = nullptr;
  run();
  EXPECT_DOUBLE_EQ(bank().shotx[1][1], player->x + 20);
}

// Stasis of side 1 stops movement, recharging and hits of its ships' shots in one go, but not
// their drawing. The ship of the stasis class differs in its charge alone, which grows by 2 * 100
// / 900. Once the stasis ends, the shot waiting within reach strikes on the next tick.
TEST_F(PulseDrawing, StasisHoldsTheSidesShotsButDrawsThem) {
  form.stasis1 = 1;
  enemy->y = player->y + 3000;
  flying(1, player->x + 100, player->y, 0);
  run();
  EXPECT_EQ(bank().shotx[1][1], player->x + 100);
  EXPECT_EQ(bank().reload[1][1], 0);
  EXPECT_EQ(lit(player->x + 100, player->y), 8);
  // The stasis class keeps recharging in its own field; its shots hang too.
  player->classname = "Tesmarin class BB-TS";
  run();
  EXPECT_EQ(bank().shotx[1][1], player->x + 100);
  EXPECT_NEAR(bank().reload[1][1], 2 * 100.0 / 900, 1e-12);
  // A shot held at the enemy does not hit it.
  flying(1, enemy->x - 30, enemy->y, 0);
  run();
  EXPECT_EQ(shieldsum(*enemy), 400);
  form.stasis1 = 0;
  run();
  EXPECT_EQ(shieldsum(*enemy), 385);
}

TEST_F(PulseDrawing, PictureFiveIsDrawnDoubleAtTheFarthestZoom) {
  struct Row {
    uint8_t image;
    int zoom;
    int pixels;
  };
  // Picture 5 at zoom 4 is drawn 8 x 4, hence 32 pixels; picture 6 at that zoom and picture 5 at
  // the nearer ones keep 4 x 2. A shot speed of 0 holds the shot on the spot where the pixels are
  // counted.
  for (const Row& row : std::vector<Row>{{5, 1, 8}, {5, 2, 8}, {5, 4, 32}, {6, 4, 8}}) {
    again();
    surfacefill(0);
    meritko = static_cast<uint8_t>(row.zoom);
    enemy->y = player->y + 3000;
    bank().image = row.image;
    bank().shotspeed = 0;
    flying(1, player->x + 100, player->y + 50, 0);
    run();
    EXPECT_EQ(lit(player->x + 100, player->y + 50), row.pixels) << int(row.image) << " at " << row.zoom;
  }
  meritko = 1;
}

TEST_F(PulseDrawing, AShotIsDrawnAtThePicturesSizeTurnedByItsHeading) {
  struct Row {
    uint8_t heading;
    int width, height;
  };
  // A quarter turn swaps the extents, 4 x 2 becoming 2 x 4. The surface is blacked for each row
  // because both shots are drawn at the same place.
  for (const Row& row : std::vector<Row>{{0, 4, 2}, {64, 2, 4}}) {
    again();
    surfacefill(0);
    enemy->y = player->y + 3000;
    bank().image = 1;
    bank().shotspeed = 0;
    flying(1, player->x + 100, player->y + 50, row.heading);
    run();
    EXPECT_EQ(extent(player->x + 100, player->y + 50), std::make_pair(row.width, row.height))
        << "heading " << int(row.heading);
  }
}
