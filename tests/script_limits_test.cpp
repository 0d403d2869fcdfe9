// Scripts that break a limit of the battle are refused before it starts.
#include "scriptfixture.h"

namespace {

// The tail goes in once, after all n copies, so a command that opens it stands at line n *
// lines.size() + 1.
std::vector<std::string> repeat(int n, const std::vector<std::string>& lines, const std::vector<std::string>& tail) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// Each object takes four lines: the command, its number and two slots that set nothing. The bare
// SETOBJECT at the end is therefore line n * 4 + 1, which is 85 for 21 objects.
std::vector<std::string> objects(int n) {
  std::vector<std::string> out;
  for (int id = 1; id <= n; ++id) out.insert(out.end(), {"SETOBJECT", std::to_string(id), "x", "x"});
  out.push_back("SETOBJECT");
  return out;
}

// Command, type and five slots that set nothing, seven lines in all. With the five ships of the
// fleets, 35 of these make 40.
const std::vector<std::string> addship = {"ADDSHIP", "3", "x", "x", "x", "x", "x"};

struct Limit {
  const char* name;
  std::vector<std::string> script;
  int line;  // of the script, from 1
};
void PrintTo(const Limit& l, std::ostream* os) { *os << l.name; }

}  // namespace

class ScriptLimits : public ScriptFixture, public ::testing::WithParamInterface<Limit> {};

TEST_P(ScriptLimits, AreRefusedNamingTheFileAndLineAndLeaveNoGoalFiles) {
  // Every script has written a goal before it breaks the limit.
  std::vector<std::string> script = {"SETGOAL", "ENDGOAL"};
  script.insert(script.end(), GetParam().script.begin(), GetParam().script.end());
  FileError e = refused(script);
  EXPECT_EQ(e.file, "data\\scenarios\\test.dat");
  EXPECT_EQ(e.line, headerlines + 2 + GetParam().line) << e.what();
  // Goes up to 100 because HundredFirstGoal completes that many goals, the one above and 99 of its
  // own, before it is refused.
  for (int n = 1; n <= 100; ++n) EXPECT_FALSE(files::fileexists(goalfilename(n))) << "goal " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Battlefiles, ScriptLimits,
    ::testing::Values(Limit{"ShipZero", {"SHIP", "0"}, 2}, Limit{"ShipPastTheLast", {"SHIP", "6"}, 2},
                      Limit{"TargetZero", {"SETTARGET", "0", "$"}, 2},
                      Limit{"TargetPastTheLast", {"SHIP", "2", "SETTARGET", "6", "SHIP", "3", "$"}, 4},
                      Limit{"TargetOfAnAddedShip", {"ADDSHIP", "3", "SETTARGET", "7", "x", "x", "x", "x", "$"}, 4},
                      Limit{"TypePast80", {"ADDSHIP", "81"}, 2}, Limit{"TypeNegative", {"ADDSHIP", "-1"}, 2},
                      Limit{"FortyFirstShip", repeat(35, addship, {"ADDSHIP"}), 35 * 7 + 1},
                      Limit{"ObjectZero", {"SETOBJECT", "0"}, 2}, Limit{"ObjectPast21", {"SETOBJECT", "22"}, 2},
                      Limit{"TwentySecondObject", objects(21), 21 * 4 + 1},
                      Limit{"ShieldFacingZero", {"SHIP", "2", "SETSHIELD", "0", "50"}, 4},
                      Limit{"ShieldFacingFive", {"SETSHIELD", "5", "50"}, 2},
                      Limit{"HundredFirstGoal", repeat(99, {"SETGOAL", "ENDGOAL"}, {"SETGOAL"}), 99 * 2 + 1},
                      Limit{"BackgroundUpward", {"SETBACKGROUND", "../stars"}, 2},
                      Limit{"BackgroundInAFolder", {"SETBACKGROUND", "sky/stars"}, 2},
                      Limit{"BackgroundBackslash", {"SETBACKGROUND", "sky\\stars"}, 2},
                      Limit{"BackgroundParent", {"SETBACKGROUND", ".."}, 2},
                      Limit{"BackgroundEmpty", {"SETBACKGROUND", ""}, 2},
                      Limit{"BackgroundDrive", {"SETBACKGROUND", "c:stars"}, 2},
                      Limit{"BackgroundControl", {"SETBACKGROUND", "sky\tstars"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });
