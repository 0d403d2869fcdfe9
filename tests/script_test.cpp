/*
 * Runs battle files that carry a script through the battle's set-up and checks what the script
 * left behind. Most tests hand their lines to run(), which writes them behind a header holding the
 * fixture's two fleets and starts the runner on that file. The results are then read from the
 * ships in lode, from the runner's form and from the goal files on disk. The fleets give ships 1
 * to 3 and 4 to 5, so the first ship a script adds is number 6. Each start builds the ships anew,
 * so values to compare across two starts have to be copied first.
 */
#include <cmath>

#include "battle/lod.h"
#include "battle/setup.h"
#include "platform/gamemath.h"
#include "scriptfixture.h"

using Script = ScriptFixture;

// The text in file stands directly behind the header, so each case brings its own description, "#"
// and "advanced" lines, or leaves them out on purpose.
struct ScriptLinesCase {
  const char* name;
  const char* file;
  bool renamed;  // ship 2 is called "Renamed"
};
void PrintTo(const ScriptLinesCase& c, std::ostream* os) { *os << c.name; }

class ScriptLines : public ScriptFixture, public ::testing::WithParamInterface<ScriptLinesCase> {};

TEST_P(ScriptLines, TheScriptRunsFromAdvancedAfterTheHashToTheDollar) {
  // The 0 only selects the overload that writes the text as it is. The other one would put a "#"
  // and "advanced" in front and defeat the cases that lack them.
  battlefile(GetParam().file, 0);
  start(withbattle());
  EXPECT_EQ(lode[2]->name == "Renamed", GetParam().renamed) << lode[2]->name;
  // Only DescriptionSkipped contains this name, in a complete script before the "#". It would show
  // up if the search for "advanced" did not wait for the hash.
  EXPECT_NE(lode[2]->name, "Wrong");
}

// In ValueLinesAreNoCommands the second SETNAME is the value of the first, so "Renamed" is left as
// a line of its own and names nothing. EndOfFileEndsTheScript has neither a "$" nor a final line
// break, and its last value still counts.
INSTANTIATE_TEST_SUITE_P(
    Battlefiles, ScriptLines,
    ::testing::Values(
        ScriptLinesCase{"DescriptionSkipped",
                        "3\r\nadvanced\r\nSHIP\r\n2\r\nSETNAME\r\nWrong\r\n#\r\nadvanced\r\nSHIP\r\n2\r\nSETNAME\r\nRenamed\r\n$\r\n",
                        true},
        ScriptLinesCase{"NoAdvancedNoScript", "3\r\n#\r\nplain\r\nSHIP\r\n2\r\nSETNAME\r\nRenamed\r\n$\r\n", false},
        ScriptLinesCase{"AdvancedNotRightAfterHash", "#\r\n\r\nadvanced\r\nSHIP\r\n2\r\nSETNAME\r\nRenamed\r\n", false},
        ScriptLinesCase{"NoHash", "advanced\r\nSHIP\r\n2\r\nSETNAME\r\nRenamed\r\n", false},
        ScriptLinesCase{"NothingAfterDollar", "#\r\nadvanced\r\n$\r\nSHIP\r\n2\r\nSETNAME\r\nRenamed\r\n", false},
        ScriptLinesCase{"EndOfFileEndsTheScript", "#\r\nadvanced\r\nSHIP\r\n2\r\nSETNAME\r\nRenamed", true},
        ScriptLinesCase{"ValueLinesAreNoCommands", "#\r\nadvanced\r\nSHIP\r\n2\r\nSETNAME\r\nSETNAME\r\nRenamed\r\n$\r\n",
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same fleets and seed are started twice, first without a script for the full values and then
// with one. SETSHIELD takes a facing and a per cent, so only facing 2 drops to three quarters.
TEST_F(Script, PercentagesScaleTheShipsValuesAndItsPrestige) {
  start(options);
  // Copies, not references: run() below replaces the battle these ships belong to.
  const double hull = lode[3]->hull, armour = lode[3]->armour, shield = lode[3]->shields[2];
  const int32_t prestige = lode[3]->prestigevalue;
  run({"SHIP", "3", "SETHULL", "50", "SETARMOUR", "25", "SETSHIELD", "2", "75", "$"});
  const Tlod& s = *lode[3];
  EXPECT_DOUBLE_EQ(s.hull, Round(hull / 2));
  EXPECT_DOUBLE_EQ(hullpercent(s), 50);
  EXPECT_DOUBLE_EQ(s.armour, Round(armour / 4));
  EXPECT_DOUBLE_EQ(armourpercent(s), 25);
  EXPECT_DOUBLE_EQ(s.shields[2], Round(shield * 0.75));
  EXPECT_DOUBLE_EQ(s.shields[1], shield);
  EXPECT_LT(s.prestigevalue, prestige);
  EXPECT_DOUBLE_EQ(lode[2]->hull, hull);
}

// Heading and warp course are bytes, so values outside 0 to 255 wrap: 300 becomes 300 - 256 = 44,
// -1 becomes 255 and -2 becomes 254. DISABLEAI acts on the ship chosen last, so ship 2 keeps its
// AI.
TEST_F(Script, ShipFieldsTakeTheirValuesBytesWrapping) {
  BattleRunner& r = run({"SHIP", "2", "SETNAME", "Varn", "SETUHEL", "300", "SETX", "50", "SETY", "-60", "SETSPEED",
                         "3", "SETWARPCOURSE", "-1", "SHIP", "3", "SETRELATIVEX", "-70", "SETRELATIVEY", "20",
                         "SETUHEL", "-2", "DISABLEAI", "$"});
  TForm1& f = r.form();
  const Tlod& a = *lode[2];
  EXPECT_EQ(a.name, "Varn");
  EXPECT_EQ(a.heading, 44);
  EXPECT_DOUBLE_EQ(a.x, f.originx + 50);
  EXPECT_DOUBLE_EQ(a.y, f.originy - 60);
  EXPECT_DOUBLE_EQ(a.speed, 3);
  EXPECT_EQ(a.warpcourse, 255);
  EXPECT_EQ(a.aioff, 0);
  const Tlod& b = *lode[3];
  // The set-up's origin is where the player's ship stood.
  EXPECT_DOUBLE_EQ(b.x, f.originx - 70);
  EXPECT_DOUBLE_EQ(b.y, f.originy + 20);
  EXPECT_EQ(b.heading, 254);
  EXPECT_EQ(b.aioff, 1);
}

// State 6 also starts the warp-out: a course is drawn, the countdown is set and the AI timer goes
// to 10000. State 3 does none of this, and SETVARIABLEAI then lifts the fixing but leaves the
// state itself at 3.
TEST_F(Script, ConstantAiSixSendsTheShipToWarpOut) {
  run({"SHIP", "4", "SETCONSTANTAI", "6", "SHIP", "5", "SETCONSTANTAI", "3", "SETVARIABLEAI", "$"});
  const Tlod& out = *lode[4];
  EXPECT_EQ(out.aistate, 6);
  EXPECT_EQ(out.aifixed, 1);
  EXPECT_EQ(out.warpengaging, 1);
  // The course is drawn as Random(255) + 1, so 0 never comes up.
  EXPECT_GE(out.warpcourse, 1);
  EXPECT_EQ(out.warpcountdown, 160);
  EXPECT_EQ(out.aitimer, 10000);
  const Tlod& held = *lode[5];
  EXPECT_EQ(held.aistate, 3);
  EXPECT_EQ(held.aifixed, 0);
  EXPECT_EQ(held.warpengaging, 0);
  EXPECT_NE(held.aitimer, 10000);
}

// Ship 6 does not exist yet when SETTARGET names it. The script stores the number, and the pointer
// is filled in after the later ADDSHIP has made the ship.
TEST_F(Script, ATargetTheScriptSetsIsResolvedOnceItsShipsExist) {
  run({"SHIP", "2", "SETTARGET", "6", "ADDSHIP", "3", "x", "x", "x", "x", "x", "$"});
  EXPECT_EQ(lode[2]->targetindex, 6);
  EXPECT_EQ(lode[2]->target, &lode[6]);
}

TEST_F(Script, SetObjectPlacesOneObjectInPlaceOfTheRandomOnes) {
  BattleRunner& r = run({"SETOBJECT", "7", "SETOBJECTX", "100", "SETOBJECTY", "-200", "$"});
  TForm1& f = r.form();
  EXPECT_EQ(f.scriptmlhoviny, 1);
  EXPECT_EQ(f.mlhovinycount, 1);
  EXPECT_EQ(f.mlhovinylist[1], 7);
  EXPECT_DOUBLE_EQ(f.mlhovinyx[7], f.originx + 100);
  EXPECT_DOUBLE_EQ(f.mlhovinyy[7], f.originy - 200);
  for (int k = 1; k <= mlhovinykinds; ++k) EXPECT_EQ(f.mlhovinypresent[k], k == 7 ? 1 : 0) << "kind " << k;
}

TEST_F(Script, SetObjectSlotLinesAreConsumedWhateverTheySay) {
  // "SHIP" is the first slot, "2" the second: no ship command runs, so the
  // name goes to ship 1.
  BattleRunner& r = run({"SETOBJECT", "7", "SHIP", "2", "SETNAME", "First", "$"});
  TForm1& f = r.form();
  EXPECT_EQ(lode[1]->name, "First");
  EXPECT_NE(lode[2]->name, "First");
  EXPECT_EQ(f.mlhovinypresent[7], 1);
  // Neither slot gave a position, so both coordinates are drawn as Random(7000) - 3500, from -3500
  // to 3499, without the origin added.
  EXPECT_GE(f.mlhovinyx[7], -3500);
  EXPECT_LT(f.mlhovinyx[7], 3500);
  EXPECT_GE(f.mlhovinyy[7], -3500);
  EXPECT_LT(f.mlhovinyy[7], 3500);
}

TEST_F(Script, SetBackgroundTakesAPlainName) {
  BattleRunner& r = run({"SETBACKGROUND", "redgiant", "$"});
  EXPECT_EQ(r.form().background, "redgiant");
  EXPECT_EQ(r.form().ImageListBackground.count(), 1);
}

// The battle draws either a background picture or the star field with its
// objects: a script that sets both gets the picture and no objects.
TEST_F(Script, ABackgroundWinsOverScriptedObjects) {
  // Both slots are filled in, so that when the object comes first the SETBACKGROUND line is read
  // as a command and not taken for a slot.
  const std::vector<std::string> object = {"SETOBJECT", "7", "SETOBJECTX", "0", "SETOBJECTY", "0"};
  const std::vector<std::string> picture = {"SETBACKGROUND", "redgiant"};
  for (bool objectfirst : {true, false}) {
    std::vector<std::string> order = objectfirst ? object : picture;
    for (const std::string& l : objectfirst ? picture : object) order.push_back(l);
    order.push_back("$");
    BattleRunner& r = run(order);
    TForm1& f = r.form();
    EXPECT_EQ(f.ImageListBackground.count(), 1);
    EXPECT_EQ(f.mlhovinycount, 0);
    EXPECT_EQ(f.mlhovinypresent[7], 0);
    EXPECT_EQ(f.ImageListNebulae.count(), 0);
  }
}

// A goal file starts with a line equal to the number in its name, then holds the lines after
// SETGOAL up to and including the one that ends the goal. Leading spaces stay. Only goal 1 is
// active at the start, while goal 2 is marked as pending.
TEST_F(Script, GoalsAreCopiedVerbatimIntoNumberedFiles) {
  BattleRunner& r = run({"SETGOAL", "SETPRIMARYTARGET", "4", "ENDGOAL", "SETGOAL", "SETWAYPOINTX", "  100", "$",
                         "SHIP", "2", "SETNAME", "Late"});
  TForm1& f = r.form();
  EXPECT_EQ(get("data/scenarios/mission/goal1.dat"), "1\r\nSETPRIMARYTARGET\r\n4\r\nENDGOAL\r\n");
  EXPECT_EQ(get("data/scenarios/mission/goal2.dat"), "2\r\nSETWAYPOINTX\r\n  100\r\n$\r\n");
  EXPECT_FALSE(files::fileexists(goalfilename(3)));
  EXPECT_EQ(f.goalsactive, 1);
  EXPECT_EQ(f.goalpending[2], 1);
  EXPECT_NE(lode[2]->name, "Late");  // the "$" that ended goal 2 ended the script
}

// No ENDGOAL is added to the file, so whoever reads it must also stop at its end.
TEST_F(Script, AGoalCutOffByTheEndOfTheFileEndsThere) {
  run({"SETGOAL", "SETPRIMARYTARGET", "4"});
  EXPECT_EQ(get("data/scenarios/mission/goal1.dat"), "1\r\nSETPRIMARYTARGET\r\n4\r\n");
}

// The "$" lands in the first slot and the file ends there, so every slot falls back to its
// default. With ship 2 current, the recharge period is 900 + 50 * 2 = 1000 and the shield interval
// 40 - 2 * 2 = 36.
TEST_F(Script, AddedShipTakesTheScriptsDefaults) {
  BattleRunner& r = run({"SHIP", "2", "ADDSHIP", "3", "$"});
  TForm1& f = r.form();
  ASSERT_EQ(f.lodecount, 6);
  const Tlod& s = *lode[6];
  EXPECT_EQ(s.side, 2);
  EXPECT_EQ(s.targetindex, 1);
  EXPECT_EQ(s.target, &lode[1]);
  EXPECT_DOUBLE_EQ(s.x, f.originx + 300);
  EXPECT_DOUBLE_EQ(s.y, f.originy + 2);
  EXPECT_EQ(s.heading, 128);
  EXPECT_EQ(s.course, 0);
  // The script's current ship, not the new ship's number, picks these.
  EXPECT_EQ(s.rechargeperiod, 900 + 50 * 2);
  EXPECT_EQ(s.shieldregen, 40 - 2 * 2);
  EXPECT_EQ(s.aisaved, 0);
  // Image indices count from 0, so the sixth ship uses picture 5 of a list of six.
  EXPECT_EQ(s.imageindex, 5);
  EXPECT_EQ(f.ImageListShips.count(), 6);
  EXPECT_EQ(s.width, spritewidth);
  EXPECT_EQ(s.height, spriteheight);
  EXPECT_EQ(s.radius, spritewidth / 2 + 10);
  EXPECT_DOUBLE_EQ(s.hullpct, s.hull / 100);
  EXPECT_EQ(s.prestigevalue, prestigevalueof(s));
  // Ship 4 is the fleet ship of type 3, so it serves as the model for what the added ship takes
  // from its type.
  EXPECT_EQ(s.classname, lode[4]->classname);
  EXPECT_EQ(s.torpedowidth[1], lode[4]->torpedowidth[1]);
}

// The slots come in a fixed order: target, team, x, y and course. The team is a byte, so 257
// becomes 1. No SHIP command ran, so ship 1 is current and gives 900 + 50 = 950 and 40 - 2 = 38.
TEST_F(Script, AddedShipTakesItsSlots) {
  BattleRunner& r = run({"ADDSHIP", "4", "SETTARGET", "2", "SETTEAM", "257", "SETRELATIVEX", "-30", "SETY", "40",
                         "SETCOURSE", "64", "$"});
  TForm1& f = r.form();
  const Tlod& s = *lode[6];
  EXPECT_EQ(s.targetindex, 2);
  EXPECT_EQ(s.target, &lode[2]);
  EXPECT_EQ(s.side, 1);
  EXPECT_DOUBLE_EQ(s.x, lode[1]->x - 30);
  EXPECT_DOUBLE_EQ(s.y, f.originy + 40);
  EXPECT_EQ(s.heading, 64);
  EXPECT_EQ(s.rechargeperiod, 950);
  EXPECT_EQ(s.shieldregen, 38);
  // The trail must be worked out after the slots are read, since it depends on the ship's final
  // position and on the heading SETCOURSE gave.
  EXPECT_EQ(s.trailx[1][1], Round(s.x + bytecos(s.trailangle[1] + s.heading) * s.traildist[1]));
}

TEST_F(Script, AddShipWithoutSlotsReadsTheDollarAsItsLastSlot) {
  BattleRunner& r = run({"ADDSHIP", "3", "SHIP", "2", "SETNAME", "Early", "$", "SHIP", "2", "SETNAME", "Late"});
  EXPECT_EQ(r.form().lodecount, 6);
  EXPECT_NE(lode[2]->name, "Early");  // slots 1 to 4
  EXPECT_NE(lode[2]->name, "Late");   // slot 5 took the "$" that ends the script
  // The bare "2" in the second slot is not a SETTEAM command, so this is the default side.
  EXPECT_EQ(lode[6]->side, 2);
}
