// The result screens and leaving a battle: what they draw, what they count
// and what the player's files hold afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/battleend.h"
#include "frontend/ranks.h"
#include "battle/lod.h"
#include "battlefixture.h"
#include "frontend/playerfiles.h"
#include "platform/editbox.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace {

// An empty list gives an empty text, which player takes as a file to leave out. So player(...,
// filelines({})) writes no stats file at all, and the battle's figures then count from zero.
std::string filelines(const std::vector<int32_t>& values) {
  std::string text;
  for (int32_t v : values) text += std::to_string(v) + "\r\n";
  return text;
}

std::string prestigefile(int32_t value) { return filelines({value, checkvalue(value), 0, 0}); }

class BattleEnd : public BattleFixture {
 protected:
  TForm1& f() { return runner->form(); }
  void TearDown() override {
    UserEdit.Text.clear();
    BattleFixture::TearDown();
  }
  // A player "ann" with these files; an empty text leaves a file out.
  void player(const std::string& prestige, const std::string& stats) {
    std::filesystem::create_directories(root / "data/settings");
    if (!prestige.empty()) put("data/settings/annprestige.dat", prestige);
    if (!stats.empty()) put("data/settings/annstats.dat", stats);
    put("data/settings/annsettings.dat", "1\r\n2\r\n");
  }
  BattleRunner& battle(std::vector<int> enemies, const std::string& user = "ann") {
    RunnerOptions o{{0}, enemies, {}, 1};
    o.user = user;
    return start(o);
  }
  void tick(std::initializer_list<int> keys = {}) {
    KeyScript script;
    for (int k : keys) script.hold(runner->tick() + 1, runner->tick() + 1, k);
    runner->step(script);
  }
  // Leaves the quote screen, then destroys the enemies with those prestige
  // values and lets one running tick see it.
  void destroyenemies(const std::vector<int32_t>& values) {
    tick({vk::RETURN});
    for (size_t i = 0; i < values.size(); ++i) {
      lode[2 + i]->prestigevalue = values[i];
      lode[2 + i]->hull = 0;
    }
    tick();
  }
  void leave() {
    tick({vk::ESCAPE});
    tick();  // Esc released: paused
    tick({vk::letter('Q')});
  }
  std::string file(const char* name) { return get(std::string("data/settings/ann") + name); }
  // The five counts of stats.dat: won, lost, retreats, destroyed, lost ships.
  std::vector<int32_t> counts() {
    std::vector<int32_t> v;
    files::TextReader f("stats.dat", file("stats.dat"));
    for (int n = 1; n <= 13; ++n) {
      int32_t value = f.readint();
      if (n > 8) v.push_back(value);
    }
    return v;
  }
};

TEST(Ranks, FollowTheCareerPrestige) {
  // The cases sit on both sides of a threshold, such as 19999 and 20000, and at the ends of the
  // range, where a negative career is still an Ensign and the largest one a Fleet Admiral.
  struct Case {
    int32_t prestige;
    const char* rank;
  } cases[] = {{INT32_MIN, "Ensign"},       {19999, "Ensign"},   {20000, "Lieutenant Jr. Grade"},
               {29999, "Lieutenant Jr. Grade"}, {209999, "Captain"}, {210000, "Commodore"},
               {3999999, "Admiral"},          {4000000, "Fleet Admiral"}, {INT32_MAX, "Fleet Admiral"}};
  for (const Case& c : cases) EXPECT_STREQ(rankof(c.prestige).name, c.rank) << c.prestige;
  // Every rank starts above the one before, with its insignia frame in order.
  for (int r = 1; r < rankcount; ++r) {
    EXPECT_GT(ranks[r].from, ranks[r - 1].from);
    // Either both comparisons hold or neither does. Within one insignia list the frame goes up by
    // one; where the list changes, as from Captain (42, frame 5) to Commodore (43, frame 0), the
    // frame must not look like the next one.
    EXPECT_EQ(ranks[r].insignia == ranks[r - 1].insignia, ranks[r].frame == ranks[r - 1].frame + 1) << r;
  }
}

// Each rank from its lowest career prestige: the insignia frame and the
// blanks of the statistics page.
TEST(Ranks, StartAtTheirThresholdsWithTheirInsignia) {
  const Rank table[] = {
      {"Lieutenant Jr. Grade", 20000, 42, 1, 46, 0}, {"Lieutenant", 30000, 42, 2, 53, 0},
      {"Lieutenant Commander", 50000, 42, 3, 44, 0}, {"Commander", 80000, 42, 4, 52, 0},
      {"Captain", 130000, 42, 5, 55, 0},             {"Commodore", 210000, 43, 0, 52, 2},
      {"Rear Admiral", 500000, 43, 1, 51, 0},        {"Vice Admiral", 1000000, 43, 2, 51, 0},
      {"Admiral", 2000000, 43, 3, 54, 2},            {"Fleet Admiral", 4000000, 43, 4, 51, 0}};
  const Rank* below = &rankof(0);
  EXPECT_STREQ(below->name, "Ensign");
  EXPECT_EQ(below->insignia, 42);
  EXPECT_EQ(below->frame, 0);
  EXPECT_EQ(below->statblanks, 56);
  EXPECT_EQ(below->statblanksafter, 0);
  for (const Rank& r : table) {
    SCOPED_TRACE(r.name);
    // Compares addresses, not names: one point below a threshold must give the very entry found in
    // the round before. That also shows that no further rank lies between two rows of the table.
    EXPECT_EQ(&rankof(r.from - 1), below);
    const Rank& got = rankof(r.from);
    EXPECT_STREQ(got.name, r.name);
    EXPECT_EQ(got.insignia, r.insignia);
    EXPECT_EQ(got.frame, r.frame);
    EXPECT_EQ(got.statblanks, r.statblanks);
    EXPECT_EQ(got.statblanksafter, r.statblanksafter);
    below = &got;
  }
}

TEST(PlayerFiles, CheckValuesGuardPrestige) {
  // Defined at both ends of the range (the sanitizers would see an overflow).
  EXPECT_NE(checkvalue(INT32_MAX), checkvalue(INT32_MIN));
  // A prestige counts only with its own check value. A negative one gives 0 even when its check
  // value is right.
  EXPECT_EQ(checkedprestige(5000, checkvalue(5000)), 5000);
  EXPECT_EQ(checkedprestige(5000, checkvalue(5001)), 0);
  EXPECT_EQ(checkedprestige(-10, checkvalue(-10)), 0);
}

// A login's read of prestige.dat: the career prestige checked, the enemy
// rating of line 3 as it stands.
TEST(PlayerFiles, ALoginReadsTheCheckedCareer) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t prestige, enemyrating;
  } cases[] = {{"as written", filelines({90000, checkvalue(90000), 300, 0}), 90000, 300},
               {"edited by hand", filelines({90000, checkvalue(90001), 300, 0}), 0, 300},
               {"negative", filelines({-5, checkvalue(-5), 0, 0}), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    // A leftover value that readprestige has to replace, also when the career is refused and
    // becomes 0.
    form.rankprestige = 7;
    files::TextReader f("prestige.dat", c.bytes);
    form.readprestige(f);
    EXPECT_EQ(form.prestige, c.prestige);
    EXPECT_EQ(form.rankprestige, c.prestige);
    EXPECT_EQ(form.enemyrating, c.enemyrating);
  }
}

using PlayerFolder = TempFolder;

// The two levels differ, so swapped lines would show. The player's name is the front part of the
// file name.
TEST_F(PlayerFolder, SettingsAreWrittenSoundLevelFirst) {
  std::filesystem::create_directories(root / "data/settings");
  TForm1 form;
  form.playername = "ann";
  form.soundslevel = 3;
  form.effectslevel = 1;
  form.writesettings();
  EXPECT_EQ(get("data/settings/annsettings.dat"), "3\r\n1\r\n");
}

TEST(PlayerFiles, AShortStatsFileReadsTheRestAsZero) {
  TForm1 form;
  // Nonzero leftovers in fields that lie past the end of the short file; they must be set to 0 and
  // not keep their old values.
  form.statwon = form.statlostships = 9;
  // The file starts with pairs of sum and count. This one stops after the third sum, so 55 stands
  // with a count of 0.
  files::TextReader f("stats.dat", "10\r\n2\r\n30\r\n3\r\n55\r\n");
  form.readstats(f);
  EXPECT_EQ(form.statsum[1], 10);
  EXPECT_EQ(form.statcount[1], 2);
  EXPECT_EQ(form.statsum[2], 30);
  EXPECT_EQ(form.statcount[2], 3);
  EXPECT_EQ(form.statsum[3], 55);
  EXPECT_EQ(form.statcount[3], 0);
  EXPECT_EQ(form.statwon, 0);
  EXPECT_EQ(form.statlostships, 0);
}

TEST(ResultLines, OffsetsGrowWithTheDigitsOfTheQuarter) {
  struct Case {
    int32_t value;
    int offset;
  } cases[] = {{0, 75},      {2, 75},         {39, 75},          {40, 80},          {-40, 80},
               {2400, 85},   {39999, 90},     {400000, 100},     {3999999, 100},    {4000000, 105},
               {INT32_MAX, 105}, {INT32_MIN, 105}};
  for (const Case& c : cases) EXPECT_EQ(prestigelineoffset(75, c.value), c.offset) << c.value;
}

TEST_F(BattleEnd, DestroyedEnemiesAreGainedAndCreditedOnce) {
  player(prestigefile(12000), filelines({0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}));
  battle({3, 4, 5});
  // 400 + 800 + 1200 is 2400, and a quarter of that is 600, the figure shown and later credited.
  destroyenemies({400, 800, 1200});
  EXPECT_EQ(f().resultlines,
            (std::vector<std::string>{"MISSION COMPLETED", "prestige gained : 600", "prestige total : 600"}));
  EXPECT_EQ(lode[1]->missioncompleted, 1);
  EXPECT_NE(runner->state().find("result \"MISSION COMPLETED\"\nresult \"prestige gained : 600\"\n"), std::string::npos);
  // The gained line at its offset, green; nothing red where a lost line would be.
  int x = Round(surfacewidth() / 2.0) - 85, y = f().centery + 80;
  // left catches green in the 20 columns before the line's start, greenthere green from the start
  // on, so a line that is shifted left fails. The wanted colour goes through 565 as the surface
  // did, which makes the lost low bits the same on both sides.
  bool greenthere = false, left = false;
  for (int dy = 0; dy < 30; ++dy)
    for (int dx = -20; dx < 60; ++dx)
      if (from565(surfacepixels()[(y + dy) * surfacewidth() + x + dx]) == from565(to565(32768)))
        (dx < 0 ? left : greenthere) = true;
  EXPECT_TRUE(greenthere);
  EXPECT_FALSE(left);

  leave();
  EXPECT_FALSE(runner->inbattle());
  EXPECT_EQ(file("prestige.dat"), prestigefile(12600));
  // The spendable prestige of the battle start, 12000, grown alike.
  EXPECT_EQ(file("prestigetemp.dat"), filelines({12600, checkvalue(12600), 0, checkvalue(0)}));
  EXPECT_EQ(file("stats.dat"), filelines({0, 0, 0, 0, 0, 0, 100, 1, 4, 0, 0, 3, 0}));  // a win, three kills
  EXPECT_EQ(f().rankprestige, 12600);
  EXPECT_EQ(f().prestige, 12600);  // read back by the menu
}

TEST_F(BattleEnd, PrestigeLinesShowQuartersRoundedToEven) {
  // Each line shows a quarter: 2 gives 0.5 and goes to 0, 6 gives 1.5 and goes to 2. The gained
  // line depends on the full value and not on the quarter, so a gain of 2 still shows "gained : 0"
  // while a gain of 0 shows no such line. The penalty of 500 counts as a loss of 125 against a
  // gain of 25.
  struct Case {
    const char* name;
    int32_t mission;
    std::vector<int32_t> enemies;
    std::vector<std::string> shown;
  } cases[] = {
      {"a gain of 2", 0, {2}, {"MISSION COMPLETED", "prestige gained : 0", "prestige total : 0"}},
      {"a gain of 6", 0, {6}, {"MISSION COMPLETED", "prestige gained : 2", "prestige total : 2"}},
      {"nothing", 0, {0}, {"MISSION COMPLETED", "prestige total : 0"}},
      {"a mission penalty", -500, {100},
       {"MISSION COMPLETED", "prestige gained : 25", "prestige lost : 125", "prestige total : -100"}},
      {"a mission award", 800, {0}, {"MISSION COMPLETED", "prestige gained : 200", "prestige total : 200"}},
      {"the largest penalty", INT32_MIN, {0},
       {"MISSION COMPLETED", "prestige lost : 536870912", "prestige total : -536870912"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle({3}, "");
    // Has to come after the start and before destroyenemies, whose last tick works out the result
    // lines.
    f().missionprestige = c.mission;
    destroyenemies(c.enemies);
    EXPECT_EQ(f().resultlines, c.shown);
  }
}

// The result screens drawn alone, with the end-of-battle flags as given.
class ResultScreens : public BattleEnd {
 protected:
  void SetUp() override {
    BattleEnd::SetUp();
    battle({3}, "");
    tick({vk::RETURN});
  }
  void draw(const std::function<void(TForm1&)>& flags) {
    TForm1& g = f();
    g.noenemyships = g.noenemyfighters = g.noplayerships = g.noplayerfighters = 0;
    g.enemyescaped = g.playerescaped = g.goalsactive = g.goalsdone = g.goalpending[0] = 0;
    g.sidegone[1] = g.sidegone[2] = 0;
    lode[1]->missioncompleted = lode[1]->missionfailed = lode[1]->missionnotcompleted = 0;
    flags(g);
    surfacefill(0);
    g.resultscreens();
  }
};

TEST_F(ResultScreens, FollowTheFlagsOfTheBattle) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> flags;
    std::vector<std::string> titles;
  } cases[] = {
      {"running", [](TForm1&) {}, {}},
      {"goals done", [](TForm1& g) { g.goalsactive = g.goalsdone = 1; }, {"MISSION COMPLETED"}},
      {"enemies gone", [](TForm1& g) { g.noenemyships = g.noenemyfighters = 1; }, {"MISSION COMPLETED"}},
      {"enemies gone, goals done",
       [](TForm1& g) { g.noenemyships = g.noenemyfighters = g.goalsactive = g.goalsdone = 1; },
       {"MISSION COMPLETED", "MISSION COMPLETED"}},
      {"enemies gone, goals pending", [](TForm1& g) { g.noenemyships = g.noenemyfighters = g.goalsactive = 1; }, {}},
      {"an enemy fighter lives", [](TForm1& g) { g.noenemyships = 1; }, {}},
      {"player gone", [](TForm1& g) { g.noplayerships = g.noplayerfighters = 1; }, {"MISSION FAILED"}},
      {"player gone, enemy fighters live",
       [](TForm1& g) { g.noplayerships = g.noplayerfighters = g.noenemyships = 1; }, {"MISSION FAILED"}},
      {"player gone, goals done",
       [](TForm1& g) { g.noplayerships = g.noplayerfighters = g.goalsactive = g.goalsdone = 1; },
       {"MISSION COMPLETED"}},
      {"everyone gone",
       [](TForm1& g) { g.noplayerships = g.noplayerfighters = g.noenemyships = g.noenemyfighters = 1; },
       {"MISSION COMPLETED"}},
      {"a player fighter lives", [](TForm1& g) { g.noplayerships = 1; }, {}},
      {"an enemy escaped", [](TForm1& g) { g.enemyescaped = 1; }, {"MISSION FAILED"}},
      {"an enemy escaped, no enemy fighter", [](TForm1& g) { g.enemyescaped = g.noenemyfighters = 1; }, {}},
      {"an enemy escaped, goals done", [](TForm1& g) { g.enemyescaped = g.goalsdone = 1; }, {}},
      {"an enemy escaped, nothing of theirs left",
       [](TForm1& g) { g.enemyescaped = g.noenemyfighters = g.sidegone[2] = 1; },
       {"MISSION FAILED"}},
      {"an enemy escaped, nothing of theirs left, goals done",
       [](TForm1& g) { g.enemyescaped = g.noenemyfighters = g.sidegone[2] = g.goalsdone = 1; },
       {}},
      {"the player's side destroyed or gone by warp", [](TForm1& g) { g.sidegone[1] = 1; }, {"MISSION FAILED"}},
      {"the player's side gone, the enemies destroyed",
       [](TForm1& g) { g.sidegone[1] = g.noenemyships = g.noenemyfighters = 1; },
       {"MISSION COMPLETED"}},
      {"an enemy that escaped destroyed with the rest",
       [](TForm1& g) { g.enemyescaped = g.noenemyships = g.noenemyfighters = g.sidegone[2] = 1; },
       {"MISSION COMPLETED"}},
      {"a goal failed", [](TForm1& g) { g.goalsactive = g.goalsdone = g.goalpending[0] = 1; }, {"MISSION FAILED"}},
      {"the player escaped", [](TForm1& g) { g.playerescaped = 1; }, {"MISSION NOT COMPLETED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.flags);
    std::vector<std::string> titles;
    for (const std::string& l : f().resultlines)
      if (l.rfind("MISSION", 0) == 0) titles.push_back(l);
    EXPECT_EQ(f().drewresult ? titles : std::vector<std::string>{}, c.titles);
    auto has = [&c](const char* t) { return std::count(c.titles.begin(), c.titles.end(), t) > 0; };
    EXPECT_EQ(lode[1]->missioncompleted, has("MISSION COMPLETED"));
    EXPECT_EQ(lode[1]->missionfailed, has("MISSION FAILED"));
    EXPECT_EQ(lode[1]->missionnotcompleted, has("MISSION NOT COMPLETED"));
  }
}

TEST_F(ResultScreens, WriteEachLineAtItsPlaceInItsColour) {
  struct Line {
    std::string text;
    int left, down;  // from the middle of the screen and from centery
    TColor colour;
  };
  // The distance to the left grows with the digits from a base for each kind of line: 75 for
  // gained, 65 for lost, 70 for the total. So 600 gained stands at 85, 1000 lost at 80 and a total
  // of -990 at 80. The total is green above zero and red otherwise. In the last case the award of
  // 800 is left out: only the quarter of 400 is shown.
  struct Case {
    const char* name;
    std::function<void(TForm1&)> flags;
    int32_t mission, gained, lost;  // prestige of a destroyed enemy and of the destroyed player
    std::vector<Line> lines;
  } cases[] = {
      {"completed", [](TForm1& g) { g.noenemyships = g.noenemyfighters = 1; }, 0, 2400, 400,
       {{"MISSION COMPLETED", 80, 40, 32768},
        {"prestige gained : 600", 85, 80, 32768},
        {"prestige lost : 100", 75, 120, 255},
        {"prestige total : 500", 80, 160, 32768}}},
      {"completed for nothing", [](TForm1& g) { g.goalsactive = g.goalsdone = 1; }, 0, 0, 0,
       {{"MISSION COMPLETED", 80, 40, 32768}, {"prestige total : 0", 70, 160, 255}}},
      {"failed", [](TForm1& g) { g.goalpending[0] = 1; }, 0, 40, 4000,
       {{"MISSION FAILED", 60, 40, 255},
        {"prestige gained : 10", 80, 80, 32768},
        {"prestige lost : 1000", 80, 120, 255},
        {"prestige total : -990", 80, 160, 255}}},
      {"not completed", [](TForm1& g) { g.playerescaped = 1; }, 800, 400, 0,
       {{"MISSION NOT COMPLETED", 95, 40, 255},
        {"prestige gained : 100", 85, 80, 32768},
        {"prestige total : 100", 80, 160, 32768}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A ship counts only when destroyed, so a side without prestige in this case keeps its hull.
    // Both hulls are set each time because the cases share one battle.
    lode[2]->hull = c.gained ? 0 : 100;
    lode[2]->prestigevalue = c.gained;
    lode[1]->hull = c.lost ? 0 : 100;
    lode[1]->prestigevalue = c.lost;
    f().missionprestige = c.mission;
    draw(c.flags);
    std::vector<std::string> texts;
    for (const Line& l : c.lines) texts.push_back(l.text);
    EXPECT_EQ(f().resultlines, texts);
    // shows is given no font, so the canvas gets the one of the result lines before the texts are
    // looked for.
    surfacecanvas().Font.Name = "haettenschweiler";
    surfacecanvas().Font.Size = 20;
    for (const Line& l : c.lines)
      EXPECT_TRUE(shows(Round(surfacewidth() / 2.0) - l.left, f().centery + l.down, l.text, l.colour)) << l.text;
  }
}

TEST_F(BattleEnd, AFailedMissionCountsItsLossesAndShowsNoZeroTotal) {
  battle({3, 4}, "");
  tick({vk::RETURN});
  // The loss is 800 / 4 = 200 and the award 400 / 4 = 100, which leaves a total of -100.
  lode[1]->prestigevalue = 800;
  lode[1]->hull = 0;
  f().missionprestige = 400;  // an award still counts as gained
  tick();
  EXPECT_EQ(f().resultlines, (std::vector<std::string>{"MISSION FAILED", "prestige gained : 100",
                                                       "prestige lost : 200", "prestige total : -100"}));
  EXPECT_EQ(lode[1]->missionfailed, 1);
  // The lines are worked out again on each tick, so the larger award takes effect at once. Gain
  // and loss are now both 200, and a failed mission leaves out a total of zero.
  f().missionprestige = 800;
  tick();
  EXPECT_EQ(f().resultlines,
            (std::vector<std::string>{"MISSION FAILED", "prestige gained : 200", "prestige lost : 200"}));
}

TEST_F(BattleEnd, AnEarlierBattlesTotalIsNeverCreditedAgain) {
  player(prestigefile(12000), filelines({}));
  // Must follow player, which writes its own settings file with other levels.
  put("data/settings/annsettings.dat", "1\r\n0\r\n");  // no map objects to make
  battle({3});
  destroyenemies({400});
  leave();
  ASSERT_EQ(file("prestige.dat"), prestigefile(12100));
  // START again from the menu, with the same fleets; any loading picture.
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data/loading"))
    put("data/loading/" + e.path().filename().string(), jpeg());
  f().freemenupictures();
  // The second battle runs on the same form, so a total kept from the first one would still be
  // there.
  f().startbattle();
  tick({vk::RETURN});
  f().enemyescaped = 1;  // the prestige rule holds, but no result screen drew
  leave();
  // The first battle brought 400 / 4 = 100. Crediting that total a second time would give 12200.
  EXPECT_EQ(file("prestige.dat"), prestigefile(12100));
}

// Only a completed mission shows a zero total, in the red the lost line left.
TEST_F(BattleEnd, AZeroTotalIsRed) {
  battle({3}, "");
  destroyenemies({0});
  // The total line starts 70 to the left of the middle for a single digit, and 160 below centery.
  int x = Round(surfacewidth() / 2.0) - 70, y = f().centery + 160;
  int reds = 0;
  for (int dy = 0; dy < 30; ++dy)
    for (int dx = 0; dx < 80; ++dx) reds += from565(surfacepixels()[(y + dy) * surfacewidth() + x + dx]) == from565(to565(255));
  // A loose limit: it tells a drawn line from stray pixels without depending on the shapes of the
  // letters.
  EXPECT_GT(reds, 20);
}

TEST_F(BattleEnd, QOnTheQuoteScreenRecordsOnlyTheShields) {
  player(prestigefile(12000), filelines({150, 2, 60, 1, 40, 1, 90, 1, 1, 2, 3, 4, 5}));
  battle({3});
  tick({vk::letter('Q')});
  EXPECT_FALSE(runner->inbattle());
  // Shields that took no fire count as a full share: the sum goes from 90 to 190 and the count
  // from 1 to 2. The other lines stay as they were, the missions won included.
  EXPECT_EQ(file("stats.dat"), filelines({150, 2, 60, 1, 40, 1, 190, 2, 1, 2, 3, 4, 5}));
  EXPECT_EQ(file("prestige.dat"), prestigefile(12000));
  const std::map<int, std::string> shown = {
      {1, "Uspesnost uhybnych manevru : "},
      {4, "Uspesnost strelby torpedy : "},
      {7, "Uspesnost strelby pulznimi zbranemi : "},
      {10, "Uspesnost vyuziti stitu : "},
      {11, "100%"},
      {14, "Celkova uspesnost uhybnych manevru : "},
      {15, "75%"},
      {17, "Celkova uspesnost strelby torpedy : "},
      {18, "60%"},
      {20, "Celkova uspesnost strelby pulznimi zbranemi : "},
      {21, "40%"},
      {23, "Celkova uspesnost vyuziti stitu : "},
      {24, "95%"}};
  std::map<int, std::string> page;
  for (int n = 1; n <= 59; ++n)
    if (!f().textlines[n].empty()) page[n] = f().textlines[n];
  EXPECT_EQ(page, shown);
  EXPECT_EQ(f().textcount, 25);
}

// This battle's shares on the page and in the statistics; an exact half of
// a per cent, where part / whole * 100 in floating point falls just short of
// the half, too.
TEST_F(BattleEnd, ThePageShowsThisBattlesShares) {
  struct Case {
    const char* name;
    int32_t shots, hits, torpedoes, torpedohits, pulses, pulsehits, startshields;
    double shields[4];
    std::vector<std::string> page;  // lines 2, 5, 8 and 11
    std::vector<int32_t> sums;
  } cases[] = {
      // 62.5 -> 62 hit, so 38 evaded; torpedoes 62.5 -> 62; 100 shields left: 75% used
      {"62.5 down to 62", 8, 5, 8, 5, 0, 0, 400, {25, 25, 25, 25}, {"38%", "62%", "", "75%"}, {38, 62, 0, 75}},
      // 57.5 -> 58 hit, so 42 evaded; torpedoes 57.5 -> 58; pulses 54.5 -> 54; 57.5 -> 58 left: 42 used
      {"exact halves", 40, 23, 40, 23, 200, 109, 40, {23, 0, 0, 0}, {"42%", "58%", "54%", "42%"}, {42, 58, 54, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle({3}, "");
    tick({vk::RETURN});
    Tlod& p = *lode[1];
    p.shotsatme = c.shots, p.hitsonme = c.hits;
    p.torpedoesfired = c.torpedoes, p.torpedohits = c.torpedohits;
    p.pulsefired = c.pulses, p.pulsehits = c.pulsehits;
    // Half the armour is left, well under the 98 per cent above which the shield share would be
    // 100% whatever the shields say.
    p.armour = p.armourpct * 50;
    p.startshields = c.startshields;
    for (int k = 1; k <= 4; ++k) p.shields[k] = c.shields[k - 1];
    leave();
    EXPECT_EQ((std::vector<std::string>{f().textlines[2], f().textlines[5], f().textlines[8], f().textlines[11]}),
              c.page);
    EXPECT_EQ((std::vector<int32_t>{f().statsum[1], f().statsum[2], f().statsum[3], f().statsum[4]}), c.sums);
  }
}

TEST_F(BattleEnd, AMissingOrBadPrestigeFileCountsFromZeroAndLeavesOnce) {
  struct Case {
    const char* name;
    std::string prestige;
  } cases[] = {{"missing", ""}, {"not a number", "lots\r\n"}, {"a bad check value", filelines({90000, 1, 0, 0})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before wrote, as player does not delete a file when its text is empty.
    std::filesystem::remove(root / "data/settings/annprestige.dat");
    std::filesystem::remove(root / "data/settings/annstats.dat");
    player(prestigefile(12000), "");
    battle({3});
    // The battle starts with a good file and the bad one takes its place only afterwards. The
    // career is therefore read anew on leaving, and the 12000 from the start does not count.
    player(c.prestige, filelines({}));
    if (c.prestige.empty()) std::filesystem::remove(root / "data/settings/annprestige.dat");
    destroyenemies({400});
    ::testing::internal::CaptureStderr();
    leave();
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(runner->inbattle());
    // A career that cannot be used counts as 0, so only this battle's 400 / 4 = 100 remains.
    EXPECT_EQ(file("prestige.dat"), prestigefile(100));
    EXPECT_EQ(file("stats.dat"), filelines({0, 0, 0, 0, 0, 0, 100, 1, 1, 0, 0, 1, 0}));
    bool reported = errors.find("prestige.dat") != std::string::npos;
    // A missing file and one that is not a number are reported. A wrong check value is not: the
    // career just falls to 0.
    EXPECT_EQ(reported, c.prestige.empty() || c.prestige == "lots\r\n") << errors;
    EXPECT_EQ(errors.find("prestige.dat"), errors.rfind("prestige.dat"));  // once
    tick({vk::letter('Q')});  // the battle is gone: nothing counts again
    EXPECT_EQ(file("stats.dat"), filelines({0, 0, 0, 0, 0, 0, 100, 1, 1, 0, 0, 1, 0}));
  }
}

TEST_F(BattleEnd, AMissingOrBadStatsFileCountsFromZero) {
  struct Case {
    const char* name;
    std::string stats;
  } cases[] = {{"missing", ""}, {"not a number halfway", "150\r\n2\r\n60\r\nmany\r\n"}};
  // In the second case three good numbers stand before the bad line. They are dropped too, since
  // the result starts from zero throughout and not from 150 and 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(root / "data/settings/annstats.dat");
    player(prestigefile(12000), c.stats);
    battle({3});
    ::testing::internal::CaptureStderr();
    tick({vk::letter('Q')});
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(runner->inbattle());
    // Just the untouched shields are recorded, 100 with a count of 1. Leaving from the quote
    // screen is no win.
    EXPECT_EQ(file("stats.dat"), filelines({0, 0, 0, 0, 0, 0, 100, 1, 0, 0, 0, 0, 0}));
    EXPECT_NE(errors.find("stats.dat"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("stats.dat"), errors.rfind("stats.dat"));  // once
  }
}

// A mission decided by its goals while enemy ships remain: what its screen
// shows is what the exit credits.
TEST_F(BattleEnd, AGoalResultAloneIsCreditedAsShown) {
  struct Case {
    const char* name;
    bool failed;
    int32_t award;
    std::vector<std::string> shown;
    int32_t career, won, lost;
  } cases[] = {
      {"completed", false, 800, {"MISSION COMPLETED", "prestige gained : 200", "prestige total : 200"}, 12200, 1, 0},
      {"failed", true, -400, {"MISSION FAILED", "prestige lost : 100", "prestige total : -100"}, 11900, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player(prestigefile(12000), filelines(std::vector<int32_t>(13, 0)));
    battle({3});
    tick({vk::RETURN});
    f().goalsactive = 1;
    (c.failed ? f().goalpending[0] : f().goalsdone) = 1;
    f().missionprestige = c.award;
    tick();
    EXPECT_EQ(f().resultlines, c.shown);
    ASSERT_EQ(f().noenemyships, 0);
    leave();
    EXPECT_EQ(file("prestige.dat"), prestigefile(c.career));
    EXPECT_EQ(file("prestigetemp.dat"), filelines({c.career, checkvalue(c.career), 0, checkvalue(0)}));
    EXPECT_EQ(counts(), (std::vector<int32_t>{c.won, c.lost, 0, 0, 0}));
  }
}

// Ships that warp out of the battle leave it: the side that has nothing
// left there, destroyed or gone, has lost.
TEST_F(BattleEnd, ASideWhoseLastShipsWarpedOutHasLeftTheBattle) {
  struct Case {
    const char* name;
    int player, enemy;       // ships a side; the last of the given side warps out
    int warps, destroyed;    // ship numbers
    std::vector<std::string> shown;
    int32_t career;
  } cases[] = {
      {"the last enemy got away", 1, 2, 3, 2, {"MISSION FAILED", "prestige gained : 100", "prestige total : 100"}, 12100},
      {"the allies warped out and the player's ship is lost", 2, 1, 2, 1,
       {"MISSION FAILED", "prestige lost : 100", "prestige total : -100"}, 11900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player(prestigefile(12000), filelines(std::vector<int32_t>(13, 0)));
    put("data/settings/annsettings.dat", "1\r\n0\r\n");  // no map objects in the way
    std::string header = filelines({c.player + c.enemy, c.player, c.enemy});
    for (int i = 0; i < c.player; ++i) header += filelines({0, 1});
    for (int i = 0; i < c.enemy; ++i) header += filelines({1});
    header += filelines({0, checkvalue(0), 0, checkvalue(0)});
    put("data/scenarios/warp.dat", header + "#\r\nadvanced\r\nSHIP\r\n" + std::to_string(c.warps) +
                                       "\r\nSETCONSTANTAI\r\n6\r\nSETX\r\n-60000\r\n$\r\n");
    RunnerOptions o;
    o.battle = "warp";
    o.user = "ann";
    start(o);
    tick({vk::RETURN});
    lode[c.destroyed]->prestigevalue = 400;
    lode[c.destroyed]->hull = 0;
    tick();
    tick();
    ASSERT_EQ(lode[c.warps]->escaped, 1);
    EXPECT_GT(lode[c.warps]->hull, 0);
    EXPECT_EQ(f().resultlines, c.shown);
    // Nothing is left to observe: no "OBSERVATION MODE" in its light blue.
    TCanvas& canvas = surfacecanvas();
    canvas.Font.Name = "haettenschweiler";
    canvas.Font.Size = 20;
    int x = Round(surfacewidth() / 2.0) - 78, y = f().centery + 160, blue = 0;
    for (int dy = 0; dy < canvastextheight("OBSERVATION MODE"); ++dy)
      for (int dx = 0; dx < canvastextwidth("OBSERVATION MODE"); ++dx)
        blue += surfacepixels()[(y + dy) * surfacewidth() + x + dx] == to565(16752640);
    EXPECT_EQ(blue, 0);
    leave();
    EXPECT_EQ(file("prestige.dat"), prestigefile(c.career));
    EXPECT_EQ(counts(), (std::vector<int32_t>{0, 1, 0, c.player == 1 ? 1 : 0, c.player == 2 ? 1 : 0}));
  }
}

// The player's own ship gone by warp is a retreat, not a side that has left.
TEST_F(BattleEnd, ThePlayersOwnEscapeIsNoLoss) {
  start({{0, 0}, {3}, {}, 1});
  tick({vk::RETURN});
  lode[1]->escaped = 1;  // as the enemy that stopped following leaves it
  f().playerescaped = 1;
  lode[2]->hull = 0;
  tick();
  EXPECT_EQ(f().sidegone[1], 0);
  ASSERT_FALSE(f().resultlines.empty());
  EXPECT_EQ(f().resultlines.front(), "MISSION NOT COMPLETED");
  EXPECT_EQ(lode[1]->missionfailed, 0);
}

// The exit credits the quarter shown, rounded to even, whenever the battle
// has an end: all enemies gone, the player gone, or someone escaped.
TEST_F(BattleEnd, TheCareerGrowsByTheRoundedQuarter) {
  struct Case {
    const char* name;
    int32_t destroyed;  // prestige of the first enemy, destroyed
    bool bothgone, playerescaped;
    int32_t career;
  } cases[] = {{"1.5 up to 2", 6, true, false, 12002},
               {"2.5 down to 2", 10, true, false, 12002},
               {"3.5 up to 4", 14, true, false, 12004},
               {"the player escaped", 400, false, true, 12100},
               {"an enemy still there", 400, false, false, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player(prestigefile(12000), filelines({}));
    battle({3, 3});
    tick({vk::RETURN});
    lode[2]->prestigevalue = c.destroyed;
    lode[2]->hull = 0;
    // The second enemy is worth nothing, so its destruction ends the battle without changing the
    // sum under test.
    lode[3]->prestigevalue = 0;
    if (c.bothgone) lode[3]->hull = 0;
    // In the last case neither this nor bothgone is set, so the battle has no end and the 400 of
    // the destroyed enemy are not credited.
    f().playerescaped = c.playerescaped;
    tick();
    leave();
    EXPECT_EQ(file("prestige.dat"), prestigefile(c.career));
  }
}

// Over 98 per cent of its armour left the ship took no fire worth a share.
TEST_F(BattleEnd, TheShieldShareCountsBelowAlmostWholeArmour) {
  // The limit is above 98, not at it: at 98 the share comes from the shields, at 98.5 it is 100%.
  struct Case {
    double armour;
    int32_t startshields;
    const char* shown;
    int32_t share, count;
  } cases[] = {{98, 400, "75%", 75, 1}, {98.5, 400, "100%", 100, 1},
               // A ship that started without shields counts no share, but
               // whole armour still shows on its page.
               {98.5, 0, "100%", 0, 0}, {98, 0, "", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.armour << " " << c.startshields);
    battle({3}, "");
    tick({vk::RETURN});
    Tlod& p = *lode[1];
    p.armour = p.armourpct * c.armour;
    p.startshields = c.startshields;
    // Four times 25 leaves 100 of 400, a quarter, so three quarters were used: 75%. With
    // startshields at 0 there is nothing to divide by, and no share is counted.
    for (int k = 1; k <= 4; ++k) p.shields[k] = 25;
    leave();
    EXPECT_EQ(f().textlines[11], c.shown);
    EXPECT_EQ(f().statsum[4], c.share);
    EXPECT_EQ(f().statcount[4], c.count);
  }
}

TEST_F(BattleEnd, LeavingFreesTheLoadingAndMissionPictures) {
  battle({3}, "");
  tick({vk::RETURN});
  ASSERT_EQ(f().ImageListLoading.count(), 1);
  // One briefing picture is there from the start and has to survive. Only the one added here,
  // standing for the mission's, may go on leaving.
  f().ImageListBriefing.add();  // a mission text with its picture on the screen
  ASSERT_EQ(f().ImageListBriefing.count(), 2);
  // Puts the battle into the state of a mission text on the screen, from which Q leaves at once
  // without Esc.
  f().frozen = f().showtext = f().showpicture = 1;
  tick({vk::letter('Q')});
  EXPECT_FALSE(runner->inbattle());
  EXPECT_EQ(f().ImageListLoading.count(), 0);
  EXPECT_EQ(f().ImageListBriefing.count(), 1);
  EXPECT_EQ(f().showtext, 0);
  EXPECT_EQ(f().showpicture, 0);
}

TEST_F(BattleEnd, WithoutAPlayerNoFileIsWritten) {
  battle({3}, "");
  destroyenemies({400});
  leave();
  EXPECT_FALSE(runner->inbattle());
  // Not even the folder may appear, while the win is still counted in memory.
  EXPECT_FALSE(std::filesystem::exists(root / "data/settings"));
  EXPECT_EQ(f().statwon, 1);
}

TEST_F(BattleEnd, LeavingA800By600BattleReturnsTo1024By768) {
  battle({3}, "");
  tick({vk::RETURN});
  // F1 switches the running battle to the 800 wide screen, so the exit has a size to set back for
  // the menu.
  tick({vk::F1});
  ASSERT_EQ(surfacewidth(), 800);
  leave();
  EXPECT_EQ(surfacewidth(), 1024);
  EXPECT_EQ(surfaceheight(), 768);
  EXPECT_TRUE(f().menutimer.Enabled);
  EXPECT_EQ(f().lodecount, 0);
}

}  // namespace
