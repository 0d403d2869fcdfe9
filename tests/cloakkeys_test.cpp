// TAB: the stasis field and the cloak with its fade, the detection time and
// the forced decloak.
#include <gtest/gtest.h>

#include <string>

#include "commandfixture.h"

// The table gives the price: 271 energy leaves 1, so one class pays 270, and 101 leaves 1, so the
// other pays 100. Energy equal to the price is refused. A stasis1 already set bars the first class
// but not the second.
TEST_F(Commands, TheStasisFieldCostsItsClassEnergyAndStopsTheEnemy) {
  struct Case {
    const char* classname;
    int32_t energy;
    uint8_t stasis1;
    bool created;
  } cases[] = {{"Ysvandel class BB-TS", 271, 0, true},  {"Ysvandel class BB-TS", 270, 0, false},
               {"Ysvandel class BB-TS", 900, 1, false}, {"Tesmarin class BB-TS", 101, 0, true},
               {"Tesmarin class BB-TS", 101, 1, true},  {"Tesmarin class BB-TS", 100, 0, false},
               {"", 900, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.classname << " " << c.energy);
    player->classname = c.classname;
    player->energy = c.energy;
    form.stasis1 = c.stasis1;
    enemy->speed = 3;
    enemy->tractoron = 1;
    // A third ship on the player's own side, so the speed check below shows that the field stops
    // by side and not everyone.
    Tlod& ally = addship(1, 0, 0);
    ally.speed = 3;
    tick({vk::TAB});
    EXPECT_EQ(form.stasis2 == 1, c.created);
    if (c.created) {
      EXPECT_EQ(form.stasistimer, 600);
      EXPECT_EQ(player->energy, 1);
      EXPECT_EQ(enemy->speed, 0);
      EXPECT_EQ(enemy->tractoron, 0);
      EXPECT_EQ(ally.speed, 3);
      EXPECT_EQ(message1, "TEMPORAL STASIS FIELD CREATED");
      hold({vk::TAB}, 3);  // nothing more while the field stands
      EXPECT_EQ(player->energy, 1);
    }
    // Frees this case's ships and points player and enemy at new ones, so ally must not be used
    // past here.
    restart();
  }
}

TEST_F(Commands, ASingleTabPressCloaksAndTheShipFadesToFortyFiveInSeventyTicks) {
  player->hascloak = 1;
  player->revealed = 1;  // found out under the last cloak
  enemy->sensorrating = 60;
  tick({vk::TAB});
  EXPECT_EQ(player->cloaked, 1);
  EXPECT_EQ(player->revealed, 0);
  // The detection times in these tests fit 30 * (100 - rating): 60 gives 1200, 70 gives 900 and
  // 100 gives 0.
  EXPECT_EQ(player->detecttime, 1200);
  // The tick of the press already fades by 3, so 69 ticks in all give 255 - 69 * 3 = 48.
  hold({}, 68);
  EXPECT_EQ(player->alpha, 48);
  tick();
  EXPECT_EQ(player->alpha, 45);
  hold({}, 5);
  EXPECT_EQ(player->alpha, 45);
  // Decloaked from 45 the ship rises past 249 and stops at 252.
  tick({vk::TAB});
  EXPECT_EQ(player->cloaked, 0);
  EXPECT_EQ(player->revealed, 1);
  // More than enough: 45 + 69 * 3 = 252 is reached in 69 ticks, and the rest show that it holds.
  hold({}, 80);
  EXPECT_EQ(player->alpha, 252);
}

// The fade stops below 250 and above 45, and the cloak drops only below 95.
TEST_F(Commands, TheFadeAndTheDecloakKeepTheirBounds) {
  // Each bound is tried from both sides. It is compared before the step of 3, so the last step may
  // overshoot: 249 ends at 252 and 46 at 43.
  const struct {
    uint8_t cloaked, alpha, after;
  } fades[] = {{0, 249, 252}, {0, 250, 250}, {1, 46, 43}, {1, 45, 45}};
  for (const auto& f : fades) {
    player->cloaked = f.cloaked, player->alpha = f.alpha;
    tick();
    EXPECT_EQ(player->alpha, f.after) << int(f.cloaked) << " " << int(f.alpha);
  }
  player->hascloak = 1;
  player->cloaked = 1, player->alpha = 95;
  tick({vk::TAB});
  // The press is judged at 95, before this tick's fade brings 92; the next tick sees 92 and obeys.
  EXPECT_EQ(player->cloaked, 1);
  EXPECT_EQ(player->alpha, 92);
  tick({vk::TAB});
  EXPECT_EQ(player->cloaked, 0);
}

// TAB needs no release between toggles. Tick 54 leaves alpha at 255 - 54 * 3 = 93, so tick 55
// decloaks and ends at 96; fifty more steps reach 246, so tick 106 cloaks.
TEST_F(Commands, AHeldTabTogglesTheCloakAtTheEndOfEachFade) {
  player->hascloak = 1;
  std::vector<int> toggles;
  for (int t = 1; t <= 110; ++t) {
    uint8_t before = player->cloaked;
    tick({vk::TAB});
    if (player->cloaked != before) toggles.push_back(t);
  }
  // Decloaks at alpha 93, cloaks again at 246.
  EXPECT_EQ(toggles, (std::vector<int>{1, 55, 106}));
}

TEST_F(Commands, TheCloakIsRefused) {
  const ShipSetup cases[] = {
      {"no cloak", [](Tlod& p, TForm1&) { p.hascloak = 0; }},
      {"not functional", [](Tlod& p, TForm1&) { p.cloakdamage = 3; }},
      {"destroyed", [](Tlod& p, TForm1&) { p.cloakdamage = 4; }},
      {"held by stasis, even the time ship",
       [](Tlod& p, TForm1& f) {
         f.stasis1 = 1;
         p.classname = "Tesmarin class BB-TS";
       }},
      {"not yet faded in", [](Tlod& p, TForm1&) { p.alpha = 245; }},
  };
  for (const ShipSetup& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before set(), because the first case takes the cloak away again.
    player->hascloak = 1;
    c.set(*player, form);
    tick({vk::TAB});
    EXPECT_EQ(player->cloaked, 0);
    restart();
  }
}

// Cloaking plays the sound named cloakdisengaged and decloaking the one named cloakengaged; the
// test pins this pairing. The sounds are long and silent, so the copies still playing count the
// plays.
TEST_F(Commands, CloakSoundsAreSwappedLikeTheAIs) {
  form.soundon = 1;
  int engaged = addsound("cloakengaged");
  int disengaged = addsound("cloakdisengaged");
  player->hascloak = 1;
  tick({vk::TAB});
  EXPECT_EQ(soundplaying(disengaged), 1);
  EXPECT_EQ(soundplaying(engaged), 0);
  // Puts the ship below the decloak bound of 95 at once, instead of waiting out some fifty ticks
  // of fade.
  player->alpha = 90;
  tick();
  tick({vk::TAB});
  EXPECT_EQ(soundplaying(engaged), 1);
}

// The best enemy sensors decide; a rating of 100 gives 0 and passes on.
TEST_F(Commands, TheDetectionTimeComesFromTheBestLivingEnemySensors) {
  struct Case {
    const char* name;
    std::vector<int> ratings;  // ships 2.. in order
    std::vector<int> sides;
    std::vector<double> hulls;
    int32_t detecttime;
  } cases[] = {
      {"best enemy 60", {40, 60}, {2, 2}, {1, 1}, 1200},
      {"an ally's sensors do not count", {90, 60}, {1, 2}, {1, 1}, 1200},
      {"a dead enemy does not count", {90, 60}, {2, 2}, {0, 1}, 1200},
      {"100 passes on", {100, 70}, {2, 2}, {1, 1}, 900},
      {"no enemy", {50}, {1}, {1}, 0},
      // With no enemy counted the search stops after the best rating, an
      // ally's here, even though an enemy remains in the array.
      {"no enemy counted", {90, 60}, {1, 2}, {1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's own enemy would join the search, so each case builds its array anew. The
    // player goes in first because tick() runs the commands of lode[1]; enemy is stale until
    // restart().
    freeships(form);
    player = &addship(1, 0, 0);
    player->hascloak = 1;
    for (size_t k = 0; k < c.ratings.size(); ++k) {
      Tlod& s = addship(static_cast<uint8_t>(c.sides[k]), 0, 0);
      s.sensorrating = static_cast<uint8_t>(c.ratings[k]);
      // A hull of 1 is enough to count as living, and 0 is dead.
      s.hull = c.hulls[k];
    }
    aim(2);
    // Set for that one case only; the "no enemy" case leaves it false and gets 0 because its array
    // holds just an ally.
    form.noenemyships = std::string(c.name) == "no enemy counted";
    tick({vk::TAB});
    EXPECT_EQ(player->cloaked, 1);
    EXPECT_EQ(player->detecttime, c.detecttime);
    restart();
  }
}

// No TAB is pressed here: the damage alone ends the cloak, under the same bound of 95 as a key
// press. The frozen screen stops the fade, so alpha stays where the test puts it.
TEST_F(Commands, ALostCloakingDeviceDropsAFadedCloakEvenOnAFrozenScreen) {
  player->cloaked = 1;
  player->alpha = 95;
  player->cloakdamage = 4;
  form.frozen = 1;
  tick();
  EXPECT_EQ(player->cloaked, 1);  // still 95: stays cloaked, and no fade
  EXPECT_EQ(player->alpha, 95);
  player->alpha = 94;
  tick();
  EXPECT_EQ(player->cloaked, 0);
  EXPECT_EQ(player->revealed, 1);
  // A device not functional drops it as well.
  player->cloaked = 1, player->revealed = 0;
  // Alpha was not set again, so this drop relies on its still being below 95.
  player->cloakdamage = 3;
  tick();
  EXPECT_EQ(player->cloaked, 0);
}
