// Bearings, weapon arcs and the torpedo routine on a hand-made pair of ships:
// the player's ship armed with one torpedo bank ahead and an enemy 200 pixels
// ahead of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/damage.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "commandfixture.h"
#include "shotcount.h"
#include "shotpictures.h"

namespace {

// The fixture sets up a small fight that each test bends to one case. The player is lode[1] with a
// loaded bank 1 facing +x, and the enemy stands 200 pixels that way. Ships added by a test are
// reached from lode[3] on. Both fighters start with 100 on each of the four shield facings, so a
// test reads which facing was hit and how hard: a warhead of 10 takes 30 off, leaving 70.
class Torpedoes : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    prepare();
  }
  // Apart from SetUp because again() needs the same state after restart(). Radius 20 matters to
  // the hit tests: with the 25 pixels added at zoom 1 it gives a reach of 45, so a torpedo placed
  // 30 or 40 pixels off hits on the next tick.
  void prepare() {
    arm(*player, 1);
    for (Tlod* s : {player, enemy}) {
      s->radius = 20;
      s->armour = 100;
      s->hitkind = 1;
      for (int k = 1; k <= 4; ++k) s->shields[k] = 100;
    }
  }
  // Table tests call this at the top of each row so that damage, torpedoes in flight and changed
  // ship fields do not leak into the next one. The arming has to come after restart(), and a row
  // sets its own values after this call, not before it.
  void again() {
    restart();
    prepare();
  }
  // Bank k with the given launchers of one tube each, all loaded.
  void arm(Tlod& s, int k, int launchers = 1) {
    // Warhead type 1 is selected with ten in stock. Both types get the same picture, damage and
    // reload time, so a test that cares about the type changes just the entry it looks at.
    s.hastorpedoes = 1;
    s.torpedotype = 1;
    s.torpedoammo[1] = 10;
    s.torpedolife = 100;
    s.torpedoimage[1] = s.torpedoimage[2] = 1;
    torpedobank& b = s.torpedobanks[k];
    b.present = 1;
    b.launchers = static_cast<uint8_t>(launchers);
    b.nextlauncher = 1;
    b.torpedospeed = 5;
    b.warheaddamage[1] = b.warheaddamage[2] = 10;
    for (int j = 1; j <= launchers; ++j) {
      b.tubes[j] = 1;
      b.damage[j] = 1;
      // Two flags drive a slot. A set ready lets the tube fire; a set hadammo lets an empty tube
      // start reloading. Reloading then takes three ticks and one warhead from the stock.
      b.ready[j][1] = 1;
      b.hadammo[j][1] = 1;
      b.reloadtime[1][j][1] = b.reloadtime[2][j][1] = 3;
    }
  }
  // An escort of the side, as well defended as the two ships.
  Tlod& addescort(uint8_t side, double x, double y) {
    Tlod& e = addship(side, x, y);
    e.escort = 1;
    e.radius = 20;
    e.armour = 100;
    for (int k = 1; k <= 4; ++k) e.shields[k] = 100;
    return e;
  }
  torpedobank& bank(int k = 1) { return player->torpedobanks[k]; }
  // One tick for one ship. The first call works out the target's bearing and the inarc marks, and
  // the torpedo routine decides from these whether a bank may fire, so the order matters whenever
  // a test has just moved or turned a ship.
  void run(Tlod& s) {
    form.prepoctitarget(s);
    form.updatetorpedoes(s);
  }
  void run() { run(*player); }
  int inflight(int k = 1) { return shotsinflight(bank(k)); }
  // Launcher 1 of bank k with a torpedo in flight at (x, y) along heading h.
  void flying(int k, double x, double y, double h) {
    // Writes the slot directly instead of launching, so place and heading are exact. Clearing
    // ready and hadammo keeps the slot from firing again or reloading during the test. The age is
    // not touched: a test about lifetimes sets it after this call.
    torpedobank& b = bank(k);
    b.ready[1][1] = 0;
    b.hadammo[1][1] = 0;
    b.inflight[1][1] = 1;
    b.shotx[1][1] = x;
    b.shoty[1][1] = y;
    b.shotheading[1][1] = h;
    b.shottype[1][1] = 1;
    // The target is held as the address of an entry in lode, along with its index, and taken from
    // whatever the player targets at this moment. Tests that want another target overwrite the
    // slot after calling flying().
    b.shottargetslot[1][1] = player->target;
    b.shottarget[1][1] = player->targetindex;
  }
};

}  // namespace

// Bearings run 0 to 256 for a full turn, from +x (0) through +y (64, down the screen) to -x (128)
// and -y (192). Straight right is the awkward one: bearingcos gives a value just under 256 and
// bearingsin gives 0. Two equal points give 0 in both.
TEST(Bearings, AtTheFourAxes) {
  EXPECT_GT(bearingcos(0, 0, 10, 0), 255.999);
  EXPECT_LT(bearingcos(0, 0, 10, 0), 256);
  EXPECT_NEAR(bearingcos(0, 0, 0, 10), 64, 1e-6);
  EXPECT_LT(bearingcos(0, 0, 0, 10), 64);
  EXPECT_NEAR(bearingcos(0, 0, -10, 0), 128, 1e-9);
  EXPECT_NEAR(bearingcos(0, 0, 0, -10), 192, 1e-6);
  EXPECT_EQ(bearingcos(5, 5, 5, 5), 0);
  EXPECT_EQ(bearingsin(0, 0, 10, 0), 0);
  // bearingsin is slightly off near the vertical, about 0.03 past 64 going down and 0.03 short of
  // 192 going up, which is why these checks allow more than the ones on bearingcos.
  EXPECT_NEAR(bearingsin(0, 0, 0, 10), 64.03, 0.005);
  EXPECT_NEAR(bearingsin(0, 0, -10, 0), 128, 1e-9);
  EXPECT_NEAR(bearingsin(0, 0, 0, -10), 191.97, 0.005);
  EXPECT_EQ(bearingsin(5, 5, 5, 5), 0);
  EXPECT_NEAR(bearingcos(0, 0, 10, 10), 32, 1e-6);
  EXPECT_NEAR(bearingsin(0, 0, -10, -10), 128 + 32.016, 0.01);
}

// Four arcs are centred on the bow and each quarter turn from it, and reach less than 32 units to
// either side. A target at exactly 32 belongs to no arc, so no bank can fire at it.
TEST_F(Torpedoes, ArcMarksLeaveTheExactHalfWidthOutside) {
  struct Row {
    const char* name;
    double dx, dy;
    uint8_t heading, bearing;
    std::vector<int> arcs;
  };
  // 200 * tan(32 units) puts a target exactly on the boundary.
  const double edge = 200 * std::tan(32 * 3.14159265358979 / 128);
  const std::vector<Row> rows = {
      {"straight right stores 0", 200, 0, 0, 0, {1}},
      {"straight down", 0, 200, 0, 64, {2}},
      {"astern", -200, 0, 0, 128, {3}},
      {"the side at +192", 0, -200, 0, 192, {4}},
      {"midway between two axes is in neither", 200, edge, 0, 32, {}},
      {"one unit inside", 200, 200 * std::tan(31 * 3.14159265358979 / 128), 0, 31, {1}},
      {"the arcs turn with the heading", 200, 0, 64, 0, {4}},
  };
  for (const Row& row : rows) {
    enemy->x = player->x + row.dx;
    enemy->y = player->y + row.dy;
    player->heading = row.heading;
    form.prepoctitarget(*player);
    // The stored bearing is measured from +x and not from the bow. In the last row it stays 0
    // although the ship heads 64; the arc comes from the difference, 0 - 64 = 192 round the
    // circle, which is the axis of arc 4.
    EXPECT_EQ(player->bearing, row.bearing) << row.name;
    for (int k = 1; k <= 4; ++k) {
      bool expected = std::find(row.arcs.begin(), row.arcs.end(), k) != row.arcs.end();
      EXPECT_EQ(player->inarc[k], expected ? 1 : 0) << row.name << " arc " << k;
    }
  }
}

// Stock is not needed to fire, since the warheads are already in the tubes; it limits reloading.
// With two left, the first two launchers may reload and the other three stay empty.
TEST_F(Torpedoes, ASalvoOfFiveWithTwoInStockFiresFiveAndReloadsTwo) {
  arm(*player, 1, 5);
  player->torpedoammo[1] = 2;
  player->firesalvo = 1;
  run();
  EXPECT_EQ(inflight(), 5);
  EXPECT_EQ(player->torpedoesfired, 5);
  EXPECT_EQ(form.delayfiresalvo, 10);
  EXPECT_EQ(player->torpedoammo[1], 0);  // the first tick of a reload takes the warhead
  player->firesalvo = 0;
  // Five more ticks go past the three a reload needs, so a timer that kept counting in a loaded
  // slot would show up as more than 3 below.
  for (int t = 0; t < 5; ++t) run();
  int loaded = 0;
  for (int j = 1; j <= 5; ++j) loaded += bank().ready[j][1];
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(bank().reloadtimer[1][1], 3);  // a reloaded slot counts no further
  EXPECT_EQ(player->torpedoammo[1], 0);
  for (int t = 0; t < 20; ++t) run();
  EXPECT_EQ(player->torpedoammo[1], 0);  // the three empty tubes never reload
}

// A torpedo of bank 1 already in flight hits the target before bank 2, which
// has the target in its arc, is asked to fire: both orders, and the message
// that a living target out of range would give.
// Under a stasis field no slot reloads, so the stock at launch alone shows.
TEST_F(Torpedoes, ALaunchMayReloadOnlyWhileTheStockLasts) {
  form.stasis1 = 1;
  arm(*player, 1, 5);
  player->torpedoammo[1] = 2;
  player->firesalvo = 1;
  run();
  std::vector<int> hadammo;
  for (int j = 1; j <= 5; ++j) hadammo.push_back(bank().hadammo[j][1]);
  // A salvo hands out the right to reload launcher by launcher while the stock covers it: stock 2
  // marks launchers 1 and 2 and leaves 3 to 5 at 0.
  EXPECT_EQ(hadammo, (std::vector<int>{1, 1, 0, 0, 0}));
  for (int32_t stock : {1, 0}) {
    again();
    form.stasis1 = 1;
    player->torpedoammo[1] = stock;
    // The same rule on the path that fires a single launcher. With stock 1 the slot may reload;
    // with stock 0 it still fires, but is marked as having nothing to follow.
    player->firesequence = 1;
    run();
    ASSERT_EQ(inflight(), 1) << "stock " << stock;
    EXPECT_EQ(bank().hadammo[1][1], stock > 0 ? 1 : 0) << "stock " << stock;
  }
}

// The banks are worked through in order, and a bank's torpedoes fly and hit before the next bank
// decides to fire. What bank 1 does to the target in a tick therefore counts for bank 2 in the
// same tick: a destroyed target stops it, and a cloaked one made visible by the hit lets it fire.
TEST_F(Torpedoes, EachBankSeesTheTargetAsTheBanksBeforeLeftIt) {
  struct Row {
    const char* name;
    bool cloakfirers, sequence;
    int fired;
  };
  const std::vector<Row> rows = {{"a salvo at a target the hit destroyed", false, false, 0},
                                 {"one launcher at a target the hit destroyed", false, true, 0},
                                 {"a salvo at a cloaked cloak-firer the hit showed", true, false, 1},
                                 {"one launcher at a cloaked cloak-firer the hit showed", true, true, 1}};
  for (const Row& row : rows) {
    again();
    arm(*player, 2);
    inarctwo(row.cloakfirers);
    // 40 pixels is within the reach of 45, so this torpedo hits during the coming tick, ahead of
    // bank 2's turn.
    flying(1, enemy->x - 40, enemy->y, 0);
    (row.sequence ? player->firesequence : player->firesalvo) = 1;
    run();
    ASSERT_EQ(bank(1).inflight[1][1], 0) << row.name;  // the hit
    EXPECT_EQ(alive(enemy), row.cloakfirers) << row.name;
    EXPECT_EQ(inflight(2), row.fired) << row.name;
    EXPECT_EQ(player->torpedoesfired, row.fired) << row.name;
  }
}

TEST_F(Torpedoes, SequentialFireTakesOneLauncherPerTickInTurn) {
  arm(*player, 1, 3);
  player->firesequence = 1;
  std::vector<int> order;
  for (int t = 0; t < 3; ++t) {
    run();
    // A torpedo launched in this tick already has age 1 when the tick ends, and one from the tick
    // before has 2. Testing for 1 therefore finds just the newest launch.
    for (int j = 1; j <= 3; ++j)
      if (bank().inflight[j][1] == 1 && bank().age[j][1] == 1) order.push_back(j);
  }
  // The launcher number moves on before it fires, so starting from 1 the first shot comes from
  // launcher 2, then 3, then round to 1.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
  // Firing sets this counter to 10, but the torpedo routine does not itself wait for it: with
  // firesequence left at 1, three ticks in a row each fired.
  EXPECT_EQ(form.delayfiretorpedo, 10);
}

TEST_F(Torpedoes, SequentialFireWithNothingReadyAdvancesThirteenTimes) {
  arm(*player, 1, 5);
  for (int j = 1; j <= 5; ++j) bank().ready[j][1] = 0, bank().hadammo[j][1] = 0;
  player->firesequence = 1;
  run();
  EXPECT_EQ(inflight(), 0);
  // The search for a loaded launcher is bounded, so it ends even when every tube is empty.
  // Thirteen steps round five launchers are two full rounds and three more, taking 1 to 4, and the
  // new position is kept for the next attempt.
  EXPECT_EQ(bank().nextlauncher, 4);  // 1 + 13 round five launchers
}

// Each launcher checks something different. Launcher 1 is loaded, so its damage alone keeps it
// from firing. Launcher 2 is empty but has stock and permission to reload, so damage 3 alone keeps
// its timer at 0. Launchers 1 and 3 also show that damage above 4 is cut to 4.
TEST_F(Torpedoes, ABrokenLauncherNeitherFiresNorReloads) {
  arm(*player, 1, 3);
  bank().damage[3] = 5;
  bank().ready[3][1] = 0;
  bank().damage[1] = 9;  // capped to 4 first
  bank().ready[2][1] = 0;
  bank().reloadtimer[2][1] = 0;
  bank().damage[2] = 3;
  player->firesalvo = 1;
  run();
  EXPECT_EQ(bank().damage[1], 4);
  EXPECT_EQ(bank().damage[3], 4);
  EXPECT_EQ(inflight(), 0);
  EXPECT_EQ(bank().reloadtimer[2][1], 0);
}

TEST_F(Torpedoes, AnotherShipFiringLeavesThePlayersKeyCountersAlone) {
  // The enemy heads along +x with the player behind it, so bank 3, the stern bank, is the one that
  // bears on the player.
  arm(*enemy, 3);
  enemy->target = &lode[1];
  enemy->targetindex = 1;
  enemy->firesalvo = 1;
  enemy->firesequence = 1;
  run(*enemy);
  EXPECT_EQ(enemy->torpedobanks[3].inflight[1][1], 1);
  EXPECT_EQ(form.delayfiresalvo, 0);
  EXPECT_EQ(form.delayfiretorpedo, 0);
  // Both fire orders are given, but the bank holds one loaded tube, so one torpedo leaves and the
  // player is counted as shot at once.
  EXPECT_EQ(player->shotsatme, 1);
  EXPECT_EQ(player->torpedoesfired, 0);
}

// The enemy's stern bank fires at a third ship: the player is not shot at.
TEST_F(Torpedoes, ALaunchLeavesFromItsMountAndRemembersWhatItWasFiredAt) {
  // The third ship stands ten pixels from the player, so the zero in shotsatme at the end shows
  // that the count follows the ship aimed at and not whoever is near.
  Tlod& third = addship(1, enemy->x - 200, enemy->y + 10);
  third.radius = 20;
  arm(*enemy, 3);
  enemy->heading = 32;
  enemy->torpedobanks[3].mountangle[1] = 64;
  enemy->torpedobanks[3].mountradius[1] = 30;
  enemy->torpedotype = 2;
  enemy->torpedoammo[2] = 5;
  enemy->atwarp = 1;
  enemy->target = &lode[3];
  enemy->targetindex = 3;
  form.prepoctitarget(*enemy);
  // Launching directly, without the rest of the tick, leaves the torpedo where it started. The
  // mount angle adds to the heading, 32 + 64 = 96 units or 135 degrees, so a mount 30 pixels out
  // lies about 21.2 left of and 21.2 below the ship's centre.
  form.launchtorpedo(*enemy, 3, 1, 1, true, 1);
  const torpedobank& b = enemy->torpedobanks[3];
  EXPECT_NEAR(b.shotx[1][1], enemy->x - 30 * std::sqrt(0.5), 1e-9);  // 96 units round from +x
  EXPECT_NEAR(b.shoty[1][1], enemy->y + 30 * std::sqrt(0.5), 1e-9);
  EXPECT_EQ(b.firedinwarp[1][1], 1);
  EXPECT_EQ(b.shottargetslot[1][1], &lode[3]);
  EXPECT_EQ(b.shottarget[1][1], 3);
  EXPECT_EQ(b.shottype[1][1], 2);
  EXPECT_EQ(player->shotsatme, 0);
}

TEST_F(Torpedoes, AReloadFromAnEmptyStockDoesNotStart) {
  bank().ready[1][1] = 0;
  player->torpedoammo[1] = 0;
  run();
  // Trying to reload from an empty stock withdraws the permission itself. That is why the second
  // half has to set hadammo again along with the stock before the three ticks can load the tube.
  EXPECT_EQ(bank().hadammo[1][1], 0);
  EXPECT_EQ(bank().reloadtimer[1][1], 0);
  EXPECT_EQ(player->torpedoammo[1], 0);
  player->torpedoammo[1] = 1;
  bank().hadammo[1][1] = 1;
  for (int t = 0; t < 3; ++t) run();
  EXPECT_EQ(bank().ready[1][1], 1);
  EXPECT_EQ(player->torpedoammo[1], 0);
}

TEST_F(Torpedoes, NoRangeReportForADeadTargetOrOneOutOfTheArc) {
  // One pixel past the firing range, which would normally bring the report. Here the target's hull
  // of 0 holds it back, and in the second half the arc does.
  enemy->x = player->x + 4001;
  enemy->hull = 0;
  player->firesalvo = 1;
  run();
  EXPECT_EQ(newmessage, "");
  again();
  enemy->x = player->x - 4001;  // astern: bank 1 cannot fire that way
  player->firesalvo = 1;
  run();
  EXPECT_EQ(newmessage, "");
}

TEST_F(Torpedoes, AnAbsentBankFiresNothingButItsSlotsReloadAndFly) {
  arm(*player, 1, 2);
  bank().present = 0;
  bank().ready[2][1] = 0;
  enemy->cloaked = 1;  // no homing
  flying(1, player->x, player->y - 100, 0);
  player->firesalvo = player->firesequence = 1;
  run();
  EXPECT_EQ(bank().ready[1][1], 0);
  EXPECT_EQ(bank().inflight[2][1], 0);
  // Flight and reloading do not depend on the bank being present: at heading 0 and speed 5 the
  // torpedo still moves five pixels along x, and the empty second launcher counts its first tick.
  EXPECT_DOUBLE_EQ(bank().shotx[1][1], player->x + 5);
  EXPECT_EQ(bank().reloadtimer[2][1], 1);
  EXPECT_EQ(player->torpedoesfired, 0);
}

TEST_F(Torpedoes, ALauncherFiresItsHighestLoadedTubeOfFiveAtMost) {
  // The count is held to five, and the tubes are searched from the top down. A salvo takes one
  // tube from a launcher, so tube 5 goes and tube 1 stays loaded.
  bank().tubes[1] = 6;  // more than a launcher holds
  bank().ready[1][1] = 1;
  bank().ready[1][5] = 1;
  player->firesalvo = 1;
  run();
  EXPECT_EQ(bank().inflight[1][5], 1);
  EXPECT_EQ(bank().inflight[1][1], 0);
}

TEST_F(Torpedoes, ARelaunchedSlotStartsItsLifetimeAfresh) {
  flying(1, player->x, player->y - 100, 0);
  // One tick short of the lifetime of 100. If the launch kept the old age, the new torpedo would
  // be gone at once; instead it has age 1 after its first tick and 2 after the second.
  bank().age[1][1] = 99;
  bank().ready[1][1] = 1;
  player->firesalvo = 1;
  run();
  player->firesalvo = 0;
  run();
  EXPECT_EQ(bank().inflight[1][1], 1);
  EXPECT_EQ(bank().age[1][1], 2);
}

// Damage and stasis stop the reload timer from counting, but not the last step. A slot whose timer
// has already reached its reload time of 3 becomes ready in either case.
TEST_F(Torpedoes, AReloadedSlotIsLoadedWhateverItsLauncherOrTheStasis) {
  for (bool stasis : {false, true}) {
    again();
    form.stasis1 = stasis ? 1 : 0;
    bank().damage[1] = 3;
    bank().ready[1][1] = 0;
    bank().reloadtimer[1][1] = 3;
    run();
    EXPECT_EQ(bank().ready[1][1], 1) << (stasis ? "in stasis" : "broken launcher");
  }
}

TEST_F(Torpedoes, OutOfRangeAndBehindAPlanetTellThePlayer) {
  enemy->x = player->x + 4001;
  player->firesalvo = 1;
  run();
  EXPECT_EQ(inflight(), 0);
  EXPECT_EQ(newmessage, "We are not in range to fire torpedoes");
  newmessage.clear();
  // The salvo order still stands and the tube is still loaded, because the attempt out of range
  // used nothing up. The next tick can therefore fire without arming the ship again.
  enemy->x = player->x + 200;
  player->blocked = 1;
  run();
  EXPECT_EQ(newmessage, "They are behind the planet, sir");
  EXPECT_EQ(inflight(), 1);  // fired all the same: the planet takes it in flight
}

TEST_F(Torpedoes, TheRangeEndsAtFourThousandPixelsOfTheClosestZoom) {
  struct Row {
    double dx;
    uint8_t zoom;
    bool fires, told;
  };
  // The limit is the distance times the zoom factor, with 4000 itself still in range: 2000 * 2 =
  // 4000 fires, while 2001 * 2 = 4002 gives the report instead.
  for (const Row& row : std::vector<Row>{{4000, 1, true, false}, {4001, 1, false, true}, {2000, 2, true, false},
                                         {2001, 2, false, true}}) {
    again();
    meritko = row.zoom;
    enemy->x = player->x + row.dx;
    player->firesalvo = 1;
    run();
    EXPECT_EQ(inflight(), row.fires ? 1 : 0) << row.dx << " at zoom " << int(row.zoom);
    EXPECT_EQ(newmessage == "We are not in range to fire torpedoes", row.told) << row.dx << " at zoom " << int(row.zoom);
  }
}

TEST_F(Torpedoes, ThePlanetWarningNeedsBothShipsInSightAndRepeats) {
  struct Row {
    const char* name;
    uint8_t alpha, ownalpha;
    bool told;
  };
  // A ship counts as seen from alpha 51 up. Both ships have to pass, or the warning would give
  // away a position the player cannot see.
  const std::vector<Row> rows = {{"both seen", 51, 51, true},
                                 {"the target hidden", 50, 255, false},
                                 {"our ship hidden", 255, 50, false}};
  for (const Row& row : rows) {
    again();
    player->blocked = 1;
    enemy->alpha = row.alpha;
    player->alpha = row.ownalpha;
    message1 = "They are behind the planet, sir";  // shown already: said again all the same
    player->firesalvo = 1;
    run();
    EXPECT_EQ(newmessage == "They are behind the planet, sir", row.told) << row.name;
  }
  // The range report follows another rule than the planet warning: it is held back while the same
  // words are still on display, so a held fire key does not repeat it.
  again();
  enemy->x = player->x + 4001;
  message2 = "We are not in range to fire torpedoes";  // shown already: not said again
  player->firesalvo = 1;
  run();
  EXPECT_EQ(newmessage, "");
}

TEST_F(Torpedoes, TheGateAndTheRangeReportFollowWhatEachShipSees) {
  struct Row {
    const char* name;
    uint8_t ownalpha;
    const char* ownclass;
    uint8_t alpha, revealed;
    const char* classname;
    bool fires, told;
  };
  const char* wraith = "Morthessk class BB-WS";
  // A seen target can be fired at by a seen ship, or by a cloak-firer even while hidden. A target
  // at alpha 50 or less must be revealed or be a cloak-firer, and then our own ship has to be
  // seen. The report follows the same gate and also needs our own alpha above 50, hence the one
  // row that fires untold.
  const std::vector<Row> rows = {
      {"both above 50", 51, "", 51, 0, "", true, true},
      {"our ship at 50", 50, "", 255, 0, "", false, false},
      {"the target at 50", 255, "", 50, 0, "", false, false},
      {"the target hidden but found", 255, "", 40, 1, "", true, true},
      {"found, but our ship hidden", 50, "", 40, 1, "", false, false},
      {"a hidden cloak-firer", 255, "", 40, 0, wraith, true, true},
      {"a hidden cloak-firer, our ship hidden", 40, "", 40, 0, wraith, false, false},
      {"our hidden cloak-firer at a seen target: fires untold", 40, wraith, 255, 0, "", true, false},
      {"our hidden cloak-firer at a hidden target", 40, wraith, 40, 0, "", false, false},
  };
  for (const Row& row : rows) {
    // Each row runs twice because the two results exclude each other: at 200 pixels the launch
    // shows whether the gate is open, at 4001 the range report does.
    for (double dx : {200.0, 4001.0}) {
      again();
      player->alpha = row.ownalpha;
      player->classname = row.ownclass;
      enemy->alpha = row.alpha;
      enemy->revealed = row.revealed;
      enemy->classname = row.classname;
      enemy->x = player->x + dx;
      player->firesalvo = 1;
      run();
      if (dx < 4000) {
        EXPECT_EQ(inflight(), row.fires ? 1 : 0) << row.name;
      } else {
        EXPECT_EQ(newmessage == "We are not in range to fire torpedoes", row.told) << row.name;
      }
    }
  }
}

TEST_F(Torpedoes, AimLimitsAtLaunch) {
  struct Row {
    const char* name;
    int offset;  // the target's bearing less the arc axis
    uint8_t aim;
    int heading;
    int k = 1;
    uint8_t shipheading = 0;
  };
  // Within 21 units of the bank's axis the torpedo starts straight at the target. Beyond that it
  // starts 21 units back from the bearing towards the axis: 25 gives 4, and -25 gives 256 - 25 +
  // 21 = 252. In the last row the axis is 10 + 128 = 138, the bearing 113 and the heading 134.
  // With aim 1 it starts along the axis itself.
  const std::vector<Row> rows = {
      {"21 right of the axis: at the bearing", 21, 0, 21},
      {"21 left of it: at the bearing", -21, 0, 235},
      {"22 right: 21 back towards the axis", 22, 0, 1},
      {"22 left: 21 back towards the axis", -22, 0, 255},
      {"25 right", 25, 0, 4},
      {"25 left", -25, 0, 252},
      {"31 right", 31, 0, 10},
      {"31 left", -31, 0, 246},
      {"along the arc", 25, 1, 0},
      {"along the arc of bank 2, turned with the ship", 25, 1, 74, 2, 10},
      {"bank 3 of a turned ship, 25 left of its axis", -25, 0, 134, 3, 10},
  };
  for (const Row& row : rows) {
    again();
    arm(*player, row.k);
    player->heading = row.shipheading;
    // 128 units are half a turn, so units become radians by pi / 128. The bank's axis is the
    // ship's heading plus 64 for each bank after the first.
    const double a = (row.shipheading + 64 * (row.k - 1) + row.offset) * 3.14159265358979 / 128;
    enemy->x = player->x + 200 * std::cos(a);
    enemy->y = player->y + 200 * std::sin(a);
    player->torpedoaim = row.aim;
    form.prepoctitarget(*player);
    // A launch outside the arc would say nothing about the aim limits, so the row stops here if
    // the offset falls outside it.
    ASSERT_EQ(player->inarc[row.k], 1) << row.name;
    form.launchtorpedo(*player, row.k, 1, 1, true, 1);
    EXPECT_EQ(bank(row.k).shotheading[1][1], row.heading) << row.name;
  }
}

TEST_F(Torpedoes, HomingTurnsTheShorterWayRound) {
  struct Row {
    const char* name;
    double h;
    double tx, ty;  // the target relative to the torpedo
    uint8_t aim;
    int picture;
    double after;
    double hull = 1000;
  };
  // The normal turn is one unit a tick, and headings wrap within 0 to 255. Picture 59 turns three,
  // or two when aimed along the arc, and drops to one at a dead target. In the last row the
  // bearing reads just under 256, so from heading 0 the shorter way is back to 255.
  const std::vector<Row> rows = {
      {"towards a target below", 0, 100, 100, 0, 1, 1},
      {"picture 59 at a dead target: one unit", 0, 100, 100, 0, 59, 1, 0},
      {"from 0 by -1 wraps to 255", 0, 100, -100, 0, 1, 255},
      {"from 255 by +1 wraps to 0", 255, 300, 20, 0, 1, 0},
      {"along the arc still one whole unit", 0, 100, 100, 1, 1, 1},
      {"picture 59 three units", 0, 100, 100, 0, 59, 3},
      {"picture 59 along the arc two", 0, 100, 100, 1, 59, 2},
      {"straight ahead reads just under 256", 0, 300, 0, 0, 1, 255},
  };
  for (const Row& row : rows) {
    again();
    player->firesalvo = 0;
    player->torpedoaim = row.aim;
    player->torpedoimage[1] = row.picture;
    // A torpedo that stands still keeps the bearing given in the row, so the change of heading is
    // the turn alone.
    player->torpedobanks[1].torpedospeed = 0;
    // Homing works only while the target is farther from the firing ship than the torpedo is. At
    // 400 pixels the enemy lies beyond every torpedo position in the rows.
    enemy->x = player->x + 400;
    enemy->y = player->y;
    enemy->hull = row.hull;
    flying(1, enemy->x - row.tx, enemy->y - row.ty, row.h);
    run();
    EXPECT_EQ(bank().shotheading[1][1], row.after) << row.name;
  }
  // Bearings of exactly 128 (straight left) and 0 (on the ship itself), at a
  // ship the torpedo flies at nearer than the firing ship's target, which
  // keeps the homing on.
  struct Exact {
    const char* name;
    double h, dx;  // dx: the torpedo right of the ship it flies at
    double after;
  };
  // In the last row the torpedo sits on the ship, where the bearing of two equal points is 0, so
  // heading 128 is exactly half a turn above it. On such a tie the heading goes towards the
  // bearing by plain number: up from 0 to 1, down from 128 to 127.
  const std::vector<Exact> exact = {{"already at it: no turn", 128, 100, 128},
                                    {"half a turn, heading below the bearing: right", 0, 100, 1},
                                    {"half a turn, heading above the bearing: left", 128, 0, 127}};
  for (const Exact& row : exact) {
    again();
    bank().torpedospeed = 0;
    enemy->x = player->x + 400;
    Tlod& other = addship(2, player->x + 100, player->y);
    other.radius = 20;
    flying(1, other.x + row.dx, other.y, row.h);
    // The torpedo steers by the ship in its own slot, while the player's current target, the enemy
    // at 400, decides whether it may home at all.
    bank().shottargetslot[1][1] = &lode[3];
    run();
    EXPECT_EQ(bank().shotheading[1][1], row.after) << row.name;
  }
}

TEST_F(Torpedoes, NoHomingOnATargetNearerThanTheTorpedoOrCloaked) {
  bank().torpedospeed = 0;
  flying(1, player->x + 300, player->y - 300, 0);  // farther out than the enemy
  run();
  EXPECT_EQ(bank().shotheading[1][1], 0);
  flying(1, player->x + 100, player->y - 100, 0);
  enemy->cloaked = 1;
  run();
  EXPECT_EQ(bank().shotheading[1][1], 0);
  // With speed 0 the same torpedo is still in place, so being found is the one thing that changed.
  // The enemy lies at bearing 32 from it, and the heading takes its first step towards that.
  enemy->revealed = 1;
  run();
  EXPECT_EQ(bank().shotheading[1][1], 1);
}

// The torpedo 100 pixels up and right of the player, below it to the right
// the enemy at 200: it homes only while the firing ship's current target is
// in plain sight beyond it, or cloaked and found.
TEST_F(Torpedoes, HomingNeedsTheCurrentTargetInSightBeyondTheTorpedo) {
  struct Row {
    const char* name;
    uint8_t cloaked, alpha, revealed;
    bool turns;
    double torpedox = 100, torpedoy = -100;
  };
  // The cloaked flag picks the test. Without it the target's alpha must be at least 96, and being
  // revealed does not help; with it the target must be revealed, and even a full alpha does not
  // help. The last row puts the torpedo 200 pixels out, level with the target, which is not short
  // of it.
  const std::vector<Row> rows = {
      {"in plain sight", 0, 255, 0, true},
      {"fading, not cloaking, at 96", 0, 96, 0, true},
      {"fading, not cloaking, at 95", 0, 95, 0, false},
      {"fading, not cloaking, at 60", 0, 60, 0, false},
      {"found, but not cloaking: the fade still counts", 0, 60, 1, false},
      {"cloaking while still fully drawn", 1, 255, 0, false},
      {"cloaked and found", 1, 0, 1, true},
      {"exactly as far as the torpedo", 0, 255, 0, false, 0, -200},
  };
  for (const Row& row : rows) {
    again();
    bank().torpedospeed = 0;
    enemy->cloaked = row.cloaked;
    enemy->alpha = row.alpha;
    enemy->revealed = row.revealed;
    flying(1, player->x + row.torpedox, player->y + row.torpedoy, 0);
    run();
    EXPECT_EQ(bank().shotheading[1][1], row.turns ? 1 : 0) << row.name;
  }
  // The sight of the ship the torpedo flies at does not matter, only that of
  // the firing ship's current target.
  for (bool current : {true, false}) {
    again();
    bank().torpedospeed = 0;
    // Both ships lie below and to the right of the torpedo, so whichever one it steers by, homing
    // would show as heading 1.
    Tlod& other = addship(2, enemy->x, enemy->y + 10);
    (current ? *enemy : other).cloaked = 1;
    flying(1, player->x + 100, player->y - 100, 0);
    bank().shottargetslot[1][1] = &lode[3];
    run();
    EXPECT_EQ(bank().shotheading[1][1], current ? 0 : 1) << (current ? "current target cloaked" : "its own cloaked");
  }
}

TEST_F(Torpedoes, MovementFromHyperspaceDependsOnTheBank) {
  // The shift along x by bank number, with entry 0 unused. A torpedo fired in warp goes four times
  // its speed of 5 from bank 1, keeps 5 from bank 3, and gains nothing along x from the two side
  // banks.
  const double expected[5] = {0, 20, 0, 5, 0};
  for (int k = 1; k <= 4; ++k) {
    again();
    arm(*player, k);
    enemy->x = player->x + 3000;  // far away: no hit
    enemy->cloaked = 1;            // and no homing
    flying(k, player->x, player->y, 0);
    bank(k).firedinwarp[1][1] = 1;
    run();
    EXPECT_DOUBLE_EQ(bank(k).shotx[1][1] - player->x, expected[k]) << "bank " << k;
  }
  again();
  enemy->x = player->x + 3000;
  enemy->cloaked = 1;
  flying(1, player->x, player->y, 64);
  run();
  EXPECT_NEAR(bank().shoty[1][1] - player->y, 5, 1e-9);
}

TEST_F(Torpedoes, ATorpedoHitsOnTheTickItsLifetimeEnds) {
  flying(1, enemy->x - 40, enemy->y, 0);
  bank().age[1][1] = 99;
  run();
  EXPECT_EQ(bank().inflight[1][1], 0);
  // Shield facings are not numbered like the banks: 1 is the bow, 2 the side at +64, 3 the side at
  // +192 and 4 the stern, whereas the stern bank is 3. The hit is also dealt before the expired
  // torpedo is removed.
  EXPECT_EQ(enemy->shields[4], 70);  // from behind the enemy: its stern
  EXPECT_EQ(player->torpedohits, 1);
}

TEST_F(Torpedoes, ATorpedoAtADeadTargetFliesOnWithoutHitting) {
  enemy->hull = 0;
  flying(1, enemy->x - 40, enemy->y, 0);
  run();
  EXPECT_EQ(bank().inflight[1][1], 1);
  EXPECT_EQ(enemy->shields[4], 100);
}

// The torpedo 40 pixels from the enemy in the direction given from its bow:
// the impact direction picks the facing, and the four boundaries none.
TEST_F(Torpedoes, TheImpactDirectionFromTheBowPicksTheFacing) {
  struct Row {
    int direction;
    uint8_t heading;
    int facing;  // 0: nothing is hit
  };
  // Directions are taken from the bow, so with heading 10 the same limits hold as with heading 0.
  // Exactly 32, 96, 160 and 224 match no facing: the torpedo is used up and no shield loses
  // anything.
  const std::vector<Row> rows = {{31, 0, 1}, {32, 0, 0},  {33, 0, 2},   {96, 0, 0},  {100, 0, 4},
                                 {160, 0, 0}, {200, 0, 3}, {224, 0, 0}, {32, 10, 0}, {31, 10, 1},
                                 {224, 10, 0}, {225, 10, 1}};
  for (const Row& row : rows) {
    again();
    bank().torpedospeed = 0;
    enemy->heading = row.heading;
    const double a = (row.heading + row.direction) * 3.14159265358979 / 128;
    flying(1, enemy->x + 40 * std::cos(a), enemy->y + 40 * std::sin(a), 0);
    run();
    EXPECT_EQ(bank().inflight[1][1], 0) << row.direction << " from heading " << int(row.heading);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(enemy->shields[k], k == row.facing ? 70 : 100)
          << row.direction << " from heading " << int(row.heading) << ", facing " << k;
  }
}

TEST_F(Torpedoes, ATorpedoWhoseLifetimeEndedIsGone) {
  flying(1, enemy->x - 400, enemy->y, 0);
  bank().age[1][1] = 99;
  run();
  EXPECT_EQ(bank().inflight[1][1], 0);
  double x = bank().shotx[1][1];
  // A torpedo that has ended must not be moved any more, so a second tick leaves its last position
  // as it was.
  run();
  EXPECT_EQ(bank().shotx[1][1], x);
}

TEST_F(Torpedoes, TheLifetimeCountsTicksOfTheClosestZoom) {
  meritko = 2;
  enemy->x = player->x + 1500;
  flying(1, player->x, player->y, 0);
  // The lifetime of 100 is multiplied by the zoom, which gives 200 ticks at zoom 2. Age 100 flies
  // on, and 199 becomes 200 and ends.
  bank().age[1][1] = 100;
  run();
  EXPECT_EQ(bank().inflight[1][1], 1);
  bank().age[1][1] = 199;
  run();
  EXPECT_EQ(bank().inflight[1][1], 0);
}

// The torpedo straight left of the enemy, flying at it.
TEST_F(Torpedoes, ATorpedoHitsWithinTwentyFiveOfTheClosestZoomBeyondTheRadius) {
  struct Row {
    double gap;
    uint8_t zoom;
    bool hits;
  };
  // The reach is the radius of 20 plus 25 divided by the zoom: 45 at zoom 1, 32.5 at zoom 2 and
  // 26.25 at zoom 4. The distance is rounded to whole pixels first, so 45.4 counts as 45 and hits
  // while 45.6 counts as 46 and misses.
  const std::vector<Row> rows = {{45, 1, true}, {45.4, 1, true}, {45.6, 1, false}, {46, 1, false},
                                 {32, 2, true}, {33, 2, false},   {26, 4, true},    {27, 4, false}};
  for (const Row& row : rows) {
    again();
    meritko = row.zoom;
    bank().torpedospeed = 0;
    flying(1, enemy->x - row.gap, enemy->y, 0);
    run();
    EXPECT_EQ(bank().inflight[1][1], row.hits ? 0 : 1) << row.gap << " at zoom " << int(row.zoom);
    EXPECT_EQ(enemy->shields[4], row.hits ? 70 : 100) << row.gap << " at zoom " << int(row.zoom);
  }
  // The distance is measured before the torpedo moves on.
  again();
  // 46 is one more than the reach, so the first tick just moves the torpedo about five pixels
  // closer. The second tick measures about 41 and hits.
  flying(1, enemy->x - 46, enemy->y, 0);
  run();
  EXPECT_EQ(bank().inflight[1][1], 1);
  EXPECT_EQ(enemy->shields[4], 100);
  run();
  EXPECT_EQ(enemy->shields[4], 70);
}

TEST_F(Torpedoes, TheWarheadFiredDealsItsDamageAfterASwitch) {
  bank().warheaddamage[2] = 20;
  flying(1, enemy->x - 40, enemy->y, 0);
  bank().shottype[1][1] = 2;
  player->torpedotype = 1;  // switched since the launch
  run();
  // Type 2 deals 20, tripled to 60, which leaves 40. Reading the ship's selected type instead
  // would have left 70.
  EXPECT_EQ(enemy->shields[4], 40);
}

TEST_F(Torpedoes, OfEscortsInReachTheLastTakesTheTorpedo) {
  struct Row {
    const char* name;
    double gap;  // of the second escort from the torpedo
    int taker;   // lode index
  };
  // The first escort 30 from the torpedo, the second one beside it.
  const std::vector<Row> rows = {{"both in reach", 40, 4}, {"the second at the edge of reach", 45, 4},
                                 {"the second just beyond", 46, 3}};
  for (const Row& row : rows) {
    again();
    const double tx = player->x + 100, ty = player->y - 100;
    addescort(2, tx + 30, ty);
    addescort(2, tx, ty + row.gap);
    flying(1, tx, ty, 0);
    bank().torpedospeed = 0;
    run();
    EXPECT_EQ(bank().inflight[1][1], 0) << row.name;
    for (int i = 3; i <= 4; ++i)
      EXPECT_EQ(lode[i]->shields[1] + lode[i]->shields[2] + lode[i]->shields[3] + lode[i]->shields[4],
                i == row.taker ? 370 : 400)
          << row.name << ", escort " << i;
  }
}

TEST_F(Torpedoes, OnlyALivingEscortOfTheOtherSideTakesATorpedo) {
  struct Row {
    const char* name;
    uint8_t side, escort;
    double hull;
    bool takes;
  };
  const std::vector<Row> rows = {{"an escort", 2, 1, 1000, true},
                                 {"a ship that is no escort", 2, 0, 1000, false},
                                 {"a destroyed escort", 2, 1, 0, false},
                                 {"an escort of the firing side", 1, 1, 1000, false}};
  for (const Row& row : rows) {
    again();
    bank().torpedospeed = 0;
    Tlod& other = addescort(row.side, player->x + 100, player->y - 100);
    other.escort = row.escort;
    other.hull = row.hull;
    flying(1, other.x - 30, other.y, 0);
    run();
    EXPECT_EQ(bank().inflight[1][1], row.takes ? 0 : 1) << row.name;
    // An escort that takes a torpedo becomes its target, so the slot is rewritten. For the other
    // ships it still points at the enemy, and being within 30 pixels of them does nothing.
    EXPECT_EQ(bank().shottargetslot[1][1] == &lode[3], row.takes) << row.name;
  }
}

TEST_F(Torpedoes, AnEscortTakesTheTorpedoAndIsHitByItsOwnDistance) {
  Tlod& escort = addescort(2, player->x + 100, player->y + 30);
  // The torpedo is about 36 pixels from the escort but some 130 from the enemy it was fired at. A
  // hit can therefore only come from measuring to the ship that took it over.
  flying(1, escort.x - 30, escort.y - 20, 0);
  run();
  EXPECT_EQ(bank().inflight[1][1], 0);
  EXPECT_LT(escort.shields[1] + escort.shields[2] + escort.shields[3] + escort.shields[4], 400);
  EXPECT_EQ(enemy->shields[1], 100);
}

// The enemy's stern bank has a torpedo in flight; the player's escort stands
// 100 pixels ahead of the player, 30 below the line to the enemy.
TEST_F(Torpedoes, AHitCountsForThePlayerWhenTheTorpedoWasAimedAtIt) {
  struct Row {
    const char* name;
    double x, y;       // the torpedo, from the player
    int aimedat;       // the lode index it was fired at
    int targetnow;     // the firing ship's target by the time it hits
    int hit;           // the lode index that takes it
    int32_t hitsonme;
  };
  // The count depends on whom the torpedo was fired at, not on who is hit or on the firer's
  // present target. In the first row it is about 36 pixels from the escort, which takes it, yet it
  // counts for the player. In the second it is 30 from the player and about 76 from the escort,
  // out of that one's reach.
  const std::vector<Row> rows = {
      {"aimed at the player, taken by its escort", 130, 10, 1, 1, 3, 1},
      {"aimed at the player, the firer turned to the escort since", 30, 0, 1, 3, 1, 1},
      {"aimed at the escort", 130, 10, 3, 3, 3, 0},
  };
  for (const Row& row : rows) {
    again();
    addescort(1, player->x + 100, player->y + 30);
    arm(*enemy, 3);
    torpedobank& b = enemy->torpedobanks[3];
    b.ready[1][1] = b.hadammo[1][1] = 0;
    b.inflight[1][1] = 1;
    b.shotx[1][1] = player->x + row.x;
    b.shoty[1][1] = player->y + row.y;
    b.shotheading[1][1] = 128;
    b.shottype[1][1] = 1;
    b.shottargetslot[1][1] = &lode[row.aimedat];
    b.shottarget[1][1] = static_cast<uint8_t>(row.aimedat);
    enemy->target = &lode[row.targetnow];
    enemy->targetindex = static_cast<uint8_t>(row.targetnow);
    run(*enemy);
    EXPECT_EQ(b.inflight[1][1], 0) << row.name;
    const double left = lode[row.hit]->shields[1] + lode[row.hit]->shields[2] + lode[row.hit]->shields[3] +
                        lode[row.hit]->shields[4];
    EXPECT_LT(left, 400) << row.name;
    EXPECT_EQ(player->hitsonme, row.hitsonme) << row.name;
    EXPECT_EQ(enemy->torpedohits, 0) << row.name;  // counted for the player's ship only
  }
}

TEST_F(Torpedoes, TheCloakFirerHitIsSeenAgain) {
  enemy->classname = "Morthessk class BB-WS";
  enemy->alpha = 100;
  flying(1, enemy->x - 40, enemy->y, 0);
  run();
  EXPECT_EQ(enemy->alpha, 200);
  EXPECT_EQ(enemy->shields[4], 70);  // its shields count while cloaked
}

TEST_F(Torpedoes, APlanetsReachShrinksWithTheZoom) {
  struct Row {
    uint8_t zoom;
    double gap;  // of the torpedo from the planet
    bool absorbed;
  };
  // A planet takes torpedoes up to 512 pixels away, divided by the zoom, and the limit itself
  // still counts: 512 at zoom 1 and 256 at zoom 2.
  for (const Row& row : std::vector<Row>{{1, 512, true}, {1, 513, false}, {2, 256, true}, {2, 257, false}}) {
    again();
    meritko = row.zoom;
    enemy->cloaked = 1;  // no homing
    bank().torpedospeed = 0;
    placeplanet(7, player->x, player->y - 1000);
    flying(1, player->x, player->y - 1000 + row.gap, 0);
    run();
    EXPECT_EQ(bank().inflight[1][1], row.absorbed ? 0 : 1) << row.gap << " at zoom " << int(row.zoom);
  }
}

TEST_F(Torpedoes, ABankFiresFromTwelveLaunchersAtMost) {
  arm(*player, 1, 12);
  bank().launchers = 13;  // more than a bank holds
  player->firesalvo = 1;
  run();
  EXPECT_EQ(inflight(), 12);
}

TEST_F(Torpedoes, APlanetAbsorbsATorpedoNearItsPath) {
  form.mlhovinypresent[7] = 1;
  form.mlhovinyx[7] = player->x + 50;
  form.mlhovinyy[7] = player->y + 600;
  enemy->x = player->x + 1500;
  flying(1, player->x + 50, player->y + 88, 0);
  run();
  EXPECT_EQ(bank().inflight[1][1], 0);
}

TEST_F(Torpedoes, StasisHoldsTheSidesTorpedoesAndStopsTheSpin) {
  form.stasis1 = 1;
  enemy->cloaked = 1;
  bank().ready[1][1] = 0;
  bank().hadammo[1][1] = 1;
  flying(1, player->x + 50, player->y, 0);
  // flying() cleared this flag, and without it the reload timer would stay at 0 for that reason
  // and show nothing about stasis. A slot can reload while its last torpedo is still under way.
  bank().hadammo[1][1] = 1;
  run();
  EXPECT_EQ(bank().shotx[1][1], player->x + 50);
  EXPECT_EQ(bank().reloadtimer[1][1], 0);
  EXPECT_EQ(bank().spin, 0);
  // A ship of this class is exempt from the field: its torpedoes fly and its tubes reload. The
  // spin is not part of that exemption and waits until the field is gone, then grows by 12 a tick.
  player->classname = "Tesmarin class BB-TS";
  run();
  EXPECT_EQ(bank().shotx[1][1], player->x + 55);
  EXPECT_EQ(bank().reloadtimer[1][1], 1);
  EXPECT_EQ(bank().spin, 0);
  form.stasis1 = 0;
  run();
  EXPECT_EQ(bank().spin, 12);
}

TEST_F(Torpedoes, AMissingPictureOrAnEmptyTargetSlotStopsNothing) {
  player->torpedoimage[1] = 57;
  Tlod* none = nullptr;
  flying(1, player->x + 50, player->y, 0);
  // Two different gaps are covered: the torpedo's slot address is valid but holds null, and the
  // ship has no target address at all. The torpedo must still fly its five pixels.
  bank().shottargetslot[1][1] = &none;
  player->target = nullptr;
  run();
  EXPECT_EQ(bank().shotx[1][1], player->x + 55);
}

TEST_F(Torpedoes, ALaunchAndAHitPlayTheirSoundsOnlyWithSoundOn) {
  int launch = addsound("Photonsnd");
  int shield = addsound("HitShield");
  int armour = addsound("HitArmour");
  player->firesalvo = 1;
  run();
  EXPECT_EQ(soundplaying(launch), 0);
  form.soundon = 1;
  flying(1, enemy->x - 40, enemy->y, 0);
  bank().ready[1][1] = 1;
  // Less than the 30 a hit deals, so the next hit on this facing gets through to the armour and
  // plays that sound in place of the shield's. Taking the armour away later brings out the hull
  // sound in the same manner.
  enemy->shields[4] = 10;
  run();  // the launch replaces the torpedo in flight: nothing hits
  EXPECT_EQ(soundplaying(launch), 1);
  EXPECT_EQ(soundplaying(shield) + soundplaying(armour), 0);
  player->firesalvo = 0;
  flying(1, enemy->x - 40, enemy->y, 0);
  run();
  EXPECT_EQ(soundplaying(armour), 1);
  EXPECT_EQ(soundplaying(shield), 0);
  const int hull = addsound("HitHull");
  enemy->armour = 0;
  flying(1, enemy->x - 40, enemy->y, 0);
  run();
  EXPECT_EQ(soundplaying(hull), 1);
  EXPECT_EQ(soundplaying(armour), 1);
  flying(1, enemy->x + 40, enemy->y, 128);  // on the bow's full shield
  run();
  EXPECT_EQ(soundplaying(shield), 1);
  EXPECT_EQ(soundplaying(armour) + soundplaying(hull), 2);
}

// A sound is quieter by the distance to the player's ship in pixels of the
// closest zoom, 6000 at the most: the launch by the firing ship's, the hit by
// the ship hit's.
TEST_F(Torpedoes, SoundsFadeWithTheDistanceFromThePlayer) {
  struct Row {
    double dx;
    uint8_t zoom;
    int term;
  };
  // The term is the distance times the zoom, cut at 6000: 1000 * 2 = 2000, while 7000 gives 6000.
  // It is taken off together with the base attenuation of 300, so the second row plays at -2300.
  for (const Row& row : std::vector<Row>{{200, 1, 200}, {1000, 2, 2000}, {7000, 1, 6000}}) {
    again();
    meritko = row.zoom;
    soundclear();
    const int launch = addsound("photonsnd"), shield = addsound("HitShield");
    form.soundon = 1;
    form.soundattenuation = 300;
    enemy->x = player->x + row.dx;
    flying(1, enemy->x - 30, enemy->y, 0);
    run();
    ASSERT_EQ(soundplaying(shield), 1) << row.dx;
    EXPECT_EQ(soundvolumeof(shield), -(300 + row.term)) << row.dx;
    // Beyond the firing range the enemy could not launch, so the row at 7000 checks the hit sound
    // alone.
    if (row.dx * row.zoom < 4000) {
      arm(*enemy, 3);
      enemy->target = &lode[1];
      enemy->targetindex = 1;
      enemy->firesalvo = 1;
      run(*enemy);
      ASSERT_EQ(soundplaying(launch), 1) << row.dx;
      EXPECT_EQ(soundvolumeof(launch), -(300 + row.term)) << row.dx;
    }
  }
}

// The torpedo itself sets the cloak-firer's alpha to 200 before the cascade;
// handed one at exactly 250 with its shield up, the cascade shows nothing.
TEST_F(Torpedoes, TheCascadeOnTheCloakFirerAt250WithItsShieldUpIsSilent) {
  const int shield = addsound("HitShield"), armour = addsound("HitArmour"), hull = addsound("HitHull");
  form.soundon = 1;
  enemy->classname = "Morthessk class BB-WS";
  enemy->alpha = 250;
  enemy->hitkind = 2;  // an earlier shield flash still showing
  form.shothit(*player, *enemy, ShotWeapon::torpedo, 10, 1, 0, enemy->x + 40, enemy->y);
  // The impact lies 40 pixels ahead of a ship heading along +x, so the bow facing takes it. The
  // damage is dealt in full; it is the flash and the sound that are left out.
  EXPECT_EQ(enemy->shields[1], 70);
  EXPECT_EQ(enemy->hitkind, 2);
  EXPECT_EQ(soundplaying(shield) + soundplaying(armour) + soundplaying(hull), 0);
}

TEST_F(Torpedoes, OnlyThePlayerIsToldAndNotWhileCloakedInTheCloakFirer) {
  arm(*enemy, 3);
  enemy->target = &lode[1];
  enemy->targetindex = 1;
  enemy->firesalvo = 1;
  enemy->x = player->x + 4001;
  run(*enemy);
  EXPECT_EQ(newmessage, "");
  enemy->x = player->x + 4001;
  player->classname = "Morthessk class BB-WS";
  player->alpha = 40;
  player->firesalvo = 1;
  run();
  EXPECT_EQ(newmessage, "");
  // Two pixels closer puts the target in range with nothing else changed, so the silence before
  // came from the player being cloaked and not from being unable to fire.
  enemy->x = player->x + 3999;
  run();
  EXPECT_EQ(inflight(), 1);  // it fires while cloaked all the same
}

namespace {

// Particle pictures 0..59 of 4 x 2 white pixels, the torpedo drawn 4 x 2.
class TorpedoDrawing : public Torpedoes {
 protected:
  // A tick draws the torpedoes as well as moving them, so these tests need a surface and pictures
  // in place before run(). The other tests do without them.
  void SetUp() override {
    Torpedoes::SetUp();
    drawinitialize(1024, 768);
    addshotpictures(form, 60);
  }
};

}  // namespace

// The bank's spin reaches 64 in this tick: a spinning torpedo stands upright,
// one drawn along its heading of 0 lies flat.
TEST_F(TorpedoDrawing, FivePicturesTurnAlongTheHeadingTheRestSpin) {
  struct Row {
    int picture;
    std::pair<int, int> size;
  };
  const std::pair<int, int> flat{4, 2}, upright{2, 4};
  // The spin goes from 52 to 64 in the tick, a quarter turn, which makes a 4 by 2 picture stand 2
  // wide and 4 high. Pictures 49, 50, 51, 56 and 59 ignore the spin and follow the heading.
  const std::vector<Row> rows = {{1, upright},  {48, upright}, {49, flat},     {50, flat}, {51, flat},
                                 {52, upright}, {56, flat},    {57, upright}, {59, flat}};
  for (const Row& row : rows) {
    // The rows share one setup, so what the row before drew has to be wiped or it would count
    // towards the lit extent. The slot's age runs on across the rows, but nine ticks stay far
    // below the lifetime of 100.
    surfacefill(0);
    flying(1, player->x + 100, player->y - 100, 0);
    enemy->cloaked = 1;  // no homing
    bank().torpedospeed = 0;
    bank().spin = 52;
    player->torpedoimage[1] = row.picture;
    player->torpedowidth[1] = 4;
    player->torpedoheight[1] = 2;
    run();
    EXPECT_EQ(litextent(Round(player->x + 100), Round(player->y - 100)), row.size) << "picture " << row.picture;
  }
}
