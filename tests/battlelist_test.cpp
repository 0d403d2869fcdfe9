// The editor's battle files: SAVE, PREV and NEXT, and the load they request,
// played as clicks on the editor's buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editorfixture.h"
#include "killedwrite.h"
#include "frontend/battlefiles.h"
#include "frontend/editorlayout.h"
#include "frontend/playerfiles.h"
#include "platform/cp1250.h"

namespace {

namespace fs = std::filesystem;

// These points are written out here, so they must follow the buttons if the layout moves. A test
// that expects a click to do nothing would also pass when the click misses.
constexpr Point savebutton{800, 743}, prevbutton{450, 743}, nextbutton{650, 743};

std::string crlf(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& l : items) text += l + "\r\n";
  return text;
}

// A header of the player's ships (each with its target) against the enemy's.
std::vector<std::string> header(std::vector<std::pair<int, int>> player, std::vector<int> enemy, int cost, int rating,
                                std::vector<std::string> description = {"#"}) {
  // The counts come from the lists, so the header is consistent until a test edits it. With p
  // player ships and e enemies the cost is at index 3 + 2p + e and the rating two further: 6 and 8
  // for one against one, 9 and 11 for two against two.
  std::vector<std::string> l = {std::to_string(player.size() + enemy.size()), std::to_string(player.size()),
                                std::to_string(enemy.size())};
  for (auto [type, target] : player) l.insert(l.end(), {std::to_string(type), std::to_string(target)});
  for (int type : enemy) l.push_back(std::to_string(type));
  // The check values fit whatever cost and rating are passed in. A test that wants an edited file
  // overwrites the number afterwards and leaves its check value alone.
  l.insert(l.end(), {std::to_string(cost), std::to_string(checkvalue(cost)), std::to_string(rating),
                     std::to_string(checkvalue(rating))});
  // A caller that passes a description must end it with "#" itself, as only the default brings the
  // mark along.
  l.insert(l.end(), description.begin(), description.end());
  return l;
}

// A test usually puts files with scenario(), lists them with rebuild(), sets up a map with duel()
// and clicks, then compares the form and the folder. The list is not refreshed by scenario(), so
// rebuild() has to come after it.
class BattleFiles : public Editor {
 protected:
  void scenario(const std::string& name, const std::vector<std::string>& lines) {
    put("data/scenarios/" + name, crlf(lines));
  }
  // The list as the menu build leaves it.
  void rebuild() { form().bitvycount = buildbattlelist(form().bitvy); }
  std::string file(const std::string& name) { return get("data/scenarios/" + name); }
  bool written(const std::string& name) { return fs::exists(root / "data/scenarios" / name); }
  // The two fleets as "types/targets | types".
  std::string map() {
    // Only the player's ships show a target: "0/1 2/1 | 41" is types 0 and 2, both aimed at enemy
    // 1, against one ship of type 41. An empty map gives "|".
    std::string s;
    for (int i = 1; i <= form().fleetcount[1]; ++i)
      s += std::to_string(form().fleettypes[1][i]) + "/" + std::to_string(form().fleettargets[i]) + " ";
    s += "|";
    for (int i = 1; i <= form().fleetcount[2]; ++i) s += " " + std::to_string(form().fleettypes[2][i]);
    return s;
  }
  // Two against one on the map, as the player placed them.
  void duel() {
    // The cost, prestige and rating are set by hand after the ships are placed, so they don't
    // depend on what the ships are worth. A load that refunds this map brings the prestige to
    // 10000 + 1500 = 11500, the figure many tests below rely on.
    ineditor({0, 2}, {41}, {1, 1});
    form().fleetcost = 1500;
    form().prestige = 10000;
    form().enemyrating = 800;
    Edit1.Text = "duel";
  }
};

TEST_F(BattleFiles, SaveWritesTheHeaderAndSelectsTheSavedFile) {
  duel();
  click(savebutton);
  EXPECT_EQ(file("duel.dat"), crlf({"3", "2", "1", "0", "1", "2", "1", "41", "1500", std::to_string(checkvalue(1500)),
                                    "800", std::to_string(checkvalue(800)), "#"}));
  // No rebuild() ran in this test, so the list entry comes from the save itself.
  EXPECT_EQ(form().bitvycount, 1);
  EXPECT_EQ(form().bitvaindex, 1);
  EXPECT_EQ(form().nazevbitvy, "duel.dat");
  // The reload refunds and pays again: the player's prestige is unchanged.
  EXPECT_EQ(form().prestige, 10000);
  EXPECT_EQ(form().enemyrating, 800);
  EXPECT_EQ(form().fleetcost, 1500);
  EXPECT_EQ(map(), "0/1 2/1 | 41");
}

TEST_F(BattleFiles, ASavedBattleLoadsBackToTheSameFleets) {
  duel();
  // The type is changed directly in the fleet, so the cost stays at 1500 and the sums below still
  // hold.
  form().fleettypes[1][2] = 4;  // a base, on the player's side
  scenario("Another.dat", header({{12, 0}}, {42, 43}, 700, 300));
  rebuild();
  click(savebutton);
  ASSERT_EQ(form().bitvaindex, 2);  // "Another.dat" sorts first
  click(prevbutton);
  EXPECT_EQ(map(), "12/0 | 42 43");
  EXPECT_EQ(form().basechosen, 0);  // a base may be placed again
  EXPECT_EQ(form().prestige, 10000 + 1500 - 700);  // the duel refunded, this one paid
  click(nextbutton);
  EXPECT_EQ(form().nazevbitvy, "duel.dat");
  EXPECT_EQ(map(), "0/1 4/1 | 41");
  // The header has no line for a base, so the flag has to follow from the type 4 among the loaded
  // ships.
  EXPECT_EQ(form().basechosen, 1);
  // The way back reverses the sums: 10800 + 700 - 1500.
  EXPECT_EQ(form().prestige, 10000);
  EXPECT_EQ(form().enemyrating, 800);
}

TEST_F(BattleFiles, SaveDoesNothingWithAFullListOrAnEmptySide) {
  // 49 files leave exactly one free place in the list, which the duel takes further down.
  for (int i = 1; i <= 49; ++i) scenario("b" + std::to_string(100 + i) + ".dat", header({{0, 1}}, {41}, 0, 0));
  rebuild();
  duel();
  // Only the count changes. The enemy's type stays in its slot, so setting the count back to 1
  // restores the ship.
  form().fleetcount[2] = 0;
  click(savebutton);
  EXPECT_FALSE(written("duel.dat"));
  form().fleetcount[2] = 1;
  click(savebutton);  // the 50th file
  ASSERT_TRUE(written("duel.dat"));
  EXPECT_EQ(form().bitvycount, 50);
  EXPECT_EQ(form().bitvy[form().bitvaindex], "duel.dat");
  // The duel was loaded back after its save, so both sides have ships and the name is valid. The
  // full list alone stops this press.
  Edit1.Text = "second";
  click(savebutton);
  EXPECT_FALSE(written("second.dat"));
  EXPECT_EQ(form().bitvycount, 50);
}

struct BadName {
  const char* name;
  std::string text;
};
std::ostream& operator<<(std::ostream& os, const BadName& b) { return os << b.name; }
// BattleFiles already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BattleFileNames : public BattleFiles, public ::testing::WithParamInterface<BadName> {};

TEST_P(BattleFileNames, AreRefusedAndWriteNothing) {
  duel();
  // This must follow duel(), which puts its own valid name in the edit field.
  Edit1.Text = GetParam().text;
  click(savebutton);
  EXPECT_EQ(form().textlines[1], refusal::battlename());
  EXPECT_EQ(form().bitvycount, 0);
  // The folder has to be empty altogether, so a leftover partial file under another name would
  // fail here too. is_empty throws if the folder doesn't exist.
  EXPECT_TRUE(fs::is_empty(root / "data/scenarios"));
  EXPECT_EQ(map(), "0/1 2/1 | 41");
}

// Seventeen characters is one more than the longest name allowed. The prompt counts as no name, so
// pressing SAVE without typing one is refused.
INSTANTIATE_TEST_SUITE_P(
    Names, BattleFileNames,
    ::testing::Values(BadName{"ThePrompt", battlenameprompt}, BadName{"Empty", ""},
                      BadName{"SeventeenCharacters", "abcdefghijklmnopq"}, BadName{"Separator", "a/b"},
                      BadName{"Backslash", "a\\b"}, BadName{"DriveColon", "c:x"}, BadName{"Parent", ".."}),
    [](const auto& info) { return info.param.name; });

// The longest name the list holds in full: 16 characters and ".dat".
TEST_F(BattleFiles, ANameOfSixteenCharactersSavesAndLoadsBack) {
  duel();
  Edit1.Text = "abcdefghijklmnop";
  click(savebutton);
  EXPECT_EQ(form().nazevbitvy, "abcdefghijklmnop.dat");
  // The list entry must hold all 16 + 4 = 20 characters.
  EXPECT_EQ(form().bitvy[form().bitvaindex], "abcdefghijklmnop.dat");
  EXPECT_EQ(map(), "0/1 2/1 | 41");
}

TEST_F(BattleFiles, ReplacingAFileTakesASecondPress) {
  scenario("duel.dat", header({{12, 0}}, {42}, 700, 300, {"An old duel.", "#"}));
  rebuild();
  duel();
  // The old bytes are kept so that the first press can be shown to leave the file untouched, and
  // the second to replace it.
  const std::string old = file("duel.dat");
  click(savebutton);
  EXPECT_EQ(file("duel.dat"), old);
  // The panel's lines are in code page 1250 and the literals here in UTF-8, so the text is
  // converted before it is compared.
  EXPECT_EQ(cp1250toutf8(form().textlines[1]), "Bitva duel již existuje.");
  EXPECT_EQ(cp1250toutf8(form().textlines[2]), "Dalším stiskem SAVE ji přepíšete.");
  EXPECT_EQ(map(), "0/1 2/1 | 41");
  click(savebutton);
  EXPECT_NE(file("duel.dat"), old);
  EXPECT_EQ(form().nazevbitvy, "duel.dat");
  EXPECT_EQ(map(), "0/1 2/1 | 41");
  // The reload refunds 1500 and pays 1500 again. Had the old file with its cost of 700 been
  // loaded, this would be 10800.
  EXPECT_EQ(form().prestige, 10000);
}

// Paths resolve without regard to case, and so does the look-up of the
// saved name: "PILOT" replaces "pilot.dat" and stays the selected battle.
TEST_F(BattleFiles, ReplacingAFileInAnotherLetterCaseSelectsIt) {
  scenario("alpha.dat", header({{12, 0}}, {42}, 0, 0));
  scenario("pilot.dat", header({{12, 0}}, {42}, 700, 300, {"An old duel.", "#"}));
  rebuild();
  duel();
  Edit1.Text = "PILOT";
  click(savebutton);
  click(savebutton);
  EXPECT_EQ(folderentries(root / "data/scenarios"), (std::vector<std::string>{"alpha.dat", "pilot.dat"}));
  EXPECT_EQ(readbattleheader("pilot.dat").fleetcost, 1500);
  EXPECT_EQ(form().bitvaindex, 2);
  EXPECT_EQ(form().nazevbitvy, "pilot.dat");
  EXPECT_EQ(map(), "0/1 2/1 | 41");
  EXPECT_EQ(form().prestige, 10000);
}

// Whatever came between the question and the next press, SAVE asks again.
class BattleFileQuestion;
// The step takes the fixture by reference while the fixture takes this struct as its parameter,
// hence the forward declaration above. A plain function pointer is enough because the lambdas
// capture nothing.
struct Between {
  const char* name;
  void (*step)(BattleFileQuestion&);
};
std::ostream& operator<<(std::ostream& os, const Between& b) { return os << b.name; }
// The using declarations make these protected members public, since the lambdas that call them
// stand outside the class.
class BattleFileQuestion : public BattleFiles, public ::testing::WithParamInterface<Between> {
 public:
  using BattleFiles::choose, BattleFiles::click, BattleFiles::duel, BattleFiles::form;
};

TEST_P(BattleFileQuestion, EndsAndTheNextPressAsksAgain) {
  scenario("duel.dat", header({{12, 0}}, {42}, 700, 300));
  rebuild();
  duel();
  const std::string old = file("duel.dat");
  click(savebutton);
  GetParam().step(*this);
  click(savebutton);
  EXPECT_EQ(file("duel.dat"), old);
  // The unchanged file alone could also mean that the save was refused for another reason. This
  // line shows that the question was asked again.
  EXPECT_EQ(cp1250toutf8(form().textlines[2]), "Dalším stiskem SAVE ji přepíšete.");
}

// After the load and after the menu build, duel() restores the same map and name, so nothing
// visible differs from the moment of the question. The step in between must have ended it.
INSTANTIATE_TEST_SUITE_P(Steps, BattleFileQuestion,
                         ::testing::Values(Between{"AChangeOfTheMap",
                                                   [](BattleFileQuestion& t) {
                                                     t.choose(2);
                                                     t.click(playerhalf);
                                                   }},
                                           Between{"ALoad",
                                                   [](BattleFileQuestion& t) {
                                                     t.click(nextbutton);
                                                     t.duel();
                                                   }},
                                           Between{"TheMenuBuildAfterABattle",
                                                   [](BattleFileQuestion& t) {
                                                     t.form().predspustmenutimer(1);
                                                     t.duel();
                                                   }}),
                         [](const auto& info) { return info.param.name; });

// The sounds of the battle-file buttons, a load refused in the same tick too.
TEST_F(BattleFiles, EachButtonSoundsItsOwn) {
  scenario("big.dat", header({{0, 1}}, {41}, 20000, 0));
  scenario("cheap.dat", header({{0, 1}}, {41}, 0, 0));
  rebuild();
  duel();
  form().soundslevel = 1;
  EXPECT_EQ(soundsof(nextbutton), "confirm notavailable") << "big.dat costs more than there is";
  EXPECT_EQ(soundsof(prevbutton), "confirm");
  duel();
  EXPECT_EQ(soundsof(savebutton), "confirm");
  EXPECT_EQ(soundsof(savebutton), "beep") << "asked before replacing";
  Edit1.Text = "a/b";
  EXPECT_EQ(soundsof(savebutton), "notavailable");
}

TEST_F(BattleFiles, ASaveThatCannotWriteChangesNothing) {
  scenario("a.dat", header({{12, 1}}, {42}, 700, 300, {"A.", "#"}));
  // A directory with something in it stands where the file should go, so the write fails on the
  // disk and not on the name.
  fs::create_directories(root / "data/scenarios/duel.dat/in");  // no file can take its place
  rebuild();
  form().prestige = 10000;
  click(nextbutton);
  ASSERT_EQ(form().nazevbitvy, "a.dat");
  Edit1.Text = "duel";
  click(savebutton);
  EXPECT_NE(form().editorerror.find("duel.dat"), std::string::npos) << form().editorerror;
  EXPECT_EQ(form().nazevbitvy, "a.dat");
  EXPECT_EQ(map(), "12/1 | 42");
  // The 700 was paid once, by the load. The failed save neither refunds it nor pays it again.
  EXPECT_EQ(form().prestige, 10000 - 700);
  EXPECT_EQ(form().bitvy[form().bitvaindex], "a.dat");
  EXPECT_EQ(form().mouseleft, 0);
  // The error lasts until the next tick. As the button was released, that tick doesn't try the
  // save again.
  tick();
  EXPECT_EQ(form().editorerror, "");
}

// A free battle (its cost edited) whose ships the player removes: the map's
// cost and rating run below 0, and the file saved from it still loads.
TEST_F(BattleFiles, ASavedFreeBattleWithShipsRemovedLoadsBack) {
  std::vector<std::string> l = header({{0, 1}, {2, 2}}, {41, 42}, 5000, 3000);
  // With two ships on each side the cost is at index 9 and the rating at 11. Both fail their check
  // and read as 0, so each removal below takes a ship's worth from 0.
  l[9] = "1";   // the cost, without its check value
  l[11] = "1";  // the rating, likewise
  scenario("free.dat", l);
  rebuild();
  form().prestige = 10000;
  click(nextbutton);
  ASSERT_EQ(map(), "0/1 2/2 | 41 42");
  click(removetool);
  click(mapship(1, 2));
  click(mapship(2, 2));
  ASSERT_EQ(map(), "0/1 | 41");
  // Taken after the removals, because it is the save and its reload that must leave the prestige
  // as it is.
  const int32_t prestige = form().prestige;
  Edit1.Text = "kept";
  click(savebutton);
  EXPECT_EQ(form().nazevbitvy, "kept.dat");
  // A header with a cost or rating below 0 is refused, so this message would appear if the
  // negative values had been written out as they stand.
  EXPECT_NE(form().textlines[1], refusal::battlefile());
  EXPECT_EQ(form().editorerror, "");
  EXPECT_EQ(map(), "0/1 | 41");
  EXPECT_EQ(form().prestige, prestige);
  EXPECT_EQ(form().fleetcost, 0);
  EXPECT_EQ(form().enemyrating, 0);
}

TEST_F(BattleFiles, NextAndPrevWrapAroundTheList) {
  // Each description is the file's own name, so the panel shows which file was really loaded.
  for (const char* name : {"a.dat", "B.dat", "c.dat"}) scenario(name, header({{0, 1}}, {41}, 0, 0, {name, "#"}));
  rebuild();
  ASSERT_EQ(form().bitvaindex, 0);
  click(nextbutton);  // the first NEXT of the run selects entry 1
  EXPECT_EQ(form().nazevbitvy, "a.dat");
  EXPECT_EQ(form().textlines[1], "a.dat");
  click(prevbutton);  // from entry 1 to the last
  EXPECT_EQ(form().nazevbitvy, "c.dat");
  click(nextbutton);  // from the last to entry 1
  EXPECT_EQ(form().bitvaindex, 1);
  click(nextbutton);
  // By plain character codes "B" would come before "a" and be entry 1.
  EXPECT_EQ(form().nazevbitvy, "B.dat");  // sorted without regard to case
  // A list that shrank since: the selection stays inside it.
  form().bitvaindex = 9;
  click(prevbutton);
  EXPECT_EQ(form().bitvaindex, 3);
  // Set again because PREV has just brought the index back to 3. From 3, NEXT would reach entry 1
  // by the ordinary wrap and the case of an index past the end would go untested.
  form().bitvaindex = 9;
  click(nextbutton);
  EXPECT_EQ(form().bitvaindex, 1);
}

TEST_F(BattleFiles, NextAndPrevDoNothingWithAnEmptyList) {
  duel();
  click(nextbutton);
  click(prevbutton);
  EXPECT_EQ(form().bitvaindex, 0);
  // The map stays and so does its cost: with no entry to select, no load may clear it.
  EXPECT_EQ(map(), "0/1 2/1 | 41");
}

TEST_F(BattleFiles, ABattleThePlayerCannotAffordLeavesAnEmptyMap) {
  // The cost of 20000 is compared with what the player has after the refund, 11500, and is still
  // too high.
  scenario("big.dat", header({{0, 1}}, {41}, 20000, 5000, {"A hard one.", "#"}));
  rebuild();
  duel();
  click(nextbutton);
  EXPECT_EQ(form().shipsonmap, 0);
  EXPECT_EQ(form().fleetcount[1], 0);
  EXPECT_EQ(form().fleetcost, 0);
  EXPECT_EQ(form().prestige, 10000 + 1500);  // the map's fleet refunded, nothing paid
  EXPECT_EQ(form().enemyrating, 0);
  // The file was read without fault, so its name stays. A file that is refused leaves the name
  // empty.
  EXPECT_EQ(form().nazevbitvy, "big.dat");
  EXPECT_EQ(form().textcount, 2);
  EXPECT_EQ(cp1250toutf8(form().textlines[1]), "Málo prestiže k přehrání této bitvy.");
  EXPECT_EQ(cp1250toutf8(form().textlines[2]), "Požadovaná prestiž : 20000");
  tick();
  EXPECT_TRUE(any(pixels(610, 345, 300, 15), refusalred));
}

// The limit case: 10000 + 1500 is exactly the cost of 11500. The refund must come before the
// comparison, and an equal amount must be enough.
TEST_F(BattleFiles, ABattleThatCostsAllThePrestigeLeftLoads) {
  scenario("all.dat", header({{0, 1}}, {41}, 11500, 5000));
  rebuild();
  duel();  // 10000 left, 1500 on the map
  click(nextbutton);
  EXPECT_EQ(map(), "0/1 | 41");
  EXPECT_EQ(form().prestige, 0);
  EXPECT_EQ(form().fleetcost, 11500);
}

TEST_F(BattleFiles, AnEditedCostMakesTheBattleFree) {
  std::vector<std::string> l = header({{0, 1}}, {41}, 20000, 5000);
  // For one ship against one the cost is at index 6. It reads as 0, so the 1500 is refunded and
  // nothing is paid, while the rating passes its own check and stays 5000.
  l[6] = "1";  // the cost, without its check value
  scenario("edited.dat", l);
  rebuild();
  duel();
  click(nextbutton);
  EXPECT_EQ(map(), "0/1 | 41");
  EXPECT_EQ(form().prestige, 11500);
  EXPECT_EQ(form().enemyrating, 5000);
}

// A hand-made file may carry a rating at the limit, with its check value.
TEST_F(BattleFiles, ARatingAtTheLimitStaysThereAsEnemiesAreAdded) {
  scenario("huge.dat", header({{0, 1}}, {41}, 0, INT32_MAX - 10));
  rebuild();
  duel();
  click(nextbutton);
  ASSERT_EQ(form().enemyrating, INT32_MAX - 10);
  // The sum would pass INT32_MAX if the ship is worth more than 10, so it has to stop at the limit
  // and not wrap to a negative number.
  place(41, enemyhalf);
  EXPECT_EQ(form().enemyrating, INT32_MAX);
  click(removetool);
  click(mapship(2, 2));
  // The full worth is taken off the capped rating. What was lost at the limit is not remembered,
  // so the result is not the INT32_MAX - 10 the file began with.
  EXPECT_EQ(form().enemyrating, INT32_MAX - form().nactiprestige(41));
}

TEST_F(BattleFiles, TheDescriptionFillsThePanelUpToItsEndMark) {
  std::vector<std::string> longtext;
  // 70 lines are ten more than the panel takes. The end mark and the script lines lie beyond that
  // limit.
  for (int i = 1; i <= 70; ++i) longtext.push_back("line " + std::to_string(i));
  longtext.insert(longtext.end(), {"#", "advanced", "$"});
  scenario("long.dat", header({{0, 1}}, {41}, 0, 0, longtext));
  scenario("short.dat", header({{0, 1}}, {41}, 0, 0, {"one", "two", "#", "advanced"}));
  rebuild();
  click(nextbutton);
  EXPECT_EQ(form().textcount, 60);
  EXPECT_EQ(form().textlines[60], "line 60");
  click(nextbutton);
  // The count is "one", "two" and the "#" itself, which the reader keeps as the description's last
  // line. The script after it is left out.
  EXPECT_EQ(form().textcount, 3);
  EXPECT_EQ(form().textlines[2], "two");
  EXPECT_EQ(form().textlines[4], "");
  EXPECT_EQ(form().textlines[60], "");
}

// One line of an otherwise good header, replaced by a value that must make the whole file refused.
// The name becomes part of the test's name.
struct Fault {
  const char* name;
  int line;  // 0-based line of the good header to replace
  std::string value;
};
std::ostream& operator<<(std::ostream& os, const Fault& f) { return os << f.name; }
class BattleFileFaults : public BattleFiles, public ::testing::WithParamInterface<Fault> {};

// Header: 3, 2, 1, 12, 1, 40, 0, 41, cost, check, rating, check, "#".
TEST_P(BattleFileFaults, RefuseTheFileAndLoadNothing) {
  std::vector<std::string> l = header({{12, 1}, {40, 0}}, {41}, 900, 400, {"Refused.", "#"});
  l[GetParam().line] = GetParam().value;
  scenario("bad.dat", l);
  rebuild();
  duel();
  click(nextbutton);
  EXPECT_EQ(form().shipsonmap, 0);
  EXPECT_EQ(map(), "|");
  // The refund comes before the file is read, so the old fleet is gone and paid back even though
  // nothing replaces it.
  EXPECT_EQ(form().prestige, 11500);  // the map's fleet was refunded
  EXPECT_EQ(form().fleetcost, 0);
  EXPECT_EQ(form().nazevbitvy, "");
  EXPECT_EQ(form().textlines[1], refusal::battlefile());
  EXPECT_NE(form().textlines[2].find("bad.dat"), std::string::npos) << form().textlines[2];
  EXPECT_NE(form().editorerror, "");
  EXPECT_EQ(form().mouseleft, 0);
  // The request must be cleared on a failure as well, or each later tick would try to load the
  // same file again.
  EXPECT_EQ(form().loadrequested, 0);
  tick();  // not repeated: the next tick runs through
  EXPECT_EQ(form().editorerror, "");
  // The error text is gone after one tick, but the panel keeps the refusal for the player to read.
  EXPECT_EQ(form().textlines[1], refusal::battlefile());
  // A refund is made once: the next load does not pay the refused one back.
  click(nextbutton);
  // The list has one entry, so NEXT picks the same bad file. A second refund of the 1500 would
  // give 13000.
  EXPECT_EQ(form().prestige, 11500);
}

// The header has two ships against one, so a total of 4 fails the sum and a target of 2 is past
// the single enemy. Index 7 is the enemy's type, 8 the cost and 10 the rating.
INSTANTIATE_TEST_SUITE_P(
    Header, BattleFileFaults,
    ::testing::Values(Fault{"TenOnASide", 1, "10"}, Fault{"ElevenInAll", 0, "11"}, Fault{"FirstLineNotTheSum", 0, "4"},
                      Fault{"TypeOutside", 3, "81"}, Fault{"NegativeType", 7, "-1"},
                      Fault{"TargetPastTheEnemies", 4, "2"}, Fault{"NegativeCost", 8, "-5"},
                      Fault{"NegativeRating", 10, "-5"}, Fault{"NotANumber", 2, "one"},
                      Fault{"TrailingText", 3, "12abc"}),
    [](const auto& info) { return info.param.name; });

TEST_F(BattleFiles, AFileGoneSinceTheListWasBuiltIsReportedOnce) {
  scenario("gone.dat", header({{0, 1}}, {41}, 0, 0));
  rebuild();
  // Removed after rebuild(), so the list still names it and the load finds out that it is gone.
  fs::remove(root / "data/scenarios/gone.dat");
  duel();
  click(nextbutton);
  EXPECT_EQ(form().textlines[1], refusal::battlefile());
  EXPECT_NE(form().editorerror.find("gone.dat"), std::string::npos);
  EXPECT_EQ(form().shipsonmap, 0);
  EXPECT_EQ(form().mouseleft, 0);
}

// On the disk "\\" is a plain character of a name, to the game a folder
// separator: a file named "..\\outside.dat" in the scenario folder would
// load a battle from outside it, and run its script.
TEST_F(BattleFiles, AnEntryThatWouldLeadOutOfTheFolderIsNeverListedNorLoaded) {
  put("data/outside.dat", crlf(header({{0, 1}}, {41}, 0, 0)));
  scenario("..\\outside.dat", header({{0, 1}}, {41}, 0, 0));
  scenario("duel.dat", header({{2, 1}}, {42}, 0, 0));
  rebuild();
  ASSERT_EQ(form().bitvycount, 1);
  EXPECT_EQ(form().bitvy[1], "duel.dat");
  click(nextbutton);
  click(nextbutton);
  EXPECT_EQ(form().nazevbitvy, "duel.dat");
  EXPECT_EQ(map(), "2/1 | 42");
  // A list that holds one all the same is refused at the load.
  form().bitvy[1] = "..\\outside.dat";
  click(nextbutton);
  EXPECT_EQ(form().textlines[1], refusal::battlefile());
  EXPECT_EQ(form().shipsonmap, 0);
  EXPECT_EQ(form().nazevbitvy, "");
}

// The missions the game ships with, chosen in the editor by a new player and
// started.
TEST_F(BattleFiles, TheShippedMissionsLoadForANewPlayerAndRun) {
  const fs::path data = fs::path(VOIDFRONT_BUILD_DIR) / "data" / "scenarios";
  fs::create_directories(root / "data/scenarios/mission");
  // Only the files directly in the folder are copied. Subfolders are skipped.
  for (const auto& e : fs::directory_iterator(data))
    if (e.is_regular_file()) fs::copy_file(e.path(), root / "data/scenarios" / e.path().filename());
  rebuild();
  ASSERT_EQ(form().bitvycount, 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(form().bitvy[i]);
    start(static_cast<uint32_t>(i));
    playto(KeyScript::parse("1 KEY SPACE\n"), 1);
    ineditor({}, {});
    form().prestige = form().rankprestige = 12000;
    rebuild();
    // One before the wanted entry, so that NEXT selects entry i; for the first mission that is 0,
    // no selection.
    form().bitvaindex = i - 1;
    click(nextbutton);
    // The expected values come from the mission's own header, so the test needs no change when a
    // mission's fleet or cost does.
    const BattleHeader h = readbattleheader(form().bitvy[i]);
    ASSERT_EQ(form().nazevbitvy, form().bitvy[i]);
    ASSERT_EQ(form().shipsonmap, h.fleets.shipsonmap);
    EXPECT_EQ(form().prestige, 12000 - h.fleetcost);
    EXPECT_EQ(form().enemyrating, h.bitvarating);
    click(startbutton);
    ASSERT_TRUE(form().Timer.Enabled);
    tick({"KEY RETURN"});
    // The loop ends early if the timer stops, and the check after it then reports the mission
    // named by the trace.
    for (int t = 0; t < 300 && form().Timer.Enabled; ++t) tick();
    EXPECT_TRUE(form().Timer.Enabled);  // still in the battle, no error ended it
    EXPECT_EQ(form().quotescreen, 0);
  }
}

}  // namespace
