// The soak's parts: its random keys, its fleets and the run of battles one
// after another on the generated data.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "app/soak.h"
#include "battle/lod.h"
#include "frontend/fleetmap.h"
#include "generateddata.h"
#include "platform/input.h"

namespace {

// The keys held at each tick of a battle of that many ticks.
std::vector<std::vector<int>> heldkeys(uint64_t seed, int ticks) {
  SoakKeys keys(seed);
  std::vector<int> all = SoakKeys::keys();
  all.push_back(input::keyfromname("Q"));
  std::vector<std::vector<int>> held(static_cast<size_t>(ticks) + 1);
  for (int t = 1; t <= ticks; ++t) {
    KeyScript script = keys.next(t);
    for (int key : all)
      if (script.held(t, key)) held[static_cast<size_t>(t)].push_back(key);
  }
  return held;
}

TEST(SoakKeys, NameOnlyKeysTheGameKnows) {
  std::vector<int> keys = SoakKeys::keys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), -1), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), input::keyfromname("Q")), 0) << "Q would leave the battle";
}

TEST(SoakKeys, HoldEveryKeyButNeverQAndRepeatForTheSameSeed) {
  auto held = heldkeys(7, 60000);
  EXPECT_EQ(held, heldkeys(7, 60000));
  EXPECT_NE(held, heldkeys(8, 60000));
  std::set<int> seen;
  for (const auto& tick : held) seen.insert(tick.begin(), tick.end());
  std::vector<int> keys = SoakKeys::keys();
  EXPECT_EQ(seen, std::set<int>(keys.begin(), keys.end()));
}

TEST(SoakKeys, OpenWithReturnAndResumeEveryPauseSoon) {
  auto held = heldkeys(3, 200000);
  const int esc = input::keyfromname("ESCAPE");
  EXPECT_NE(std::find(held[1].begin(), held[1].end(), input::keyfromname("RETURN")), held[1].end());
  std::vector<int> presses;
  for (size_t t = 1; t < held.size(); ++t)
    if (std::find(held[t].begin(), held[t].end(), esc) != held[t].end()) presses.push_back(static_cast<int>(t));
  ASSERT_GE(presses.size(), 20u);
  // A pause and its resume; the press of a resume is a tick of its own.
  for (size_t i = 0; i + 1 < presses.size(); i += 2) {
    EXPECT_GE(presses[i + 1] - presses[i], 3) << "pause at " << presses[i];
    EXPECT_LE(presses[i + 1] - presses[i], 63) << "pause at " << presses[i];
  }
}

class Soak : public GeneratedData {};

TEST_F(Soak, FleetsAreFullMixedAndWithoutBases) {
  SoakRandom random(11);
  for (int battle = 1; battle <= 3; ++battle) {
    SCOPED_TRACE(battle);
    RunnerOptions o = soakbattle(random, static_cast<uint32_t>(battle));
    ASSERT_EQ(o.fleet1.size(), 9u);
    ASSERT_EQ(o.fleet2.size(), 9u);
    BattleRunner runner(o);
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE(side);
      bool carrier = false, pulses = false, torpedoes = false, beams = false;
      for (int i = 1; i <= runner.form().lodecount; ++i) {
        const Tlod& s = *lode[i];
        if (s.side != side) continue;
        carrier |= s.launchbay == 1;
        pulses |= s.haspulse == 1;
        torpedoes |= s.hastorpedoes == 1;
        beams |= s.beamcount > 0;
      }
      EXPECT_TRUE(carrier && pulses && torpedoes && beams);
    }
    for (const auto& fleet : {o.fleet1, o.fleet2})
      EXPECT_TRUE(std::none_of(fleet.begin(), fleet.end(), isbasetype));
    EXPECT_EQ(o.effectslevel, 3);
  }
}

std::string soaked(const SoakOptions& o, SoakResult& result) {
  std::ostringstream dump;
  result = soak(o, dump);
  return dump.str();
}

// The first checkpoint of a dump.
std::string firstcheckpoint(const std::string& dump) { return dump.substr(0, dump.find("soak tick", 1)); }

// Battles cut short so that several follow one another in a short run.
TEST_F(Soak, PlaysEveryTickAcrossBattlesAndRepeatsItsBytes) {
  SoakOptions o;
  o.seed = 5;
  o.ticks = 400;
  o.every = 100;
  o.warmup = 100;
  o.longest = 120;
  o.linger = 10;
  SoakResult first, again, other;
  std::string dump = soaked(o, first);
  EXPECT_EQ(first.ticks, 400);
  EXPECT_EQ(first.battles, 3);
  EXPECT_GT(first.warmupkb, 0);
  // Every battle but the last, cut by the count, was left through the menu.
  EXPECT_NE(dump.find("soak tick 400 battle 3"), std::string::npos);
  EXPECT_NE(dump.find("page "), std::string::npos);
  EXPECT_EQ(soaked(o, again), dump);
  o.seed = 6;
  o.ticks = 100;
  EXPECT_NE(firstcheckpoint(soaked(o, other)), firstcheckpoint(dump));
}

}  // namespace
