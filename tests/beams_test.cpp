// Beam emitters and the energy bolt on a hand-made pair of ships: the
// player's ship at the view's centre and an enemy 200 pixels to its right,
// both heading 0, the enemy's shields and armour at 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/beamarcs.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "commandfixture.h"
#include "drawtest.h"
#include "shotpictures.h"
#include "platform/gamemath.h"

namespace {

constexpr TColor yellow = rgbcolor(255, 255, 0);
TColor shown(TColor c) { return from565(to565(c)); }  // as the 16-bit surface stores it

class Beams : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    drawinitialize(1024, 768);
    prepare();
  }
  void prepare() {
    surfacefill(0);
    surfacecanvas() = TCanvas{};
    for (Tlod* s : {player, enemy}) {
      s->radius = 20;
      s->armour = 100;
      s->rechargeperiod = 800;
      for (int k = 1; k <= 4; ++k) s->shields[k] = 100;
    }
  }
  void again() {
    restart();
    prepare();
  }
  // Emitter i, full, covering every sector unless told otherwise.
  void arm(Tlod& s, int i, int capacity = 400, int arc = 25) {
    s.hasbeams = 1;
    s.beamcount = std::max(s.beamcount, i);
    s.beamcapacity[i] = capacity;
    s.beamcharge[i] = capacity;
    s.beamdamage[i] = 1;
    s.beamarc[i] = static_cast<uint8_t>(arc);
  }
  // One tick of the beams as the frame loop calls them.
  void tick(Tlod& s) {
    s.beamstart = 1;
    s.firstpass = 1;
    form.updatebeams(s);
    s.firstpass = 0;
    form.updatebeams(s);
  }
  void bare(Tlod& v) {
    v.armour = 0;
    for (int k = 1; k <= 4; ++k) v.shields[k] = 0;
  }
  TColor pixel(int x, int y) const { return from565(surfacepixels()[y * surfacewidth() + x]); }
};

int launcherstates(const Tlod& v) {
  int sum = 0;
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 12; ++j) sum += v.torpedobanks[k].damage[j];
  return sum;
}

}  // namespace

TEST_F(Beams, AFullShotDrainsTenATickForFortyOneTicksAndRollsOnce) {
  arm(*player, 1);
  player->targetsystem = 1;  // launchers: half the hull share and a roll at the end
  bare(*enemy);
  player->firebeams = 1;
  std::vector<int> firing, rolled;
  for (int t = 1; t <= 60; ++t) {
    const double charge = player->beamcharge[1], hull = enemy->hull;
    const int states = launcherstates(*enemy);
    tick(*player);
    if (player->beamfiring[1] == 1) {
      EXPECT_EQ(player->beamcharge[1], charge - 10) << "tick " << t;
    }
    if (enemy->hull < hull) {
      firing.push_back(t);
      EXPECT_EQ(enemy->hull, hull - 5) << "tick " << t;
    }
    if (launcherstates(*enemy) != states) rolled.push_back(t);
  }
  EXPECT_EQ(firing.size(), 41u);
  EXPECT_EQ(firing.back(), 41);
  EXPECT_EQ(rolled, std::vector<int>{41});
  // At 79.5 % hull the roll lands X + 4 = 6 launcher hits.
  EXPECT_EQ(launcherstates(*enemy), 6);
  // Spent, then recharging by 400 / 800 in each of the two calls.
  EXPECT_EQ(player->beamfiring[1], 0);
  EXPECT_DOUBLE_EQ(player->beamcharge[1], 20);
}

TEST_F(Beams, OneEmitterStartsATickTheLowestReadyOne) {
  for (int i = 1; i <= 4; ++i) arm(*player, i);
  player->beamdamage[1] = 3;  // not functional: never starts
  player->beamcharge[2] = 395;  // not above 400 - 5
  player->beamarc[3] = 2;     // sectors 3 and 4: the enemy is ahead
  player->firebeams = 1;
  tick(*player);
  EXPECT_EQ(player->beamfiring[4], 1);
  EXPECT_EQ(player->beamfiring[1] + player->beamfiring[2] + player->beamfiring[3], 0);
  player->beamcharge[2] = 396;
  arm(*player, 5);
  tick(*player);
  EXPECT_EQ(player->beamfiring[2], 1);
  EXPECT_EQ(player->beamfiring[5], 0);  // its turn comes a tick later
  tick(*player);
  EXPECT_EQ(player->beamfiring[5], 1);
}

TEST_F(Beams, AFiringSmallEmitterDoesNotTakeTheNextTicksStart) {
  // 100 drains 2.5 a tick and stays above 100 - 5 for a while after its start.
  arm(*player, 1, 100);
  arm(*player, 2, 100);
  player->firebeams = 1;
  player->targetsystem = 3;
  tick(*player);
  tick(*player);
  EXPECT_EQ(player->beamfiring[2], 1);
  // Both firing: nothing starts, so the impact point is not picked anew.
  RandSeed(5);
  const int first = Random(1 << 30);
  RandSeed(5);
  tick(*player);
  EXPECT_EQ(Random(1 << 30), first);
}

TEST(BeamArcs, SectorsIncludeTheirBoundsAndUnknownCodesCoverAll) {
  struct Row {
    const char* name;
    int code;
    double rb;
    bool covers;
  };
  const std::vector<Row> rows = {
      {"fore code inside", 1, 10, true},         {"fore code on its far bound", 1, 64, true},
      {"fore code past it", 1, 64.01, false},    {"aft code on the bound it shares", 2, 64, true},
      {"code 4 wraps past 256", 4, 255.5, true}, {"code 4 misses the beam", 4, 100, false},
      {"code 26 skips the bow", 26, 10, false},  {"code 26 broadside", 26, 200, true},
      {"code 0 fires anywhere", 0, 100, true},   {"code 27 fires anywhere", 27, 300 - 256, true},
  };
  for (const Row& r : rows) EXPECT_EQ(beamarccovers(r.code, r.rb), r.covers) << r.name;
  EXPECT_TRUE(beamarcallows(20, 3));
  EXPECT_FALSE(beamarcallows(20, 2));
  EXPECT_FALSE(beamarcallows(25, 9));
}

TEST(BeamArcs, EachCodeFiresInItsOwnSectors) {
  // The sectors of codes 1..26, as the ship files number them.
  const char* const sectors[27] = {"",         "12",     "34",      "56",     "178",    "67",    "45",
                                   "23",       "18",     "1238",    "2345",   "4567",   "1678",  "3456",
                                   "1234",     "15678",  "1278",    "123456", "123478", "125678", "1345678",
                                   "123458",   "234567", "145678",  "123678", "12345678", "2367"};
  for (int code = 1; code <= 26; ++code)
    for (int n = 1; n <= 8; ++n) {
      const bool listed = std::string(sectors[code]).find(char('0' + n)) != std::string::npos;
      EXPECT_EQ(beamarccovers(code, 32 * n - 16), listed) << "code " << code << ", sector " << n;
    }
}

TEST_F(Beams, ATargetOnASectorBoundaryLiesInBothSectors) {
  struct Row {
    const char* name;
    uint8_t heading;  // the enemy dead right at bearing 0: rb = 256 - heading, or 0 at heading 0
    int code;
    bool starts;
  };
  const std::vector<Row> rows = {
      {"rb 32, code of sectors 1 and 2", 224, 1, true},  {"rb 32, code of sectors 2 and 3", 224, 7, true},
      {"rb 32, code of sectors 3 and 4", 224, 2, false}, {"rb 64, code of sectors 3 and 4", 192, 2, true},
      {"rb 64, code of sectors 5 and 6", 192, 3, false}, {"rb 96, code of sectors 4 and 5", 160, 6, true},
      {"rb 32, code of sectors 1 and 8", 224, 8, true},  {"rb 64, code of sectors 1 and 2", 192, 1, true},
      {"rb 0, code of sectors 1 and 2", 0, 1, true},     {"rb 0, code of sectors 6 and 7", 0, 5, false},
  };
  for (const Row& r : rows) {
    again();
    arm(*player, 1, 400, r.code);
    player->heading = r.heading;
    player->firebeams = 1;
    tick(*player);
    EXPECT_EQ(player->beamfiring[1], r.starts ? 1 : 0) << r.name;
  }
}

TEST_F(Beams, TheLineEndsAtTheShieldBubbleOrAtThePointHit) {
  // The emitter at the ship's centre (512, 384), the enemy's centre at
  // (712, 384) and its bubble's near side at 692.
  struct Row {
    const char* name;
    double shield;
    uint8_t alpha;
    uint8_t targetsystem;
    std::vector<std::pair<int, int>> lit, dark;
    const char* classname = "";
  };
  const std::vector<Row> rows = {
      {"shield up: to the bubble", 100, 255, 0, {{600, 384}, {690, 384}}, {{700, 384}}},
      {"the cloak-firing class, hidden, shield up: to the bubble", 100, 200, 0, {{600, 384}, {690, 384}},
       {{700, 384}}, "Morthessk class BB-WS"},
      {"the cloak-firing class, hidden, shield down: to the centre", 0, 200, 0, {{700, 384}}, {},
       "Morthessk class BB-WS"},
      {"shield down: to the centre", 0, 255, 0, {{600, 384}, {700, 384}, {710, 384}}, {}},
      {"a hidden target's shield does not stop it", 100, 200, 0, {{700, 384}}, {}},
      {"shield up at alpha 250: no line at all", 100, 250, 0, {}, {{600, 384}, {690, 384}}},
      // The enemy's beam emitter the shot picks and every torpedo launcher 30
      // pixels below its centre, every pulse emitter and the other beam
      // emitters 30 above it.
      {"shield down, aimed at the beams", 0, 255, 3, {{612, 399}}, {{612, 384}, {612, 369}}},
      {"shield down, aimed at the launchers", 0, 255, 1, {{612, 399}}, {{612, 384}, {612, 369}}},
      {"shield down, aimed at the pulse emitters", 0, 255, 2, {{612, 369}}, {{612, 384}, {612, 399}}},
  };
  for (const Row& r : rows) {
    again();
    arm(*player, 1);
    for (int i = 1; i <= 20; ++i) enemy->beamangle[i] = 192, enemy->beamradius[i] = 30;
    for (int k = 1; k <= 4; ++k)
      for (int j = 1; j <= 12; ++j) {
        enemy->torpedobanks[k].mountangle[j] = 64;
        enemy->torpedobanks[k].mountradius[j] = 30;
        enemy->pulsebanks[k].mountangle[j] = 192;
        enemy->pulsebanks[k].mountradius[j] = 30;
      }
    RandSeed(3);
    enemy->beamangle[Random(20) + 1] = 64;  // the shot's first draw picks it
    RandSeed(3);
    for (int k = 1; k <= 4; ++k) enemy->shields[k] = r.shield;
    enemy->alpha = r.alpha;
    enemy->revealed = 1;
    enemy->classname = r.classname;
    player->targetsystem = r.targetsystem;
    player->firebeams = 1;
    tick(*player);
    for (auto [x, y] : r.lit) EXPECT_EQ(pixel(x, y), shown(yellow)) << r.name << " at " << x << "," << y;
    for (auto [x, y] : r.dark) EXPECT_EQ(pixel(x, y), 0u) << r.name << " at " << x << "," << y;
  }
}

TEST_F(Beams, ColoursFollowTheRaceTheTwoClassesAndTheZoom) {
  struct Row {
    const char* name;
    int race;
    const char* classname;
    double shield;
    uint8_t zoom;
    TColor outer, inner;  // the outer line shows one row off the inner one
  };
  const TColor skyblue = rgbcolor(0, 128, 255);
  const std::vector<Row> rows = {
      {"race 1", 1, "", 100, 1, rgbcolor(255, 0, 0), yellow},
      {"race 1 at zoom 4: a thin inner line only", 1, "", 100, 4, rgbcolor(255, 102, 0), rgbcolor(255, 102, 0)},
      {"race 6 on a shield", 6, "", 100, 1, skyblue, rgbcolor(255, 255, 255)},
      {"race 6 on the hull", 6, "", 0, 1, rgbcolor(0, 0, 255), rgbcolor(255, 255, 255)},
      {"race 1 on the hull", 1, "", 0, 1, rgbcolor(255, 0, 0), yellow},
      {"race 2", 2, "", 100, 1, rgbcolor(0, 128, 0), yellow},
      {"race 2 on the hull", 2, "", 0, 2, rgbcolor(0, 128, 0), yellow},
      {"race 2 at zoom 4", 2, "", 100, 4, 0, rgbcolor(114, 168, 0)},
      {"race 3", 3, "", 100, 1, rgbcolor(0, 255, 0), rgbcolor(255, 255, 255)},
      {"race 3 on the hull", 3, "", 0, 1, rgbcolor(0, 255, 0), rgbcolor(255, 255, 255)},
      {"race 3 at zoom 4", 3, "", 100, 4, 0, rgbcolor(82, 254, 90)},
      {"race 4", 4, "", 100, 1, yellow, rgbcolor(255, 255, 255)},
      {"race 4 on the hull", 4, "", 0, 2, yellow, rgbcolor(255, 255, 255)},
      {"race 4 at zoom 4", 4, "", 100, 4, 0, rgbcolor(251, 254, 133)},
      {"race 5", 5, "", 100, 1, rgbcolor(0, 255, 0), rgbcolor(255, 255, 255)},
      {"race 5 on the hull", 5, "", 0, 1, rgbcolor(0, 255, 0), rgbcolor(255, 255, 255)},
      {"race 5 at zoom 4", 5, "", 100, 4, 0, rgbcolor(82, 254, 90)},
      {"race 6 at zoom 4", 6, "", 100, 4, 0, skyblue},
      {"race 13", 13, "", 100, 1, skyblue, rgbcolor(255, 255, 255)},
      {"race 13 on the hull", 13, "", 0, 2, skyblue, rgbcolor(255, 255, 255)},
      {"race 13 at zoom 4", 13, "", 100, 4, 0, skyblue},
      {"race 9 stays yellow", 9, "", 100, 2, yellow, yellow},
      {"the stasis class", 1, "Tesmarin class BB-TS", 100, 1, rgbcolor(210, 0, 255), rgbcolor(210, 0, 255)},
      {"the destroyer class", 3, "Othrani Destroyer", 0, 1, skyblue, skyblue},
  };
  for (const Row& r : rows) {
    again();
    meritko = r.zoom;
    arm(*player, 1);
    player->race = static_cast<uint8_t>(r.race);
    player->classname = r.classname;
    for (int k = 1; k <= 4; ++k) enemy->shields[k] = r.shield;
    player->firebeams = 1;
    tick(*player);
    EXPECT_EQ(pixel(600, 384), shown(r.inner)) << r.name;
    // A pen of 3 straddles the line, one of 2 lies below it.
    EXPECT_EQ(pixel(600, 383), r.zoom == 1 ? shown(r.outer) : 0u) << r.name;
    EXPECT_EQ(pixel(600, 385), r.zoom <= 2 ? shown(r.outer) : 0u) << r.name;
  }
}

TEST_F(Beams, ASecondPassEmitterDealsTheSameInHalfTheTime) {
  for (uint8_t secondpass : {0, 1}) {
    again();
    arm(*player, 1);
    player->beamsecondpass[1] = secondpass;
    bare(*enemy);
    player->firebeams = 1;
    int ticks = 0;
    do {
      tick(*player);
      ++ticks;
    } while (player->beamfiring[1] == 1 && ticks < 100);
    EXPECT_EQ(ticks, secondpass ? 21 : 41);
    EXPECT_EQ(enemy->hull, 1000 - 410) << "second pass " << int(secondpass);
  }
}

TEST_F(Beams, AHitBringsTheCloakFirerOutAndAKillEndsTheShot) {
  arm(*player, 1);
  player->firebeams = 1;
  enemy->classname = "Morthessk class BB-WS";
  enemy->alpha = 255;
  tick(*player);
  EXPECT_EQ(enemy->alpha, 200);
  bare(*enemy);
  enemy->hull = 15;  // 10 a tick: gone on the second tick
  tick(*player);
  EXPECT_EQ(player->beamfiring[1], 1);
  tick(*player);
  EXPECT_EQ(enemy->hull, 0);
  EXPECT_EQ(player->beamfiring[1], 0);
  EXPECT_DOUBLE_EQ(player->beamcharge[1], 2 * 400.0 / 800);  // spent, then one tick's recharge
}

TEST_F(Beams, AnEscortInTheLineTakesTheBeamForTheCall) {
  struct Row {
    const char* name;
    double dx, dy, radius;
    uint8_t side;
    bool takes;
    double targetradius = 20, hull = 1000;
  };
  // The march stops once within 25 of the target's radius of 20, at 160.
  const std::vector<Row> rows = {
      {"in the line", 100, 0, 20, 2, true},
      {"beside the line", 100, 60, 20, 2, false},
      {"of the firing ship's side", 100, 0, 20, 1, false},
      {"met on the march's last step", 185, 0, 0, 2, true},
      {"behind where the march stops", 195, 0, 0, 2, false},
      // With a target radius of 25 the march stops at 150, exactly 50 short.
      {"past a march that stopped exactly at the reach", 185, 0, 0, 2, false, 25},
      {"destroyed", 100, 0, 20, 2, false, 20, 0},
  };
  for (const Row& r : rows) {
    again();
    enemy->radius = r.targetradius;
    Tlod& escort = addship(r.side, player->x + r.dx, player->y + r.dy);
    escort.escort = 1;
    escort.radius = r.radius;
    escort.hull = r.hull;
    for (int k = 1; k <= 4; ++k) escort.shields[k] = 100;
    arm(*player, 1);
    player->firebeams = 1;
    Tlod** ordered = player->target;
    tick(*player);
    EXPECT_EQ(player->target, ordered) << r.name;
    EXPECT_EQ(escort.shields[4], r.takes ? 90 : 100) << r.name;
    EXPECT_EQ(enemy->shields[4], r.takes ? 100 : 90) << r.name;
  }
}

TEST_F(Beams, OfTwoEscortsMetAtOneStepTheFirstInTheListStepsIn) {
  Tlod& first = addship(2, player->x + 100, player->y + 15);
  Tlod& second = addship(2, player->x + 100, player->y - 15);
  for (Tlod* e : {&first, &second}) {
    e->escort = 1;
    e->radius = 20;
    for (int k = 1; k <= 4; ++k) e->shields[k] = 100;
  }
  arm(*player, 1);
  player->firebeams = 1;
  tick(*player);
  EXPECT_LT(first.shields[1] + first.shields[2] + first.shields[3] + first.shields[4], 400);
  EXPECT_EQ(second.shields[1] + second.shields[2] + second.shields[3] + second.shields[4], 400);
}

TEST_F(Beams, TheEscortMarchReachesTwiceTheFiringRange) {
  // A shot already under way at a target 3000 out: an escort in the line
  // still steps in; beyond 4000 none does.
  for (double dx : {3000.0, 4000.0}) {
    again();
    enemy->x = player->x + dx;
    Tlod& escort = addship(2, player->x + 1500, player->y);
    escort.escort = 1;
    escort.radius = 20;
    for (int k = 1; k <= 4; ++k) escort.shields[k] = 100;
    arm(*player, 1);
    player->beamfiring[1] = 1;
    tick(*player);
    EXPECT_EQ(escort.shields[4], dx < 4000 ? 90 : 100) << dx;
    EXPECT_EQ(enemy->shields[4], dx < 4000 ? 100 : 90) << dx;
  }
}

// An escort waits on the marched line just past the target, so a march that
// went on past the target would end on the escort and fail here, not hang.
TEST_F(Beams, TheMarchEndsBesideASmallTargetItNeverReaches) {
  // Half a unit off the rounded bearing, 3000 pixels out: the line passes it
  // 37 pixels away.
  enemy->radius = 0;
  const double a = 0.5 * 3.14159265358979 / 128;
  enemy->x = player->x + 3000 * std::cos(a);
  enemy->y = player->y + 3000 * std::sin(a);
  const int line = byteangle(Round(bearingcos(player->x, player->y, enemy->x, enemy->y)));
  Tlod& escort = addship(2, player->x + bytecos(line) * 3060, player->y + bytesin(line) * 3060);
  escort.escort = 1;
  escort.radius = 20;
  for (int k = 1; k <= 4; ++k) escort.shields[k] = 100;
  arm(*player, 1);
  arm(*player, 2);
  player->beamfiring[1] = 1;  // a shot already under way goes on out of range
  player->firebeams = 1;
  tick(*player);
  EXPECT_EQ(player->beamfiring[2], 0);  // out of range: nothing starts
  EXPECT_EQ(escort.shields[4], 100);
  EXPECT_EQ(enemy->shields[4], 90);
}

TEST_F(Beams, ThePlayerHearsWhenTheTargetIsOutOfRange) {
  struct Row {
    const char* name;
    double dx;
    uint8_t alpha;
    bool told;
    uint8_t ownalpha = 255, hasbeams = 1;
  };
  const std::vector<Row> rows = {
      {"far", 2001, 255, true},
      {"at the range", 2000, 255, false},
      {"far and cloaked", 2500, 50, false},
      {"far, our own ship cloaked", 2500, 255, false, 50},
      {"far, and we carry no beams", 2500, 255, false, 255, 0},
  };
  for (const Row& r : rows) {
    again();
    arm(*player, 1);
    enemy->x = player->x + r.dx;
    enemy->alpha = r.alpha;
    player->alpha = r.ownalpha;
    player->hasbeams = r.hasbeams;
    player->firebeams = 1;
    tick(*player);
    EXPECT_EQ(newmessage == "We are not in range to fire beam weapons", r.told) << r.name;
    EXPECT_EQ(player->beamfiring[1], r.dx <= 2000 && r.ownalpha > 50 ? 1 : 0) << r.name;
  }
}

TEST_F(Beams, BeamsAndTheBoltFireAtWhatTheShipCanSee) {
  struct Row {
    const char* name;
    uint8_t ownalpha, alpha, revealed;
    const char* classname;  // of the target
    bool fires;
  };
  const std::vector<Row> rows = {
      {"both seen", 51, 51, 0, "", true},
      {"the target hidden", 255, 50, 0, "", false},
      {"hidden but found", 255, 50, 1, "", true},
      {"the cloak-firing class", 255, 50, 0, "Morthessk class BB-WS", true},
      {"our ship hidden", 50, 255, 1, "Morthessk class BB-WS", false},
  };
  for (bool bolt : {false, true})
    for (const Row& r : rows) {
      again();
      player->alpha = r.ownalpha;
      enemy->alpha = r.alpha;
      enemy->revealed = r.revealed;
      enemy->classname = r.classname;
      player->firebeams = 1;
      if (bolt) {
        player->beamcount = 1;
        player->beamcapacity[1] = player->beamcharge[1] = 800;
        form.updatelightning(*player);
        EXPECT_EQ(player->bolt, r.fires ? 1 : 0) << "bolt, " << r.name;
      } else {
        arm(*player, 1);
        tick(*player);
        EXPECT_EQ(player->beamfiring[1], r.fires ? 1 : 0) << "beam, " << r.name;
      }
    }
}

TEST_F(Beams, AStartPicksTheEmitterThenTheBankThenTheMountItAimsAt) {
  for (uint32_t seed : {3u, 4u, 5u, 8u, 10u, 11u, 99u, 12345u, 777777u}) {
    again();
    RandSeed(seed);
    const int beam = Random(20) + 1, bank = Random(4) + 1, mount = Random(12) + 1;
    RandSeed(seed);
    arm(*player, 1);
    player->firebeams = 1;
    tick(*player);
    EXPECT_EQ(player->impactbeam, beam) << "seed " << seed;
    EXPECT_EQ(player->impactarc, bank) << "seed " << seed;
    EXPECT_EQ(player->impactmount, mount) << "seed " << seed;
  }
}

TEST_F(Beams, TheBearingIsMeasuredByTheArcCosine) {
  // 63.49 units by the arc cosine, 63.52 by the arc sine.
  enemy->x = player->x + 2.5;
  enemy->y = player->y + 200;
  arm(*player, 1);
  tick(*player);
  EXPECT_EQ(player->bearing, 63);
}

TEST_F(Beams, NeitherAStartNorTheRangeReportForADeadTarget) {
  for (double dx : {200.0, 2500.0}) {
    again();
    arm(*player, 1);
    enemy->hull = 0;
    enemy->x = player->x + dx;
    player->firebeams = 1;
    tick(*player);
    EXPECT_EQ(player->beamfiring[1], 0) << dx;
    EXPECT_EQ(player->beamcharge[1], 400) << dx;  // not started and spent at once
    EXPECT_EQ(form.delayfirebeams, 0) << dx;
    EXPECT_EQ(newmessage, "") << dx;
  }
  // Nor again while the log still shows it.
  again();
  arm(*player, 1);
  enemy->x = player->x + 2500;
  message3 = "We are not in range to fire beam weapons";
  player->firebeams = 1;
  tick(*player);
  EXPECT_EQ(newmessage, "");
}

// The firing ship heading up, the target straight below it with a bubble of
// 200: the line must end on the bubble's side facing the firing ship, at
// (512, 400), whatever the heading adds to the bearing.
TEST_F(Beams, TheShieldLineEndsOnTheBubbleFacingTheFiringShip) {
  player->y = 100;
  enemy->x = player->x;
  enemy->y = 600;
  enemy->radius = 200;
  player->heading = 128;
  arm(*player, 1);
  player->firebeams = 1;
  tick(*player);
  EXPECT_EQ(pixel(512, 395), shown(yellow));
  EXPECT_EQ(pixel(516, 395), 0u);
  EXPECT_EQ(pixel(512, 405), 0u);
}

TEST_F(Beams, TheGlowIsDrawnAtHalfItsSizeOfTheZoom) {
  // Particle item 20 a 40 x 40 square of blue; the line runs right of the
  // emitter, so the column left of it shows the glow's height and a row
  // above it the glow's width.
  addshotpictures(form, 21);
  TPicture& glow = form.ImageListParticles[20].Picture;
  glow.width = glow.height = 40;
  glow.pixels.assign(1600, to565(rgbcolor(0, 0, 255)));
  glow.black.assign(1600, 0);
  for (uint8_t zoom : {1, 2}) {
    again();
    meritko = zoom;
    arm(*player, 1);
    player->firebeams = 1;
    tick(*player);
    int tall = 0, wide = 0;
    for (int y = 384 - 30; y <= 384 + 30; ++y) tall += pixel(509, y) == shown(rgbcolor(0, 0, 255));
    for (int x = 512 - 30; x <= 512 + 30; ++x) wide += pixel(x, 380) == shown(rgbcolor(0, 0, 255));  // above the line
    EXPECT_EQ(tall, 20 / zoom) << "zoom " << int(zoom);
    EXPECT_EQ(wide, 20 / zoom) << "zoom " << int(zoom);
  }
}

TEST_F(Beams, EachRaceFiresWithItsOwnSound) {
  const char* names[] = {"stralor", "vdisruptor", "edisruptor", "obeam", "Xbeam", "Hbeam"};
  for (int race = 1; race <= 7; ++race) {
    again();
    soundclear();
    std::vector<int> items;
    for (const char* name : names) items.push_back(addsound(name));
    form.soundon = 1;
    arm(*player, 1);
    player->race = static_cast<uint8_t>(race);
    player->firebeams = 1;
    tick(*player);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(soundplaying(items[k]), k + 1 == race ? 2 : 0) << "race " << race << ", " << names[k];
  }
}

TEST_F(Beams, AShotUnderWayMakesNoNewSound) {
  const int item = addsound("stralor");
  form.soundon = 1;
  arm(*player, 1);
  player->beamfiring[1] = 1;  // started before: no start this tick
  player->firebeams = 1;
  tick(*player);
  EXPECT_EQ(soundplaying(item), 0);
}

TEST_F(Beams, OnlyThePlayersOwnFireSetsTheKeyRepeat) {
  arm(*enemy, 1);
  enemy->target = &lode[1];
  enemy->firebeams = 1;
  tick(*enemy);
  EXPECT_EQ(enemy->beamfiring[1], 1);
  EXPECT_EQ(form.delayfirebeams, 0);
  arm(*player, 1);
  player->firebeams = 1;
  tick(*player);
  EXPECT_EQ(form.delayfirebeams, 20);
}

TEST_F(Beams, TheRaceSoundPlaysInBothCallsWhenAudible) {
  struct Row {
    const char* name;
    double fromplayer;  // of the firing enemy
    int copies;
    uint8_t zoom = 1;
  };
  // The distance counts in pixels of the closest zoom.
  const std::vector<Row> rows = {{"near", 2999, 2}, {"at the limit", 3000, 0}, {"near at zoom 2", 1499, 2, 2},
                                 {"at the limit at zoom 2", 1500, 0, 2}};
  for (const Row& r : rows) {
    again();
    meritko = r.zoom;
    soundclear();
    const int item = addsound("stralor");
    form.soundon = 1;
    Tlod& s = addship(2, player->x + r.fromplayer, player->y);
    Tlod& v = addship(1, s.x + 200, s.y);
    v.radius = 20;
    s.target = &lode[4];
    arm(s, 1);
    s.firebeams = 1;
    form.soundattenuation = 300;
    tick(s);
    EXPECT_EQ(s.beamfiring[1], 1) << r.name;
    EXPECT_EQ(soundplaying(item), r.copies) << r.name;
    EXPECT_EQ(soundvolumeof(item), -(300 + Round(r.fromplayer * r.zoom))) << r.name;
  }
}

TEST_F(Beams, RechargeStopsForBrokenEmittersAndAHeldSide) {
  struct Row {
    const char* name;
    uint8_t damage;
    uint8_t stasis;
    const char* classname;
    double gain;  // per tick, two calls of 400 / 800
  };
  const std::vector<Row> rows = {
      {"intact", 1, 0, "", 1},
      {"damaged", 2, 0, "", 1},
      {"not functional", 3, 0, "", 0},
      {"destroyed", 4, 0, "", 0},
      {"held by stasis", 1, 1, "", 0},
      {"the stasis class is never held", 1, 1, "Tesmarin class BB-TS", 1},
      {"a state above 4 counts as destroyed", 7, 0, "", 0},
      {"a state of 5 too", 5, 0, "", 0},
  };
  for (const Row& r : rows) {
    again();
    arm(*player, 1);
    player->beamcharge[1] = 100;
    player->beamdamage[1] = r.damage;
    player->classname = r.classname;
    form.stasis1 = r.stasis;
    tick(*player);
    EXPECT_DOUBLE_EQ(player->beamcharge[1], 100 + r.gain) << r.name;
    EXPECT_LE(player->beamdamage[1], 4) << r.name;
  }
  again();
  arm(*player, 1);
  player->beamcharge[1] = 100;
  player->rechargeperiod = 0;  // no period: no recharge, and no division by it
  tick(*player);
  EXPECT_EQ(player->beamcharge[1], 100);
  again();
  arm(*player, 1);  // full, not firing: nothing more
  tick(*player);
  EXPECT_EQ(player->beamcharge[1], 400);
}

namespace {

// The player's ship as a bolt ship of capacity 800 on emitter 1.
class Bolt : public Beams {
 protected:
  void SetUp() override {
    Beams::SetUp();
    charge(*player);
  }
  void charge(Tlod& s, int capacity = 800) {
    s.classname = "Species Ulveth Bioship";
    s.beamcount = 1;
    s.beamcapacity[1] = capacity;
    s.beamcharge[1] = capacity;
    s.firebeams = 1;
  }
};

// The bolt's walk as the game draws it: a step of Random(20) along the
// heading turned by Random(spread) less half the spread. True when a point
// falls inside the target.
bool walk(const Tlod& s, const Tlod& v) {
  double length = 0;
  for (int spread = 20;; spread = std::max(5, spread - 1)) {
    length += Random(20);
    const int angle = (s.heading + Random(spread) - Round(spread / 2.0)) & 255;
    const double x = Round(s.x + bytecos(angle) * length), y = Round(s.y + bytesin(angle) * length);
    if (pointdistance(x, y, v.x, v.y) < v.radius) return true;
    if (std::abs(x) > 3000 || std::abs(y) > 3000) return false;
  }
}

}  // namespace

TEST_F(Bolt, TheConeReachesFurtherRightOfTheBowThanLeft) {
  struct Row {
    uint8_t heading;  // the enemy dead right: rel = 256 - heading
    bool starts;
  };
  const std::vector<Row> rows = {{0, true}, {225, true}, {224, false}, {40, false}, {26, false}, {25, true}};
  for (const Row& r : rows) {
    again();
    charge(*player);
    player->heading = r.heading;
    form.updatelightning(*player);
    const bool started = player->bolt == 1 || player->beamcharge[1] < 800;
    EXPECT_EQ(started, r.starts) << "rel " << (256 - r.heading) % 256;
    EXPECT_EQ(form.delayfirebeams, 20);  // the key repeats whether or not the cone lets it start
  }
}

TEST_F(Bolt, ItStartsAboveNinetyFivePerCentAndWithinRange) {
  struct Row {
    const char* name;
    double charge, dx;
    bool starts;
  };
  const std::vector<Row> rows = {
      {"just above 95 %", 761, 200, true},
      {"at 95 %", 760, 200, false},
      {"at the range", 800, 2000, true},
      {"beyond it", 800, 2001, false},
  };
  for (const Row& r : rows) {
    again();
    charge(*player);
    player->beamcharge[1] = r.charge;
    enemy->x = player->x + r.dx;
    form.updatelightning(*player);
    EXPECT_EQ(player->bolt, r.starts ? 1 : 0) << r.name;
  }
}

TEST_F(Bolt, TheWalkDrawsInItsOrderAndStrikesTheFirstLayerUp) {
  for (uint32_t seed : {1u, 7u, 12345u}) {
    again();
    charge(*player);
    RandSeed(seed);
    const bool reaches = walk(*player, *enemy);
    const int next = Random(1 << 30);
    RandSeed(seed);
    form.updatelightning(*player);
    EXPECT_EQ(enemy->shields[4], reaches ? -300 : 100) << "seed " << seed;
    EXPECT_EQ(Random(1 << 30), next) << "seed " << seed;  // a shield hit rolls nothing
    EXPECT_EQ(player->beamcharge[1], 790);
  }
  // Dead ahead at 200 pixels the narrowing walk always reaches the target.
  EXPECT_EQ(enemy->shields[4], -300);
}

// Small targets a little off the bow: whether the walk reaches one depends on
// every draw of its spread.
TEST_F(Bolt, TheSpreadNarrowsAsTheWalkGoes) {
  struct Row {
    double dx, dy, radius;
  };
  for (const Row& row : std::vector<Row>{{100, 10, 6}, {150, 12, 8}, {60, 8, 5}}) {
    int reached = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      again();
      charge(*player);
      enemy->x = player->x + row.dx;
      enemy->y = player->y + row.dy;
      enemy->radius = row.radius;
      RandSeed(seed);
      const bool reaches = walk(*player, *enemy);
      reached += reaches;
      RandSeed(seed);
      form.updatelightning(*player);
      EXPECT_EQ(enemy->shields[1] + enemy->shields[2] + enemy->shields[3] + enemy->shields[4] < 400, reaches)
          << row.dx << ", " << row.dy << ", seed " << seed;
    }
    EXPECT_GT(reached, 0) << row.dx << ", " << row.dy;  // neither always nor never
    EXPECT_LT(reached, 60) << row.dx << ", " << row.dy;
  }
}

TEST_F(Bolt, ItLeavesFromEmitterOne) {
  player->beamangle[1] = 64;
  player->beamradius[1] = 30;
  form.updatelightning(*player);
  ASSERT_EQ(player->bolt, 1);
  EXPECT_EQ(pixel(512, 414), shown(yellow));
}

TEST_F(Bolt, ItIsDrawnThickerAsTheViewZoomsInAndLeavesAThinPen) {
  std::vector<int> lit;
  for (uint8_t zoom : {1, 4}) {
    again();
    charge(*player);
    meritko = zoom;
    RandSeed(5);
    form.updatelightning(*player);
    int n = 0;
    for (int y = 384 - 40; y <= 384 + 40; ++y)
      for (int x = 512; x <= 712; ++x) n += pixel(x, y) == shown(yellow);
    lit.push_back(n);
    EXPECT_EQ(surfacecanvas().Pen.Width, 1) << "zoom " << int(zoom);
  }
  EXPECT_GT(lit[0], 2 * lit[1]);  // three pixels wide against one
}

TEST_F(Bolt, AWalkThatMissesEndsAtTheEdgeInEveryDirection) {
  for (uint8_t heading : {0, 64, 128, 192}) {
    again();
    charge(*player);
    player->heading = heading;
    player->bolt = 1;
    enemy->x = player->x - 200 * bytecos(heading);  // behind
    enemy->y = player->y - 200 * bytesin(heading);
    form.updatelightning(*player);
    EXPECT_EQ(enemy->shields[1] + enemy->shields[2] + enemy->shields[3] + enemy->shields[4], 400)
        << "heading " << int(heading);
  }
}

// A large target just past the edge of the square the walk may cover, in
// each direction: the walk ends at the edge and never reaches it.
TEST_F(Bolt, TheWalkStopsAtTheEdgeOfItsSquare) {
  struct Row {
    uint8_t heading;
    double x, y;
  };
  for (const Row& row : std::vector<Row>{{0, 3300, 384}, {64, 512, 3300}, {128, -3300, 384}, {192, 512, -3300}}) {
    again();
    charge(*player);
    player->heading = row.heading;
    player->bolt = 1;
    enemy->x = row.x;
    enemy->y = row.y;
    enemy->radius = 250;
    form.updatelightning(*player);
    EXPECT_EQ(enemy->shields[1] + enemy->shields[2] + enemy->shields[3] + enemy->shields[4], 400)
        << "heading " << int(row.heading);
  }
}

TEST_F(Bolt, AKillEndsItAndItRechargesFromThen) {
  std::vector<int> active;
  for (int t = 1; t <= 6; ++t) {
    form.updatelightning(*player);
    if (player->bolt == 1) active.push_back(t);
  }
  // Shield, armour, then 600, 200 and below 0 off a hull of 1000.
  EXPECT_EQ(active, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(enemy->hull, 0);
  EXPECT_DOUBLE_EQ(player->beamcharge[1], 800 - 5 * 10 + 2 * 1.6);
}

TEST_F(Bolt, ItEndsBelowTenAndMissesWhatIsBehind) {
  form.updatelightning(*player);
  enemy->x = player->x - 200;  // behind: the walk runs ahead to the edge
  player->firebeams = 0;
  int ticks = 1;
  while (player->bolt == 1 && ticks < 200) {
    form.updatelightning(*player);
    ++ticks;
  }
  EXPECT_EQ(ticks, 80);  // 800 less 10 a tick is below 10 on the 80th
  EXPECT_DOUBLE_EQ(player->beamcharge[1], 1.6);
  EXPECT_EQ(enemy->shields[1], 100);  // the facing towards the bolt ship now
  EXPECT_EQ(enemy->armour, 100);
  EXPECT_EQ(enemy->hull, 1000);
}

TEST_F(Bolt, ItEndsOnTheTickItsChargeFallsBelowTen) {
  player->beamcharge[1] = 795;
  form.updatelightning(*player);
  enemy->x = player->x - 200;  // behind from now on: nothing is struck
  int ticks = 1;
  while (player->bolt == 1 && ticks < 200) {
    form.updatelightning(*player);
    ++ticks;
  }
  EXPECT_EQ(ticks, 79);  // at 5; at 0 or below would be a tick later
  EXPECT_DOUBLE_EQ(player->beamcharge[1], 5 + 1.6);
}

TEST_F(Bolt, AnAiShipOrderedToFireTurnsToItsTargetEvenOutsideTheCone) {
  charge(*enemy);
  enemy->target = &lode[1];
  enemy->heading = 168;  // the player at rel 216
  enemy->aistate = 3;
  form.updatelightning(*enemy);
  EXPECT_EQ(enemy->bolt, 0);
  EXPECT_EQ(enemy->aistate, 10);
  EXPECT_EQ(enemy->aitimer, 150);
  EXPECT_EQ(form.delayfirebeams, 0);  // the player's key repeat is not the enemy's
}

TEST_F(Bolt, ThePlayersBoltLeavesTheAiAloneAndADeadTargetGetsNone) {
  player->aistate = 3;
  player->aitimer = 7;
  form.updatelightning(*player);
  EXPECT_EQ(player->bolt, 1);
  EXPECT_EQ(player->aistate, 3);
  EXPECT_EQ(player->aitimer, 7);
  again();
  charge(*player);
  enemy->hull = 0;
  form.updatelightning(*player);
  EXPECT_EQ(player->bolt, 0);
  EXPECT_EQ(form.delayfirebeams, 0);
}

TEST_F(Bolt, NoCapacityNoBolt) {
  charge(*player, 0);
  charge(*enemy, 0);
  enemy->target = &lode[1];
  enemy->heading = 128;
  enemy->aistate = 3;
  for (int t = 0; t < 3; ++t) {
    form.updatelightning(*player);
    form.updatelightning(*enemy);
  }
  EXPECT_EQ(player->bolt, 0);
  EXPECT_EQ(player->beamcharge[1], 0);
  EXPECT_EQ(enemy->aistate, 3);
  EXPECT_EQ(enemy->shields[4], 100);
}
