// The runner on a battle file: --battle through the command line, and the
// goal lines of the state dump.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "battlefixture.h"
#include "frontend/playerfiles.h"
#include "platform/app.h"
#include "platform/sound.h"
#include "runnermain.h"
#include "testfolder.h"

namespace {

std::string battle(const std::vector<int>& player, const std::vector<int>& targets, const std::vector<int>& enemy) {
  std::string text = std::to_string(player.size() + enemy.size()) + "\r\n" + std::to_string(player.size()) + "\r\n" +
                     std::to_string(enemy.size()) + "\r\n";
  // Type and target alternate ship by ship, and targets is indexed by the player's ships, so it
  // must be at least as long as player. Enemy ships below get a type only.
  for (size_t i = 0; i < player.size(); ++i)
    text += std::to_string(player[i]) + "\r\n" + std::to_string(targets[i]) + "\r\n";
  for (int t : enemy) text += std::to_string(t) + "\r\n";
  return text + "0\r\n" + std::to_string(checkvalue(0)) + "\r\n0\r\n" + std::to_string(checkvalue(0)) +
         "\r\nA test of the runner.\r\n#\r\n";
}

// The generated data of the build, with a scenario folder of the test's own.
class RunnerBattleCli : public TempFolder {
 protected:
  std::string out, err;
  void SetUp() override {
    TempFolder::SetUp();
    // Links each entry of the build's data except scenarios, so a run sees the generated data
    // without a copy of it.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data"))
      if (e.path().filename() != "scenarios") {
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directory_symlink(e.path(), root / "data" / e.path().filename());
      }
    // A real folder, not a link: battle files put here stay in the temporary root and never reach
    // the build's own scenarios.
    std::filesystem::create_directories(root / "data" / "scenarios");
  }
  void TearDown() override {
    soundclear();
    TempFolder::TearDown();
  }
  int run(std::vector<std::string> args) {
    // The vector is taken by value, so putting --data in front changes this copy and not the
    // caller's arguments, which for parameterized tests are shared and const.
    args.insert(args.begin(), {"--data", root.string()});
    return runmain(std::move(args), out, err);
  }
};

// In the table, status 2 goes with a fault in the command line itself and status 1 with a file
// that is missing or whose content is refused. The message leaves out the program's prefix and the
// final newline, which the test adds.
struct Refused {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* message;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const Refused& r) { return os << r.name; }

class RunnerBattleRefusal : public RunnerBattleCli, public ::testing::WithParamInterface<Refused> {};

TEST_P(RunnerBattleRefusal, GivesOneMessageAndBuildsNothing) {
  put("data/scenarios/gate.dat", battle({0}, {1}, {41}));
  put("data/scenarios/crowded.dat", battle({0}, {1}, {41, 41, 41, 41, 41, 41, 41, 41, 41, 41}));
  // There is a single enemy, so the second ship's target 2 is out of range while the first ship's
  // target 1 is valid.
  put("data/scenarios/stray.dat", battle({0, 2}, {1, 2}, {41}));
  // Target 0 with no enemies passes the checks on single lines; the refusal comes for the fleet as
  // a whole, and its message therefore has no line number.
  put("data/scenarios/alone.dat", battle({0}, {0}, {}));
  const Refused& r = GetParam();
  EXPECT_EQ(run(r.args), r.status);
  // Compares the complete error text, so a second message or an extra line fails the case too.
  EXPECT_EQ(err, std::string("battlerunner: ") + r.message + "\n");
  EXPECT_EQ(out, "");
}

const char* bothsources = "--battle brings its own fleets and targets: not with --fleet1, --fleet2 or --targets";

INSTANTIATE_TEST_SUITE_P(
    Faults, RunnerBattleRefusal,
    ::testing::Values(
        Refused{"WithFleets", {"--fleet1", "0", "--fleet2", "1", "--battle", "gate"}, 2, bothsources},
        Refused{"WithThePlayersFleet", {"--battle", "gate", "--fleet1", "0"}, 2, bothsources},
        Refused{"WithTargets", {"--battle", "gate", "--targets", "1"}, 2, bothsources},
        Refused{"ParentFolder", {"--battle", "../gate"}, 2, "--battle: \"../gate\" is not a plain file name"},
        Refused{"InAFolder", {"--battle", "mission/goal1"}, 2, "--battle: \"mission/goal1\" is not a plain file name"},
        Refused{"Dots", {"--battle", ".."}, 2, "--battle: \"..\" is not a plain file name"},
        Refused{"OnlyTheDat", {"--battle", ".dat"}, 2, "--battle: \".dat\" is not a plain file name"},
        Refused{"Empty", {"--battle", ""}, 2, "--battle: \"\" is not a plain file name"},
        Refused{"ControlCharacter", {"--battle", "ga\x1bte"}, 2, "--battle: \"ga?te\" is not a plain file name"},
        Refused{"Missing", {"--battle", "nowhere"}, 1, "data/scenarios/nowhere.dat: cannot open the file"},
        Refused{"HeaderRefused", {"--battle", "crowded.dat"}, 1,
                "data/scenarios/crowded.dat, line 1: the battle's ship count 11 is outside 0..10"},
        Refused{"TargetPastTheEnemies", {"--battle", "stray"}, 1,
                "data/scenarios/stray.dat, line 7: target 2 is outside 0..1"},
        Refused{"NoEnemyToFight", {"--battle", "alone"}, 1,
                "data/scenarios/alone.dat: fleet refused: player ship 1 targets enemy 0, but there are 0"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// Types 0 and 41 of the generated data.
const char* const tervasse = "class \"Tervasse class CA-FS\"";
const char* const vrask = "class \"V\xC2\xB4Rask class FF-EX\"";

// The file numbers targets among the enemies, the dump among all ships. With two player ships,
// enemy 1 is ship 3 and enemy 2 is ship 4, so {2, 1} gives 4 and 3. A 0 in the list discards the
// other choice as well: {2, 0} gives 3 and 4, although ship 1 had asked for enemy 2.
struct Fleets {
  const char* name;
  std::vector<int> targets;  // of the two player ships
  int target1, target2;      // the ship numbers they target then
};

std::ostream& operator<<(std::ostream& os, const Fleets& f) { return os << f.name; }

class RunnerBattleFleets : public RunnerBattleCli, public ::testing::WithParamInterface<Fleets> {};

TEST_P(RunnerBattleFleets, TheHeaderBuildsBothSidesWithTheirTargets) {
  const Fleets& f = GetParam();
  // Stored as Gate.dat but asked for as gate, so the run must find the file in spite of the
  // different case.
  put("data/scenarios/Gate.dat", battle({0, 41}, f.targets, {41, 0}));
  ASSERT_EQ(run({"--battle", "gate"}), 0) << err;
  std::istringstream dump(out);
  std::vector<std::string> l;
  for (std::string line; std::getline(dump, line);) l.push_back(line);
  // One tick line and four ship lines, with no goal line after them. This has to be an ASSERT,
  // since the loop below indexes up to l[4].
  ASSERT_EQ(l.size(), 5u) << out;
  EXPECT_EQ(l[0], "tick 1");
  struct Want {
    int side;
    const char* cls;
    // A target of -1 marks an enemy ship, whose target is not compared.
    int target;
  } want[] = {{1, tervasse, f.target1}, {1, vrask, f.target2}, {2, vrask, -1}, {2, tervasse, -1}};
  for (int k = 1; k <= 4; ++k) {
    const std::string& s = l[k];
    EXPECT_EQ(s.rfind("ship " + std::to_string(k) + " side " + std::to_string(want[k - 1].side) + " ", 0), 0u) << s;
    EXPECT_NE(s.find(want[k - 1].cls), std::string::npos) << s;
    if (want[k - 1].target > 0) {
      // The substring runs from the last " target " to the end of the line, so the number must be
      // the final field and a longer number cannot match by its first digit.
      EXPECT_EQ(s.substr(s.rfind(" target ")), " target " + std::to_string(want[k - 1].target)) << s;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RunnerBattleFleets,
                         ::testing::Values(Fleets{"KeptWhenEveryShipHasOne", {2, 1}, 4, 3},
                                           Fleets{"ReassignedWhenOneHasNone", {2, 0}, 3, 4}),
                         [](const ::testing::TestParamInfo<Fleets>& info) { return std::string(info.param.name); });

using RunnerBattle = BattleFixture;

TEST_F(RunnerBattle, TheFileNamesTheBattleWithItsDat) {
  put("data/scenarios/gate.dat", battle({3, 4}, {1, 1}, {5}));
  // With or without the extension, the form must end up with the same name, gate.dat. Both indices
  // of fleettypes count from 1: side first, then the ship's place in its fleet.
  for (const char* name : {"gate", "gate.dat"}) {
    RunnerOptions o;
    o.battle = name;
    TForm1& f = start(o).form();
    EXPECT_EQ(f.nazevbitvy, "gate.dat");
    EXPECT_EQ(f.lodecount, 3);
    EXPECT_EQ(f.fleettypes[1][2], 4);
    EXPECT_EQ(f.fleettypes[2][1], 5);
  }
  // Fleets from the options and from the file at once are refused.
  RunnerOptions both;
  both.battle = "gate";
  both.fleet2 = {1};
  EXPECT_THROW(start(both), std::runtime_error);
  RunnerOptions bad;
  bad.battle = "../gate";
  EXPECT_THROW(start(bad), std::runtime_error);
}

// A run that ended (through the credits, or a closed window) leaves its quit
// behind; the next run in the same process still plays its ticks.
TEST_F(RunnerBattle, ARunAfterOneThatEndedPlaysItsTicks) {
  // Raises the quit before the battle starts, so the last check holds only if starting or stepping
  // has cleared it.
  app::terminate();
  BattleRunner& r = start({{0}, {1}, {}, 3});
  r.step(KeyScript::parse("1 RETURN"));
  EXPECT_EQ(r.form().quotescreen, 0);
  EXPECT_FALSE(app::terminated());
}

struct Goals {
  const char* name;
  // A plain function pointer: the lambdas in the table convert to it only as long as they capture
  // nothing.
  void (*set)(TForm1& f);
  const char* tail;  // what follows the ship lines
};

std::ostream& operator<<(std::ostream& os, const Goals& g) { return os << g.name; }

class RunnerGoalState : public BattleFixture, public ::testing::WithParamInterface<Goals> {};

TEST_P(RunnerGoalState, FollowsTheShipLines) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  // Both dumps are taken without a step between them, so the ship lines must be identical and
  // whatever follows them comes from set() alone.
  const std::string ships = r.state();
  GetParam().set(r.form());
  const std::string dump = r.state();
  ASSERT_EQ(dump.rfind(ships, 0), 0u) << dump;
  EXPECT_EQ(dump.substr(ships.size()), GetParam().tail);
}

void running(TForm1& f) {
  f.goalsactive = 1;
  f.currentgoal = 2;
  // Pending goals are dumped as a list of their indices, here 2,3,100. The completion counter
  // below is set while its clock stays 0, and must be shown all the same.
  f.goalpending[2] = f.goalpending[3] = f.goalpending[100] = 1;
  f.failclock = 1;
  f.failcounter = 2700;
  f.completecounter = 12;
  f.missionprestige = -500;
}

void missiontext(TForm1& f) {
  f.showtext = f.frozen = 1;
  // The single byte B4 held by the form comes out of the dump as the two UTF-8 bytes C2 B4.
  f.displaytext[1] = "Defend the V\xB4Rask station";
  // An empty entry gets no line but keeps its number: the dump goes from text 1 to text 3. ENDTEXT
  // ends the list and is not printed itself.
  f.displaytext[2] = "";
  f.displaytext[3] = "until the convoy arrives.";
  f.displaytext[4] = "ENDTEXT";
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, RunnerGoalState,
    ::testing::Values(
        Goals{"NoGoalsNoLine", [](TForm1& f) { f.displaytext[1] = "not shown"; }, ""},
        Goals{"Running", running,
              "goals active 1 current 2 pending 2,3,100 failclock 1 failcounter 2700 completeclock 0 "
              "completecounter 12 prestige -500 outcome running\n"},
        Goals{"Completed",
              [](TForm1& f) {
                f.goalsactive = f.goalsdone = 1;
                f.currentgoal = 100;
                f.completeclock = 1;
                f.missionprestige = 800;
              },
              "goals active 1 current 100 pending none failclock 0 failcounter 0 completeclock 1 "
              "completecounter 0 prestige 800 outcome completed\n"},
        Goals{"Failed",
              [](TForm1& f) {
                // The same two flags as in the completed case, yet the outcome is failed:
                // goalsdone says only that the goals are over, not how they ended.
                f.goalsactive = f.goalsdone = 1;
                // Entry 0 is not a goal to report, so the list still reads none.
                f.goalpending[0] = 1;
                f.currentgoal = 1;
              },
              "goals active 1 current 1 pending none failclock 0 failcounter 0 completeclock 0 "
              "completecounter 0 prestige 0 outcome failed\n"},
        Goals{"DoneWithoutGoalsStillRuns",
              [](TForm1& f) {
                missiontext(f);
                // Without goalsactive, goalsdone does not end the mission: the goal line appears,
                // but with outcome running.
                f.goalsdone = 1;
              },
              "goals active 0 current 0 pending none failclock 0 failcounter 0 completeclock 0 "
              "completecounter 0 prestige 0 outcome running\n"
              "text 1 \"Defend the V\xC2\xB4Rask station\"\n"
              "text 3 \"until the convoy arrives.\"\n"},
        Goals{"TextWithGoals",
              [](TForm1& f) {
                running(f);
                missiontext(f);
                // Must come after missiontext(), which puts ENDTEXT in entry 4. Overwriting it
                // moves the end to entry 5, so entry 4 is now printed.
                f.displaytext[4] = "a line of an earlier text";
                f.displaytext[5] = "ENDTEXT";
              },
              "goals active 1 current 2 pending 2,3,100 failclock 1 failcounter 2700 completeclock 0 "
              "completecounter 12 prestige -500 outcome running\n"
              "text 1 \"Defend the V\xC2\xB4Rask station\"\n"
              "text 3 \"until the convoy arrives.\"\n"
              "text 4 \"a line of an earlier text\"\n"},
        Goals{"TextDismissed",
              [](TForm1& f) {
                running(f);
                missiontext(f);
                // Clears the flag missiontext() has just set. The strings and frozen remain, which
                // shows that the text lines depend on showtext and not on text being there.
                f.showtext = 0;
              },
              "goals active 1 current 2 pending 2,3,100 failclock 1 failcounter 2700 completeclock 0 "
              "completecounter 12 prestige -500 outcome running\n"}),
    [](const ::testing::TestParamInfo<Goals>& info) { return std::string(info.param.name); });

}  // namespace
