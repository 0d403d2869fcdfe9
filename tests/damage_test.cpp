/*
 * Tests what a hit does to a ship, from the direction it arrives by down to the subsystems it
 * breaks. That direction, relative to the struck ship's heading, picks a shield facing.
 * planshothit then works out what a torpedo or pulse leaves of shield, armour and hull, and
 * applyshothit writes the result to the ship, while beamhit, bolthit and ramhit change the ship
 * directly. damagesubsystems does the random part. Its draws come from one shared generator, so a
 * test that needs a known outcome finds a seed with seedfor and hands it to RandSeed just before
 * the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/lod.h"
#include "combat/damage.h"
#include "platform/gamemath.h"

namespace {

// A firing ship and a ship hit, 100 % whole, fully visible, heading 0.
struct Pair {
  std::unique_ptr<Tlod> s = std::make_unique<Tlod>(0, 255, 0, 0);
  std::unique_ptr<Tlod> v = std::make_unique<Tlod>(0, 255, 100, 100);
  Pair() {
    v->hull = 1000;
    // Hull points to one per cent, so 1000 / 10 reads as 100 %. The subsystem roll works from that
    // percentage, and a test that changes hull alone changes it too.
    v->hullpct = 10;
    v->armour = 100;
    v->radius = 20;
    v->hitkind = 1;
    // Facings count from 1. State 1 is intact. The torpedo, pulse and beam mounts stay as the Tlod
    // constructor made them, and the roll tests expect to find them at 0.
    for (int k = 1; k <= 4; ++k) v->shields[k] = 100, v->shielddamage[k] = 1;
    v->enginedamage = v->tractordamage = v->sensordamage = v->cloakdamage = 1;
    v->corepower = 10;
    v->weaponpower = v->shieldpower = v->enginepower = 3;
    v->sensorrating = 5;
  }
};

// A seed whose first draws Random(bound) give the values listed.
uint32_t seedfor(const std::vector<std::pair<int, int>>& draws) {
  // A plain search upwards from 1, so the same list finds the same seed as long as Random is
  // unchanged. About one seed in the product of the bounds fits: {9, 8}, {15, 0}, {3, 2}, {80, 79}
  // needs one in 32400, so the limit leaves ample room.
  for (uint32_t seed = 1; seed < 5000000; ++seed) {
    RandSeed(seed);
    bool all = true;
    for (auto [bound, value] : draws)
      if (Random(bound) != value) {
        all = false;
        break;
      }
    // The generator has already moved past the listed draws here, so the caller has to pass the
    // seed to RandSeed again before the code under test runs.
    if (all) return seed;
  }
  ADD_FAILURE() << "no seed found";
  // ADD_FAILURE marks the test as failed but does not leave it, so a value is still needed.
  return 0;
}

// With mounts starting at 0 and a hit adding 1, the sum is the number of hits, even when two land
// on the same launcher.
int launcherstates(const Tlod& v) {
  int sum = 0;
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 12; ++j) sum += v.torpedobanks[k].damage[j];
  return sum;
}
int emitterstates(const Tlod& v) {
  int sum = 0;
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 12; ++j) sum += v.pulsebanks[k].damage[j];
  return sum;
}
int beamstates(const Tlod& v) {
  int sum = 0;
  for (int i = 1; i <= 20; ++i) sum += v.beamdamage[i];
  return sum;
}

}  // namespace

TEST(ShieldFacing, BoundaryDirectionsBelongToNoFacing) {
  // The circle has 256 steps and a facing spans 64 of them, centred on 0, 64, 128 and 192 for
  // facings 1, 2, 4 and 3. The borders 32, 96, 160 and 224 give 0, which the cascades take as no
  // hit. 256 is a full turn and reads like 0.
  const std::vector<std::pair<double, int>> rows = {
      {0, 1},   {31, 1},  {31.9, 1}, {32, 0},  {33, 2},  {95, 2},  {96, 0},  {97, 4},
      {159, 4}, {160, 0}, {161, 3},  {223, 3}, {224, 0}, {225, 1}, {255, 1}, {256, 1}};
  for (auto [r, facing] : rows) EXPECT_EQ(shieldfacing(r), facing) << "r " << r;
}

TEST(ImpactDirection, EachWeaponMeasuresFromTheShipsHeading) {
  Pair p;
  p.v->heading = 64;
  // A torpedo left of V flying right at it: from V the torpedo lies at 128.
  EXPECT_EQ(torpedoimpact(*p.v, 255.9999), 128 - 64);
  EXPECT_EQ(pulseimpact(*p.v, p.v->x, p.v->y), 0);  // the centre reads 64, minus the heading
  p.v->heading = 0;
  EXPECT_EQ(pulseimpact(*p.v, p.v->x + 10, p.v->y), 0);  // the zero offset counts as 0.01 below
  p.s->x = p.v->x;
  p.s->y = p.v->y - 50;  // straight above V
  p.v->heading = 200;
  // Straight up is about 192, as y grows downwards. Less the heading that is 191.97 - 200 = -8.03,
  // and a negative direction has 256 added: 247.97.
  EXPECT_NEAR(beamimpact(*p.v, *p.s), 191.97 - 200 + 256, 0.01);
}

// One torpedo hit: setup alters a fresh Pair, d and type go to planshothit, and the rest is the
// plan expected back. Full damage is three times d, so with d = 10 the hit takes 30 off the first
// layer that counts.
struct CascadeCase {
  std::string name;
  std::function<void(Pair&)> setup;
  double d;
  int type;
  double shield, armour, hull;
  int hitkind;  // 0: no flash
  // Subsystem rolls the hit has earned: one for piercing, one for damage that gets past the armour
  // to the hull.
  int rolls;
};
// gtest prints a failing parameter through this operator; without it the struct would show as raw
// bytes.
std::ostream& operator<<(std::ostream& o, const CascadeCase& c) { return o << c.name; }

class TorpedoCascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(TorpedoCascade, TakesTheLayersDownInOrder) {
  const CascadeCase& c = GetParam();
  Pair p;
  c.setup(p);
  // From straight ahead of V: facing 1.
  ShotHit hit = planshothit(*p.s, *p.v, ShotWeapon::torpedo, c.d, c.type, 0, p.v->x + 30, p.v->y);
  EXPECT_EQ(hit.facing, 1);
  EXPECT_DOUBLE_EQ(hit.shield, c.shield);
  EXPECT_DOUBLE_EQ(hit.armour, c.armour);
  EXPECT_DOUBLE_EQ(hit.hull, c.hull);
  // A hitkind of 0 in a case stands for no flash, and the kind in the plan is then left unchecked.
  EXPECT_EQ(hit.flash, c.hitkind != 0);
  if (c.hitkind != 0) {
    EXPECT_EQ(hit.hitkind, c.hitkind);
  }
  EXPECT_EQ(hit.rolls, c.rolls);
}

// Overflow passes from shield to armour to hull. A shield of 10 is 20 short of the 30, so armour
// 100 ends at 80; with armour 5 another 15 get through and the hull ends at 985. The function at
// the end makes each name part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorpedoCascade,
    ::testing::Values(
        CascadeCase{"ShieldHolds", [](Pair&) {}, 10, 1, 70, 100, 1000, 2, 0},
        CascadeCase{"ShieldOfTenOverflowsIntoArmour", [](Pair& p) { p.v->shields[1] = 10; }, 10, 1, 0, 80, 1000, 3,
                    0},
        CascadeCase{"OverflowThroughArmourRollsOnce",
                    [](Pair& p) {
                      p.v->shields[1] = 10;
                      p.v->armour = 5;
                    },
                    10, 1, 0, 0, 985, 3, 1},
        CascadeCase{"NoArmourLeftShowsAHullFlash",
                    [](Pair& p) {
                      // With both layers down beforehand the full 30 reach the hull, and the flash
                      // is kind 4. In the case above armour still met the shot, which makes it
                      // kind 3.
                      p.v->shields[1] = 0;
                      p.v->armour = 0;
                    },
                    10, 1, 0, 0, 970, 4, 1},
        CascadeCase{"NotFullyVisibleLosesThreeTimesToArmour", [](Pair& p) { p.v->alpha = 200; }, 10, 1, 100, 70,
                    1000, 3, 0},
        CascadeCase{"NotFullyVisibleAimedAtASubsystemLosesTwice",
                    [](Pair& p) {
                      // Aiming at a subsystem lowers the damage from three to two times d, here
                      // 20.
                      p.v->alpha = 200;
                      p.s->targetsystem = 1;
                    },
                    10, 1, 100, 80, 1000, 3, 0},
        CascadeCase{"CloakFirerCloakedTakesItOnTheShield",
                    [](Pair& p) {
                      p.v->alpha = 100;
                      p.v->classname = cloakfirer;
                    },
                    10, 1, 70, 100, 1000, 1, 0},  // flash, but no kind fits: it stays 1
        CascadeCase{"CloakFirerAt250WithShieldUpShowsNoFlash",
                    [](Pair& p) {
                      p.v->alpha = 250;
                      p.v->classname = cloakfirer;
                    },
                    10, 1, 70, 100, 1000, 0, 0},
        CascadeCase{"ArmourLeftAtExactlyZeroRollsNothing",
                    [](Pair& p) {
                      p.v->shields[1] = 10;
                      // The shield passes on 20, and 20 - 20 is exactly 0. A roll needs damage to
                      // go past the armour, so none is earned.
                      p.v->armour = 20;
                    },
                    10, 1, 0, 0, 1000, 3, 0},
        CascadeCase{"AShieldLeftAtExactlyZeroShowsAnArmourFlash", [](Pair& p) { p.v->shields[1] = 30; }, 10, 1, 0, 100,
                    1000, 3, 0},
        CascadeCase{"TheCloakFirerAt250FlashesOnceItsShieldIsGone",
                    [](Pair& p) {
                      p.v->alpha = 250;
                      p.v->classname = cloakfirer;
                      // The flash is judged by the shield left after the hit. 30 - 30 = 0 counts
                      // as gone, so an alpha of 250 no longer suppresses it.
                      p.v->shields[1] = 30;
                    },
                    10, 1, 0, 100, 1000, 3, 0},
        CascadeCase{"AnyShipAtExactly250IsNeitherShieldedNorBare", [](Pair& p) { p.v->alpha = 250; }, 10, 1, 100,
                    100, 1000, 0, 0},
        CascadeCase{"StasisClassPiercesToTheHull", [](Pair& p) { p.s->classname = timeship; }, 10, 1, 100, 100,
                    970, 4, 1},
        CascadeCase{"StasisClassPiercingAndOverflowRollsTwice",
                    [](Pair& p) {
                      p.s->classname = timeship;
                      p.v->alpha = 200;
                      // Piercing takes 30 straight off the hull. As V is not fully visible, the
                      // armour is hit as well, and 10 - 30 passes on 20 more: 1000 - 30 - 20 =
                      // 950, with a roll for each way in.
                      p.v->armour = 10;
                    },
                    10, 1, 100, 0, 950, 4, 2},
        CascadeCase{"StasisClassAtTheEnergySourceEndsTheHull",
                    [](Pair& p) {
                      p.s->classname = timeship;
                      // System 5 is the energy source. A piercing hit aimed there sets the hull to
                      // 0 instead of taking 30.
                      p.s->targetsystem = 5;
                    },
                    10, 1, 100, 100, 0, 4, 1},
        CascadeCase{"StasisClassOnItsOwnClassHitsTheShieldEvenCloaked",
                    [](Pair& p) {
                      p.s->classname = timeship;
                      p.v->classname = timeship;
                      // Two rules meet here: the class match brings the shield in whatever the
                      // alpha, and an alpha below 250 brings the armour in. Both lose 30, and
                      // nothing pierces.
                      p.v->alpha = 200;
                    },
                    10, 1, 70, 70, 1000, 3, 0},
        CascadeCase{"FlagshipWarheadOnePierces", [](Pair& p) { p.s->classname = piercingflagship; }, 10, 1, 100,
                    100, 970, 4, 1},
        CascadeCase{"FlagshipWarheadTwoIsOrdinary", [](Pair& p) { p.s->classname = piercingflagship; }, 10, 2, 70,
                    100, 1000, 2, 0},
        CascadeCase{"FlagshipDoesNotPierceTheStasisClass",
                    [](Pair& p) {
                      // A target of the stasis class makes warhead 1 an ordinary one: 30 off the
                      // shield and no roll.
                      p.s->classname = piercingflagship;
                      p.v->classname = timeship;
                    },
                    10, 1, 70, 100, 1000, 2, 0}),
    [](const ::testing::TestParamInfo<CascadeCase>& info) { return info.param.name; });

// V at (100, 100), radius 20: the flash is placed where the torpedo is, by its
// distance and its bearing in degrees clockwise from +x, corrected by the
// quadrant it lies in.
TEST(TorpedoCascade, TheFlashRecordPlacesTheHit) {
  // The direction passed stays 0, so the shield hit is facing 1 in these rows wherever x and y put
  // the torpedo.
  struct Row {
    const char* name;
    double x, y;
    double shield;  // of the facing hit, before
    const char* firer;
    int hitdistance, hitbearing, hitx, hity;
  };
  // Bearings use 57 degrees to the radian: 1.2 * 57 = 68.4, and 360 less that rounds to 292, where
  // 57.3 would give 291. The hit is then placed back from the whole bearing, 292 / 57 = 5.12
  // radians, so hitx is 112 although the torpedo is at 110.9.
  const double ax = 100 + 30 * std::cos(1.2), ay = 100 - 30 * std::sin(1.2);  // 1.2 radians above +x
  const std::vector<Row> rows = {
      {"straight right on the shield", 130, 100, 100, "", 30, 0, 130, 100},
      {"right and below", 130, 130, 100, "", 42, 45, 130, 130},
      {"left and below", 70, 130, 100, "", 42, 135, 70, 130},
      {"left and above", 70, 70, 100, "", 42, 225, 71, 69},
      {"right and above, 57 to the radian", ax, ay, 100, "", 30, 292, 112, 72},
      {"through the shield: half the radius nearer", 130, 100, 10, "", 20, 0, 130, 100},
      {"a piercing hit with the shield up: nearer too", 130, 100, 100, timeship, 20, 0, 130, 100},
      {"at the centre: the old bearing kept", 100, 100, 100, "", 0, 200, 100, 100},
  };
  for (const Row& row : rows) {
    Pair p;
    p.v->shields[1] = row.shield;
    // No other row yields 200, so the row at the centre can show that the old bearing is kept
    // where there is no direction to measure.
    p.v->hitbearing = 200;
    p.s->classname = row.firer;
    ShotHit hit = planshothit(*p.s, *p.v, ShotWeapon::torpedo, 10, 1, 0, row.x, row.y);
    ASSERT_TRUE(hit.flash) << row.name;
    EXPECT_EQ(hit.hitdistance, row.hitdistance) << row.name;
    EXPECT_EQ(hit.hitbearing, row.hitbearing) << row.name;
    EXPECT_EQ(hit.hitx, row.hitx) << row.name;
    EXPECT_EQ(hit.hity, row.hity) << row.name;
  }
}

TEST(TorpedoCascade, ABoundaryDirectionIsSpentWithoutDamageOrFlash) {
  for (double r : {32.0, 96.0, 160.0, 224.0}) {
    Pair p;
    ShotHit hit = planshothit(*p.s, *p.v, ShotWeapon::torpedo, 10, 1, r, 130, 100);
    applyshothit(*p.s, *p.v, hit, 3);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.v->shields[k], 100) << r;
    EXPECT_EQ(p.v->armour, 100);
    // Still the 1 from Pair, so no flash was written; a shield that holds would have made it 2.
    EXPECT_EQ(p.v->hitkind, 1);
  }
}

TEST(TorpedoCascade, AppliedHitWritesTheFacingTheFlashAndTheTrail) {
  Pair p;
  p.v->shields[4] = 10;
  p.v->armour = 5;
  // Values the hit must overwrite: hitframe has to go back to 0, and 250 lies far above the age a
  // restarted trail can get.
  p.v->hitframe = 7;
  for (int t = 1; t <= 3; ++t) p.v->trailage[t] = 250;
  // From straight below V, heading 0: the stern.
  ShotHit hit = planshothit(*p.s, *p.v, ShotWeapon::torpedo, 10, 1, 128, 100, 150);
  EXPECT_EQ(hit.hitbearing, 90);
  EXPECT_EQ(hit.hitx, 100);
  EXPECT_EQ(hit.hity, 150);
  EXPECT_EQ(hit.hitdistance, 40);  // 50 less half the radius, once through the shield
  // seedfor runs first, as the argument, and RandSeed then rewinds the generator. Draw 8 of 9
  // picks the cloaking device, and 0 of 15 misses it.
  RandSeed(seedfor({{9, 8}, {15, 0}}));  // a roll that hits nothing, then the trail draws
  applyshothit(*p.s, *p.v, hit, 2);
  EXPECT_EQ(p.v->shields[4], 0);
  EXPECT_EQ(p.v->shields[1], 100);
  EXPECT_EQ(p.v->armour, 0);
  EXPECT_EQ(p.v->hull, 985);
  EXPECT_EQ(p.v->hitkind, 3);
  EXPECT_EQ(p.v->hitframe, 0);
  EXPECT_EQ(p.v->hitdistance, 40);
  EXPECT_EQ(p.v->hitbearing, 90);
  EXPECT_EQ(p.v->hitx, 100);
  EXPECT_EQ(p.v->hity, 150);
  int restarted = 0;
  // A restarted trail takes its age from Random(80), at most 79. Which of the three restarts
  // depends on the seed, so only their number is checked.
  for (int t = 1; t <= 3; ++t) restarted += p.v->trailage[t] < 80;
  EXPECT_EQ(restarted, 1);
}

TEST(TorpedoCascade, TheTrailDrawnIsRestartedAtTheAgeDrawn) {
  Pair p;
  p.v->shields[1] = 0;
  p.v->armour = 0;
  for (int t = 1; t <= 3; ++t) p.v->trailage[t] = 250;
  // A roll that hits nothing, then trail 3 at age 79.
  RandSeed(seedfor({{9, 8}, {15, 0}, {3, 2}, {80, 79}}));
  // The plan is made after the seeding, as an argument, so the listed draws fit only while
  // planshothit takes none itself. Draws start at 0 and trails at 1, so the third draw, 2, means
  // trail 3.
  applyshothit(*p.s, *p.v, planshothit(*p.s, *p.v, ShotWeapon::torpedo, 10, 1, 0, 130, 100), 2);
  EXPECT_EQ(p.v->trailage[1], 250);
  EXPECT_EQ(p.v->trailage[2], 250);
  EXPECT_EQ(p.v->trailage[3], 79);
}

TEST(TorpedoCascade, NoTrailAtLowEffectsOrFromAShipAtWarp) {
  // Effects level and the firer's warp flag, with one obstacle in each pair. Level 2 without warp
  // does restart a trail, as the test above shows.
  for (auto [effects, warp] : {std::pair{1, 0}, std::pair{3, 1}}) {
    Pair p;
    p.v->armour = 0;
    p.v->shields[1] = 0;
    p.s->atwarp = static_cast<uint8_t>(warp);
    for (int t = 1; t <= 3; ++t) p.v->trailage[t] = 250;
    applyshothit(*p.s, *p.v, planshothit(*p.s, *p.v, ShotWeapon::torpedo, 10, 1, 0, 130, 100), effects);
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(p.v->trailage[t], 250);
  }
}

TEST(PulseCascade, NeverPiercesAndTheStasisClassGetsNoShieldException) {
  Pair p;
  // Torpedoes from this class pierce; its pulse does not, and the shield takes the whole 30.
  p.s->classname = timeship;
  ShotHit hit = planshothit(*p.s, *p.v, ShotWeapon::pulse, 10, 1, 0, 130, 100);
  EXPECT_EQ(hit.shield, 70);
  EXPECT_EQ(hit.hull, 1000);
  EXPECT_EQ(hit.rolls, 0);
  p.v->classname = timeship;
  p.v->alpha = 200;
  // Planning left V as it was, so the shield starts from 100 again and not from 70. The armour now
  // takes the 30, and V's class does not bring the shield in as it does for a torpedo from the
  // same class.
  hit = planshothit(*p.s, *p.v, ShotWeapon::pulse, 10, 1, 0, 130, 100);
  EXPECT_EQ(hit.shield, 100);
  EXPECT_EQ(hit.armour, 70);
}

TEST(BeamCascade, EachLayerLosesItsOwnShareAndNothingStaysBelowZero) {
  Pair p;
  p.v->shields[1] = 10;
  // 800 / 40 gives the 20. The shield drops below 0 and is set to 0, and the armour then loses a
  // full 20, not just the 10 the shield could not take, which would leave 90.
  beamhit(*p.s, *p.v, 800, false, 0);  // 20 a tick: the shield breaks
  EXPECT_EQ(p.v->shields[1], 0);
  EXPECT_EQ(p.v->armour, 80);
  p.v->armour = 5;
  beamhit(*p.s, *p.v, 800, false, 0);  // no overflow: the hull loses its own 20
  EXPECT_EQ(p.v->armour, 0);
  EXPECT_EQ(p.v->hull, 980);
  beamhit(*p.s, *p.v, 800, false, 0);
  EXPECT_EQ(p.v->hull, 960);
  // 5 - 20 is held at 0.
  p.v->hull = 5;
  beamhit(*p.s, *p.v, 800, false, 0);
  EXPECT_EQ(p.v->hull, 0);
  p.v->shields[2] = 50;
  beamhit(*p.s, *p.v, 800, false, 64);
  EXPECT_EQ(p.v->shields[2], 30);
  p.v->alpha = 200;  // below 250 alpha the shields let the beam through
  beamhit(*p.s, *p.v, 800, false, 64);
  EXPECT_EQ(p.v->shields[2], 30);
}

TEST(BeamCascade, AnAimedBeamHalvesTheHullShareAndRollsOnItsLastTick) {
  Pair p;
  p.v->shields[1] = 0;
  p.v->armour = 0;
  p.s->targetsystem = 1;
  // Aiming lowers the hull share from 20 to 10 a tick.
  beamhit(*p.s, *p.v, 800, false, 0);
  EXPECT_EQ(p.v->hull, 990);
  EXPECT_EQ(launcherstates(*p.v), 0);  // no roll before the last tick
  // This tick leaves 980, or 98 %. The roll then makes Round(0.2) + 4 = 4 launcher hits.
  beamhit(*p.s, *p.v, 800, true, 0);
  EXPECT_EQ(launcherstates(*p.v), 4);
}

TEST(BeamCascade, AnUnaimedBeamNeverRollsEvenOnItsLastTick) {
  Pair p;
  p.v->shields[1] = 0;
  p.v->armour = 0;
  beamhit(*p.s, *p.v, 800, true, 0);
  EXPECT_EQ(p.v->hull, 980);
  EXPECT_EQ(launcherstates(*p.v), 0);
}

TEST(BeamCascade, TheShieldCountsOnAFullyVisibleShipOrTheCloakFiringClass) {
  struct Row {
    const char* name;
    uint8_t alpha;
    const char* classname;
    double shield, armour;
    double armourbefore = 100, hull = 1000;
  };
  // Alpha above 250 is fully visible and below 250 is not; 250 itself meets neither test, so that
  // ship loses nothing. The last row shows the order: the armour is brought to 0 first and the
  // hull is looked at afterwards, so both lose 20 in one tick.
  const std::vector<Row> rows = {
      {"fully visible", 251, "", 30, 100},
      {"not fully visible", 249, "", 50, 80},
      {"at exactly 250: neither", 250, "", 50, 100},
      {"the cloak-firing class, hidden", 200, "Morthessk class BB-WS", 30, 100},
      {"no armour, the shield up: the hull is spared", 255, "", 30, 0, 0, 1000},
      {"no armour, not fully visible: the hull too", 200, "", 50, 0, 0, 980},
      {"the armour's last 20, not fully visible: the hull in the same tick", 200, "", 50, 0, 20, 980},
  };
  for (const Row& r : rows) {
    Pair p;
    p.v->alpha = r.alpha;
    p.v->classname = r.classname;
    p.v->armour = r.armourbefore;
    p.v->shields[2] = 50;
    beamhit(*p.s, *p.v, 800, false, 64);
    EXPECT_EQ(p.v->shields[2], r.shield) << r.name;
    EXPECT_EQ(p.v->armour, r.armour) << r.name;
    EXPECT_EQ(p.v->hull, r.hull) << r.name;
  }
}

TEST(BoltCascade, FourHundredOffTheFirstLayerUp) {
  // A bolt takes 400 off the first layer above 0 and passes nothing on. Shield 100 goes to -300
  // and stays there; a negative layer counts as down, so the next bolt meets the armour. The
  // result is true only when the hull has gone below 0.
  Pair p;
  EXPECT_FALSE(bolthit(*p.s, *p.v, 0));
  EXPECT_EQ(p.v->shields[1], -300);
  EXPECT_FALSE(bolthit(*p.s, *p.v, 0));
  EXPECT_EQ(p.v->armour, -300);
  EXPECT_FALSE(bolthit(*p.s, *p.v, 0));
  EXPECT_EQ(p.v->hull, 600);
  p.v->hull = 400;
  EXPECT_FALSE(bolthit(*p.s, *p.v, 0));  // exactly 0 is not below it
  EXPECT_EQ(p.v->hull, 0);
  // 100 - 400 is below 0, so the call returns true and puts the hull back to 0.
  p.v->hull = 100;
  EXPECT_TRUE(bolthit(*p.s, *p.v, 0));
  EXPECT_EQ(p.v->hull, 0);
  EXPECT_FALSE(bolthit(*p.s, *p.v, 32));  // no facing: nothing
  EXPECT_EQ(p.v->shields[2], 100);
  // A layer at exactly 0 is down.
  Pair q;
  q.v->shields[2] = 0;
  bolthit(*q.s, *q.v, 64);
  EXPECT_EQ(q.v->shields[2], 0);
  EXPECT_EQ(q.v->armour, -300);
  q.v->armour = 0;
  bolthit(*q.s, *q.v, 64);
  EXPECT_EQ(q.v->armour, 0);
  EXPECT_EQ(q.v->hull, 600);
}

TEST(RamCascade, OverflowsFromShieldToArmourToHull) {
  Pair p;
  // 270 less shield 100 leaves 170, less armour 100 leaves 70, and the hull goes from 1000 to 930.
  // Unlike after a bolt, a spent layer stops at 0.
  ramhit(*p.v, 270, 64);
  EXPECT_EQ(p.v->shields[2], 0);
  EXPECT_EQ(p.v->armour, 0);
  EXPECT_EQ(p.v->hull, 930);
  // 96 is the border between facings 2 and 4, so this ram does nothing.
  ramhit(*p.v, 270, 96);
  EXPECT_EQ(p.v->hull, 930);
}

TEST(SubsystemRoll, HitCountsGrowAsTheHullFalls) {
  struct Row {
    const char* name;
    int targetsystem;
    double hullpercent;
    std::vector<std::pair<int, int>> draws;
    int launchers, emitters, beams;
  };
  // X is a tenth of the missing hull percentage, and the hit count is Round(X) plus a fixed
  // number, 2 for unaimed launchers and 4 for aimed ones. At 75 % X is 2.5 and rounds to 2, so 4
  // hits; at 35 % it is 6.5 and rounds to 6, so 10. Rounding halves up would break both rows. At
  // 160 % X is -6 and the count falls below 0: no hits.
  const std::vector<Row> rows = {
      {"unaimed draw 1: two launchers", 0, 100, {{9, 0}}, 2, 0, 0},
      {"unaimed draw 2: two emitters", 0, 100, {{9, 1}}, 0, 2, 0},
      {"unaimed draw 3: one beam", 0, 100, {{9, 2}}, 0, 0, 1},
      {"unaimed draw 1 at 75 %: four launchers", 0, 75, {{9, 0}}, 4, 0, 0},
      {"aimed launchers at 35 %: Round(6.5) + 4", 1, 35, {}, 10, 0, 0},
      {"aimed emitters at 100 %", 2, 100, {}, 0, 4, 0},
      {"aimed beams at 65 %", 3, 65, {}, 0, 0, 6},
      {"above the set-up hull: none", 1, 160, {}, 0, 0, 0},
  };
  for (const Row& row : rows) {
    Pair p;
    p.s->targetsystem = static_cast<uint8_t>(row.targetsystem);
    p.v->hull = row.hullpercent * p.v->hullpct;
    // Shots aimed at mounts skip the draw that picks the kind, so those rows list no draws. A
    // fixed seed is enough, as the sum does not depend on where the hits land.
    RandSeed(row.draws.empty() ? 7 : seedfor(row.draws));
    damagesubsystems(*p.s, *p.v);
    EXPECT_EQ(launcherstates(*p.v), row.launchers) << row.name;
    EXPECT_EQ(emitterstates(*p.v), row.emitters) << row.name;
    EXPECT_EQ(beamstates(*p.v), row.beams) << row.name;
  }
}

TEST(SubsystemRoll, EachSystemTestDrawsAnewAndPassesTheNumberOn) {
  struct Row {
    const char* name;
    int targetsystem;
    std::vector<std::pair<int, int>> draws;
    std::function<bool(const Tlod&)> hit;
    // From state 2 up the rating is set to 0 whether or not the roll hits.
    uint8_t sensorsbefore = 1;
  };
  // Unaimed, Random(9) + 1 is the system number, counted as in targetsystem. That system's test
  // draws Random(15), and a 4 is a hit. The draw also replaces the number, which later tests
  // compare with their own: after a 7 in the engine test, the tractor test, number 7, draws once
  // more. Aimed at one system, a 4 of Random(5) hits.
  const std::vector<Row> rows = {
      {"engines on a 4", 0, {{9, 3}, {15, 4}}, [](const Tlod& v) { return v.enginedamage == 2; }},
      {"engines missed", 0, {{9, 3}, {15, 3}}, [](const Tlod& v) { return v.enginedamage == 1; }},
      {"a 7 in the engine test goes on to the tractor test", 0, {{9, 3}, {15, 7}, {15, 4}},
       [](const Tlod& v) { return v.enginedamage == 1 && v.tractordamage == 2; }},
      {"energy source", 0, {{9, 4}, {15, 4}},
       [](const Tlod& v) { return v.corepower == 9 && v.weaponpower == 2 && v.shieldpower == 3; }},
      {"cloaking device", 0, {{9, 8}, {15, 4}}, [](const Tlod& v) { return v.cloakdamage == 2; }},
      {"sensors", 0, {{9, 7}, {15, 4}}, [](const Tlod& v) { return v.sensordamage == 2 && v.sensorrating == 0; }},
      {"sensors missed keep their rating", 0, {{9, 7}, {15, 0}},
       [](const Tlod& v) { return v.sensordamage == 1 && v.sensorrating == 5; }},
      {"sensors already damaged lose their rating on a miss too", 0, {{9, 7}, {15, 0}},
       [](const Tlod& v) { return v.sensordamage == 2 && v.sensorrating == 0; }, 2},
      {"a draw sent on from the tractor test to the sensors", 0, {{9, 6}, {15, 8}, {15, 4}},
       [](const Tlod& v) { return v.tractordamage == 1 && v.sensordamage == 2 && v.sensorrating == 0; }},
      {"aimed sensors one in five", 8, {{5, 4}},
       [](const Tlod& v) { return v.sensordamage == 2 && v.sensorrating == 0; }},
      {"aimed sensors missed keep their rating", 8, {{5, 3}},
       [](const Tlod& v) { return v.sensordamage == 1 && v.sensorrating == 5; }},
      {"aimed sensors already damaged lose their rating on a miss", 8, {{5, 3}},
       [](const Tlod& v) { return v.sensordamage == 2 && v.sensorrating == 0; }, 2},
      {"aimed engines one in five", 4, {{5, 4}}, [](const Tlod& v) { return v.enginedamage == 2; }},
      {"aimed engines missed", 4, {{5, 3}}, [](const Tlod& v) { return v.enginedamage == 1; }},
      {"aimed tractor", 7, {{5, 4}}, [](const Tlod& v) { return v.tractordamage == 2; }},
      {"aimed cloaking device", 9, {{5, 4}}, [](const Tlod& v) { return v.cloakdamage == 2; }},
      {"aimed energy source", 5, {{5, 4}}, [](const Tlod& v) { return v.corepower == 9; }},
      {"aimed shields", 6, {{5, 4}, {4, 2}}, [](const Tlod& v) { return v.shielddamage[3] == 2; }},
  };
  for (const Row& row : rows) {
    Pair p;
    p.s->targetsystem = static_cast<uint8_t>(row.targetsystem);
    p.v->sensordamage = row.sensorsbefore;
    RandSeed(seedfor(row.draws));
    damagesubsystems(*p.s, *p.v);
    EXPECT_TRUE(row.hit(*p.v)) << row.name;
  }
}

TEST(SubsystemRoll, SystemsStopAtDestroyedAndMountsNeverWrapRound) {
  struct Row {
    const char* name;
    int targetsystem;
    std::vector<std::pair<int, int>> draws;
    // Returns a reference, so one accessor both sets the state before the roll and reads it
    // afterwards.
    std::function<uint8_t&(Tlod&)> state;
    uint8_t before, after;
  };
  // Single systems and shield generators stop at 4, destroyed. Mounts count on, and a byte at 255
  // must not wrap to 0, which stands for a place without a mount.
  const std::vector<Row> rows = {
      {"engines", 4, {{5, 4}}, [](Tlod& v) -> uint8_t& { return v.enginedamage; }, 4, 4},
      {"tractor beam", 7, {{5, 4}}, [](Tlod& v) -> uint8_t& { return v.tractordamage; }, 4, 4},
      {"sensors", 8, {{5, 4}}, [](Tlod& v) -> uint8_t& { return v.sensordamage; }, 4, 4},
      {"cloaking device", 9, {{5, 4}}, [](Tlod& v) -> uint8_t& { return v.cloakdamage; }, 4, 4},
      {"shield generator 2", 6, {{5, 4}, {4, 1}}, [](Tlod& v) -> uint8_t& { return v.shielddamage[2]; }, 4, 4},
      {"a launcher past destroyed goes on up", 1, {{4, 3}, {12, 11}},
       [](Tlod& v) -> uint8_t& { return v.torpedobanks[4].damage[12]; }, 4, 5},
      {"a launcher at the top stays there", 1, {{4, 3}, {12, 11}},
       [](Tlod& v) -> uint8_t& { return v.torpedobanks[4].damage[12]; }, 255, 255},
  };
  for (const Row& row : rows) {
    Pair p;
    p.s->targetsystem = static_cast<uint8_t>(row.targetsystem);
    row.state(*p.v) = row.before;
    // In the launcher rows the seed fixes only the first of four hits. Going from 4 to exactly 5
    // needs the other three to land elsewhere, so a change to Random or to the seed search can
    // upset that row.
    RandSeed(seedfor(row.draws));
    damagesubsystems(*p.s, *p.v);
    EXPECT_EQ(row.state(*p.v), row.after) << row.name;
  }
}

TEST(SubsystemRoll, HitsReachTheLastMountOfEachKind) {
  struct Row {
    const char* name;
    int targetsystem;
    std::vector<std::pair<int, int>> draws;
    std::function<uint8_t(const Tlod&)> state;
  };
  // Draws start at 0 and mounts at 1, so {4, 3}, {12, 11} is mount 12 of bank 4 and {20, 19} is
  // beam 20. The aimed rows leave out the leading Random(9).
  const std::vector<Row> rows = {
      {"launcher 12 of bank 4", 0, {{9, 0}, {4, 3}, {12, 11}},
       [](const Tlod& v) { return v.torpedobanks[4].damage[12]; }},
      {"pulse emitter 12 of bank 4", 0, {{9, 1}, {4, 3}, {12, 11}},
       [](const Tlod& v) { return v.pulsebanks[4].damage[12]; }},
      {"beam emitter 20", 0, {{9, 2}, {20, 19}}, [](const Tlod& v) { return v.beamdamage[20]; }},
      {"aimed: beam emitter 20", 3, {{20, 19}}, [](const Tlod& v) { return v.beamdamage[20]; }},
      {"aimed: pulse emitter 1 of bank 1", 2, {{4, 0}, {12, 0}}, [](const Tlod& v) { return v.pulsebanks[1].damage[1]; }},
  };
  for (const Row& row : rows) {
    Pair p;
    p.s->targetsystem = static_cast<uint8_t>(row.targetsystem);
    RandSeed(seedfor(row.draws));
    damagesubsystems(*p.s, *p.v);
    EXPECT_EQ(row.state(*p.v), 1) << row.name;  // from 0, as the ship holds none there
  }
}

TEST(SubsystemRoll, AShieldGeneratorReachingThreeParksItsFacing) {
  Pair p;
  p.s->targetsystem = 6;
  uint32_t seed = seedfor({{5, 4}, {4, 1}});  // generator 2
  p.v->shielddamage[2] = 2;
  p.v->shields[2] = 77;
  RandSeed(seed);
  damagesubsystems(*p.s, *p.v);
  EXPECT_EQ(p.v->shielddamage[2], 3);
  EXPECT_EQ(p.v->shields[2], 0);
  EXPECT_EQ(p.v->parkedshields[2], 77);
  // The generator is already at 3, so the next hit only takes it to 4. Parking again would replace
  // the 77 with this 5, and the strength to be restored would be lost.
  p.v->shields[2] = 5;
  RandSeed(seed);
  damagesubsystems(*p.s, *p.v);
  EXPECT_EQ(p.v->shielddamage[2], 4);
  EXPECT_EQ(p.v->parkedshields[2], 77);  // parks nothing more
  EXPECT_EQ(p.v->shields[2], 5);
}

TEST(SubsystemRoll, TheEnergySourceBreachesOnlyOnItsLastUnit) {
  Pair p;
  p.s->targetsystem = 5;
  // One unit goes and one stays, so there is no breach yet. Weapons pay along with the core, 3 to
  // 2.
  p.v->corepower = 2;
  RandSeed(seedfor({{5, 4}}));
  damagesubsystems(*p.s, *p.v);
  EXPECT_EQ(p.v->corepower, 1);
  EXPECT_EQ(p.v->corebreach, 0);
  EXPECT_EQ(p.v->weaponpower, 2);
}

TEST(SubsystemRoll, TheEnergySourceBreachesAndStaysAtZero) {
  Pair p;
  p.s->targetsystem = 5;
  p.v->corepower = 1;
  p.v->weaponpower = 0;
  uint32_t seed = seedfor({{5, 4}});
  RandSeed(seed);
  damagesubsystems(*p.s, *p.v);
  EXPECT_EQ(p.v->corepower, 0);
  EXPECT_EQ(p.v->corebreach, 1);
  EXPECT_EQ(p.v->shieldpower, 2);  // the first power above 0 pays
  // The same draws hit a core already at 0, which must not count below it.
  RandSeed(seed);
  damagesubsystems(*p.s, *p.v);
  EXPECT_EQ(p.v->corepower, 0);
}

TEST(SubsystemRoll, AHullFarBelowZeroDrawsNothingMore) {
  Pair p;
  // -1000 at 10 points per cent is -100 %, which makes X (100 + 100) / 10. The second draw's bound
  // is 15 on a whole ship, as in the rows above, and shrinks by X; at -5 the engines stay as they
  // were.
  p.v->hull = -1000;  // X = 20: 15 - X is below 0
  RandSeed(seedfor({{9, 3}}));
  damagesubsystems(*p.s, *p.v);
  EXPECT_EQ(p.v->enginedamage, 1);
  EXPECT_EQ(p.v->cloakdamage, 1);
}
