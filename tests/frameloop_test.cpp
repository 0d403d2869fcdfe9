/*
 * Plays short scripted battles tick by tick and checks which routines the loop calls, in what
 * order and for which object, and what the ticks leave in the form and the ships. The fixture
 * points the global frametrace at its own vector, so recording begins where a test sets it and
 * earlier ticks leave no trace. Tick numbers in a key script count from the start of the battle,
 * not from the run() call that passes the script.
 */
#include <algorithm>
#include <ostream>

#include "battle/frametrace.h"
#include "battle/lod.h"
#include "battlefixture.h"
#include "platform/input.h"

namespace {

class FrameLoop : public BattleFixture {
 protected:
  std::vector<FrameCall> calls;
  void TearDown() override {
    // The vector dies with the fixture but the global pointer does not; left set, ticks of a later
    // test would record through a dangling pointer.
    frametrace = nullptr;
    BattleFixture::TearDown();
  }
  // Runs ticks with a script; returns how often a routine was called.
  int count(const std::string& routine) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const FrameCall& c) { return c.routine == routine; }));
  }
  void run(BattleRunner& r, int ticks, const KeyScript& keys = {}) {
    for (int i = 0; i < ticks; ++i) r.step(keys);
  }
};

}  // namespace

TEST_F(FrameLoop, EnterOnTheQuoteScreenStartsTheBattleFromTheNextTick) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  frametrace = &calls;
  KeyScript keys = KeyScript::parse("3 RETURN");
  run(r, 2, keys);
  EXPECT_EQ(r.form().frozen, 1);
  EXPECT_EQ(count("updateshields"), 0);  // nothing runs while frozen
  // Tick 3 takes the key and clears both flags, yet no shield update is recorded until tick 4,
  // which makes two, one for each ship.
  run(r, 1, keys);
  EXPECT_EQ(r.form().frozen, 0);
  EXPECT_EQ(r.form().quotescreen, 0);
  EXPECT_EQ(count("updateshields"), 0);
  run(r, 1, keys);
  EXPECT_EQ(count("updateshields"), 2);
}

TEST_F(FrameLoop, QWhileFrozenReachesTheMissionExitButNotWhileRunning) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  frametrace = &calls;
  run(r, 3, KeyScript::parse("1 RETURN\n3 Q"));
  EXPECT_EQ(count("missionexit"), 0);
  run(r, 1, KeyScript::parse("4 Q RETURN"));
  EXPECT_EQ(count("missionexit"), 0);
  // The trace still holds the first battle's calls, but none of them is a missionexit, so the
  // single one counted below must come from this battle.
  BattleRunner& again = start({{0}, {1}, {1}, 1});
  run(again, 1, KeyScript::parse("1 Q"));
  EXPECT_EQ(count("missionexit"), 1);
}

TEST_F(FrameLoop, EnterAndQInOneTickOnTheQuoteScreenStartTheBattle) {
  // Enter is read first and unfreezes the battle, so Q finds nothing to leave.
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  frametrace = &calls;
  run(r, 1, KeyScript::parse("1 RETURN Q"));
  EXPECT_EQ(count("missionexit"), 0);
  EXPECT_EQ(r.form().quotescreen, 0);
  EXPECT_EQ(r.form().frozen, 0);
  run(r, 1);
  EXPECT_EQ(count("updateshields"), 2);
}

TEST_F(FrameLoop, QDuringTheEscapeWaitOfAResumeDoesNotEndTheMission) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  frametrace = &calls;
  // Running, paused by tick 3, Esc pressed again to resume with Q held too.
  run(r, 8, KeyScript::parse("1 RETURN\n3 ESCAPE\n6-7 ESCAPE Q"));
  EXPECT_EQ(count("missionexit"), 0);
  // Shows that the second Esc did resume the battle, so the missing exit is not just a battle
  // still paused.
  EXPECT_EQ(r.form().frozen, 0);
}

TEST_F(FrameLoop, EveryObjectIsCalledInTheFixedOrder) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  Tlod& enemy = *lode[2];
  enemy.hastorpedoes = 1;
  placefighter(enemy, 1, new Tlod(0, 255, 0, 0));
  enemy.fighterused[1] = 1;
  Tlod& fighter = *enemy.fighters[1];
  fighter.hull = 5;
  fighter.side = 2;
  run(r, 1, KeyScript::parse("1 RETURN"));
  // Tracing starts after the Enter tick, so the lists below hold exactly one running tick.
  frametrace = &calls;
  run(r, 1);
  std::vector<std::string> player, other, small;
  for (const FrameCall& c : calls) {
    if (c.object == lode[1]) player.push_back(c.routine);
    if (c.object == &enemy) other.push_back(c.routine);
    if (c.object == &fighter) small.push_back(c.routine);
  }
  // Beams are updated on both sides of the sprite call. The player picks targets before shields
  // and repairs, the enemy does it after them and ends with lodai.
  EXPECT_EQ(player, (std::vector<std::string>{"prepoctitarget", "checkplanets", "updatewarp", "updatetractor",
                                              "updatebeams", "sprite", "updatebeams", "updateshields",
                                              "damagecontrol"}));
  EXPECT_EQ(other, (std::vector<std::string>{"updateshields", "damagecontrol", "updatetractor", "updatebeams",
                                             "sprite", "updatebeams", "prepoctitarget", "checkplanets",
                                             "updatetorpedoes", "lodai"}));
  // The same order as the carrier's, without the tractor and torpedo calls.
  EXPECT_EQ(small, (std::vector<std::string>{"updateshields", "damagecontrol", "updatebeams", "sprite",
                                             "updatebeams", "prepoctitarget", "checkplanets", "lodai"}));
  // A carrier's fighters go before the carrier itself.
  auto first = [&](const Tlod* o) {
    return std::find_if(calls.begin(), calls.end(), [&](const FrameCall& c) { return c.object == o; });
  };
  EXPECT_LT(first(&fighter), first(&enemy));
}

TEST_F(FrameLoop, AStasisFieldHoldsASideUntilItsTimerRunsOut) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  run(r, 1, KeyScript::parse("1 RETURN"));
  TForm1& f = r.form();
  f.stasis2 = 1;
  f.stasistimer = 600;
  frametrace = &calls;
  run(r, 1);
  EXPECT_EQ(count("lodai"), 0);  // held: no AI, no beams, no repairs
  // These two are the player's own calls before and after its sprite; a free enemy would make it
  // four.
  EXPECT_EQ(count("updatebeams"), 2);
  // The timer loses one a tick: 600 becomes 599 above, 1 after these 598 ticks and 0 after the
  // last, which also lifts the hold.
  run(r, 598);
  EXPECT_EQ(f.stasis2, 1);
  run(r, 1);
  EXPECT_EQ(f.stasistimer, 0);
  EXPECT_EQ(f.stasis2, 0);
  EXPECT_EQ(f.stasis1, 0);
}

TEST_F(FrameLoop, ACrippledPlayerSpinsBelowTenPerCentOnly) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  run(r, 1, KeyScript::parse("1 RETURN"));
  Tlod& p = *lode[1];
  p.heading = 10;
  p.course = 40;
  p.hull = 10 * p.hullpct;  // exactly 10 per cent
  run(r, 1);
  EXPECT_EQ(p.heading, 10);
  EXPECT_EQ(p.course, 40);  // left unchanged, and no spin
  // At 9 per cent the heading gains 2 a tick, so two ticks turn 10 into 14, and the speed is set
  // to 2.
  p.hull = 9 * p.hullpct;
  run(r, 2);
  EXPECT_EQ(p.heading, 14);
  EXPECT_DOUBLE_EQ(p.speed, 2.0);
  EXPECT_GT(p.hull, 0);  // open space: the ship is not lost
  // The same wreck loses its whole hull in a single tick over this background.
  r.form().background = "nebulafield";
  run(r, 1);
  EXPECT_EQ(p.hull, 0);
}

// The player's hull near ten per cent: the spin and the course use the
// rounded per cent (halves to even), the key gate too, the release from a
// hold the exact one.
struct CrippledCase {
  const char* name;
  double hullpercent;
  bool spins, gateopen, released;
};
// Lets GoogleTest name the case in its output instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& o, const CrippledCase& c) { return o << c.name; }

class CrippledShip : public FrameLoop, public ::testing::WithParamInterface<CrippledCase> {};

TEST_P(CrippledShip, TheRuleFollowsTheRoundedHullPerCent) {
  const CrippledCase c = GetParam();
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  run(r, 1, KeyScript::parse("1 RETURN"));
  Tlod& p = *lode[1];
  p.turnrate = 4;
  p.heading = 10;
  p.course = 40;
  p.held = 1;
  p.hull = c.hullpercent * p.hullpct;
  // With the gate open the key turns the ship from 10 to 10 - 4 = 6; with it shut the heading
  // stays at 10, unless the spin takes it to 12.
  const uint8_t turned = static_cast<uint8_t>(c.gateopen ? 10 - p.turnrate : 10);
  run(r, 1, KeyScript::parse("2 NUMPAD4"));  // turn left, a gated key
  EXPECT_EQ(p.heading, c.spins ? 12 : turned);
  EXPECT_EQ(p.course, c.gateopen ? turned : 40) << "the course follows the heading above ten per cent only";
  EXPECT_EQ(p.held, c.released ? 0 : 1);
}

// 9.4 rounds to 9 and spins. 9.5 and 10.5 both round to the even 10, which neither spins nor obeys
// the key. The hold compares the unrounded value, so 10.4 already releases it while the key is
// still ignored; 10.6 rounds to 11 and opens the gate too.
INSTANTIATE_TEST_SUITE_P(
    NearTenPerCent, CrippledShip,
    ::testing::Values(CrippledCase{"At9point4", 9.4, true, false, false},
                      CrippledCase{"At9point5RoundsToTen", 9.5, false, false, false},
                      CrippledCase{"At9point6", 9.6, false, false, false},
                      CrippledCase{"At10point4", 10.4, false, false, true},
                      CrippledCase{"At10point5RoundsToTen", 10.5, false, false, true},
                      CrippledCase{"At10point6", 10.6, false, true, true},
                      CrippledCase{"At11", 11, false, true, true}),
    [](const ::testing::TestParamInfo<CrippledCase>& info) { return std::string(info.param.name); });

TEST_F(FrameLoop, AStandingLaunchOrderLaunchesEveryEightyOneTicks) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  run(r, 1, KeyScript::parse("1 RETURN"));
  Tlod& p = *lode[1];
  p.launchbay = 1;
  p.launch = 1;
  p.launchcountdown = 0;
  frametrace = &calls;
  run(r, 1);
  EXPECT_EQ(count("launchfighters"), 1);
  // With the countdown at 0 the first tick launches at once. The next 80 launch nothing and the
  // one after them launches again, 81 ticks after the first.
  run(r, 80);
  EXPECT_EQ(count("launchfighters"), 1);
  run(r, 1);
  EXPECT_EQ(count("launchfighters"), 2);
}

TEST_F(FrameLoop, TheSameSeedAndKeysGiveTheSameBattle) {
  std::string first, second;
  KeyScript keys = KeyScript::parse("1 RETURN\n2-30 NUMPAD8");
  for (std::string* out : {&first, &second}) {
    BattleRunner& r = start({{0, 1}, {2, 3}, {1, 2}, 99});
    run(r, 30, keys);
    *out = r.state();
  }
  EXPECT_EQ(first, second);
  // Guards against two equal but empty dumps: the text must reach the fourth ship of this two
  // against two battle.
  EXPECT_NE(first.find("ship 4"), std::string::npos);
}
