// Helm, speed limits, high-energy turns, shield reinforcement and power.
#include <gtest/gtest.h>

#include "commandfixture.h"

// Drives the player's ship with simulated key presses and checks the numbers left on the ship, the
// form and the message line. A test writes the starting state straight into the shared player and
// form, runs ticks with a given set of keys down, then reads the result; hold repeats the same
// keys for a number of ticks. An empty tick lets go of every key, which matters where a repeat
// counter is running. Table tests call restart or reset the fields they changed, so that one row
// does not colour the next.
TEST_F(Commands, TurnKeysTurnTheShipAndItsHitFlash) {
  player->heading = 2;
  player->hitbearing = 100;
  tick({vk::numpad(4)});
  // Heading counts 256 steps to the circle and a plain turn is 4: 2 - 4 = -2 becomes 254, and
  // three right turns later 254 + 12 = 266 becomes 10.
  EXPECT_EQ(player->heading, 254);  // wraps
  EXPECT_EQ(player->hitbearing, 96);
  EXPECT_EQ(form.flashturnleft, 1);
  hold({vk::numpad(6)}, 3);
  EXPECT_EQ(player->heading, 10);
  EXPECT_EQ(player->hitbearing, 108);
  EXPECT_EQ(form.flashturnright, 1);
}

TEST_F(Commands, HelmKeysAreRefused) {
  struct Case {
    const char* name;
    std::function<void(Tlod&, TForm1&)> set;
    bool turns, speeds;
  } cases[] = {
      {"at warp", [](Tlod& p, TForm1&) { p.atwarp = 1; }, false, false},
      {"warming up the warp drive", [](Tlod& p, TForm1&) { p.warpengaging = 1; }, false, true},
      {"engines destroyed", [](Tlod& p, TForm1&) { p.enginedamage = 4; }, false, false},
      {"engines not functional", [](Tlod& p, TForm1&) { p.enginedamage = 3; }, true, true},
      {"held by stasis", [](Tlod&, TForm1& f) { f.stasis1 = 1; }, false, false},
      {"time ship in stasis",
       [](Tlod& p, TForm1& f) {
         f.stasis1 = 1;
         // Same stasis flag as the row before; only the class name differs, so it alone lifts the
         // refusal.
         p.classname = "Tesmarin class BB-TS";
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*player, form);
    player->speed = 2;
    // Both a plain and a high-energy turn are down, so an unchanged heading proves that both were
    // refused.
    tick({vk::numpad(4), vk::numpad(7), vk::numpad(8)});
    EXPECT_EQ(player->heading != 0, c.turns);
    EXPECT_EQ(player->speed != 2, c.speeds);
    restart();
  }
}

TEST_F(Commands, FullStopWorksUnderTheEnemyStasisField) {
  form.stasis1 = 1;
  player->speed = 5;
  tick({vk::numpad(5)});
  EXPECT_EQ(player->speed, 0);
  player->speed = 5;
  // The stasis flag is still set, but the stop above worked under it, so the engine damage is what
  // refuses this one.
  player->enginedamage = 4;
  tick({vk::numpad(5)});
  EXPECT_EQ(player->speed, 5);
}

TEST_F(Commands, HighEnergyTurnsCostEnergyAndTurnFaster) {
  player->heading = 100;
  player->energy = 4;
  tick({vk::numpad(7)});
  EXPECT_EQ(player->heading, 94);  // turnrate + 2
  EXPECT_EQ(form.flashhardturnleft, 1);
  tick({vk::numpad(9), vk::numpad(6)});
  // Both keys together turn 8, not 6 + 4 = 10: 94 + 8 = 102.
  EXPECT_EQ(player->heading, 102);  // twice the turnrate
  EXPECT_EQ(player->energy, 2);
  EXPECT_EQ(player->hitbearing, 2);
  tick({vk::numpad(9)});  // two energy are not enough
  EXPECT_EQ(player->heading, 102);
  EXPECT_EQ(player->energy, 2);
  EXPECT_EQ(message1, "Not enough energy for high energy turn");
}

TEST_F(Commands, SpeedKeysAndTheSpeedLimits) {
  tick({vk::numpad(8)});
  EXPECT_EQ(player->speed, 0.5);
  tick({vk::numpad(2)});
  tick({vk::numpad(2)});
  EXPECT_EQ(player->speed, -0.5);
  player->speed = 0;
  // Twenty steps of 0.5 would reach 10, so the 8 comes from the limit; likewise 40 steps down from
  // 8 would pass -4.
  hold({vk::numpad(8)}, 20);
  EXPECT_EQ(player->speed, 8);
  EXPECT_EQ(form.flashaccelerate, 1);
  hold({vk::numpad(2)}, 40);
  EXPECT_EQ(player->speed, -4);
  EXPECT_EQ(form.flashdecelerate, 1);
  // A top speed lowered by the power split pulls the speed down, except
  // while warping or pursuing.
  player->speed = 8;
  player->maxspeed = 6;
  player->pursuit = 1;
  tick();
  EXPECT_EQ(player->speed, 8);
  player->pursuit = 0;
  tick();
  EXPECT_EQ(player->speed, 6);
  // Warming up the warp drive lifts the limit, but not the accelerate key's own.
  player->warpengaging = 1;
  // Chosen so that one step overshoots: 5.8 + 0.5 = 6.3 is cut to 6, while a refused key would
  // leave 5.8.
  player->speed = 5.8;
  tick({vk::numpad(8)});
  EXPECT_EQ(player->speed, 6);
}

TEST_F(Commands, ReversingIsLimitedByEnginePower) {
  struct Case {
    uint8_t power, zoom;
    // Negative because it is a reverse speed. In the rows with power 0 to 2 it is power divided by
    // zoom, so 2 at zoom 4 gives -0.5; the rows with power 3 and 9 stop at -4.
    double slowest;
  } cases[] = {{0, 1, 0}, {1, 1, -1}, {1, 2, -0.5}, {2, 1, -2}, {2, 4, -0.5}, {3, 1, -4}, {9, 2, -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.power) << " at zoom " << int(c.zoom));
    meritko = c.zoom;
    player->enginepower = c.power;
    hold({vk::numpad(2)}, 20);
    EXPECT_DOUBLE_EQ(player->speed, c.slowest);
    player->speed = 0;
  }
}

TEST_F(Commands, ShieldReinforcementSharesOneCounterOverTheFourFacings) {
  form.soundon = 1;
  int beep = addsound("beep");
  player->energy = 160;
  tick({vk::UP, vk::RIGHT});  // only the first key acts; it reloads the counter
  EXPECT_EQ(player->shields[1], 500);
  EXPECT_EQ(player->shields[2], 0);
  EXPECT_EQ(player->energy, 110);
  hold({vk::DOWN}, 19);  // another facing still waits for the shared counter
  EXPECT_EQ(player->shields[4], 0);
  tick({vk::DOWN});
  EXPECT_EQ(player->shields[4], 500);
  EXPECT_EQ(soundplaying(beep), 2);
  // With no key down the counter is released, so LEFT acts at once instead of waiting like DOWN
  // did.
  tick();
  tick({vk::LEFT});
  EXPECT_EQ(player->shields[3], 500);
  EXPECT_EQ(player->energy, 10);
}

TEST_F(Commands, AShieldRefusalRepeatsItsSoundEveryTick) {
  form.soundon = 1;
  int refused = addsound("Notavailable");
  player->shielddamage[2] = 4;
  hold({vk::RIGHT}, 3);
  EXPECT_EQ(soundplaying(refused), 3);
  EXPECT_EQ(message1, "This shield emitor is not functional and energy could not be transfered.");
  EXPECT_EQ(player->energy, 500);
  // A refused facing leaves the counter free for the next key of the tick.
  tick({vk::RIGHT, vk::LEFT});
  EXPECT_EQ(player->shields[3], 500);
  // One short of the 50 that a reinforcement costs.
  player->energy = 49;
  // Frees the counter that LEFT loaded; otherwise UP would be ignored and the older message would
  // still stand.
  tick();
  tick({vk::UP});
  EXPECT_EQ(message1, "Not enough energy for shield reinforcement");
  EXPECT_EQ(player->shields[1], 0);
}

// A damaged generator still takes energy; one not functional does not; and
// the enemy's stasis field holds every facing.
TEST_F(Commands, ShieldReinforcementByGeneratorStateAndStasis) {
  const struct {
    uint8_t damage, stasis1;
    bool reinforced;
  } cases[] = {{2, 0, true}, {3, 0, false}, {1, 1, false}};
  for (const auto& c : cases) {
    // The casts print the bytes as numbers, not as characters.
    SCOPED_TRACE(testing::Message() << int(c.damage) << " " << int(c.stasis1));
    player->shielddamage[1] = c.damage;
    form.stasis1 = c.stasis1;
    tick({vk::UP});
    EXPECT_EQ(player->shields[1], c.reinforced ? 500 : 0);
    EXPECT_EQ(player->energy, c.reinforced ? 450 : 500);
    restart();
  }
}

TEST_F(Commands, PowerKeysStayWithinTheCore) {
  player->corepower = 10;
  player->weaponpower = 4;
  player->shieldpower = 3;
  player->enginepower = 2;
  // 4 + 3 + 2 = 9 of 10 are in use.
  tick({vk::INSERT, vk::HOME});  // one unit free: the first raise takes it
  EXPECT_EQ(player->weaponpower, 5);
  EXPECT_EQ(player->shieldpower, 3);
  tick();
  tick({vk::PRIOR});
  EXPECT_EQ(player->enginepower, 2);
  tick({vk::NEXT, vk::DEL, vk::END});
  EXPECT_EQ(player->weaponpower, 4);
  EXPECT_EQ(player->shieldpower, 2);
  EXPECT_EQ(player->enginepower, 1);
  player->enginepower = 0;
  tick();
  tick({vk::NEXT});
  EXPECT_EQ(player->enginepower, 0);
  // A press refused at zero does not start the key's repeat delay.
  EXPECT_EQ(form.delaypagedown, 0);
  // Only 4 + 2 + 0 = 6 of 10 units are in use, so the refusal below comes from stasis, not from a
  // full core.
  form.stasis1 = 1;
  tick();
  tick({vk::INSERT});
  EXPECT_EQ(player->weaponpower, 4);
}
