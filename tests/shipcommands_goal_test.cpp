// The ship commands and ADDSHIP as the goals' command blocks run them
// mid-battle: positions at the current zoom, targets at once, limits reported
// while the battle goes on.
#include <algorithm>
#include <cmath>

#include "battle/lod.h"
#include "battle/setup.h"
#include "battle/view.h"
#include "platform/gamemath.h"
#include "scriptfixture.h"

namespace {

// The change call runs while meritko still holds the previous zoom, and meritko takes the new
// value only afterwards. Keep that order: the tests compare against ships that this call has
// already rescaled.
void zoom(TForm1& f, uint8_t z) {
  f.zmenmeritko(z, 0);
  meritko = z;
}

}  // namespace

using GoalCommands = ScriptFixture;

// At zoom 2 SETX 1000 lands 500 right of originx, and SETRELATIVEY -100 lands 50 above ship 1.
// SETSPEED is not divided. No battle step runs between the block and the checks.
TEST_F(GoalCommands, PositionsAreDividedByTheZoomAndTargetsSetAtOnce) {
  TForm1& f = start(options).form();
  zoom(f, 2);
  block(f, {"SHIP", "4", "SETX", "1000", "SETRELATIVEY", "-100", "SETSPEED", "6", "SETTARGET", "2", "ENDGOAL"});
  const Tlod& s = *lode[4];
  EXPECT_DOUBLE_EQ(s.x, f.originx + 500);
  EXPECT_DOUBLE_EQ(s.y, lode[1]->y - 50);
  EXPECT_DOUBLE_EQ(s.speed, 6);
  EXPECT_EQ(s.targetindex, 2);
  // A target is the address of a slot in lode, not of a ship, so the index and the slot address
  // have to agree.
  EXPECT_EQ(s.target, &lode[2]);
}

// The radius is the whole number expected after scaling, not the one at zoom 1.
struct AddedAtZoom {
  const char* name;
  uint8_t zoom;
  const char* classname;
  int radius;
};
void PrintTo(const AddedAtZoom& a, std::ostream* os) { *os << a.name; }

class GoalAddShip : public ScriptFixture, public ::testing::WithParamInterface<AddedAtZoom> {};

// Ship 4 serves as the yardstick: it was in the battle when the zoom changed, while ship 6 joins
// afterwards and has to end with the same scaled values. The distances 31 and 45 also tell
// rounding from truncation: at zoom 4, 31 gives 7.75 and so 8, not 7.
TEST_P(GoalAddShip, TheNewShipIsBroughtToTheCurrentZoom) {
  const AddedAtZoom& c = GetParam();
  classes[3] = c.classname;
  // torpedo life, beam reach, the first and last trail distances
  lines[3] = {{185, "301"}, {beamline(1, 4), "151"}, {496, "31"}, {502, "45"}};
  spritewidth = spriteheight = 200;
  TForm1& f = start(options).form();
  zoom(f, c.zoom);
  // Ship 5 is selected first, yet the commands after ADDSHIP must act on the newcomer, which the
  // checks on slot 6 confirm.
  block(f, {"SHIP", "5", "ADDSHIP", "3", "SETTARGET", "2", "SETTEAM", "1", "SETX", "400", "SETRELATIVEY", "-80",
            "SETCOURSE", "32", "ENDGOAL"});
  // Fatal on purpose, since the lines below dereference slot 6.
  ASSERT_EQ(f.lodecount, 6);
  const Tlod& s = *lode[6];
  const Tlod& twin = *lode[4];  // the same type, brought to this zoom by the zoom change
  EXPECT_EQ(s.radius, c.radius);
  EXPECT_EQ(s.width, 200 / c.zoom);
  EXPECT_EQ(s.height, 200 / c.zoom);
  EXPECT_DOUBLE_EQ(s.maxspeed, twin.maxspeed);
  EXPECT_DOUBLE_EQ(s.basemaxspeed, twin.basemaxspeed);
  EXPECT_EQ(s.torpedowidth[1], twin.torpedowidth[1]);
  EXPECT_EQ(s.torpedolife, Round(301.0 / c.zoom));
  EXPECT_EQ(s.torpedolife, twin.torpedolife);
  EXPECT_EQ(s.beamradius[1], twin.beamradius[1]);
  EXPECT_EQ(s.traildist[1], Round(31.0 / c.zoom));
  EXPECT_EQ(s.traildist[1], twin.traildist[1]);
  EXPECT_EQ(s.traildist[3], Round(45.0 / c.zoom));
  EXPECT_EQ(s.traildist[3], twin.traildist[3]);
  EXPECT_EQ(s.hitdistance, twin.hitdistance);
  EXPECT_DOUBLE_EQ(s.torpedobanks[1].torpedospeed, twin.torpedobanks[1].torpedospeed);
  EXPECT_DOUBLE_EQ(s.x, f.originx + 400.0 / c.zoom);
  EXPECT_DOUBLE_EQ(s.y, lode[1]->y - 80.0 / c.zoom);
  EXPECT_EQ(s.heading, 32);
  EXPECT_EQ(s.side, 1);
  EXPECT_EQ(s.target, &lode[2]);
  EXPECT_EQ(s.rechargeperiod, 1750);
  EXPECT_EQ(s.shieldregen, 6);
  EXPECT_EQ(s.aisaved, 0);
  // The newcomer uses the last picture in the list.
  EXPECT_EQ(s.imageindex, f.ImageListShips.count() - 1);
  EXPECT_EQ(s.prestigevalue, prestigevalueof(s));
}

// Both classes share the 200-pixel sprite, yet at zoom 2 the radius is 71 for one and 55 for the
// other, so the class name matters too.
INSTANTIATE_TEST_SUITE_P(Zooms, GoalAddShip,
                         ::testing::Values(AddedAtZoom{"LongShipAtZoom2", 2, "Quellox class BB-CC", 71},
                                           AddedAtZoom{"LongShipAtZoom4", 4, "Quellox class BB-CC", 35},
                                           AddedAtZoom{"ShipAtZoom2", 2, "CL", 100 / 2 + 5},
                                           AddedAtZoom{"ShipAtZoom4", 4, "CL", 50 / 2 + 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalCommands, AnAddedShipWithoutSideOrTargetTakesTheScriptsDefaults) {
  TForm1& f = start(options).form();
  block(f, {"ADDSHIP", "4", "ENDGOAL"});
  ASSERT_EQ(f.lodecount, 6);
  const Tlod& s = *lode[6];
  EXPECT_EQ(s.side, 2);
  EXPECT_EQ(s.targetindex, 1);
  EXPECT_EQ(s.target, &lode[1]);
  EXPECT_DOUBLE_EQ(s.x, -16000);
  EXPECT_DOUBLE_EQ(s.y, -16000);
  EXPECT_EQ(s.heading, 0);
}

struct Broken {
  const char* name;
  std::vector<std::string> commands;
  std::vector<int> lines;  // reported, of the goal file from 1
  int added;               // ships the block adds
};
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class GoalLimits : public ScriptFixture, public ::testing::WithParamInterface<Broken> {};

TEST_P(GoalLimits, AreReportedAndTheBlockGoesOn) {
  const Broken& c = GetParam();
  TForm1& f = start(options).form();
  const double hull = lode[1]->hull, shield = lode[3]->shields[1];
  Tlod** target = lode[3]->target;
  std::vector<std::string> commands = c.commands;
  // This valid tail follows every faulty block; ship 2 gets its name only if the runner carries on
  // past the faults.
  commands.insert(commands.end(), {"SHIP", "2", "SETNAME", "Fine", "ENDGOAL"});
  ::testing::internal::CaptureStderr();
  block(f, commands);
  std::string reported = ::testing::internal::GetCapturedStderr();
  for (int line : c.lines)
    EXPECT_NE(reported.find("data/scenarios/mission/goal1.dat, line " + std::to_string(line) + ":"), std::string::npos)
        << reported;
  // One newline per expected line rules out additional reports.
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), static_cast<long>(c.lines.size())) << reported;
  EXPECT_EQ(lode[2]->name, "Fine");
  EXPECT_EQ(f.lodecount, 5 + c.added);
  EXPECT_DOUBLE_EQ(lode[1]->hull, hull);
  EXPECT_DOUBLE_EQ(lode[3]->shields[1], shield);
  EXPECT_EQ(lode[3]->target, target);
  // The rejected target 6 is the new ship's own number, so it keeps the default, ship 1.
  if (c.added) {
    EXPECT_EQ(lode[6]->target, &lode[1]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, GoalLimits,
    ::testing::Values(
        Broken{"BeforeAnyShip", {"SETHULL", "50", "DISABLEAI"}, {1, 3}, 0},
        Broken{"ShipPastTheLast", {"SHIP", "1", "SHIP", "6", "SETHULL", "50"}, {4, 5}, 0},
        Broken{"TargetPastTheLast", {"SHIP", "3", "SETTARGET", "6"}, {4}, 0},
        Broken{"ShieldFacing", {"SHIP", "3", "SETSHIELD", "0", "50", "SETSHIELD", "5", "1"}, {4, 7}, 0},
        Broken{"ShipType", {"ADDSHIP", "81", "SETTARGET", "2", "SETTEAM", "1", "SETX", "0", "SETY", "0", "SETCOURSE", "0"},
               {2}, 0},
        Broken{"TargetOfTheNewShip", {"ADDSHIP", "3", "SETTARGET", "6", "x", "x", "x", "x"}, {4}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Five ships at the start and 35 added make exactly 40. The next ADDSHIP is reported at its own
// line and must leave no picture behind, so the image count stays at 40 as well.
TEST_F(GoalCommands, NoShipJoinsPastForty) {
  std::vector<std::string> script;
  for (int i = 0; i < 35; ++i) script.insert(script.end(), {"ADDSHIP", "3", "x", "x", "x", "x", "x"});
  TForm1& f = run(script).form();
  ASSERT_EQ(f.lodecount, 40);
  ::testing::internal::CaptureStderr();
  block(f, {"ADDSHIP", "3", "SETTEAM", "1", "x", "x", "x", "SHIP", "2", "SETNAME", "Fine", "ENDGOAL"});
  std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("goal1.dat, line 1:"), std::string::npos) << reported;
  EXPECT_EQ(f.lodecount, 40);
  EXPECT_EQ(f.ImageListShips.count(), 40);
  EXPECT_EQ(lode[2]->name, "Fine");
}
