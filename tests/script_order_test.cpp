// The order the script draws, tests its lines and picks names in, and where
// relative positions count from.
#include "battle/lod.h"
#include "battle/view.h"
#include "platform/gamemath.h"
#include "scriptfixture.h"

using ScriptOrder = ScriptFixture;

namespace {

// A seed whose fifth draw tells Random(255) from Random(256).
uint32_t partingseed() {
  for (uint32_t seed = 1;; ++seed) {
    RandSeed(seed);
    for (int i = 0; i < 4; ++i) Random(7000);
    const uint32_t at = RandSeedValue();
    const int a = Random(255);
    RandSeed(at);
    if (Random(256) != a) return seed;
  }
}

}  // namespace

// The script run again on a battle already built: its own draws are then the
// only ones after the seed.
TEST_F(ScriptOrder, MapObjectsThenTheWarpCourseDrawInTheirOrder) {
  TForm1& f = start(options).form();
  // What an earlier battle's random map objects left.
  f.scriptmlhoviny = 0;
  f.mlhovinycount = 3;
  f.mlhovinyimages = 3;
  f.mlhovinypresent[2] = 1;
  f.mlhovinyx[2] = 10;
  battlefile({"SETOBJECT", "7", "x", "x", "SETOBJECT", "9", "x", "SETOBJECTY", "5", "SHIP", "4", "SETCONSTANTAI", "3",
              "SHIP", "3", "SETCONSTANTAI", "6", "$"});
  f.nazevbitvy = "test.dat";
  const uint32_t seed = partingseed();
  RandSeed(seed);
  f.runscript();
  const uint32_t after = RandSeedValue();

  RandSeed(seed);
  const double x7 = Random(7000) - 3500, y7 = Random(7000) - 3500, x9 = Random(7000) - 3500;
  Random(7000);  // object 9's y, which its slot replaces
  const int course = Random(255) + 1;
  EXPECT_DOUBLE_EQ(f.mlhovinyx[7], x7);
  EXPECT_DOUBLE_EQ(f.mlhovinyy[7], y7);
  EXPECT_DOUBLE_EQ(f.mlhovinyx[9], x9);
  EXPECT_DOUBLE_EQ(f.mlhovinyy[9], f.originy + 5);
  EXPECT_EQ(lode[3]->warpcourse, course);
  EXPECT_EQ(RandSeedValue(), after) << "a draw too many or too few";

  EXPECT_EQ(f.mlhovinycount, 2);
  EXPECT_EQ(f.mlhovinylist[1], 7);
  EXPECT_EQ(f.mlhovinylist[2], 9);
  EXPECT_EQ(f.mlhovinyimages, 0);
  EXPECT_EQ(f.mlhovinypresent[2], 0);
  EXPECT_DOUBLE_EQ(f.mlhovinyx[2], mlhovinyabsent);
}

struct ChainCase {
  const char* name;
  std::vector<std::string> script;
  bool renamed;     // ship 1 is called "Slot"
  bool background;  // the background is "redgiant"
  bool goal;        // goal 1 was written
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class ScriptChain : public ScriptFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ScriptChain, ASlotLineIsTestedOnlyAgainstTheKeywordsAfterItsCommand) {
  const ChainCase& c = GetParam();
  TForm1& f = run(c.script).form();
  EXPECT_EQ(lode[1]->name == "Slot", c.renamed) << lode[1]->name;
  EXPECT_EQ(f.background == "redgiant", c.background) << f.background;
  EXPECT_EQ(files::fileexists(goalfilename(1)), c.goal);
}

INSTANTIATE_TEST_SUITE_P(
    Battlefiles, ScriptChain,
    ::testing::Values(
        ChainCase{"SetObjectsLastSlotReachesTheShipCommands", {"SETOBJECT", "7", "x", "SETNAME", "Slot", "$"}, true,
                  false, false},
        ChainCase{"SetObjectsLastSlotReachesTheBackground", {"SETOBJECT", "7", "x", "SETBACKGROUND", "redgiant", "$"},
                  false, true, false},
        ChainCase{"SetObjectsFirstSlotIsConsumed", {"SETOBJECT", "7", "SETNAME", "Slot", "$"}, false, false, false},
        ChainCase{"AddShipsLastSlotSkipsTheShipCommands", {"ADDSHIP", "3", "x", "x", "x", "x", "SETNAME", "Slot", "$"},
                  false, false, false},
        ChainCase{"AddShipsLastSlotReachesSetGoal", {"ADDSHIP", "3", "x", "x", "x", "x", "SETGOAL", "ENDGOAL", "$"},
                  false, false, true},
        ChainCase{"AddShipsFirstSlotsAreConsumed", {"ADDSHIP", "3", "SETNAME", "Slot", "SETNAME", "Slot", "x", "$"},
                  false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptOrder, RelativePositionsCountFromWhereThePlayersShipStandsNow) {
  BattleRunner& r = run({"SETX", "100", "SETY", "-40", "SHIP", "2", "SETRELATIVEX", "10", "SETRELATIVEY", "5",
                         "DISABLEAI", "ENABLEAI", "ADDSHIP", "3", "x", "x", "SETRELATIVEX", "-20", "SETRELATIVEY",
                         "30", "x", "$"});
  TForm1& f = r.form();
  EXPECT_DOUBLE_EQ(lode[2]->x, f.originx + 110);
  EXPECT_DOUBLE_EQ(lode[2]->y, f.originy - 35);
  EXPECT_EQ(lode[2]->aioff, 0);
  EXPECT_DOUBLE_EQ(lode[6]->x, f.originx + 80);
  EXPECT_DOUBLE_EQ(lode[6]->y, f.originy - 10);
}

TEST_F(ScriptOrder, AGoalsRelativePositionsCountFromThePlayersShipAndTheOrigin) {
  TForm1& f = start(options).form();
  f.zmenmeritko(2, 0);
  meritko = 2;
  // The player has flown off and the map has scrolled.
  lode[1]->x += 50;
  lode[1]->y -= 20;
  f.originx += 30;
  f.originy += 12;
  block(f, {"SHIP", "4", "SETRELATIVEX", "100", "SETRELATIVEY", "-60", "SHIP", "5", "SETX", "200", "SETY", "-8",
            "ADDSHIP", "3", "x", "x", "SETRELATIVEX", "40", "SETY", "8", "x", "ENDGOAL"});
  EXPECT_DOUBLE_EQ(lode[4]->x, lode[1]->x + 50);
  EXPECT_DOUBLE_EQ(lode[4]->y, lode[1]->y - 30);
  EXPECT_DOUBLE_EQ(lode[5]->x, f.originx + 100);
  EXPECT_DOUBLE_EQ(lode[5]->y, f.originy - 4);
  ASSERT_EQ(f.lodecount, 6);
  EXPECT_DOUBLE_EQ(lode[6]->x, lode[1]->x + 20);
  EXPECT_DOUBLE_EQ(lode[6]->y, f.originy + 4);
}

// Added ships pick their names as the last fleet ship did: ship 5 is of type 4.
TEST_F(ScriptOrder, AddedShipsPickTheNameOfTheLastFleetShip) {
  TForm1& f = run({"ADDSHIP", "4", "x", "x", "x", "x", "x", "SHIP", "3", "ADDSHIP", "4", "x", "x", "x", "x", "x", "$"})
                  .form();
  ASSERT_EQ(f.lodecount, 7);
  block(f, {"ADDSHIP", "4", "SETTEAM", "2", "x", "x", "x", "ENDGOAL"});
  ASSERT_EQ(f.lodecount, 8);
  EXPECT_FALSE(lode[5]->name.empty());
  EXPECT_NE(lode[4]->name, lode[5]->name);  // ship 4's number picks another line
  for (int k = 6; k <= 8; ++k) EXPECT_EQ(lode[k]->name, lode[5]->name) << "ship " << k;
}
