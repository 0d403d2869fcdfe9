// Missions end to end through the runner: battle files whose scripts define
// goals, the goals watched tick by tick, their command blocks run, and the
// mission's outcome in the state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/lod.h"
#include "battle/view.h"
#include "frontend/playerfiles.h"
#include "goalfixture.h"
#include "runnermain.h"

namespace {

// The player's ship alone against two enemies (ships 2 and 3) that stand far
// off with their AI off, so that only the goals end anything.
class MissionFlow : public GoalFixture {
 protected:
  // Calls BattleFixture's SetUp by name, so any SetUp that GoalFixture has of its own does not run
  // here.
  void SetUp() override {
    BattleFixture::SetUp();
    lines[1][2] = "2";  // the enemies can turn
    // The empty file is there for its folder, which takes the goal files that a script's SETGOAL
    // blocks are written to (goal1.dat, goal2.dat).
    put("data/scenarios/mission/keep", "");
    start({{0}, {1, 1}, {1}, 3});  // makes every file the battle asks for
    // The ship array is shared between battles, so this one ends before a test starts its own.
    runner.reset();
  }

  static std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
  static std::string header() {
    return joined({"3", "1", "2", "0", "1", "1", "1", "0", std::to_string(checkvalue(0)), "0",
                   std::to_string(checkvalue(0))});
  }
  static const std::vector<std::string>& quiet() {
    static const std::vector<std::string> q = {"SHIP", "2", "DISABLEAI", "SETX", "20000",
                                               "SHIP", "3", "DISABLEAI", "SETX", "-20000"};
    return q;
  }
  // A battle file "mission.dat": the quiet enemies, then the script lines.
  void mission(const std::vector<std::string>& script, const std::string& ending = "$\r\n") {
    std::vector<std::string> all = quiet();
    all.insert(all.end(), script.begin(), script.end());
    put("data/scenarios/mission.dat", header() + "A mission.\r\n#\r\nadvanced\r\n" + joined(all) + ending);
  }
  // Call it after mission(). It sets battle and form, which the helpers and tests read, and its
  // one tick goes to the quote screen: the goal clocks do not count it.
  BattleRunner& play() {
    RunnerOptions o;
    o.seed = 3;
    o.battle = "mission";
    battle = &start(o);
    form = &battle->form();
    battle->step(KeyScript::parse("1 RETURN"));  // leave the quote screen
    return *battle;
  }
  void ticks(int n, const std::string& key = "") {
    // Key scripts name absolute ticks, so each step gets a script for the tick about to run: at
    // tick 26 that is "27 ESCAPE". The key is thus held for all n ticks, and a call without a key
    // lets it go.
    for (int i = 0; i < n; ++i) battle->step(key.empty() ? KeyScript() : KeyScript::parse(std::to_string(battle->tick() + 1) + " " + key));
  }
  // The dump's goal line.
  std::string goals() const {
    std::string s = battle->state();
    size_t at = s.find("goals active");
    // Empty when the dump has no goal line. On a last line without a newline find gives npos, and
    // substr cuts the huge count to what is left.
    return at == std::string::npos ? "" : s.substr(at, s.find('\n', at) - at);
  }
  bool dumps(const std::string& text) const { return battle->state().find(text) != std::string::npos; }
};

TEST_F(MissionFlow, ADestroyedTargetCompletesTheMissionWithItsTextAndPrestige) {
  mission({"SETGOAL", "SETPRIMARYTARGET", "2", "ONCOMPLETE", "DISPLAYTEXT", "The raider is gone.", "ENDTEXT",
           "SETPRESTIGE", "500", "ENDGOAL"});
  play();
  ticks(5);
  EXPECT_EQ(goals(), "goals active 1 current 1 pending 1 failclock 0 failcounter 0 completeclock 0 "
                     "completecounter 0 prestige 0 outcome running");
  lode[2]->hull = 0;
  ticks(1);
  // The mission counts as done from the next goal tick on, after the text.
  EXPECT_EQ(goals(), "goals active 1 current 100 pending none failclock 0 failcounter 0 completeclock 0 "
                     "completecounter 0 prestige 500 outcome running");
  EXPECT_TRUE(dumps("text 1 \"The raider is gone.\"\n")) << battle->state();
  EXPECT_EQ(form->frozen, 1);

  // The battle stands still behind the text, until Esc is pressed and let go.
  Tlod& s = *lode[3];
  // With its AI back on, ship 3 would move if the battle ran, which gives the comparisons of x
  // below their meaning.
  s.aioff = 0;
  const double x = s.x;
  ticks(20);
  EXPECT_EQ(s.x, x);
  ticks(1, "ESCAPE");
  EXPECT_EQ(form->frozen, 1);
  ticks(1);
  EXPECT_EQ(form->frozen, 0);
  EXPECT_FALSE(dumps("text 1")) << battle->state();
  ticks(20);
  EXPECT_NE(s.x, x);  // the battle runs again
  EXPECT_EQ(form->missionprestige, 500);
  EXPECT_TRUE(goals().find("outcome completed") != std::string::npos);
}

// 90 seconds are 2700 ticks at 30 a second, counted from the first tick after play(): 1 + 2698
// leave 1, and the next one fails the goal.
TEST_F(MissionFlow, ANinetySecondFailClockShowsItsTimeAndFailsOnItsLastTick) {
  mission({"SETGOAL", "SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "90", "ONFAIL", "SETPRESTIGE", "-7", "ENDGOAL"});
  play();
  ticks(1);
  clockfont();
  // One tick in, 2699 ticks remain, which is 89 whole seconds, shown as 1 : 29.
  EXPECT_TRUE(shows(800, 560, "REMAINING TIME : 1 : 29", 65535));
  ticks(2698);
  EXPECT_TRUE(goals().find("failcounter 1 ") != std::string::npos) << goals();
  EXPECT_TRUE(goals().find("outcome running") != std::string::npos) << goals();
  ticks(1);
  // A failure shows in the outcome on the very tick the counter reaches 0, while a completion
  // shows one goal tick later.
  EXPECT_EQ(goals(), "goals active 1 current 1 pending none failclock 0 failcounter 0 completeclock 0 "
                     "completecounter 0 prestige -7 outcome failed");
  lode[2]->hull = 0;  // too late: the goal ended already
  ticks(30);
  EXPECT_EQ(form->missionprestige, -7);
  EXPECT_TRUE(goals().find("outcome failed") != std::string::npos);
}

// Two seconds are 60 ticks: after 59 the counter reads 1, on the 60th the goal is no longer
// pending, and on the 61st the outcome is completed.
TEST_F(MissionFlow, AProtectedShipThatOutlivesItsClockCompletesTheGoal) {
  mission({"SETGOAL", "SETPROTECTED", "3", "SETCOMPLETECOUNTER", "2", "ONCOMPLETE", "SETPRESTIGE", "40", "ONFAIL",
           "SETPRESTIGE", "-40", "ENDGOAL"});
  play();
  ticks(59);
  EXPECT_TRUE(goals().find("completecounter 1 prestige 0 outcome running") != std::string::npos) << goals();
  ticks(1);
  EXPECT_TRUE(goals().find("pending none") != std::string::npos) << goals();
  ticks(1);
  EXPECT_TRUE(goals().find("prestige 40 outcome completed") != std::string::npos) << goals();
  lode[3]->hull = 0;  // after the goal: nothing fails
  ticks(5);
  EXPECT_TRUE(goals().find("prestige 40 outcome completed") != std::string::npos) << goals();
}

TEST_F(MissionFlow, ThePlayersShipReachesAWaypointWithinTwoThousandMetres) {
  mission({"SETGOAL", "SETWAYPOINTX", "0", "SETWAYPOINTY", "-2400", "ONCOMPLETE", "SETPRESTIGE", "9", "ENDGOAL"});
  play();
  Tlod& p = *lode[1];
  // Only y is moved, as the player already has the waypoint's x. The two offsets bracket the
  // reach: at 526 / meritko the goal runs on, at 499 / meritko it completes.
  p.y = form->waypointy + 526.0 / meritko;
  ticks(3);
  EXPECT_TRUE(goals().find("outcome running") != std::string::npos) << goals();
  p.y = form->waypointy + 499.0 / meritko;
  ticks(2);
  EXPECT_TRUE(goals().find("prestige 9 outcome completed") != std::string::npos) << goals();
}

TEST_F(MissionFlow, AMissingGoalIsSkippedForTheNextPendingOne) {
  mission({"SETGOAL", "SETWAYPOINTX", "0", "SETWAYPOINTY", "0", "ENDGOAL", "SETGOAL", "SETPRIMARYTARGET", "3",
           "ENDGOAL", "SETGOAL", "SETPRIMARYTARGET", "2", "ENDGOAL"});
  // play() would step at once, but goal 2 has to vanish between the start, which writes the goal
  // files, and the first tick, so its steps are written out here.
  RunnerOptions o;
  o.battle = "mission";
  battle = &start(o);
  form = &battle->form();
  form->goalpending[2] = 0;  // goal 2 as if never defined
  std::filesystem::remove(root / "data/scenarios/mission/goal2.dat");
  battle->step(KeyScript::parse("1 RETURN"));
  ticks(1);  // the player stands on the waypoint
  // Goal 1 completes on this tick, goal 2 is passed over and goal 3 is loaded at once, so its
  // target, ship 2, is already set.
  EXPECT_TRUE(goals().find("current 3 pending 3 ") != std::string::npos) << goals();
  EXPECT_EQ(form->primarytarget, 2);
  lode[2]->hull = 0;
  ticks(2);
  EXPECT_TRUE(goals().find("outcome completed") != std::string::npos) << goals();
}

TEST_F(MissionFlow, ShipsAGoalBringsInFightWithOrWithoutTheirSlots) {
  // The second ADDSHIP has a dash where the first gives SETTARGET, SETTEAM and SETCOURSE; it must
  // still end up on side 2 with ship 1 as its target.
  mission({"SETGOAL", "SETWAYPOINTX", "0", "SETWAYPOINTY", "0", "ONCOMPLETE",
           "ADDSHIP", "1", "SETTARGET", "1", "SETTEAM", "2", "SETX", "600", "SETY", "0", "SETCOURSE", "64",
           "ADDSHIP", "1", "-", "-", "SETRELATIVEX", "-700", "SETRELATIVEY", "50", "-", "ENDGOAL"});
  play();
  ticks(1);
  ASSERT_EQ(form->lodecount, 5);
  for (int i : {4, 5}) {
    Tlod& s = *lode[i];
    EXPECT_EQ(s.side, 2) << i;
    EXPECT_EQ(s.targetindex, 1) << i;
    EXPECT_EQ(s.target, &lode[1]) << i;
    EXPECT_GT(s.hull, 0) << i;
  }
  const double x4 = lode[4]->x, y4 = lode[4]->y, x5 = lode[5]->x, y5 = lode[5]->y;
  ticks(300);
  EXPECT_TRUE(lode[4]->x != x4 || lode[4]->y != y4);
  EXPECT_TRUE(lode[5]->x != x5 || lode[5]->y != y5);
  EXPECT_TRUE(dumps("\nship 5 side 2 ")) << battle->state();
}

TEST_F(MissionFlow, AFleetWaypointSteersAShipOnConstantAiTwelve) {
  mission({"SETGOAL", "SETWAYPOINTX", "0", "SETWAYPOINTY", "0", "ONCOMPLETE", "SHIP", "2", "ENABLEAI",
           "SETCONSTANTAI", "12", "SETFLEETWAYPOINTX", "20000", "SETFLEETWAYPOINTY", "-6000", "ENDGOAL"});
  play();
  ticks(1);
  // The script's numbers are offsets from the battle's origin.
  EXPECT_EQ(form->fleetwaypointx, form->originx + 20000);
  EXPECT_EQ(form->fleetwaypointy, form->originy - 6000);
  Tlod& s = *lode[2];
  EXPECT_EQ(s.aistate, 12);
  auto away = [&] { return std::hypot(s.x - form->fleetwaypointx, s.y - form->fleetwaypointy); };
  const double before = away();
  ticks(400);
  EXPECT_LT(away(), before - 500);
  EXPECT_EQ(s.aistate, 12);
}

TEST_F(MissionFlow, AFaultOfAGoalsBlockIsToldWhileTheBattleGoesOn) {
  mission({"SETGOAL", "SETWAYPOINTX", "0", "SETWAYPOINTY", "0", "ONCOMPLETE", "SHIP", "9", "SETHULL", "50",
           "SETPRESTIGE", "3", "ENDGOAL"});
  play();
  ::testing::internal::CaptureStderr();
  ticks(1);
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("goal1.dat, line 9"), std::string::npos) << told;
  ticks(10);
  // SETPRESTIGE stands after the fault, so the 3 proves that the rest of the block ran.
  EXPECT_TRUE(goals().find("prestige 3 outcome completed") != std::string::npos) << goals();
}

TEST_F(MissionFlow, AScriptWithoutItsDollarEndsWithTheFile) {
  mission({"SHIP", "2", "SETNAME", "Last Word"}, "");
  play();
  EXPECT_EQ(lode[2]->name, "Last Word");
  EXPECT_EQ(form->goalsactive, 0);
}

TEST_F(MissionFlow, DescriptionLinesBeforeTheHashAreSkipped) {
  put("data/scenarios/mission.dat", header() + joined({"SHIP", "3", "SETNAME", "Not a command", "#", "advanced",
                                                       "SHIP", "2", "SETNAME", "Named", "$"}));
  play();
  EXPECT_EQ(lode[2]->name, "Named");
  EXPECT_NE(lode[3]->name, "Not a command");
}

// The name becomes the test's suffix, so googletest wants it unique and made of letters, digits
// and underscores.
struct CliRun {
  const char* name;
  std::vector<std::string> script;
  int status;
  const char* told;  // the start of the one line of stderr, if any
};

std::ostream& operator<<(std::ostream& os, const CliRun& c) { return os << c.name; }

class MissionCli : public MissionFlow, public ::testing::WithParamInterface<CliRun> {};

TEST_P(MissionCli, TellsTheBattleFileAndLine) {
  mission({});  // a sound battle file first makes every file a battle file's start asks for
  play();
  runner.reset();
  mission(GetParam().script);
  put("keys.txt", "1 RETURN\n");
  std::string out, err;
  ::testing::internal::CaptureStderr();  // where the game itself reports, as the tool's own stderr
  int status = runmain({"--data", root.string(), "--battle", "mission", "--seed", "3", "--ticks", "5",
                       "--timing", (root / "timing.txt").string(), "--keys", (root / "keys.txt").string()}, out, err);
  // The game's own reports go after runmain's, so err holds both and the line count covers them
  // together.
  err += ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, GetParam().status) << err;
  // rfind from position 0 is a starts-with test. For an empty told it holds trivially, and the
  // count of 0 lines below does the checking.
  EXPECT_EQ(err.rfind(GetParam().told, 0), 0u) << err;  // the message, then no other line
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), GetParam().told[0] ? 1 : 0) << err;
  if (status == 0) {
    EXPECT_NE(out.find("tick 5"), std::string::npos) << out;
  } else {
    EXPECT_EQ(out, "");
    EXPECT_FALSE(std::filesystem::exists(root / "data/scenarios/mission/goal1.dat"));  // nothing half-built
  }
}

// The script starts on line 15 of the file: the quiet lines take 15..24.
INSTANTIATE_TEST_SUITE_P(
    Runs, MissionCli,
    ::testing::Values(
        CliRun{"ShipPastTheFleet", {"SHIP", "4"}, 1,
               "battlerunner: data/scenarios/mission.dat, line 26: no ship 4\n"},
        CliRun{"ShieldFacing", {"SETSHIELD", "5", "50"}, 1,
               "battlerunner: data/scenarios/mission.dat, line 26: no shield facing 5\n"},
        CliRun{"AfterAGoal", {"SETGOAL", "SETPRIMARYTARGET", "2", "ENDGOAL", "SHIP", "4"}, 1,
               "battlerunner: data/scenarios/mission.dat, line 30: no ship 4\n"},
        CliRun{"NotANumber", {"SHIP", "two"}, 1, "battlerunner: data/scenarios/mission.dat, line 26: "},
        CliRun{"GoalBlockGoesOn",
               {"SETGOAL", "SETWAYPOINTX", "0", "SETWAYPOINTY", "0", "ONCOMPLETE", "SHIP", "9", "ENDGOAL"}, 0,
               "error: data/scenarios/mission/goal1.dat, line 8: no ship 9\n"},
        CliRun{"Sound", {"SHIP", "2", "SETNAME", "Fine"}, 0, ""}),
    [](const ::testing::TestParamInfo<CliRun>& info) { return std::string(info.param.name); });

}  // namespace
