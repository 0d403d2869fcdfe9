// The menu loop through the whole-program runner: its states, the splash and
// the credits on the virtual clock, START and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/lod.h"
#include "platform/app.h"
#include "platform/editbox.h"
#include "platform/gamemath.h"
#include "platform/surface.h"
#include "programfixture.h"

namespace {

class MenuLoop : public ProgramFixture {};

size_t screenhash() {
  const uint16_t* p = surfacepixels();
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(p), size_t(surfacewidth()) * surfaceheight() * 2));
}

// What one splash tick showed: each picture presented, with the polls it
// was held for.
struct Shown {
  std::vector<size_t> frames;
  std::vector<int> polls;
};

// Runs the first menu tick with a skip key that goes down at a moment of the
// virtual clock (never when at is 0) and records every poll of the keys.
Shown splash(TForm1& form, uint64_t at) {
  Shown shown;
  input::setkeysource([&](int key) {
    if (key == 0 && form.menustate == 1) {
      size_t h = screenhash();
      if (shown.frames.empty() || shown.frames.back() != h) shown.frames.push_back(h), shown.polls.push_back(0);
      ++shown.polls.back();
    }
    return key == vk::SPACE && at > 0 && app::nowms() >= at;
  });
  form.menutimerTimer();
  input::setkeysource(nullptr);
  return shown;
}

TEST_F(MenuLoop, TheSplashShowsSixteenFramesInOrderWithTheirHolds) {
  TForm1& f = start().form();
  uint64_t from = app::nowms();
  Shown shown = splash(f, 0);
  // A hold of h is h + 1 polls of 10 ms; the login follows 200 ms later.
  EXPECT_EQ(shown.polls,
            (std::vector<int>{101, 101, 101, 101, 11, 81, 11, 101, 61, 61, 101, 61, 101, 401, 201, 401}));
  ASSERT_EQ(shown.frames.size(), 16u);
  // The eyes open again between blinks: frames 4, 6, 8 and 11 are one picture, 5 and 7 another.
  EXPECT_EQ(shown.frames[3], shown.frames[5]);
  EXPECT_EQ(shown.frames[3], shown.frames[7]);
  EXPECT_EQ(shown.frames[3], shown.frames[10]);
  EXPECT_EQ(shown.frames[4], shown.frames[6]);
  EXPECT_NE(shown.frames[3], shown.frames[8]);
  EXPECT_NE(shown.frames[8], shown.frames[9]);
  EXPECT_EQ(app::nowms() - from, 19960u + 200u);
  EXPECT_EQ(f.menustate, 2);
  EXPECT_TRUE(UserEdit.Visible);  // the login ran in the same tick
}

// Where two pictures differ: left, top, right, bottom (inclusive).
struct Area {
  int l = 1 << 20, t = 1 << 20, r = -1, b = -1;
};
using Pixels = std::vector<uint16_t>;

Pixels screen() { return Pixels(surfacepixels(), surfacepixels() + size_t(surfacewidth()) * surfaceheight()); }

Area changed(const Pixels& a, const Pixels& b) {
  Area x;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      int px = int(i) % surfacewidth(), py = int(i) / surfacewidth();
      x = {std::min(x.l, px), std::min(x.t, py), std::max(x.r, px), std::max(x.b, py)};
    }
  return x;
}

// Every picture the splash presented, in order.
std::vector<Pixels> splashpictures(TForm1& form) {
  std::vector<Pixels> shown;
  input::setkeysource([&](int key) {
    if (key == 0 && form.menustate == 1 && (shown.empty() || shown.back() != screen())) shown.push_back(screen());
    return false;
  });
  form.menutimerTimer();
  input::setkeysource(nullptr);
  return shown;
}

TEST_F(MenuLoop, TheSplashEyesLookWhereEachFrameSays) {
  std::vector<Pixels> shown = splashpictures(start().form());
  ASSERT_EQ(shown.size(), 16u);
  // Against the centred eyes of frame 4 only the two pairs of eyes differ: the
  // change spans both pairs' boxes (an outline of width 2 reaches a pixel out).
  struct Row {
    int frame;
    Area eyes;  // the boxes of both pairs together
  };
  for (const Row& r : {Row{3, {506, 328, 558, 348}}, Row{9, {498, 328, 556, 340}}, Row{10, {506, 328, 566, 340}}}) {
    Area d = changed(shown[r.frame - 1], shown[3]);
    EXPECT_NEAR(d.l, r.eyes.l, 1) << "frame " << r.frame;
    EXPECT_NEAR(d.t, r.eyes.t, 1) << "frame " << r.frame;
    EXPECT_NEAR(d.r, r.eyes.r, 1) << "frame " << r.frame;
    EXPECT_NEAR(d.b, r.eyes.b, 1) << "frame " << r.frame;
  }
}

TEST_F(MenuLoop, TheSplashTextsAndPicturesStandAtTheirPlaces) {
  TForm1& f = start().form();
  std::vector<Pixels> shown = splashpictures(f);
  ASSERT_EQ(shown.size(), 16u);
  const Pixels black(shown[0].size(), 0);
  // A text's first lit pixel lies a little right of and below its position.
  struct Text {
    int frame, since;  // since: the frame it is drawn over (0: black)
    int x, y;
  };
  for (const Text& t : {Text{2, 0, 490, 300}, Text{12, 0, 396, 300}, Text{13, 12, 400, 350}, Text{15, 0, 420, 300}}) {
    Area d = changed(shown[t.frame - 1], t.since ? shown[t.since - 1] : black);
    EXPECT_GE(d.l, t.x) << "frame " << t.frame;
    EXPECT_LE(d.l, t.x + 4) << "frame " << t.frame;
    EXPECT_GE(d.t, t.y) << "frame " << t.frame;
    EXPECT_LE(d.t, t.y + 16) << "frame " << t.frame;
  }
  const TPicture& title = f.ImageListPanel[0].Picture;
  Area d = changed(shown[15], black);
  EXPECT_EQ(d.l, 113);
  EXPECT_EQ(d.t, 200);
  EXPECT_EQ(d.r, 113 + title.width - 1);
  EXPECT_EQ(d.b, 200 + title.height - 1);
  const TPicture& logo = f.ImageListPanel[1].Picture;
  d = changed(shown[13], shown[12]);
  EXPECT_GE(d.l, 385);
  EXPECT_GE(d.t, 410);
  EXPECT_LT(d.r, 385 + logo.width);
  EXPECT_EQ(d.b, 410 + logo.height - 1);
}

TEST_F(MenuLoop, TheCreditsOrderDecidesWhichProgrammerLineStandsFirst) {
  for (uint8_t order : {0, 1}) {
    TForm1& f = start().form();
    ineditor({0}, {41});
    f.menustate = 4;
    f.creditsorder = order;
    // A skip key from the start: only the first step, top 399, is drawn.
    input::setkeysource([](int key) { return key == vk::SPACE; });
    f.menutimerTimer();
    input::setkeysource(nullptr);
    const Pixels shown = screen();
    auto leftmost = [&shown](int y) {
      int left = surfacewidth();
      for (int row = y; row < y + 20; ++row)
        for (int x = 0; x < surfacewidth(); ++x)
          if (shown[size_t(row) * surfacewidth() + x] != 0) left = std::min(left, x);
      return left;
    };
    EXPECT_EQ(leftmost(399 + 190), order == 1 ? 417 : 449) << "order " << int(order);
    EXPECT_EQ(leftmost(399 + 213), order == 1 ? 449 : 417) << "order " << int(order);
  }
}

struct Skip {
  const char* name;
  uint64_t at;  // ms of the virtual clock
  size_t frames;
  uint64_t lasts;
};
std::ostream& operator<<(std::ostream& os, const Skip& s) { return os << s.name; }

class SplashSkip : public MenuLoop, public ::testing::WithParamInterface<Skip> {};

TEST_P(SplashSkip, ShowsNoLaterFrameAndTheLoginFollows) {
  TForm1& f = start().form();
  uint64_t from = app::nowms();
  Shown shown = splash(f, from + GetParam().at);
  EXPECT_EQ(shown.frames.size(), GetParam().frames);
  EXPECT_EQ(app::nowms() - from, GetParam().lasts);
  EXPECT_EQ(f.menustate, 2);
}

INSTANTIATE_TEST_SUITE_P(Moments, SplashSkip,
                         ::testing::Values(Skip{"HeldFromTheStart", 1, 1, 10 + 200},
                                           Skip{"InTheSecondFrame", 1500, 2, 1500 + 200},
                                           Skip{"InThePresentsFrame", 15000, 15, 15000 + 200}),
                         [](const auto& info) { return info.param.name; });

// Each row plays a script from the program's start and names the state
// after each tick; the editor is entered by hand after the tick given, as the
// login not yet built would grant it.
struct Transition {
  const char* name;
  const char* script;
  int editorafter;  // 0: stay at the login
  std::vector<int> states;
  bool ends;
};
std::ostream& operator<<(std::ostream& os, const Transition& t) { return os << t.name; }

class MenuStates : public MenuLoop, public ::testing::WithParamInterface<Transition> {};

TEST_P(MenuStates, FollowTheScript) {
  const Transition& t = GetParam();
  start();
  KeyScript keys = KeyScript::parse(t.script);
  std::vector<int> states;
  for (size_t i = 0; i < t.states.size() && !runner->ended(); ++i) {
    runner->step(keys);
    if (runner->tick() == t.editorafter) ineditor({0}, {41});
    states.push_back(runner->form().menustate);
  }
  EXPECT_EQ(states, t.states);
  EXPECT_EQ(runner->ended(), t.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MenuStates,
    ::testing::Values(
        Transition{"TheSplashEndsInTheLogin", "", 0, {2, 2}, false},
        Transition{"EscapeAtTheLoginRunsTheCreditsNextTick", "1 KEY SPACE\n2 KEY ESCAPE\n3 KEY SPACE\n", 0, {2, 4, 4}, true},
        Transition{"ReturnAtTheLoginGrantsNothingYet", "1 KEY SPACE\n2 KEY RETURN\n", 0, {2, 2}, false},
        Transition{"EscapeInTheEditor", "1 KEY SPACE\n3 KEY ESCAPE\n4 KEY SPACE\n", 1, {3, 3, 4, 4}, true},
        Transition{"ExitClickedInTheEditor", "1 KEY SPACE\n3 CLICK 60 523\n4 KEY SPACE\n", 1, {3, 3, 4, 4}, true},
        Transition{"ExitsEdgeIsOutsideItsBox", "1 KEY SPACE\n3 CLICK 60 532\n", 1, {3, 3, 3}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuLoop, TheCreditsScrollFifteenHundredAndOneStepsAndEndTheProgram) {
  start();
  ineditor({0}, {41});
  runner->form().menustate = 4;
  uint64_t from = app::nowms();
  runner->step(KeyScript{});
  EXPECT_EQ(app::nowms() - from, 1501u * 30u + 33u);
  EXPECT_TRUE(app::terminated());
  EXPECT_TRUE(runner->ended());
}

// The creator accounts' files go only after a creator login of this run,
// whatever name the user box holds.
struct CreatorFiles {
  const char* name;
  const char* lastuser;
  uint8_t creatorloggedin;
  bool deleted;
};
std::ostream& operator<<(std::ostream& os, const CreatorFiles& c) { return os << c.name; }

class CreditsEnd : public MenuLoop, public ::testing::WithParamInterface<CreatorFiles> {};

TEST_P(CreditsEnd, DeletesTheCreatorFilesOnlyAfterACreatorLogin) {
  const CreatorFiles& c = GetParam();
  put("data/profiles/last.dt", std::string(c.lastuser) + "\r\n0\r\n");
  const char* files[] = {"prestige.dat", "prestigetemp.dat", "settings.dat", "stats.dat"};
  for (const char* file : files) put(std::string("data/settings/") + c.lastuser + file, "1\r\n");
  start();
  runner->form().creatorloggedin = c.creatorloggedin;
  runner->form().playername = c.lastuser;  // as the login leaves it
  playto(KeyScript::parse("1 KEY SPACE\n2 KEY ESCAPE\n3 KEY SPACE\n"), 10);
  ASSERT_TRUE(runner->ended());
  for (const char* file : files)
    EXPECT_EQ(std::filesystem::exists(root / "data" / "settings" / (std::string(c.lastuser) + file)), !c.deleted)
        << file;
}

INSTANTIATE_TEST_SUITE_P(Logins, CreditsEnd,
                         ::testing::Values(CreatorFiles{"CreatorNameFromLastDtOnly", "Creator", 0, false},
                                           CreatorFiles{"CreatorLoggedIn", "cReAtOr", 1, true},
                                           CreatorFiles{"OtherPlayerAfterACreatorLogin", "pilot", 1, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuLoop, AClosedWindowEndsTheSplashAndTheCredits) {
  TForm1& f = start().form();
  input::setkeysource([](int) {
    if (app::nowms() >= 5000) app::terminate();
    return false;
  });
  f.menutimerTimer();
  EXPECT_EQ(f.menustate, 1);  // the splash was cut short
  EXPECT_LT(app::nowms(), 5100u);
  EXPECT_TRUE(app::terminated());
  EXPECT_FALSE(runner->ended());  // not the program's own end: the runner reports an interruption

  TForm1& g = start().form();
  ineditor({0}, {41});
  g.menustate = 4;
  uint64_t from = app::nowms();
  input::setkeysource([from](int) {
    if (app::nowms() >= from + 3000) app::terminate();
    return false;
  });
  g.menutimerTimer();
  input::setkeysource(nullptr);
  EXPECT_EQ(app::nowms() - from, 3030u);  // the next sleep sees the quit: no further step
  EXPECT_TRUE(app::terminated());
}

TEST_F(MenuLoop, StartWithOneSideEmptyDoesNothing) {
  for (auto [player, enemy] : {std::pair{std::vector<int>{0}, std::vector<int>{}}, {{}, {41}}}) {
    start();
    ineditor(player, enemy);
    testing::internal::CaptureStderr();
    clickstart();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no start was tried, so none failed
    TForm1& f = runner->form();
    EXPECT_TRUE(f.menutimer.Enabled);
    EXPECT_FALSE(f.Timer.Enabled);
    EXPECT_EQ(f.lodecount, 0);
    EXPECT_EQ(f.ImageListPomObr.count(), 44);
  }
}

TEST_F(MenuLoop, StartsOnlyInsideTheEdgesOfItsBox) {
  struct Click {
    int x, y;
    bool starts;
  };
  for (const Click& c : {Click{2, 495, true}, Click{127, 511, true}, Click{1, 503, false}, Click{128, 503, false},
                         Click{60, 494, false}, Click{60, 512, false}}) {
    start();
    ineditor({0}, {41});
    TForm1& f = runner->form();
    f.mousex = c.x;
    f.mousey = c.y;
    f.mouseleft = 1;
    f.startbutton();
    EXPECT_EQ(f.Timer.Enabled, c.starts) << c.x << ", " << c.y;
    EXPECT_EQ(f.menutimer.Enabled, !c.starts) << c.x << ", " << c.y;
  }
}

TEST_F(MenuLoop, OneUntargetedShipRetargetsEveryShipAndFullTargetsStay) {
  struct Row {
    std::vector<int> targets, expected;
  };
  FleetState rotated;
  rotated.fleetcount[1] = 3;
  rotated.fleetcount[2] = 3;
  autotarget(rotated);
  std::vector<int> auto3(rotated.fleettargets + 1, rotated.fleettargets + 4);
  ASSERT_NE(auto3, (std::vector<int>{3, 0, 3}));
  for (const Row& r : {Row{{3, 3, 2}, {3, 3, 2}}, Row{{3, 0, 3}, auto3}}) {
    start();
    ineditor({0, 1, 2}, {41, 42, 43}, r.targets);
    clickstart();
    TForm1& f = runner->form();
    ASSERT_TRUE(f.Timer.Enabled);
    EXPECT_EQ(std::vector<int>(f.fleettargets + 1, f.fleettargets + 4), r.expected);
  }
}

TEST_F(MenuLoop, TheQuoteDrawsFromThirtyOneOnlyAboveFourMillion) {
  int above27[2] = {0, 0};
  start();
  for (int rank : {4000000, 4000001})
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      ineditor({0}, {41});
      runner->form().rankprestige = rank;
      RandSeed(seed);
      clickstart();
      TForm1& f = runner->form();
      ASSERT_TRUE(f.Timer.Enabled);
      EXPECT_GE(f.quotenumber, 1);
      EXPECT_LE(f.quotenumber, rank > 4000000 ? 31 : 27);
      if (f.quotenumber > 27) ++above27[rank - 4000000];
      f.predspustmenutimer(1);
    }
  EXPECT_EQ(above27[0], 0);
  EXPECT_GT(above27[1], 0);
}

// The loading picture is START's first draw, one of thirteen: a seed whose
// first draw is the last of them shows that picture.
TEST_F(MenuLoop, TheLoadingPictureIsTheFirstDrawOfThirteen) {
  uint32_t seed = 1;
  for (;; ++seed) {
    ASSERT_LT(seed, 1000u);
    RandSeed(seed);
    if (Random(13) == 12) break;
  }
  start();
  TForm1& f = runner->form();
  f.nactiloading(12);
  const auto last = f.ImageListLoading[0].Picture.pixels;
  f.ImageListLoading.clear();
  ineditor({0}, {41});
  RandSeed(seed);
  clickstart();
  ASSERT_TRUE(f.Timer.Enabled);
  ASSERT_EQ(f.ImageListLoading.count(), 1);
  EXPECT_TRUE(f.ImageListLoading[0].Picture.pixels == last);
}

// START shows the loading picture for a second, hides the battle-name box
// and puts the player's ship at the view centre, where the battle's script
// may have put it.
TEST_F(MenuLoop, StartPausesOnTheLoadingPictureAndCentresThePlayersShip) {
  put("data/scenarios/moved.dat", "2\r\n1\r\n1\r\n0\r\n1\r\n41\r\n0\r\n" + std::to_string(checkvalue(0)) +
                                      "\r\n0\r\n" + std::to_string(checkvalue(0)) +
                                      "\r\n#\r\nadvanced\r\nSHIP\r\n1\r\nSETX\r\n5000\r\nSETY\r\n-3000\r\n$\r\n");
  start();
  ineditor({0}, {41}, {1});
  runner->form().nazevbitvy = "moved.dat";
  Edit1.Visible = true;
  const uint64_t from = app::nowms();
  clickstart();
  TForm1& f = runner->form();
  ASSERT_TRUE(f.Timer.Enabled);
  EXPECT_EQ(app::nowms() - from, 1000u);
  EXPECT_FALSE(Edit1.Visible);
  EXPECT_EQ(lode[1]->x, f.centerx);
  EXPECT_EQ(lode[1]->y, f.centery);
}

TEST_F(MenuLoop, EffectsOffInSpaceWithoutScriptedObjectsGivesNoMapObjects) {
  start();
  int placed[2] = {0, 0};
  for (uint8_t level : {0, 1})
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      ineditor({0}, {41});
      TForm1& f = runner->form();
      f.effectslevel = level;
      RandSeed(seed);
      clickstart();
      ASSERT_TRUE(f.Timer.Enabled);
      placed[level] += f.mlhovinycount;
      if (level == 0) {
        for (int id = 1; id <= 21; ++id) {
          EXPECT_EQ(f.mlhovinypresent[id], 0);
          EXPECT_EQ(f.mlhovinyx[id], 50000);
          EXPECT_EQ(f.mlhovinyy[id], 50000);
        }
        EXPECT_EQ(f.ImageListNebulae.count(), 0);
      }
      f.predspustmenutimer(1);
    }
  EXPECT_EQ(placed[0], 0);
  EXPECT_GT(placed[1], 0);  // the same seeds place objects from level 1 on
}

TEST_F(MenuLoop, AnEarlierBattlesScriptedObjectsStayOutOfTheNextBattle) {
  start();
  TForm1& f = runner->form();
  for (uint32_t seed = 1; f.mlhovinycount == 0; ++seed) {
    ASSERT_LT(seed, 20u);
    ineditor({0}, {41});
    f.effectslevel = 1;
    RandSeed(seed);
    clickstart();
    ASSERT_TRUE(f.Timer.Enabled);
    f.scriptmlhoviny = 1;  // as a script that placed them leaves it
    f.predspustmenutimer(1);
  }
  ineditor({0}, {41});
  f.effectslevel = 0;
  clickstart();
  ASSERT_TRUE(f.Timer.Enabled);
  EXPECT_EQ(f.mlhovinycount, 0);
  EXPECT_EQ(f.ImageListNebulae.count(), 0);
  for (int id = 1; id <= 21; ++id) EXPECT_EQ(f.mlhovinypresent[id], 0) << id;
}

TEST_F(MenuLoop, RacesWithoutASkinOfTheirOwnGetTheGeneralOneAndEightSharesThirteens) {
  auto skin = [this](int type) {
    ineditor({type}, {41});
    clickstart();
    TForm1& f = runner->form();
    EXPECT_EQ(f.ImageListInterfaces.count(), 1);
    auto pixels = f.ImageListInterfaces[0].Picture.pixels;
    EXPECT_FALSE(f.ImageListInterfaces[0].Transparent);
    int race = lode[1]->race;
    f.predspustmenutimer(1);
    return std::pair{race, pixels};
  };
  start();
  auto [race51, grelk] = skin(51);
  auto [race65, bioship] = skin(65);
  auto [race1, tervasse] = skin(0);
  auto [race53, velua] = skin(53);
  ASSERT_EQ(race51, 8);
  ASSERT_EQ(race65, 13);
  ASSERT_EQ(race53, 10);
  ASSERT_EQ(race1, 1);
  EXPECT_EQ(grelk, bioship);
  EXPECT_NE(grelk, tervasse);
  EXPECT_NE(velua, tervasse);
}

TEST_F(MenuLoop, AFailedStartReportsAndGoesBackToTheEditorAsBefore) {
  start();
  hide("data/game/interface/general.bmp");  // the panel's copy is loaded already
  ineditor({0, 1}, {41}, {1, 0});
  TForm1& f = runner->form();
  f.prestige = 3456;
  f.enemyrating = 789;
  const FleetState before = f;
  testing::internal::CaptureStderr();
  clickstart();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("general.bmp"), std::string::npos) << err;
  EXPECT_TRUE(f.menutimer.Enabled);
  EXPECT_FALSE(f.Timer.Enabled);
  EXPECT_EQ(f.menustate, 3);
  EXPECT_EQ(f.lodecount, 0);
  EXPECT_EQ(f.ImageListShips.count(), 0);
  EXPECT_EQ(f.ImageListLoading.count(), 0);
  EXPECT_EQ(f.ImageListPomObr.count(), 44);
  EXPECT_EQ(f.ImageListPreviewShips.count(), 81);
  EXPECT_EQ(f.prestige, 3456);
  EXPECT_EQ(f.enemyrating, 789);
  EXPECT_EQ(std::vector<uint8_t>(f.fleettargets, f.fleettargets + 10),
            std::vector<uint8_t>(before.fleettargets, before.fleettargets + 10));
  EXPECT_EQ(f.fleetcount[1], 2);
  // The editor goes on: the next tick is the menu's again.
  runner->step(KeyScript{});
  EXPECT_EQ(f.menustate, 3);
  EXPECT_TRUE(f.menutimer.Enabled);
}

// A player's start that fails at a file step: the prestigetemp.dat on disk is
// the last battle's, and neither it nor a fresh one may replace what the
// editor had; the pictures the start loaded go again.
struct FailedStep {
  const char* name;
  std::vector<std::string> hidden;
};
std::ostream& operator<<(std::ostream& os, const FailedStep& s) { return os << s.name; }

class FailedStart : public MenuLoop, public ::testing::WithParamInterface<FailedStep> {};

std::vector<std::string> loadingpictures() {
  std::vector<std::string> all;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data" / "loading"))
    all.push_back("data/loading/" + e.path().filename().string());
  return all;
}

TEST_P(FailedStart, KeepsThePlayersPrestigeAndFreesWhatItLoaded) {
  const std::string stale = "111\r\n779\r\n222\r\n1556\r\n";
  put("data/settings/pilotprestigetemp.dat", stale);
  put("data/settings/pilotsettings.dat", "1\r\n1\r\n");
  start();
  // The panel's copy of the general skin is loaded already.
  for (const std::string& h : GetParam().hidden) hide(h);
  UserEdit.Text = "pilot";
  ineditor({0}, {41});
  TForm1& f = runner->form();
  f.playername = "pilot";
  f.prestige = 3456;
  f.enemyrating = 789;
  testing::internal::CaptureStderr();
  clickstart();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(f.menutimer.Enabled);
  EXPECT_FALSE(f.Timer.Enabled);
  EXPECT_EQ(f.prestige, 3456);
  EXPECT_EQ(f.enemyrating, 789);
  EXPECT_EQ(get("data/settings/pilotprestigetemp.dat"), stale);
  EXPECT_EQ(f.ImageListShips.count(), 0);
  EXPECT_EQ(f.ImageListWireframes.count(), 0);
  EXPECT_EQ(f.ImageListInterfaces.count(), 0);
  EXPECT_EQ(f.ImageListPomObr.count(), 44);
  UserEdit.Text.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStart,
    ::testing::Values(FailedStep{"LoadingPicture", loadingpictures()},
                      FailedStep{"EnemySprite", {"data/game/Vashtani/Vrask.bmp"}},
                      FailedStep{"InterfaceSkin", {"data/game/interface/general.bmp"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
