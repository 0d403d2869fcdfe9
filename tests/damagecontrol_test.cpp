// Damage control: the repair timers of every subsystem, the warp core's
// regrowth, hull regeneration and the breach countdown with its messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/messagelog.h"
#include "shieldfixture.h"

namespace {

// Drives form.damagecontrol tick by tick and notes what it posts. The repair counters live in the
// ship, so one call goes on where the last left off. Tests that need a fresh start call again()
// and take their reference to *enemy after it.
class DamageControl : public ShieldFixture {
 protected:
  // Runs n ticks of damage control on ship; the posted messages, with their
  // ticks, go into the log as the crew-report routine would move them.
  std::vector<std::pair<int, std::string>> run(Tlod& ship, int n, const std::function<bool()>& stop = [] {
    return false;
  }) {
    std::vector<std::pair<int, std::string>> posted;
    // stop is asked before a tick, so the run ends with the tick that made it true. Ticks count
    // from 1 within this call.
    for (int t = 1; t <= n && !stop(); ++t) {
      form.damagecontrol(ship);
      if (newmessage.empty()) continue;
      posted.push_back({t, newmessage});
      // The oldest line moves first; begun at message1, the new text would spread to the lines
      // behind it. The log has to be kept up because damage control compares with it before
      // posting, and newmessage has to be emptied or the next tick would record the same text
      // again.
      message3 = message2, message2 = message1, message1 = newmessage;
      newmessage.clear();
    }
    return posted;
  }
  // The tick on which state first reads want, or 0.
  int tickwhen(Tlod& ship, const uint8_t& state, uint8_t want, int limit) {
    // state refers into ship, so it is read anew after each tick. Ticks start at 1, so 0 can only
    // mean that the change did not come within limit.
    for (int t = 1; t <= limit; ++t) {
      form.damagecontrol(ship);
      if (state == want) return t;
    }
    return 0;
  }
};

// One repairable system as two accessors, for its state and for the counter that times its repair.
// They return references because the test also writes through them.
struct Subsystem {
  const char* name;
  std::function<uint8_t&(Tlod&)> state;
  std::function<int32_t&(Tlod&)> counter;
};
std::ostream& operator<<(std::ostream& o, const Subsystem& c) { return o << c.name; }

class Repairs : public DamageControl, public ::testing::WithParamInterface<Subsystem> {};

}  // namespace

TEST_P(Repairs, NotFunctionalToDamagedToIntactOnTheRaceTimer) {
  const Subsystem& c = GetParam();
  // A step comes when the counter passes 200 for race 5, or 600 for the other two races tried. It
  // then restarts from 0, so 3 to 2 and 2 to 1 take equally long.
  for (auto [race, step] : {std::pair{5, 201}, std::pair{1, 601}, std::pair{3, 601}}) {
    again();
    Tlod& e = *enemy;
    e.race = static_cast<uint8_t>(race);
    c.state(e) = 3;
    EXPECT_EQ(tickwhen(e, c.state(e), 2, 2000), step) << "race " << race;
    EXPECT_EQ(c.counter(e), 0);
    EXPECT_EQ(tickwhen(e, c.state(e), 1, 2000), step) << "race " << race;  // 402 or 1202 in all
    run(e, 50);
    EXPECT_EQ(c.state(e), 1);
    EXPECT_EQ(c.counter(e), 0) << "an intact system's counter rests";

    again();
    c.state(*enemy) = 4;
    c.counter(*enemy) = 7;
    // 700 ticks are more than the slower step of 601, so a repair would show. The 7 tells that the
    // counter is neither advanced nor cleared.
    run(*enemy, 700);
    EXPECT_EQ(c.state(*enemy), 4) << "destroyed is final";
    EXPECT_EQ(c.counter(*enemy), 7);
  }
}

// First and last mounts are listed to catch a loop that stops short: banks run to 4, their mounts
// to 12, beams to 20. Tractor names enginerepair on purpose, as it has no counter of its own.
INSTANTIATE_TEST_SUITE_P(
    Each, Repairs,
    ::testing::Values(
        Subsystem{"FirstLauncher", [](Tlod& s) -> uint8_t& { return s.torpedobanks[1].damage[1]; },
                  [](Tlod& s) -> int32_t& { return s.torpedobanks[1].repair[1]; }},
        Subsystem{"LastLauncherOfLastBank", [](Tlod& s) -> uint8_t& { return s.torpedobanks[4].damage[12]; },
                  [](Tlod& s) -> int32_t& { return s.torpedobanks[4].repair[12]; }},
        Subsystem{"PulseEmitter", [](Tlod& s) -> uint8_t& { return s.pulsebanks[3].damage[7]; },
                  [](Tlod& s) -> int32_t& { return s.pulsebanks[3].repair[7]; }},
        Subsystem{"LastPulseEmitter", [](Tlod& s) -> uint8_t& { return s.pulsebanks[4].damage[12]; },
                  [](Tlod& s) -> int32_t& { return s.pulsebanks[4].repair[12]; }},
        Subsystem{"FirstBeam", [](Tlod& s) -> uint8_t& { return s.beamdamage[1]; },
                  [](Tlod& s) -> int32_t& { return s.beamrepair[1]; }},
        Subsystem{"LastBeam", [](Tlod& s) -> uint8_t& { return s.beamdamage[20]; },
                  [](Tlod& s) -> int32_t& { return s.beamrepair[20]; }},
        Subsystem{"Engines", [](Tlod& s) -> uint8_t& { return s.enginedamage; },
                  [](Tlod& s) -> int32_t& { return s.enginerepair; }},
        Subsystem{"ShieldGenerator", [](Tlod& s) -> uint8_t& { return s.shielddamage[4]; },
                  [](Tlod& s) -> int32_t& { return s.shieldrepair[4]; }},
        Subsystem{"Tractor", [](Tlod& s) -> uint8_t& { return s.tractordamage; },
                  [](Tlod& s) -> int32_t& { return s.enginerepair; }},
        Subsystem{"Sensors", [](Tlod& s) -> uint8_t& { return s.sensordamage; },
                  [](Tlod& s) -> int32_t& { return s.sensorrepair; }},
        Subsystem{"Cloak", [](Tlod& s) -> uint8_t& { return s.cloakdamage; },
                  [](Tlod& s) -> int32_t& { return s.cloakrepair; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageControl, EnginesAndTractorShareOneCounter) {
  Tlod& e = *enemy;
  e.race = 5;
  e.enginedamage = e.tractordamage = 2;
  // Two steps a tick while both wait: the engines come back after 101 ticks,
  // the tractor from a fresh count 200 ticks later.
  EXPECT_EQ(tickwhen(e, e.enginedamage, 1, 1000), 101);
  EXPECT_EQ(e.tractordamage, 2);
  // On tick 101 the engine step brings the counter to 201, repairs the engines and clears it, and
  // the tractor step of the same tick already counts 1. That leaves 200 ticks, not 201. Handling
  // the tractor first would change both results.
  EXPECT_EQ(tickwhen(e, e.tractordamage, 1, 1000), 200);
}

TEST_F(DamageControl, RepairedGeneratorsSensorsAndCloakComeBackAsTheyWere) {
  Tlod& p = *player;
  p.race = 5;
  p.shielddamage[2] = 3;
  p.shields[2] = 4;  // whatever it reads while parked
  p.parkedshields[2] = 63;
  p.sensordamage = 3;
  p.sensorrating = 0;
  p.savedsensorrating = 9;
  p.cloakdamage = 3;
  p.cloakfailreported = 1;
  // The step from 3 to 2 brings back the parked shield and reports the cloak, but the sensor
  // rating waits for state 1.
  auto posted = run(p, 201);
  EXPECT_DOUBLE_EQ(p.shields[2], 63);
  EXPECT_EQ(p.sensordamage, 2);
  EXPECT_EQ(p.sensorrating, 0) << "a damaged array still reads nothing";
  EXPECT_EQ(p.cloakfailreported, 0);
  EXPECT_EQ(posted, (std::vector<std::pair<int, std::string>>{{201, "Cloakig device is functional again."}}));
  p.shields[2] = 20;
  // The earlier report would still stand in the log and could hold back a second one by itself, so
  // the silence checked below would prove nothing.
  clearmessages();
  p.cloakfailreported = 1;
  posted = run(p, 201);
  EXPECT_DOUBLE_EQ(p.shields[2], 20) << "only the step out of not functional restores the parked value";
  EXPECT_EQ(p.sensorrating, 9);
  EXPECT_EQ(p.cloakfailreported, 1) << "nor clears the cloak's latch";
  EXPECT_TRUE(posted.empty());

  // The report is the player's; an enemy only clears its latch.
  clearmessages();
  Tlod& e = *enemy;
  e.race = 5;
  e.cloakdamage = 3;
  e.cloakfailreported = 1;
  EXPECT_TRUE(run(e, 201).empty());
  EXPECT_EQ(e.cloakfailreported, 0);
}

TEST_F(DamageControl, TheCoreRegrowsIntoTheFirstPowerBelowTen) {
  struct Case {
    const char* name;
    uint8_t core, weapons, shields, engines, free;
    uint8_t wantcore, wantweapons, wantshields, wantengines, wantfree;
  };
  // Only a core from 2 to 9 regrows. The unit also goes to the first of weapons, shields and
  // engines below 10, else to free power: with 10, 2, 3 the shields go to 3.
  const Case cases[] = {
      {"to weapons", 9, 3, 3, 3, 0, 10, 4, 3, 3, 0},
      {"to weapons at 9", 8, 9, 3, 3, 0, 9, 10, 3, 3, 0},
      {"past full weapons", 8, 10, 2, 3, 0, 9, 10, 3, 3, 0},
      {"to engines", 5, 10, 10, 1, 0, 6, 10, 10, 2, 0},
      {"to free", 2, 10, 10, 10, 0, 3, 10, 10, 10, 1},
      {"last unit stays", 1, 0, 0, 1, 0, 1, 0, 0, 1, 0},
      {"dead core stays", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"intact core", 10, 4, 3, 3, 0, 10, 4, 3, 3, 0},
  };
  for (const Case& c : cases) {
    again();
    Tlod& e = *enemy;
    e.race = 5;
    e.corepower = c.core, e.weaponpower = c.weapons, e.shieldpower = c.shields, e.enginepower = c.engines,
    e.freepower = c.free;
    run(e, 200);
    EXPECT_EQ(e.corepower, c.core) << c.name;
    run(e, 1);
    EXPECT_EQ(e.corepower, c.wantcore) << c.name;
    EXPECT_EQ(e.weaponpower, c.wantweapons) << c.name;
    EXPECT_EQ(e.shieldpower, c.wantshields) << c.name;
    EXPECT_EQ(e.enginepower, c.wantengines) << c.name;
    EXPECT_EQ(e.freepower, c.wantfree) << c.name;
    EXPECT_EQ(e.corerepair, 0) << c.name << ": restarted, or never counting";
  }
}

TEST_F(DamageControl, HullRegeneratesOnItsIntervalAndEndsAboveFull) {
  Tlod& e = *enemy;
  e.hullregen = 100;
  e.hull = 999;  // 99.9 %
  run(e, 100);
  EXPECT_DOUBLE_EQ(e.hull, 999);
  // The counter has to pass 100, so tick 101 adds the 5. The percentage is tested before adding
  // and the sum is not cut, which is how 999 becomes 1004.
  run(e, 1);
  EXPECT_DOUBLE_EQ(e.hull, 1004);
  run(e, 202);
  EXPECT_DOUBLE_EQ(e.hull, 1004) << "nothing is added from 100 % on";
  e.hull = 1000;
  run(e, 202);
  EXPECT_DOUBLE_EQ(e.hull, 1000) << "nor at exactly 100 %";
  form.frozen = 1;
  // Well below full, so only frozen can keep the hull from growing in 300 ticks.
  e.hull = 500;
  run(e, 300);
  EXPECT_DOUBLE_EQ(e.hull, 500);
}

TEST_F(DamageControl, DestroyedSensorsForceManualPulseAim) {
  for (uint8_t state : {1, 2, 3, 4}) {
    again();
    enemy->sensordamage = state;
    enemy->pulseaim = 0;
    // A single tick keeps the repair timers out of it: states 2 and 3 are still the same
    // afterwards.
    run(*enemy, 1);
    EXPECT_EQ(enemy->pulseaim, state == 4 ? 1 : 0) << "sensors " << int(state);
  }
}

TEST_F(DamageControl, ABreachCountsDownTenSecondsForThePlayerAndDestroysIt) {
  Tlod& p = *player;
  p.corebreach = 1;
  p.corepower = 0;
  // 30 ticks make a second. The count reaches 300 on tick 10, 270 on tick 40 and 0 on tick 310.
  p.breachcountdown = 310;
  // The interval of 309 is passed on tick 310, and at 50 % the hull is due to grow. It must still
  // end at 0, or the ship would outlive its breach.
  p.hullregen = 309;  // hull regeneration due on the last tick
  sethull(p, 50);
  auto posted = run(p, 400, [&] { return p.hull <= 0; });
  const std::vector<std::pair<int, std::string>> want = {
      {10, "WARNING! WARP CORE BREACH IN 10 SECONDS!!"},
      {40, "WARP CORE BREACH IN 9 SECONDS!!"},
      {70, "WARP CORE BREACH IN 8 SECONDS!!"},
      {100, "WARP CORE BREACH IN 7 SECONDS!!"},
      {130, "WARP CORE BREACH IN 6 SECONDS!!"},
      {160, "WARNING! WARP CORE BREACH IN 5 SECONDS!!"},
      {190, "WARP CORE BREACH IN 4 SECONDS!!"},
      {220, "WARP CORE BREACH IN 3 SECONDS!!"},
      {250, "WARP CORE BREACH IN 2 SECONDS!!"},
      {280, "WARP CORE BREACH IN 1 SECONDS!!"},
      {310, "WARP CORE BREACH!!"},
  };
  EXPECT_EQ(posted, want);
  EXPECT_EQ(p.hull, 0);
  EXPECT_EQ(p.breachcountdown, 0);
}

TEST_F(DamageControl, AnEnemyBreachIsSilentEvenAtTheViewCentre) {
  Tlod& e = *enemy;
  e.x = form.centerx, e.y = form.centery;  // where the player's ship is drawn, yet not that ship
  e.corebreach = 1;
  e.breachcountdown = 310;
  int lasttick = 0;
  for (int t = 1; t <= 400 && e.hull > 0; ++t) {
    EXPECT_TRUE(run(e, 1).empty());
    lasttick = t;
  }
  EXPECT_EQ(lasttick, 310);
  EXPECT_EQ(e.hull, 0);
  // The player's own breach message is still posted at its tick.
  Tlod& p = *player;
  p.corebreach = 1;
  // The next tick brings 300, the ten-second mark. A message here shows that the silence above
  // belongs to the enemy ship.
  p.breachcountdown = 301;
  EXPECT_EQ(run(p, 1), (std::vector<std::pair<int, std::string>>{{1, "WARNING! WARP CORE BREACH IN 10 SECONDS!!"}}));
}

TEST_F(DamageControl, BreachWarningsUseTheNewestLineTest) {
  Tlod& p = *player;
  p.corebreach = 1;
  p.breachcountdown = 301;
  message1 = "WARNING! WARP CORE BREACH IN 10 SECONDS!!";
  run(p, 1);
  EXPECT_TRUE(newmessage.empty());
  p.breachcountdown = 301;
  message1 = "something else";
  // The same words one line further back do not hold the warning back.
  message2 = "WARNING! WARP CORE BREACH IN 10 SECONDS!!";
  EXPECT_EQ(run(p, 1).size(), 1u);
}

TEST_F(DamageControl, TheRepairedCloakIsReportedUnlessAnyLineShowsIt) {
  Tlod& p = *player;
  p.race = 5;
  p.cloakdamage = 3;
  // Here the oldest line is enough to hold the report back, unlike the breach warning. Nothing
  // else is posted, so it stays in place for the 201 ticks, and state 2 afterwards shows that the
  // repair did happen.
  message3 = "Cloakig device is functional again.";
  EXPECT_TRUE(run(p, 201).empty());
  EXPECT_EQ(p.cloakdamage, 2);
}
