// The fighting, point and carrier states of the ship AI, its steering rule
// and the final steps of every call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "aifixture.h"
#include "combat/messagelog.h"

namespace {

// relativeangle works in byte angles, 256 to a turn, with y growing downwards, so a point straight
// below lies at 64.
TEST(RelativeAngle, IsTheBearingLessTheHeadingInZeroTo256) {
  Tlod s(0, 255, 100, 100);
  EXPECT_EQ(relativeangle(s, 200, 100), 0);
  EXPECT_EQ(relativeangle(s, 0, 100), 128);
  s.heading = 192;
  EXPECT_EQ(relativeangle(s, 200, 100), 64);  // 0 - 192 wraps to the right
  s.heading = 64;
  // Straight below a heading of 64 should give 0, but the vertical bearing comes out a few
  // hundredths above 64, hence 0.03 and a tolerance. A result just under 64 would wrap to almost
  // 256 instead.
  EXPECT_NEAR(relativeangle(s, 100, 200), 0.03, 0.01);
}

// A ship turns right by its turnrate when beta is above 4 and below 128, left when it is above 128
// and below 252, and otherwise keeps its heading. The edges 4, 128 and 252 themselves make no
// turn.
TEST_F(AiStates, TheSteeringRuleKeepsItsDeadBandsAndTheFlashTurnsWithIt) {
  struct Row {
    const char* name;
    double beta;
    int turn;
  };
  const std::vector<Row> rows = {
      {"dead ahead", 0, 0},          {"4 is inside the band", 4, 0},   {"just past the band", 4.01, 3},
      {"5 turns right", 5, 3},       {"127 right", 127, 3},            {"exactly astern keeps", 128, 0},
      {"129 turns left", 129, -3},   {"200 left", 200, -3},            {"251.9 left", 251.9, -3},
      {"252 is inside the band", 252, 0}, {"255 inside", 255, 0},
  };
  for (const Row& row : rows) {
    ai->turnrate = 3;
    // The call adds its turn to hitbearing, so it is put back to 50 for each row: a right turn of
    // 3 must leave 53, a left turn 47.
    ai->hitbearing = 50;
    EXPECT_EQ(turnat(1, row.beta), row.turn) << row.name;
    EXPECT_EQ(ai->hitbearing, 50 + row.turn) << row.name;
    EXPECT_EQ(ai->speed, ai->maxspeed) << row.name;
  }
  // Byte arithmetic: a turn right from 254 comes round to 1.
  EXPECT_EQ(turnat(1, 60, 254), 3);
  EXPECT_EQ(ai->heading, 1);
}

// State 2 steers to put the target at 128: one on the right (0.5 to 123.9) makes it turn left, one
// on the left (132.1 to 255.9) right. Exactly 0 gives no turn, as neither side is nearer.
TEST_F(AiStates, BreakAwayTakesATargetWithin124To132AsAstern) {
  struct Row {
    double beta;
    int turn;
  };
  const std::vector<Row> rows = {{0, 0},      {0.5, -4}, {60, -4}, {123.9, -4}, {124, 0}, {128, 0},
                                 {132, 0},    {132.1, 4}, {200, 4}, {255.9, 4}};
  for (const Row& row : rows) {
    EXPECT_EQ(turnat(2, row.beta), row.turn) << "beta " << row.beta;
    EXPECT_EQ(ai->speed, ai->maxspeed);
  }
}

// State 3 wants the target at the bearing of the strongest shield: 0 for shield 1, 64 for 2, 192
// for 3 and 128 for 4. A later shield in the order 1, 4, 3, 2 must be strictly stronger to replace
// an earlier one.
TEST_F(AiStates, TheStrongestShieldTurnsTowardsTheTargetTiesInTheOrder1432) {
  struct Row {
    const char* name;
    double shields[5];
    int facing;
  };
  const std::vector<Row> rows = {
      {"fore strongest", {0, 9, 1, 1, 1}, 1},      {"aft strongest", {0, 1, 1, 1, 9}, 4},
      {"facing 3 strongest", {0, 1, 1, 9, 1}, 3},  {"facing 2 strongest", {0, 1, 9, 1, 1}, 2},
      {"all equal: fore", {0, 5, 5, 5, 5}, 1},     {"4 and 3 tie: 4", {0, 1, 1, 7, 7}, 4},
      {"3 and 2 tie: 3", {0, 1, 7, 7, 1}, 3},      {"2 and 4 tie: 4", {0, 1, 7, 1, 7}, 4},
      {"1 and 2 tie: 1", {0, 7, 7, 1, 1}, 1},
  };
  // The facing shows in the turns at two bearings: (100, 30).
  auto facingof = [](int at100, int at30) {
    // Turning right lowers beta, turning left raises it. To bring a target to 64 the ship turns
    // right from 100 and left from 30, which is facing 2. To reach 192 it turns left from 100 and
    // right from 30 through 0, which is facing 3. Fore and aft give the same direction at both
    // bearings.
    if (at100 > 0 && at30 > 0) return 1;
    if (at100 < 0 && at30 < 0) return 4;
    if (at100 < 0 && at30 > 0) return 3;
    if (at100 > 0 && at30 < 0) return 2;
    return 0;
  };
  for (const Row& row : rows) {
    for (int s = 1; s <= 4; ++s) ai->shields[s] = row.shields[s];
    int at100 = turnat(3, 100);
    int at30 = turnat(3, 30);
    EXPECT_EQ(facingof(at100, at30), row.facing) << row.name;
  }
  // The side facings keep their own dead bands, edges included.
  for (int facing : {3, 2}) {
    for (int s = 1; s <= 4; ++s) ai->shields[s] = s == facing ? 20 : 1;
    // Both side facings hold still within 4 of 64 and of 192, so a target exactly on the opposite
    // side is not turned towards either.
    for (double beta : {60.0, 64.0, 68.0, 188.0, 192.0, 196.0})
      EXPECT_EQ(turnat(3, beta), 0) << "facing " << facing << " at " << beta;
  }
}

// State 1 may change aistate to 3 partway through a call, and the shield steering then still runs
// in that call. The order of the two states in aimanoeuvre matters for this.
TEST_F(AiStates, AttackShowsTheShieldWhenBeforeAMovingTargetsBowInTheSameCall) {
  // The AI ship lies dead ahead of the player's bow (gamma 0), heading 100.
  player->speed = 2;
  ai->shields[4] = 50;  // aft strongest: turns away in state 3
  ai->heading = 100;
  ai->aistate = 1;
  fly();
  EXPECT_EQ(ai->aistate, 3);
  // prepare() left the timer at 10000, so 100 shows that the change of state starts its own
  // period.
  EXPECT_EQ(ai->aitimer, 100);
  // beta of the player is 28: attack turns right, the aft shield left again.
  EXPECT_EQ(ai->heading, 100);
  // The right turn of 4 and the left turn of 4 are both applied to hitbearing as well, so they
  // cancel there too.
  EXPECT_EQ(ai->hitbearing, 0);

  // A target at rest, or this ship behind it, is simply attacked.
  struct Row {
    const char* name;
    double speed, angle;
    // With aifixed set, a ship at 20 off the bow still changes to state 3, but one at 236 goes on
    // attacking; without it both change.
    uint8_t fixed;
    int state;
    uint8_t targetheading = 0;
  };
  const std::vector<Row> rows = {
      {"at rest", 0, 0, 0, 1},
      // Straight to the right of a target heading 224 or 32: gamma 32 or 224
      // exactly, on the edges of the bow sector.
      {"exactly 32 off the bow", 2, 0, 0, 1, 224},
      {"exactly 224 off the bow", 2, 0, 0, 1, 32},
      {"ahead of the bow", 2, 20, 0, 3},
      {"ahead, scripted", 2, 20, 1, 3},
      {"left of the bow", 2, 236, 0, 3},
      {"left of the bow, scripted", 2, 236, 1, 1},
      {"abeam", 2, 64, 0, 1},
  };
  for (const Row& row : rows) {
    place(*ai, *player, 200, row.angle);
    player->heading = row.targetheading;
    player->speed = row.speed;
    ai->aifixed = row.fixed;
    // A row that ends in state 3 would otherwise start the next one there, and the attack rule
    // would not be tried.
    ai->aistate = 1;
    fly();
    EXPECT_EQ(ai->aistate, row.state) << row.name;
  }
}

TEST_F(AiStates, CrippledShipsSkipTheFightingStatesAndDeadEnginesTheSteering) {
  struct Row {
    const char* name;
    bool crippled, enginesgone;
    int state;
    bool acts;
  };
  const std::vector<Row> rows = {
      {"attack", false, false, 1, true},   {"attack, crippled", true, false, 1, false},
      {"attack, no engines", false, true, 1, false}, {"search, no engines", false, true, 4, false},
      {"gone, no engines", false, true, 5, true},    {"gone, crippled", true, false, 5, false},
      {"bolt attack, crippled", true, false, 10, true},
  };
  for (const Row& row : rows) {
    // Each state that acts sets a speed other than 1: attack 6, bolt attack 5, gone 0.95. A speed
    // still at 1 therefore means the state was skipped.
    ai->speed = 1;
    ai->aistate = row.state;
    AiCall c = view(*ai);
    // The flags are set straight in the call, so the ship itself keeps a sound hull and engines
    // and only the gating by the flags is tried.
    c.crippled = row.crippled;
    c.enginesgone = row.enginesgone;
    form.aimanoeuvre(*ai, c);
    EXPECT_EQ(ai->speed != 1, row.acts) << row.name;
  }
}

// Search and waypoint turn towards their point only beyond 1000 / z pixels. At 900 that means
// straight flight at zoom 1, where the limit is 1000, and a turn at zoom 2, where it is 500.
TEST_F(AiStates, SearchGoneAvoidWaypointAndBoltSteerOncePerCall) {
  // Point manoeuvres at a distance of 2000 at byte angle 40 from the AI ship.
  struct Row {
    const char* name;
    int state;
    double distance;
    uint8_t collision;
    int turn;
    double speed;
    int z = 1;
    int angle = 40;  // byte angle of the point from the AI ship
  };
  const std::vector<Row> rows = {
      {"search far", 4, 2000, 0, 4, 6},
      {"search far to the left", 4, 2000, 0, -4, 6, 1, 200},
      {"search near flies straight", 4, 900, 0, 0, 6},
      {"search at zoom 2 is near only within 500", 4, 900, 0, 4, 6, 2},
      {"avoid: turns away from the planet", 11, 2000, 1, -4, 6},
      {"avoid without a collision", 11, 2000, 0, 0, 6},
      {"waypoint far", 12, 2000, 0, 4, 6},
      {"waypoint near", 12, 900, 0, 0, 6},
      {"waypoint at zoom 2 is near only within 500", 12, 900, 0, 4, 6, 2},
  };
  for (const Row& row : rows) {
    meritko = static_cast<uint8_t>(row.z);
    ai->heading = 0;
    ai->aistate = row.state;
    ai->collision = row.collision;
    const double px = ai->x + bytecos(row.angle) * row.distance, py = ai->y + bytesin(row.angle) * row.distance;
    // One point serves as last target position, planet and waypoint, so the same table works for
    // states 4, 11 and 12 whichever of them a state reads.
    ai->lasttargetx = Round(px);
    ai->lasttargety = Round(py);
    ai->planetx = Round(px);
    ai->planety = Round(py);
    form.fleetwaypointx = px;
    form.fleetwaypointy = py;
    AiCall c = view(*ai);
    form.aimanoeuvre(*ai, c);
    EXPECT_EQ(static_cast<int8_t>(ai->heading), row.turn) << row.name;
    EXPECT_EQ(ai->speed, row.speed) << row.name;
    if (row.state == 12) {
      // view() leaves beta at 128, since the player lies straight to the left of a ship heading 0.
      // Finding 40 afterwards shows that state 12 writes the waypoint's bearing into the caller's
      // AiCall.
      EXPECT_NEAR(c.beta, 40, 0.5) << row.name;  // the waypoint stands for the target
    }
  }
  meritko = 1;
  // A planet on the left is avoided to the right, but not one within a unit
  // of dead ahead.
  struct Side {
    double angle;
    int turn;
  };
  for (const Side& side : std::vector<Side>{{200, 4}, {254.9, 4}, {255.5, 0}}) {
    ai->heading = 0;
    ai->aistate = 11;
    ai->collision = 1;
    // Byte angles become radians by pi / 128. The fraction has to survive here, because 254.9 and
    // 255.5 fall on different sides of the limit.
    const double a = side.angle * std::acos(-1.0) / 128;
    // At 100000 pixels, rounding to whole pixels shifts the bearing by far less than the 0.05
    // allowed below.
    ai->planetx = Round(ai->x + std::cos(a) * 100000);
    ai->planety = Round(ai->y + std::sin(a) * 100000);
    ASSERT_NEAR(relativeangle(*ai, ai->planetx, ai->planety), side.angle, 0.05);
    fly();
    EXPECT_EQ(static_cast<int8_t>(ai->heading), side.turn) << "planet at " << side.angle;
  }
  // Straight to the right of a ship heading 64 or 192: the planet lies at
  // 192 or 64 exactly, the edges of the sectors turned from.
  for (uint8_t heading : {64, 192}) {
    ai->heading = heading;
    ai->aistate = 11;
    ai->collision = 1;
    ai->planetx = Round(ai->x + 100000);
    ai->planety = Round(ai->y);
    fly();
    EXPECT_EQ(ai->heading, heading) << "planet at " << 256 - heading;
  }
  ai->heading = 0;
  ai->aistate = 11;
  ai->collision = 1;
  ai->planety = Round(ai->y - 500);
  // 500 up and 500 to the right is 45 degrees above the heading, or 256 - 32 = 224. That is ahead
  // on the left, so the ship turns right.
  ai->planetx = Round(ai->x + 500);
  fly();
  EXPECT_EQ(ai->heading, 4);

  ai->aistate = 10;
  EXPECT_EQ(turnat(10, 60), 4);
  // The bolt attack flies at 5, which is basemaxspeed, where attack would fly at the maxspeed of
  // 6.
  EXPECT_EQ(ai->speed, 5);

  ai->aistate = 5;
  ai->speed = 1;
  fly();
  // Each call takes a fixed 0.05 off the speed: 1 becomes 0.95, and 0.15 reaches the stopping
  // limit of 0.1. A loss of 5 % would leave 0.1425 and the ship would still be moving.
  EXPECT_DOUBLE_EQ(ai->speed, 0.95);
  ai->speed = 0.15;
  fly();
  EXPECT_EQ(ai->speed, 0);  // 0.1 and below stops
}

TEST_F(AiStates, WithoutATargetNoTurnIsMadeTowardsIt) {
  ai->target = nullptr;
  for (int state : {1, 2, 3, 9, 10}) {
    // Shield 2 is made strongest because state 3 would then want the target at 64 and turn from
    // beta 0. Only the missing target keeps it from turning.
    ai->shields[2] = 50;
    EXPECT_EQ(turnat(state, 0), 0) << "state " << state;
    EXPECT_EQ(ai->aistate, state) << "state " << state;
  }
}

TEST_F(AiStates, ARamDamagesTheFacingItHitsAndAlwaysDestroysTheRammer) {
  // The rammer sits 30 pixels to the right of the player's ship, so gamma is
  // minus the player's heading.
  struct Row {
    const char* name;
    uint8_t heading;
    int facing;
  };
  const std::vector<Row> rows = {
      {"fore", 0, 1},          {"facing 2", 192, 2},   {"facing 3", 64, 3},     {"aft", 128, 4},
      {"boundary 32", 224, 0}, {"boundary 96", 160, 0}, {"boundary 160", 96, 0}, {"boundary 224", 32, 0},
  };
  for (const Row& row : rows) {
    again();
    for (int s = 1; s <= 4; ++s) player->shields[s] = 100;
    player->armour = 300;
    player->heading = row.heading;
    ai->x = player->x + 30;
    ai->y = player->y;
    // The damage of a ram comes from these torpedoes; with none aboard the target is unharmed.
    ai->torpedoammo[1] = 2;
    ai->aistate = 9;
    fly();
    EXPECT_EQ(ai->hull, 0) << row.name;
    EXPECT_EQ(ai->speed, 7) << row.name;
    // A gamma of exactly 32, 96, 160 or 224 belongs to no facing, so nothing is damaged, yet the
    // rammer is still destroyed.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(player->shields[s], s == row.facing ? 0 : 100) << row.name << " " << s;
    // 540 through a shield of 100 and armour of 300 leaves 140 for the hull.
    EXPECT_EQ(player->armour, row.facing ? 0 : 300) << row.name;
    EXPECT_EQ(player->hull, row.facing ? 860 : 1000) << row.name;
  }
}

TEST_F(AiStates, ARamNeedsContactALivingTargetAndTypeOneTorpedoesToHurt) {
  struct Row {
    const char* name;
    double gap, targethull;
    int ammo;
    double rammerhull, hull;
    int state;
    uint8_t zoom = 1;
  };
  const std::vector<Row> rows = {
      {"no contact at the sum of the radii", 40, 1000, 2, 1000, 1000, 9},
      {"contact", 39.9, 1000, 2, 0, 860, 9},
      {"no torpedoes: no harm, still destroyed", 30, 1000, 0, 0, 1000, 9},
      {"target already dead: search", 30, 0, 2, 1000, 0, 4},
      {"zoom 2: no contact at the sum of the radii", 40, 1000, 2, 1000, 1000, 9, 2},
  };
  for (const Row& row : rows) {
    again();
    player->shields[1] = 100;
    player->armour = 300;
    player->hull = row.targethull;
    ai->x = player->x + row.gap;
    ai->torpedoammo[1] = row.ammo;
    // Type two torpedoes are aboard in every row, so the row without type one shows that they add
    // no damage.
    ai->torpedoammo[2] = 5;
    ai->aistate = 9;
    meritko = row.zoom;
    fly();
    meritko = 1;
    // Ramming speed is basemaxspeed plus 2 / z, 7 at zoom 1 and 6 at zoom 2, and it is set even in
    // the call that finds the target dead.
    EXPECT_DOUBLE_EQ(ai->speed, 5 + 2.0 / row.zoom) << row.name;
    EXPECT_EQ(ai->hull, row.rammerhull) << row.name;
    EXPECT_EQ(player->hull, row.hull) << row.name;
    EXPECT_EQ(ai->aistate, row.state) << row.name;
    // A target without hull ends the ram and spares the rammer, whereas having no target at all
    // leaves state 9 unchanged.
    if (row.state == 4) {
      EXPECT_EQ(ai->aitimer, 200) << row.name;
    }
  }
}

// Adds a carrier with one fighter in slot 3, already in state 13 and within docking distance,
// while the player targets that slot.
class Recall : public AiStates {
 protected:
  Tlod* fighter = nullptr;
  void SetUp() override {
    AiStates::SetUp();
    enemy->launchbay = 1;
    fighter = launch(3);
    fighter->x = enemy->x + 10;
    fighter->aistate = 13;
    fighter->aitimer = 1000;
    // The target is the address of the slot, not of the ship, so it follows whatever ship the slot
    // holds.
    player->target = &enemy->fighters[3];
  }
  Tlod* launch(int slot) {
    Tlod* f = new Tlod(0, 255, enemy->x, enemy->y);
    placefighter(*enemy, slot, f);
    enemy->fighterused[slot] = 1;
    f->mothership = 2;
    f->fighterslot = slot;
    f->side = 2;
    f->hull = 50;
    f->hullpct = 1;
    f->radius = 5;
    f->turnrate = 4;
    f->basemaxspeed = 8;
    return f;
  }
  // Counts the ships eachfighter visits, as a check separate from the fighterused flags.
  int flying() {
    int n = 0;
    eachfighter(*enemy, [&](Tlod&) { ++n; });
    return n;
  }
};

TEST_F(Recall, AFighterDocksWithItsLivingCarrierAndIsNoLongerATarget) {
  ASSERT_EQ(targetship(*player), fighter);
  fly(*fighter);
  EXPECT_EQ(enemy->fighterused[3], 0);
  EXPECT_EQ(flying(), 0);
  // Docking takes the ship out of its slot without destroying it: the object can still be read
  // here and its hull is intact.
  EXPECT_GT(fighter->hull, 0);
  EXPECT_EQ(targetship(*player), nullptr);
  // The next launch into the slot is a new ship, targeted through the same slot.
  Tlod* next = launch(3);
  EXPECT_EQ(targetship(*player), next);
}

TEST_F(Recall, AFighterDocksOnlyWithinTheSumOfTheRadii) {
  // The carrier's radius is 20, the fighter's 5.
  for (double gap : {25.0, 24.9}) {
    // The gap of 25 has to come first, because at 24.9 the fighter docks and leaves its slot.
    // Contact needs a distance strictly below 20 + 5.
    SCOPED_TRACE(gap);
    fighter->x = enemy->x + gap;
    fighter->y = enemy->y;
    fly(*fighter);
    EXPECT_EQ(enemy->fighterused[3], gap < 25 ? 0 : 1);
  }
  // Back at the carrier's pace plus 2 / z.
  meritko = 2;
  fighter->x = enemy->x + 300;
  fly(*fighter);
  meritko = 1;
  // 9 is the fighter's own basemaxspeed of 8 plus 2 / 2.
  EXPECT_DOUBLE_EQ(fighter->speed, 9);
}

TEST_F(Recall, AFighterFliesToItsCarrierAndSearchesWhenItIsDestroyed) {
  fighter->x = enemy->x;
  fighter->y = enemy->y - 300;  // the carrier lies straight below
  fly(*fighter);
  // The carrier is at relative bearing 64, so the ordinary steering rule turns the fighter right
  // by its turnrate of 4.
  EXPECT_EQ(fighter->heading, 4);
  EXPECT_EQ(fighter->hitbearing, 4);
  EXPECT_EQ(fighter->speed, 10);
  EXPECT_EQ(enemy->fighterused[3], 1);

  // The fighter now lies right on the carrier, so only the carrier's lost hull can prevent
  // docking. It keeps its slot and stays a target.
  fighter->y = enemy->y;
  enemy->hull = 0;
  fly(*fighter);
  EXPECT_EQ(fighter->aistate, 4);
  EXPECT_EQ(fighter->aitimer, 500);
  EXPECT_EQ(enemy->fighterused[3], 1);
  EXPECT_EQ(targetship(*player), fighter);
}

TEST_F(AiStates, AnEnemyLeftBehindByTheEmergencyWarpLetsThePlayerEscape) {
  struct Row {
    const char* name;
    uint8_t side;
    double distance, hullpercent;
    uint8_t emergency, enginedamage, noenemyships;
    bool escapes, flag;
  };
  const std::vector<Row> rows = {
      {"enemy past 40000/z", 2, 20001, 100, 1, 1, 0, true, true},
      {"no enemy ships left: no flag", 2, 20001, 100, 1, 1, 1, true, false},
      {"exactly 40000/z", 2, 20000, 100, 1, 1, 0, false, false},
      {"an ally", 1, 20001, 100, 1, 1, 0, false, false},
      {"no emergency warp", 2, 20001, 100, 0, 1, 0, false, false},
      {"hull 10 %", 2, 20001, 10, 1, 1, 0, false, false},
      {"hull just above 10 %", 2, 20001, 10.01, 1, 1, 0, true, true},
      {"engines destroyed", 2, 20001, 100, 1, 4, 0, false, false},
  };
  for (const Row& row : rows) {
    // Escape flags and the message must not carry over: the third row expects none of them right
    // after two rows that escape.
    again();
    meritko = 2;
    ai->side = row.side;
    ai->x = player->x + row.distance;
    sethull(*ai, row.hullpercent);
    ai->enginedamage = row.enginedamage;
    // Both flags start at 1 so that an escape can be seen to clear them.
    ai->pursuit = ai->atwarp = 1;
    ai->aistate = 0;
    player->emergencywarp = row.emergency;
    form.noenemyships = row.noenemyships;
    AiCall c = view(*ai);
    // view() rounds the hull, so 10.01 % would count as crippled. With both flags cleared, the
    // rows show that the escape rule checks the exact hull and the engine damage itself.
    c.crippled = c.enginesgone = false;
    form.aimanoeuvre(*ai, c);
    EXPECT_EQ(ai->aistate, row.escapes ? 5 : 0) << row.name;
    EXPECT_EQ(player->escaped, row.escapes ? 1 : 0) << row.name;
    EXPECT_EQ(form.playerescaped, row.flag ? 1 : 0) << row.name;
    EXPECT_EQ(newmessage, row.escapes ? "They are not following us." : "") << row.name;
    if (row.escapes) {
      EXPECT_EQ(ai->aitimer, 10000) << row.name;
      EXPECT_EQ(ai->pursuit + ai->atwarp, 0) << row.name;
    }
  }
}

TEST_F(AiStates, AShipHeldByATractorBeamStopsWhateverItsState) {
  for (int state : {1, 5, 9, 13}) {
    ai->aistate = state;
    ai->speed = 3;
    ai->held = 1;
    fly();
    // State 1 alone would give a speed of 6 and state 9 one of 7, so the stop has to come after
    // the state has set its speed.
    EXPECT_EQ(ai->speed, 0) << "state " << state;
  }
  ai->aistate = 1;
  ai->held = 0;
  fly();
  // Once released, the ship is back at full speed in the next call, with no gradual build-up.
  EXPECT_EQ(ai->speed, 6);
}

}  // namespace
