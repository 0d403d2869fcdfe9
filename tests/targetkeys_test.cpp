// Target keys: ship numbers, next target, nearest enemy, subsystems and the
// fighter walk.
#include <gtest/gtest.h>

#include "commandfixture.h"

// The fixture starts with the player as ship 1 and an enemy as ship 2, so the loop fills slots 3
// to 10. The digit is the ship's index, with 0 standing for ship 10.
TEST_F(Commands, NumberKeysTargetAnyLivingShipAndStopTheBeams) {
  for (int i = 3; i <= 10; ++i) addship(i % 2 ? 1 : 2, 0, 0);
  lode[5]->hull = 0;
  struct Case {
    int key;
    // A refused press keeps the previous target: ship 5 is dead, so its digit leaves the 10 chosen
    // just before. The cases therefore depend on their order.
    int index;  // expected target index after the press
  } cases[] = {{vk::digit(3), 3}, {vk::digit(0), 10}, {vk::digit(5), 10}, {vk::digit(4), 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Lit again before every press, so a 0 afterwards proves that this press stopped the beam, and
    // a 1 that the press was refused.
    player->beamfiring[7] = 1;
    tick({c.key});
    EXPECT_EQ(player->targetindex, c.index);
    EXPECT_EQ(player->target, &lode[c.index]);
    EXPECT_EQ(player->beamfiring[7], c.key == vk::digit(5) ? 1 : 0);
  }
  // Rebuilds the battle with two ships, which puts index 3 beyond the count. The press must then
  // leave the aim at ship 2.
  freeships(form);
  player = &addship(1, 0, 0);
  addship(2, 0, 0);
  aim(2);
  tick({vk::digit(3)});  // past the ships in use
  EXPECT_EQ(player->targetindex, 2);
}

// T walks upwards from the current index, passes over the dead and the player's own slot 1, and
// wraps. Allies count as targets too: from 2 it takes ally 3, skips dead 4, takes 5, then returns
// to 2.
TEST_F(Commands, NextTargetCyclesOverTheLivingShipsAndComesHomeWhenNoneIsLeft) {
  addship(1, 0, 0);
  addship(2, 0, 0).hull = 0;
  addship(2, 0, 0);
  std::vector<int> seen;
  for (int press = 0; press < 4; ++press) {
    player->beamfiring[5] = 1;
    tick({vk::letter('T')});
    // A tick without keys separates the presses; the next T then counts as a new one.
    tick();
    seen.push_back(player->targetindex);
    EXPECT_EQ(player->beamfiring[5], 0);  // a new target stops the beams
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 5, 2, 3}));  // 4 is dead
  // With ships 2 to 5 dead the search goes full circle and ends where it began, at index 3,
  // although that ship is dead as well.
  for (int i = 2; i <= 5; ++i) lode[i]->hull = 0;
  tick({vk::letter('T')});
  EXPECT_EQ(player->targetindex, 3);
  EXPECT_EQ(player->target, &lode[3]);
}

// With a single ship in the battle T is dropped before it has any effect: the target stays null
// and the key's delay is not started. L behaves differently in the same situation, as the next
// test shows.
TEST_F(Commands, NextTargetDoesNothingWithThePlayerAlone) {
  freeships(form);
  player = &addship(1, 0, 0);
  player->targetindex = 1;
  tick({vk::letter('T')});
  EXPECT_EQ(player->target, nullptr);
  EXPECT_EQ(form.delaynexttarget, 0);
}

TEST_F(Commands, FighterTargetWithThePlayerAloneStillStopsTheBeams) {
  freeships(form);
  player = &addship(1, 0, 0);
  player->beamfiring[3] = 1;
  // A name other than the default, so the check below can tell that L wrote "Primary hull" even
  // though it found no fighter to aim at.
  player->targetsystemname = "Engines";
  tick({vk::letter('L')});
  EXPECT_EQ(player->beamfiring[3], 0);
  EXPECT_EQ(player->targetsystemname, "Primary hull");
  EXPECT_EQ(form.delayfightertarget, 20);
}

// Distances are rounded before they are compared. Ship 5 at 99.6 is really nearer than ship 4 at
// 100.4, but both become 100 and the lower index wins.
TEST_F(Commands, NearestEnemyTakesTheLowerIndexOnATieOfRoundedDistances) {
  const double cx = form.centerx, cy = form.centery;
  enemy->x = cx + 300;
  addship(1, cx + 10, cy);           // 3: an ally, nearer
  addship(2, cx, cy - 100.4);        // 4: 100
  addship(2, cx - 99.6, cy);         // 5: also 100 after rounding
  addship(2, cx + 50, cy).hull = 0;  // 6: dead
  player->beamfiring[2] = 1;
  tick({vk::letter('N')});
  EXPECT_EQ(player->targetindex, 4);
  EXPECT_EQ(player->target, &lode[4]);
  EXPECT_EQ(player->beamfiring[2], 0);
  // The search also records the distance of the ally it may not choose, rounded like the others.
  EXPECT_EQ(player->distances[3], 10);
  EXPECT_EQ(player->distances[5], 100);
}

TEST_F(Commands, NearestEnemyDoesNothingWithoutALivingEnemy) {
  enemy->hull = 0;
  addship(1, 0, 0);
  // The aim rests on an ally, and beam and subsystem hold values that a successful N could
  // disturb. When no enemy is found, none of them may change.
  aim(3);
  player->beamfiring[1] = 1;
  player->targetsystem = 9;
  tick({vk::letter('N')});
  EXPECT_EQ(player->targetindex, 3);
  EXPECT_EQ(player->target, &lode[3]);
  EXPECT_EQ(player->beamfiring[1], 1);
  EXPECT_EQ(player->targetsystem, 9);

  // Nor while the battle counts no enemy ship, whatever stays in the array.
  enemy->hull = 1000;
  form.noenemyships = 1;
  tick();
  tick({vk::letter('N')});
  EXPECT_EQ(player->targetindex, 3);
}

// U steps through the subsystems the target has; a station has no engines.
TEST_F(Commands, SubsystemKeySkipsWhatTheTargetLacks) {
  struct Case {
    const char* name;
    const char* classname;
    bool torpedoes, pulses, beams, cloak;
    // The numbers are 1 torpedoes, 2 pulses, 3 beams, 4 engines, 5 energy source, 6 shields, 7
    // tractor beam, 8 sensors, 9 cloak and 0 primary hull. A target with everything needs exactly
    // ten presses for a full round; one with less starts over sooner.
    std::vector<int> systems;  // after each of ten presses
  } cases[] = {
      {"everything", "", true, true, true, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
      {"no cloak", "", true, true, true, false, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}},
      {"beams only", "", false, false, true, false, {3, 4, 5, 6, 7, 8, 0, 3, 4, 5}},
      {"station", "SB", true, false, true, false, {1, 3, 5, 6, 7, 8, 0, 1, 3, 5}},
      {"bare turret", "TU", false, false, false, false, {5, 6, 7, 8, 0, 5, 6, 7, 8, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->classname = c.classname;
    // One bank is enough for the subsystem to count, and it need not be the first: here torpedo
    // bank 2 and pulse bank 4 are set, the other banks being left alone.
    enemy->torpedobanks[2].present = c.torpedoes;
    enemy->pulsebanks[4].present = c.pulses;
    enemy->hasbeams = c.beams;
    enemy->hascloak = c.cloak;
    player->targetsystem = 0;
    std::vector<int> systems;
    for (int press = 0; press < 10; ++press) {
      tick({vk::letter('U')});
      tick();
      systems.push_back(player->targetsystem);
    }
    EXPECT_EQ(systems, c.systems);
  }
  // These check the end of the last case, the bare turret: its tenth press steps from 8 to 0, so
  // the newest line names the hull and the line before it the sensors.
  EXPECT_EQ(player->targetsystemname, "Primary hull");
  EXPECT_EQ(message1, "Targeting their Primary hull.");
  EXPECT_EQ(message2, "Targeting their Sensors pallets.");
}

// Each press names its subsystem in the log; a line further up the log does
// not hold the report back, only the newest one would.
TEST_F(Commands, TheSubsystemKeyReportsEachSubsystemItAimsAt) {
  enemy->torpedobanks[1].present = enemy->pulsebanks[1].present = 1;
  enemy->hasbeams = enemy->hascloak = 1;
  // In the order of the presses: from subsystem 0 the first U reaches 1, the ninth 9, and the
  // tenth comes back to 0.
  const char* reports[] = {"Targeting their Torpedo launchers.", "Targeting their Pulse cannons.",
                           "Targeting their Beam weapons.",      "Targeting their Engines.",
                           "Targeting their Energy source.",     "Targeting their Shields emitters.",
                           "Targeting their Tractor beam emitter.", "Targeting their Sensors pallets.",
                           "Targeting their Cloaking device.",   "Targeting their Primary hull."};
  for (const char* report : reports) {
    message2 = report;
    message1 = "Shields holding.";
    tick({vk::letter('U')});
    tick();
    EXPECT_EQ(message1, report);
  }
}

// Damaged sensors still aim; destroyed ones do not.
TEST_F(Commands, TheSubsystemKeyNeedsSensorsThatAreNotDestroyed) {
  // Beams make 3 the next stop after 2. At sensor damage 3 the step still happens; at 4 the number
  // has to stay.
  enemy->hasbeams = 1;
  player->targetsystem = 2;
  player->sensordamage = 3;
  tick({vk::letter('U')});
  tick();
  EXPECT_EQ(player->targetsystem, 3);
  player->sensordamage = 4;
  tick({vk::letter('U')});
  EXPECT_EQ(player->targetsystem, 3);
}

// While the ship pursues a target into warp, T, N and L leave the target be.
TEST_F(Commands, TargetKeysWaitWhileThePursuitRuns) {
  // Gives T, N and L something to pick: ship 3 is a near enemy for T and N, and ship 4 carries a
  // living fighter for L. Without them an unchanged target would prove nothing.
  addship(2, form.centerx + 50, form.centery);
  Tlod& carrier = addship(2, 0, 0);
  carrier.fightercapacity = 1;
  placefighter(carrier, 1, new Tlod(0, 255, 0, 0));
  carrier.fighterused[1] = 1;
  carrier.fighters[1]->hull = 5;
  player->pursuit = 1;
  for (int key : {vk::letter('T'), vk::letter('N'), vk::letter('L')}) {
    player->beamfiring[1] = 1;
    tick({key});
    tick();
    EXPECT_EQ(player->targetindex, 2) << key;
    EXPECT_EQ(player->target, &lode[2]) << key;
    EXPECT_EQ(player->beamfiring[1], 1) << key;
  }
  // With the pursuit over, N works at once and takes ship 3, so it was the pursuit that held the
  // key back.
  player->pursuit = 0;
  tick({vk::letter('N')});
  EXPECT_EQ(player->targetindex, 3);
}

// The two keys write different names for subsystem 9. U steps from 8 to 9 and writes the long
// form; T keeps the number but writes the short "Cloaking".
TEST_F(Commands, TheCloakingDeviceIsNamedInFullOnlyWhenChosenByTheSubsystemKey) {
  enemy->hascloak = 1;
  player->targetsystem = 8;
  tick({vk::letter('U')});
  EXPECT_EQ(player->targetsystemname, "Cloaking device");
  EXPECT_EQ(message1, "Targeting their Cloaking device.");
  tick({vk::letter('T')});  // back to the same, only target
  EXPECT_EQ(player->targetsystem, 9);
  EXPECT_EQ(player->targetsystemname, "Cloaking");
}

TEST_F(Commands, TargetKeysAreRefusedWhileTheEnemyStasisFieldHoldsUs) {
  form.stasis1 = 1;
  // A second enemy gives T somewhere to go, both for the refusal and for the time ship's
  // successful press from 2 to 3.
  addship(2, 0, 0);
  hold({vk::letter('T'), vk::letter('N'), vk::letter('U'), vk::letter('L')}, 1);
  EXPECT_EQ(player->targetindex, 2);
  EXPECT_EQ(player->targetsystem, 0);
  player->classname = "Tesmarin class BB-TS";  // the time ship is never held
  tick();
  tick({vk::letter('T')});
  EXPECT_EQ(player->targetindex, 3);
}

// Adds carriers to the command fixture. For a fighter target, targetindex holds the carrier's
// index, targetfighter the slot, and target points at that slot in the carrier's own array.
class FighterTargets : public Commands {
 protected:
  // Ship 2: a carrier of `capacity` with living fighters in `slots`.
  void carrier(Tlod& ship, int capacity, std::initializer_list<int> slots) {
    ship.launchbay = 1;
    ship.fightercapacity = capacity;
    // The slots are not checked against the capacity, which lets a test place a fighter beyond it.
    for (int j : slots) {
      placefighter(ship, j, new Tlod(0, 255, 0, 0));
      ship.fighterused[j] = 1;
      ship.fighters[j]->hull = 5;
    }
  }
  void press() {
    tick({vk::letter('L')});
    tick();
  }
};

// From slot 0 of ship 2 the walk takes slot 1, then passes empty 2, dead 3 and empty 4, and goes
// on to ship 3, where it runs up to slot 20. The third press wraps round to ship 2.
TEST_F(FighterTargets, TheWalkVisitsEachCarriersFightersAndMovesOn) {
  carrier(*enemy, 4, {1, 3});
  Tlod& second = addship(2, 0, 0);
  carrier(second, 20, {20});
  enemy->fighters[3]->hull = 0;  // dead, skipped
  player->targetfighter = 0;
  player->targetsystem = 4;
  struct Step {
    Tlod** target;
    int index, fighter;
  } steps[] = {{&enemy->fighters[1], 2, 1}, {&second.fighters[20], 3, 20}, {&enemy->fighters[1], 2, 1}};
  for (const Step& s : steps) {
    press();
    EXPECT_EQ(player->target, s.target);
    EXPECT_EQ(player->targetindex, s.index);
    EXPECT_EQ(player->targetfighter, s.fighter);
  }
  EXPECT_EQ(player->targetsystem, 4);
  EXPECT_EQ(player->targetsystemname, "Primary hull");
}

// When no fighter lives anywhere, a press moves the position by one step: slot 1 to 2, then past
// the capacity of 2 to slot 0 of ship 3. The target pointer stays on ship 2 throughout.
TEST_F(FighterTargets, WithoutAnyLivingFighterOnlyTheWalkPositionMoves) {
  enemy->fightercapacity = 2;
  addship(2, 0, 0);
  player->targetfighter = 1;
  press();
  EXPECT_EQ(player->targetfighter, 2);
  EXPECT_EQ(player->targetindex, 2);
  press();  // past the capacity: the next ship
  EXPECT_EQ(player->targetfighter, 0);
  EXPECT_EQ(player->targetindex, 3);
  EXPECT_EQ(player->target, &lode[2]);
}

// The carrier's capacity stops the walk short of a fighter in slot 7; the
// walk gives up after one pass and leaves everything as it was.
TEST_F(FighterTargets, AFighterTheWalkCannotReachLeavesTheTargetAsItWas) {
  carrier(*enemy, 5, {7});
  addship(2, 0, 0);
  // Starting in the middle makes a walk that failed to restore its position visible: slot and
  // index must read 3 and 2 again.
  player->targetfighter = 3;
  press();
  EXPECT_EQ(player->target, &lode[2]);
  EXPECT_EQ(player->targetindex, 2);
  EXPECT_EQ(player->targetfighter, 3);
}

// The capacity of 25 is larger than the last slot, 20. From slot 20 the walk must go on to the
// next ship and find its slot 2, not try slot 21.
TEST_F(FighterTargets, TheWalkNeverReadsPastSlotTwenty) {
  carrier(*enemy, 25, {});
  Tlod& second = addship(2, 0, 0);
  carrier(second, 3, {2});
  player->targetfighter = 20;
  press();
  EXPECT_EQ(player->target, &second.fighters[2]);
  EXPECT_EQ(player->targetfighter, 2);
}
