// The battle-file header as outside input: what it holds, what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner.h"
#include "frontend/battlefiles.h"
#include "frontend/playerfiles.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "testfolder.h"

namespace {

// The CR LF follows the last item too, so a header built here never ends in an unterminated line,
// and an empty item becomes a blank line.
std::string lines(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& l : items) text += l + "\r\n";
  return text;
}

// 2 against 3: the player's ships target enemies 3 and none; cost 1200 and
// rating 900 with their check values, a description of two lines.
std::vector<std::string> goodheader() {
  // The order is the total, the two sides' counts, a type and target for each player ship, a type
  // for each enemy, then the cost, the rating and the description. Tests address these lines by
  // position, for example index 10 for the cost and 12 for the rating, so adding a ship here
  // shifts their indexes and the line numbers in the refusal table.
  return {"5",  "2",  "3", "12", "3", "40", "0", "41", "42", "80", "1200", std::to_string(checkvalue(1200)), "900",
          std::to_string(checkvalue(900)), "Three frigates guard the gate.", "", "#"};
}

// The path is only the name that errors carry, as the text comes from memory. The reader ends with
// this call, so a test that reads on after the header has to make its own.
BattleHeader read(const std::string& text) {
  files::TextReader f("data\\scenarios\\gate.dat", text);
  return readbattleheader(f);
}

TEST(BattleHeader, AGoodHeaderGivesItsFleetsCostRatingAndDescription) {
  std::vector<std::string> file = goodheader();
  file.insert(file.end(), {"advanced", "SHIP", "2", "$"});
  files::TextReader f("data\\scenarios\\gate.dat", lines(file));
  BattleHeader h = readbattleheader(f);
  const FleetState& fl = h.fleets;
  EXPECT_EQ(fl.shipsonmap, 5);
  EXPECT_EQ(fl.fleetcount[1], 2);
  EXPECT_EQ(fl.fleetcount[2], 3);
  EXPECT_EQ(fl.fleettypes[1][1], 12);
  EXPECT_EQ(fl.fleettypes[1][2], 40);
  EXPECT_EQ(fl.fleettargets[1], 3);
  EXPECT_EQ(fl.fleettargets[2], 0);  // no target: the start re-targets
  EXPECT_EQ(fl.fleettypes[2][1], 41);
  EXPECT_EQ(fl.fleettypes[2][2], 42);
  EXPECT_EQ(fl.fleettypes[2][3], 80);
  // Slots past the side's count stay 0. Since 0 is also a valid ship type, the count, not a 0
  // entry, tells where a fleet ends.
  EXPECT_EQ(fl.fleettypes[2][4], 0);
  EXPECT_EQ(h.fleetcost, 1200);
  EXPECT_EQ(h.prestigecheck, checkvalue(1200));
  EXPECT_EQ(h.bitvarating, 900);
  EXPECT_EQ(h.enemyratingcheck, checkvalue(900));
  EXPECT_EQ(h.description, (std::vector<std::string>{"Three frigates guard the gate.", "", "#"}));
  // The script part stays for the set-up: the reader stops at the "#".
  EXPECT_EQ(f.readline(), "advanced");
}

// The check value on the following line still belongs to the old number, 1200 or 900, so the pair
// no longer matches. Each pair is judged by itself: a bad cost leaves the rating at 900, and a bad
// rating leaves the cost at 1200.
TEST(BattleHeader, AnEditedCostOrRatingReadsAsZeroAlone) {
  std::vector<std::string> cost = goodheader(), rating = goodheader();
  cost[10] = "1";  // the player would pay 1 for the fleet
  rating[12] = "100000";
  BattleHeader c = read(lines(cost)), r = read(lines(rating));
  EXPECT_EQ(c.fleetcost, 0);
  EXPECT_EQ(c.bitvarating, 900);
  EXPECT_EQ(r.fleetcost, 1200);
  EXPECT_EQ(r.bitvarating, 0);
}

TEST(BattleHeader, TheEndOfTheFileEndsTheDescription) {
  std::vector<std::string> file = goodheader();
  file.back() = "no end mark";
  EXPECT_EQ(read(lines(file)).description, (std::vector<std::string>{"Three frigates guard the gate.", "", "no end mark"}));
  // Indexes 0 to 13 remain, the last being the rating's check value. The numbers are all there, so
  // the header is accepted without a description.
  file.resize(14);  // not even a description
  EXPECT_TRUE(read(lines(file)).description.empty());
}

TEST(BattleHeader, AnEmptySideIsAHeaderTheEditorCanHold) {
  // With no enemies the sum is 1 + 0, the one ship's target can only be 0, and the cost follows
  // directly after that target because there are no enemy type lines.
  BattleHeader h = read(lines({"1", "1", "0", "7", "0", "0", std::to_string(checkvalue(0)), "0",
                               std::to_string(checkvalue(0)), "#"}));
  EXPECT_EQ(h.fleets.fleetcount[2], 0);
  EXPECT_EQ(h.fleets.fleettypes[1][1], 7);
}

// One line of the good header replaced, with the error it must cause. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct Refusal {
  const char* name;
  int line;             // 1-based line of the header
  const char* value;    // what it holds there
  int faultline;        // the line the message names
  const char* reason;
};

std::ostream& operator<<(std::ostream& os, const Refusal& r) { return os << r.name; }

class BattleHeaderRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(BattleHeaderRefusal, NamesTheFileAndTheLine) {
  const Refusal& r = GetParam();
  std::vector<std::string> file = goodheader();
  file[r.line - 1] = r.value;
  try {
    read(lines(file));
    // Without this a header that is wrongly accepted would pass the test, since the checks stand
    // in the catch block.
    ADD_FAILURE() << "accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file, "data\\scenarios\\gate.dat");
    EXPECT_EQ(e.line, r.faultline);
    EXPECT_EQ(e.reason, r.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BattleHeaderRefusal,
    ::testing::Values(
        Refusal{"ElevenInAll", 1, "11", 1, "the battle's ship count 11 is outside 0..10"},
        Refusal{"NegativeInAll", 1, "-1", 1, "the battle's ship count -1 is outside 0..10"},
        Refusal{"TenPlayerShips", 2, "10", 2, "the player side's ship count 10 is outside 0..9"},
        Refusal{"TenEnemies", 3, "10", 3, "the enemy side's ship count 10 is outside 0..9"},
        Refusal{"NegativeEnemies", 3, "-3", 3, "the enemy side's ship count -3 is outside 0..9"},
        Refusal{"FirstLineNotTheSum", 1, "4", 1, "the battle's ship count 4 is not the two sides' 2 + 3"},
        Refusal{"PlayerTypePast80", 6, "81", 6, "ship type 81 is outside 0..80"},
        Refusal{"NegativePlayerType", 4, "-1", 4, "ship type -1 is outside 0..80"},
        Refusal{"EnemyTypePast80", 10, "81", 10, "ship type 81 is outside 0..80"},
        Refusal{"TargetPastTheEnemies", 5, "4", 5, "target 4 is outside 0..3"},
        Refusal{"NegativeTarget", 7, "-1", 7, "target -1 is outside 0..3"},
        Refusal{"NegativeCost", 11, "-5", 11, "the cost -5 is outside 0..2147483647"},
        Refusal{"NegativeRating", 13, "-5", 13, "the rating -5 is outside 0..2147483647"},
        Refusal{"TextAfterTheNumber", 4, "12abc", 4, "not a number: \"12abc\""},
        Refusal{"BlankBeforeTheNumber", 2, " 2", 2, "not a number: \" 2\""},
        Refusal{"EmptyCheckLine", 12, "", 12, "not a number: \"\""},
        Refusal{"PastAnInt", 11, "99999999999", 11, "number out of range: \"99999999999\""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(BattleHeader, AHeaderCutShortIsRefused) {
  std::vector<std::string> file = goodheader();
  file.resize(8);  // the last enemy type is missing
  try {
    read(lines(file));
    ADD_FAILURE() << "accepted";
  } catch (const FileError& e) {
    // The error names the last line that exists, 8, not the ninth line that the reader wanted.
    EXPECT_EQ(e.line, 8);
    EXPECT_EQ(e.reason, "a number is missing at the end of the file");
  }
}

using BattleHeaderFile = TempFolder;

TEST_F(BattleHeaderFile, IsReadFromTheScenarioFolderAndNamesTheBattle) {
  // The file is stored as "Gate.dat" and asked for as "gate.dat", so the lookup must ignore case.
  // The header keeps the spelling that was asked for.
  put("data/scenarios/Gate.dat", lines(goodheader()));
  BattleHeader h = readbattleheader("gate.dat");
  EXPECT_EQ(h.fleets.nazevbitvy, "gate.dat");
  EXPECT_EQ(h.fleets.fleettypes[2][3], 80);
  EXPECT_THROW(readbattleheader("other.dat"), FileError);
}

struct Name {
  const char* given;
  const char* file;  // "": refused
};

// The quotes make an empty name or one with a blank visible in a failure message.
std::ostream& operator<<(std::ostream& os, const Name& n) { return os << '"' << n.given << '"'; }

class BattleNames : public ::testing::TestWithParam<Name> {};

TEST_P(BattleNames, APlainFileNameWithOrWithoutItsDat) {
  EXPECT_EQ(battlefilename(GetParam().given), GetParam().file);
}

// ".dat" is added unless the name already ends in it in either case, so "convoy.txt" becomes
// "convoy.txt.dat". A name with nothing before the ending, a separator, a colon or a control
// character gives "". The hex escapes end at the "v"; a letter from a to f in its place would be
// read as part of the number.
INSTANTIATE_TEST_SUITE_P(Names, BattleNames,
                         ::testing::Values(Name{"convoy", "convoy.dat"}, Name{"convoy.dat", "convoy.dat"},
                                           Name{"Convoy.DAT", "Convoy.DAT"}, Name{"convoy.txt", "convoy.txt.dat"},
                                           Name{"my battle", "my battle.dat"}, Name{"", ""}, Name{".dat", ""},
                                           Name{".", ""}, Name{"..", ""}, Name{"../convoy", ""},
                                           Name{"mission/goal1", ""}, Name{"a\\b", ""}, Name{"c:convoy", ""},
                                           Name{"con\nvoy", ""}, Name{"con\x1bvoy", ""}, Name{"con\x7fvoy", ""}));

}  // namespace
