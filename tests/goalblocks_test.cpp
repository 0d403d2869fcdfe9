// The goals' command blocks: which block runs, mission texts and pictures,
// prestige, the fleet waypoint.
#include <gtest/gtest.h>

#include "datafiles.h"
#include "goalfixture.h"

namespace {

class GoalBlocks : public GoalFixture {
 protected:
  // Goal 1 is current with these lines after its number.
  void current(const std::vector<std::string>& body) {
    goal(1, body);
    form->currentgoal = 1;
  }
  // Outcome 1 runs the ONCOMPLETE blocks and 0 the ONFAIL blocks; the result is what was written
  // to stderr meanwhile. An exception would leave the capture open, so a test that expects one has
  // to call form->onfinish itself.
  std::string finish(int outcome) {
    ::testing::internal::CaptureStderr();
    form->onfinish(outcome);
    return ::testing::internal::GetCapturedStderr();
  }
};

const std::vector<std::string> fixture = {"SETPRIMARYTARGET", "5", "ONCOMPLETE", "DISPLAYTEXT", "one text line",
                                          "ENDTEXT", "SETPRESTIGE", "500", "ONFAIL", "SETPRESTIGE", "-500",
                                          "ENDGOAL"};

// Goes through the battle itself, unlike the tests that call finish(): with the hull of ship 2 at
// 0, the next step completes the goal and runs its block. The ENDTEXT line is stored in
// displaytext as well.
TEST_F(GoalBlocks, OnCompletionTheTextFreezesTheBattleAndPrestigeGrows) {
  goal(1, {"SETPRIMARYTARGET", "2", "ONCOMPLETE", "DISPLAYTEXT", "one text line", "ENDTEXT", "SETPRESTIGE",
           "500", "ONFAIL", "SETPRESTIGE", "-500", "ENDGOAL"});
  begin({1});
  lode[2]->hull = 0;
  battle->step({});
  EXPECT_EQ(form->missionprestige, 500);
  EXPECT_EQ(form->showtext, 1);
  EXPECT_EQ(form->frozen, 1);
  EXPECT_EQ(form->displaytext[1], "one text line");
  EXPECT_EQ(form->displaytext[2], "ENDTEXT");
  battle->step({});  // the frozen screen shows the text
  TCanvas& c = surfacecanvas();
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 10;
  EXPECT_TRUE(shows(230, 370, "one text line", 16752640));
}

TEST_F(GoalBlocks, OnFailurePrestigeShrinksAndNothingShows) {
  current(fixture);
  finish(0);
  EXPECT_EQ(form->missionprestige, -500);
  EXPECT_EQ(form->showtext, 0);
  EXPECT_EQ(form->frozen, 0);
  EXPECT_EQ(form->displaytext[1], "");
}

// SETPRESTIGE adds to missionprestige, so the total tells which blocks ran.
struct OrderCase {
  const char* name;
  std::vector<std::string> body;
  int outcome, prestige;
};

class BlockOrder : public GoalBlocks, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(BlockOrder, DecidesWhichBlocksRun) {
  const OrderCase& c = GetParam();
  current(c.body);
  finish(c.outcome);
  EXPECT_EQ(form->missionprestige, c.prestige);
}

// A total of 1 means that the second block was passed over; 11 would mean that both ran.
const std::vector<std::string> twice = {"ONCOMPLETE", "SETPRESTIGE", "1", "ONCOMPLETE", "SETPRESTIGE", "10",
                                        "ENDGOAL"};
// Outcome 1 gives 1 + 100 = 101, so an ONCOMPLETE behind an ONFAIL block is found again; outcome 0
// gives 10, the middle block alone.
const std::vector<std::string> between = {"ONCOMPLETE", "SETPRESTIGE", "1",  "ONFAIL", "SETPRESTIGE", "10",
                                          "ONCOMPLETE", "SETPRESTIGE", "100", "ENDGOAL"};

INSTANTIATE_TEST_SUITE_P(
    GoalBlocks, BlockOrder,
    ::testing::Values(OrderCase{"SecondOfTwoInARowIsNotRun", twice, 1, 1},
                      OrderCase{"BothAroundAFailBlockRun", between, 1, 101},
                      OrderCase{"FailBlockBetweenRuns", between, 0, 10},
                      OrderCase{"SignedSum", {"ONCOMPLETE", "SETPRESTIGE", "500", "SETPRESTIGE", "-200", "ENDGOAL"},
                                1, 300},
                      OrderCase{"OnlyTheMatchingOpenerRuns",
                                {"SETPRIMARYTARGET", "2", "ONFAIL", "SETPRESTIGE", "3", "ENDGOAL"}, 1, 0},
                      OrderCase{"NoEndGoal", {"ONCOMPLETE", "SETPRESTIGE", "4"}, 1, 4},
                      OrderCase{"ShipCommandsBeforeTheFirstShip",
                                {"ONCOMPLETE", "SETHULL", "50", "SETPRESTIGE", "6", "ENDGOAL"}, 1, 6},
                      OrderCase{"UnknownLinesAreIgnored", {"ONCOMPLETE", "HELLO", "SETPRESTIGE", "8", "ENDGOAL"}, 1,
                                8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalBlocks, ShipCommandsBeforeTheFirstShipChangeNoShip) {
  current({"ONCOMPLETE", "SETHULL", "50", "SETARMOUR", "10", "SETPRESTIGE", "6", "ENDGOAL"});
  std::vector<double> hulls, armours;
  for (int i = 1; i <= form->lodecount; ++i) hulls.push_back(lode[i]->hull), armours.push_back(lode[i]->armour);
  finish(1);
  for (int i = 1; i <= form->lodecount; ++i) {
    EXPECT_EQ(lode[i]->hull, hulls[i - 1]) << i;
    EXPECT_EQ(lode[i]->armour, armours[i - 1]) << i;
  }
  EXPECT_EQ(form->missionprestige, 6);
}

TEST_F(GoalBlocks, ATextWithoutEndTextStopsAtTenLines) {
  std::vector<std::string> body = {"ONCOMPLETE", "DISPLAYTEXT"};
  for (int i = 1; i <= 10; ++i) body.push_back("line " + std::to_string(i));
  // Ten lines fill the text, so SETPRESTIGE is a command again and 4 + 1 gives 5. Were an eleventh
  // line taken as text, the first SETPRESTIGE would be lost, its 4 ignored as an unknown line, and
  // the total would be 1.
  body.insert(body.end(), {"SETPRESTIGE", "4", "SETPRESTIGE", "1", "ENDGOAL"});  // lines 11 and 12 on
  current(body);
  finish(1);
  EXPECT_EQ(form->displaytext[1], "line 1");
  EXPECT_EQ(form->displaytext[10], "line 10");
  EXPECT_EQ(form->missionprestige, 5);
  EXPECT_EQ(form->showtext, 1);
}

// The second text goes on in the slot after the first one's ENDTEXT instead of starting again at
// 1.
TEST_F(GoalBlocks, TwoTextsInARowBothShow) {
  current({"ONCOMPLETE", "DISPLAYTEXT", "first", "ENDTEXT", "DISPLAYTEXT", "second", "ENDTEXT", "SETPRESTIGE", "2",
           "ENDGOAL"});
  finish(1);
  EXPECT_EQ(form->displaytext[1], "first");
  EXPECT_EQ(form->displaytext[2], "ENDTEXT");
  EXPECT_EQ(form->displaytext[3], "second");
  EXPECT_EQ(form->displaytext[4], "ENDTEXT");
  EXPECT_EQ(form->missionprestige, 2);
}

TEST_F(GoalBlocks, ASecondTextPastTheTenthLineIsReadButNotShown) {
  std::vector<std::string> body = {"ONCOMPLETE", "DISPLAYTEXT"};
  for (int i = 1; i <= 9; ++i) body.push_back("line " + std::to_string(i));
  // Nine lines and ENDTEXT fill the ten slots, so the second text has no room but must still be
  // read up to its own ENDTEXT. If its SETPRESTIGE 5 ran as a command, the total would be 6
  // instead of 1.
  body.insert(body.end(), {"ENDTEXT", "DISPLAYTEXT", "SETPRESTIGE", "5", "ENDTEXT", "SETPRESTIGE", "1", "ENDGOAL"});
  current(body);
  finish(1);
  EXPECT_EQ(form->displaytext[9], "line 9");
  EXPECT_EQ(form->displaytext[10], "ENDTEXT");
  EXPECT_EQ(form->missionprestige, 1);  // the second text's lines are text, not commands
}

// The end of the file closes the text as ENDTEXT does, but no ENDTEXT is stored, so slot 2 stays
// empty.
TEST_F(GoalBlocks, ATextEndsTheBlockAtTheEndOfTheFile) {
  current({"ONCOMPLETE", "DISPLAYTEXT", "last words"});
  finish(1);
  EXPECT_EQ(form->displaytext[1], "last words");
  EXPECT_EQ(form->displaytext[2], "");
  EXPECT_EQ(form->showtext, 1);
}

TEST_F(GoalBlocks, APictureLoadsFromTheScenarioFolderAndTheNextLineIsACommand) {
  put("data/scenarios/brief.bmp", plainbmp(30, 12, 200, 10, 10));
  // The picture is named without folder or extension. The name must take exactly one line, or the
  // DISPLAYTEXT behind it would be lost.
  current({"ONCOMPLETE", "SHOWPICTURE", "brief", "DISPLAYTEXT", "look", "ENDTEXT", "ENDGOAL"});
  std::string told = finish(1);
  EXPECT_EQ(told, "");
  EXPECT_EQ(form->showpicture, 1);
  ASSERT_GE(form->ImageListBriefing.count(), 2);
  EXPECT_EQ(form->ImageListBriefing[1].Picture.width, 30);
  EXPECT_FALSE(form->ImageListBriefing[1].Transparent);
  EXPECT_EQ(form->showtext, 1);
  // A second picture replaces the first.
  put("data/scenarios/other.bmp", plainbmp(8, 6, 10, 200, 10));
  int count = form->ImageListBriefing.count();
  current({"ONCOMPLETE", "SHOWPICTURE", "other", "ENDGOAL"});
  finish(1);
  // The same count with a new width at entry 1 shows that the picture was exchanged, not appended.
  EXPECT_EQ(form->ImageListBriefing.count(), count);
  EXPECT_EQ(form->ImageListBriefing[1].Picture.width, 8);
}

struct PictureCase {
  const char* name;
  std::string picture;
  std::string told;  // part of the report
};

class BadPictures : public GoalBlocks, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BadPictures, AreToldAndTheBlockGoesOn) {
  const PictureCase& c = GetParam();
  put("data/scenarios/brief.bmp", plainbmp(30, 12, 200, 10, 10));
  // A real picture lies where "../brief" would lead, so that case passes because the name is
  // refused and not because the file is absent.
  put("data/brief.bmp", plainbmp(30, 12, 200, 10, 10));
  current({"ONCOMPLETE", "SHOWPICTURE", c.picture, "SETPRESTIGE", "9", "ENDGOAL"});
  int count = form->ImageListBriefing.count();
  std::string told = finish(1);
  EXPECT_NE(told.find(c.told), std::string::npos) << told;
  EXPECT_EQ(form->showpicture, 0);
  EXPECT_EQ(form->ImageListBriefing.count(), count);
  EXPECT_EQ(form->missionprestige, 9);
}

INSTANTIATE_TEST_SUITE_P(GoalBlocks, BadPictures,
                         ::testing::Values(PictureCase{"UpAFolder", "../brief", "goal1.dat, line 4"},
                                           PictureCase{"Slash", "x/brief", "goal1.dat, line 4"},
                                           PictureCase{"Backslash", "x\\brief", "goal1.dat, line 4"},
                                           PictureCase{"Dot", ".", "goal1.dat, line 4"},
                                           PictureCase{"DotDot", "..", "goal1.dat, line 4"},
                                           PictureCase{"Empty", "", "goal1.dat, line 4"},
                                           PictureCase{"ControlCharacter", "bri\x01" "ef", "goal1.dat, line 4"},
                                           PictureCase{"Missing", "absent", "absent.bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalBlocks, TheFleetWaypointIsDividedByTheZoom) {
  // The zoom divides the offsets from the origin: 1000 / 2 = 500 and -300 / 2 = -150. meritko is
  // not part of the form, so the test sets it back to 1 itself.
  meritko = 2;
  current({"ONCOMPLETE", "SETFLEETWAYPOINTX", "1000", "SETFLEETWAYPOINTY", "-300", "ENDGOAL"});
  finish(1);
  meritko = 1;
  EXPECT_DOUBLE_EQ(form->fleetwaypointx, form->originx + 500);
  EXPECT_DOUBLE_EQ(form->fleetwaypointy, form->originy - 150);
}

TEST_F(GoalBlocks, ABadNumberStopsTheBlockWithAFileError) {
  current({"ONCOMPLETE", "SETPRESTIGE", "1", "SETPRESTIGE", "lots", "SETPRESTIGE", "5", "ENDGOAL"});
  // What ran before the bad number stays: the first SETPRESTIGE has added 1, and the 5 behind it
  // is not reached.
  EXPECT_THROW(form->onfinish(1), FileError);
  EXPECT_EQ(form->missionprestige, 1);
}

}  // namespace
