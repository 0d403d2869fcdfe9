// Warp, pursuit and emergency warp; the launch bay and the fighter recall.
#include <gtest/gtest.h>

#include <set>

#include "commandfixture.h"

namespace {
// Given instead of the order when a healthy ship asks to flee. The ship goes only when the key
// acts again.
const char* const question = "Sir, are you sure you want to run away from the fight?";
const char* const engaged = "Aye aye, sir. Setting course for emergency warp.";
}  // namespace

TEST_F(Commands, NumpadZeroEngagesWarpAndLeavesIt) {
  player->heading = 77;
  tick({vk::numpad(0)});
  EXPECT_EQ(player->warpengaging, 1);
  EXPECT_EQ(player->warpcourse, 77);
  EXPECT_EQ(player->warpcountdown, 80);
  EXPECT_EQ(message1, "Aye aye, sir. Setting course.");
  // Puts the ship at warp by hand instead of running the countdown. The same key then means
  // leaving.
  player->atwarp = 1;
  player->warpengaging = 0;
  tick();
  tick({vk::numpad(0)});
  EXPECT_EQ(player->warpleaving, 1);
  EXPECT_EQ(player->warpexitcountdown, 50);
  EXPECT_EQ(message1, "Leaving warp.");
  // Once leaving, a further press does not start the count again.
  player->warpexitcountdown = 30;
  hold({}, 1);
  tick({vk::numpad(0)});
  EXPECT_EQ(player->warpexitcountdown, 30);
}

// Each row spoils one condition, and the restart keeps it from reaching the next row. A hull of
// exactly 10 per cent is already too weak to engage.
TEST_F(Commands, WarpIsRefusedSilently) {
  const ShipSetup cases[] = {
      {"hull at 10 %", [](Tlod& p, TForm1&) { p.hull = 10 * p.hullpct; }},
      {"engines destroyed", [](Tlod& p, TForm1&) { p.enginedamage = 4; }},
      {"starbase", [](Tlod& p, TForm1&) { p.classname = "SB"; }},
      {"turret", [](Tlod& p, TForm1&) { p.classname = "TU"; }},
      {"held by stasis", [](Tlod&, TForm1& f) { f.stasis1 = 1; }},
      {"not in open space", [](Tlod&, TForm1& f) { f.background = "nebula1"; }},
      {"in pursuit", [](Tlod& p, TForm1&) { p.pursuit = 1; }},
  };
  for (const ShipSetup& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*player, form);
    tick({vk::numpad(0)});
    EXPECT_EQ(player->warpengaging, 0);
    // A refused press must not start the key's delay either.
    EXPECT_EQ(form.delaywarp, 0);
    EXPECT_TRUE(message1.empty());
    restart();
  }
}

// One key carries both pursuit and emergency warp. A target on its way out makes it a pursuit, and
// the same press must not go on to the other order.
TEST_F(Commands, NumpadOnePursuesATargetWarpingOut) {
  enemy->atwarp = 1;
  enemy->aistate = 6;
  tick({vk::numpad(1)});
  EXPECT_EQ(player->pursuit, 1);
  EXPECT_EQ(player->pursuitcountdown, 70);
  EXPECT_EQ(message1, "Setting pursuit course. Maximum warp.");
  EXPECT_EQ(player->warpengaging, 0);  // not also the emergency warp
  // At warp the key leaves it, and the emergency part waits for the counter.
  player->atwarp = 1;
  // Without this the pursuit line could still be the newest one when the key is pressed again.
  clearmessages();
  tick();
  tick({vk::numpad(1)});
  EXPECT_EQ(player->warpleaving, 1);
  EXPECT_EQ(message1, "Leaving warp.");
  EXPECT_EQ(player->emergencywarp, 0);
}

// No pursuit of a target that has got away, nor once no enemy ship is counted.
TEST_F(Commands, NoPursuitOfAnEscapedTargetOrWithoutEnemies) {
  // Each pass sets just one of the two obstacles: first the escaped target with enemies still
  // counted, then the reverse.
  for (bool escaped : {true, false}) {
    enemy->atwarp = 1;
    enemy->aistate = 6;
    enemy->escaped = escaped;
    form.noenemyships = !escaped;
    tick({vk::numpad(1)});
    EXPECT_EQ(player->pursuit, 0) << escaped;
    EXPECT_NE(message1, "Setting pursuit course. Maximum warp.") << escaped;
    restart();
  }
}

// Who follows the fleeing ship into warp is drawn from 0, 1 and 2.
TEST_F(Commands, TheEmergencyWarpDrawsWhoFollowsFromThree) {
  std::set<int> drawn;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    RandSeed(seed);
    // At 30 per cent the ship flees on the first press without asking, so one tick per seed is
    // enough.
    sethull(*player, 30);
    tick({vk::numpad(1)});
    ASSERT_EQ(player->emergencywarp, 1);
    drawn.insert(player->warpfollow);
    restart();
  }
  // Comparing whole sets checks both that each of the three values turns up within 40 seeds and
  // that no other does.
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(Commands, AHealthyShipAsksBeforeTheEmergencyWarp) {
  tick({vk::numpad(1)});
  EXPECT_EQ(message1, question);
  EXPECT_EQ(player->warpengaging, 0);
  // The first press sets a delay of 20 ticks, and a key still down when it has run out counts as
  // the confirmation.
  hold({vk::numpad(1)}, 20);  // held: the counter brings the second order
  EXPECT_EQ(player->warpengaging, 1);
  EXPECT_EQ(player->emergencywarp, 1);
  // Twice the 80 of a normal warp.
  EXPECT_EQ(player->warpcountdown, 160);
  EXPECT_LE(player->warpfollow, 2);
  EXPECT_EQ(message1, engaged);
  EXPECT_EQ(player->alone, 1);
}

// A healthy ship is asked first, a damaged one goes at once: at 60 per cent for race 1, at 40 for
// race 3. A living ally changes only the damaged case, from leaving to a refusal. Race 2 is
// refused even at 30 per cent, yet with the class name of the time ship row it leaves at full hull
// without being asked.
TEST_F(Commands, EmergencyWarpByRaceHullAndAllies) {
  const char* honour = "It is not honourable to flee from the fight!! You are not a truly warrior if you can not accept it!!";
  const char* allies = "It is not a good idea to abandon our allies and leave.";
  struct Case {
    const char* name;
    int race;
    const char* classname;
    double hull;
    bool ally;
    bool engages;
    const char* message;  // the newest line after one press; nullptr: any refusal
  } cases[] = {
      {"race 1 healthy", 1, "", 100, false, false, question},
      {"race 1 at 60 %", 1, "", 60, false, true, engaged},
      {"race 3 at 40 %", 3, "", 40, false, true, engaged},
      {"race 1 with an ally", 1, "", 100, true, false, question},
      {"race 1 damaged with an ally", 1, "", 50, true, false, allies},
      {"race 2", 2, "", 30, false, false, honour},
      {"race 2 time ship", 2, "Tesmarin class BB-TS", 100, false, true, engaged},
      {"race 5", 5, "", 30, false, false, nullptr},
      {"race 6", 6, "", 30, false, false, nullptr},
      {"race 7 healthy", 7, "", 100, false, false, question},
      {"race 4 healthy", 4, "", 100, false, false, question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->race = static_cast<uint8_t>(c.race);
    player->classname = c.classname;
    sethull(*player, c.hull);
    if (c.ally) addship(1, 0, 0);
    tick({vk::numpad(1)});
    EXPECT_EQ(player->emergencywarp == 1, c.engages);
    // A null message must not reach the comparison, because a std::string cannot be compared with
    // a null pointer.
    if (c.message) EXPECT_EQ(message1, c.message);
    else EXPECT_FALSE(message1.empty());
    // The delay starts whether the order was obeyed, questioned or refused.
    EXPECT_EQ(form.delaypursuit, 20);
    restart();
  }
}

// A destroyed ally leaves the ship alone; a normal warp already warming up
// is not turned into an emergency one; enemy fighters alone still count.
TEST_F(Commands, EmergencyWarpWithADeadAllyAWarpUnderWayOrOnlyFighters) {
  const struct {
    const char* name;
    uint8_t warpengaging, noenemyships;
    bool engages;
  } cases[] = {{"dead ally", 0, 0, true}, {"warming up", 1, 0, false}, {"only enemy fighters left", 0, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sethull(*player, 30);
    // The dead ally is there in all the rows, not only in the one named after it.
    addship(1, 0, 0).hull = 0;
    player->warpengaging = c.warpengaging;
    form.noenemyships = c.noenemyships;
    tick({vk::numpad(1)});
    EXPECT_EQ(player->emergencywarp == 1, c.engages);
    restart();
  }
}

// With the hull at 30 per cent the order would otherwise go through at once, so the silence comes
// from the row's own condition. In the last row the target has state 6 but is not at warp yet,
// which allows neither a pursuit nor a flight.
TEST_F(Commands, NoEmergencyWarpOnceTheBattleIsDecided) {
  const ShipSetup cases[] = {
      {"no enemies left", [](Tlod&, TForm1& f) { f.noenemyships = f.noenemyfighters = 1; }},
      {"player escaped", [](Tlod&, TForm1& f) { f.playerescaped = 1; }},
      {"enemy escaped", [](Tlod&, TForm1& f) { f.enemyescaped = 1; }},
      {"target warping out", [](Tlod&, TForm1&) { lode[2]->aistate = 6; }},
  };
  for (const ShipSetup& c : cases) {
    SCOPED_TRACE(c.name);
    sethull(*player, 30);
    c.set(*player, form);
    tick({vk::numpad(1)});
    EXPECT_EQ(player->warpengaging, 0);
    EXPECT_TRUE(message1.empty());
    restart();
  }
}

TEST_F(Commands, TheLaunchBayTimerAllowsALaunchEveryEightyTicks) {
  player->launchbay = 1;
  player->launchcountdown = 80;
  tick({vk::letter('K')});
  EXPECT_EQ(player->launch, 1);
  EXPECT_EQ(player->launchcountdown, 0);
  EXPECT_EQ(form.launchbaytimer, 80);
  // Silent for the first 20 ticks of the timer, then "not ready".
  player->launch = 0;
  // The timer goes from 80 to 60 here, the next tick makes it 59, and 58 more with the key up
  // leave 1. The tick after that brings it to 0 and launches again, 80 ticks after the first
  // launch.
  hold({vk::letter('K')}, 20);
  EXPECT_TRUE(message1.empty());
  tick({vk::letter('K')});
  EXPECT_EQ(message1, "Launch bay not ready");
  EXPECT_EQ(player->launch, 0);
  hold({}, 58);  // the timer runs with the key up too
  EXPECT_EQ(form.launchbaytimer, 1);
  tick({vk::letter('K')});
  EXPECT_EQ(player->launch, 1);
  EXPECT_EQ(form.launchbaytimer, 80);
}

TEST_F(Commands, NoLaunchWithoutABayOrAfterDeath) {
  tick({vk::letter('K')});
  EXPECT_EQ(player->launch, 0);
  // A press without a bay must not start the timer.
  EXPECT_EQ(form.launchbaytimer, 0);
  player->launchbay = 1;
  player->hull = 0;
  tick({vk::letter('K')});
  EXPECT_EQ(player->launch, 0);
}

TEST_F(Commands, RecallCancelsTheLaunchOrderAndCallsTheFightersHome) {
  player->launchbay = 1;
  player->launch = 1;
  // Two slots apart from each other, with a fighter not in use between them, show that the recall
  // goes through the slots and heeds fighterused.
  for (int j : {2, 9}) {
    placefighter(*player, j, new Tlod(0, 255, 0, 0));
    player->fighterused[j] = 1;
    player->fighters[j]->aistate = 3;
  }
  placefighter(*player, 4, new Tlod(0, 255, 0, 0));  // not in use
  tick({vk::letter('J')});
  EXPECT_EQ(player->launch, 0);
  EXPECT_EQ(player->fighters[2]->aistate, 13);
  EXPECT_EQ(player->fighters[9]->aitimer, 1000);
  EXPECT_EQ(player->fighters[4]->aistate, 0);
  EXPECT_EQ(message1, "Yes Sir, withdrawing fighters");
}

TEST_F(Commands, NoRecallDuringAPursuitAfterDeathOrUnderStasis) {
  const ShipSetup cases[] = {
      {"pursuit", [](Tlod& p, TForm1&) { p.pursuit = 1; }},
      {"destroyed", [](Tlod& p, TForm1&) { p.hull = 0; }},
      {"held by stasis", [](Tlod&, TForm1& f) { f.stasis1 = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player->launchbay = 1;
    player->launch = 1;
    placefighter(*player, 1, new Tlod(0, 255, 0, 0));
    player->fighterused[1] = 1;
    // Applied last, so there is a pending launch and a fighter in use that a recall would have
    // changed.
    c.set(*player, form);
    tick({vk::letter('J')});
    EXPECT_EQ(player->launch, 1);
    EXPECT_EQ(player->fighters[1]->aistate, 0);
    EXPECT_EQ(form.delaywithdraw, 0);
    restart();
  }
}
