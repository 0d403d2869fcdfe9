// The missions the game ships with: their headers hold for a new player and
// each can be played to its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "battle/lod.h"
#include "frontend/battlefiles.h"
#include "frontend/fleetmap.h"
#include "frontend/playerfiles.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "testfolder.h"

namespace {

namespace fs = std::filesystem;

const char* const shipped[] = {"Convoy.dat", "Kessel outpost.dat", "Twin Gates.dat"};

// The generated data, with a scenario folder of the test's own: a battle
// writes its goal files there.
class Missions : public TempFolder {
 protected:
  std::unique_ptr<BattleRunner> battle;
  TForm1* form = nullptr;

  void SetUp() override {
    TempFolder::SetUp();
    const fs::path data = fs::path(VOIDFRONT_BUILD_DIR) / "data";
    fs::create_directories(root / "data/scenarios/mission");
    for (const auto& e : fs::directory_iterator(data))
      if (e.path().filename() != "scenarios") fs::create_directory_symlink(e.path(), root / "data" / e.path().filename());
    for (const char* name : shipped) fs::copy_file(data / "scenarios" / name, root / "data/scenarios" / name);
  }
  void TearDown() override {
    battle.reset();
    soundclear();
    TempFolder::TearDown();
  }

  void play(const std::string& name) {
    RunnerOptions o;
    o.seed = 7;
    o.battle = name;
    battle.reset();  // one battle at a time: the ship array is shared
    soundclear();
    battle = std::make_unique<BattleRunner>(o);
    form = &battle->form();
    battle->step(KeyScript::parse("1 RETURN"));
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) battle->step({});
  }
  // Leaves a mission text: Esc pressed, then let go.
  void dismiss() {
    ASSERT_EQ(form->frozen, 1);
    battle->step(KeyScript::parse(std::to_string(battle->tick() + 1) + " ESCAPE"));
    ticks(1);
    ASSERT_EQ(form->frozen, 0);
  }
  std::string outcome() const {
    std::string s = battle->state();
    size_t at = s.find(" outcome ");
    return at == std::string::npos ? "" : s.substr(at + 9, s.find('\n', at) - at - 9);
  }
};

TEST_F(Missions, HeadersFitANewPlayerAndPriceTheirFleets) {
  RunnerOptions cheapest;
  cheapest.fleet1 = {0};
  cheapest.fleet2 = {41};
  BattleRunner prices(cheapest);
  TForm1& f = prices.form();
  for (const char* name : shipped) {
    SCOPED_TRACE(name);
    BattleHeader h = readbattleheader(std::string(name));
    EXPECT_EQ(checkfleet(h.fleets), "");
    int32_t cost = 0, rating = 0;
    for (int i = 1; i <= h.fleets.fleetcount[1]; ++i) {
      cost += f.nactiprestige(h.fleets.fleettypes[1][i]);
      EXPECT_GE(h.fleets.fleettargets[i], 1);
    }
    for (int i = 1; i <= h.fleets.fleetcount[2]; ++i) rating += f.nactiprestige(h.fleets.fleettypes[2][i]);
    // A fault in a check value reads as 0, so these also prove the checks.
    EXPECT_EQ(h.fleetcost, cost);
    EXPECT_EQ(h.bitvarating, rating);
    EXPECT_GT(cost, 0);
    EXPECT_LE(cost, 12000);
    EXPECT_EQ(h.description.back(), "#");
  }
}

TEST_F(Missions, EachRunsThreeHundredTicksWithItsGoalsWatched) {
  for (const char* name : shipped) {
    SCOPED_TRACE(name);
    play(name);
    ticks(300);
    EXPECT_EQ(form->goalsactive, 1);
    EXPECT_EQ(form->currentgoal, 1);
    EXPECT_EQ(outcome(), "running");
  }
}

// The ship a script names by number is the one its goal and texts mean.
TEST_F(Missions, NamedAndGoalShipsAreTheOnesMeant) {
  struct Case {
    const char* battle;
    int slot;
    const char* name;  // "" when the script names none
    uint8_t side;
    const char* classname;
  };
  const Case cases[] = {
      {"Convoy", 3, "Freighter Morrow", 1, "TR"},
      {"Kessel outpost", 4, "Kessel Watch", 2, "SB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    play(c.battle);
    ASSERT_NE(lode[c.slot], nullptr);
    EXPECT_EQ(lode[c.slot]->name, c.name);
    EXPECT_EQ(lode[c.slot]->side, c.side);
    EXPECT_EQ(lode[c.slot]->classname, c.classname);
  }
  // A ship to destroy is an enemy, a ship to protect one of the player's.
  for (const char* name : shipped) {
    SCOPED_TRACE(name);
    play(name);
    if (form->primarytargetgoal == 1) {
      EXPECT_EQ(lode[form->primarytarget]->side, 2);
    }
    if (form->protectedgoal == 1) {
      EXPECT_EQ(lode[form->protectedship]->side, 1);
    }
  }
}

TEST_F(Missions, TheConvoyIsSavedAndItsHunterDestroyed) {
  play("Convoy");
  EXPECT_EQ(lode[3]->name, "Freighter Morrow");
  EXPECT_EQ(form->protectedship, 3);
  form->completecounter = 1;  // two minutes on
  ticks(1);
  dismiss();
  ASSERT_EQ(form->lodecount, 6);
  EXPECT_EQ(lode[6]->side, 2);
  EXPECT_EQ(targetship(*lode[6]), lode[1]);
  EXPECT_EQ(form->primarytarget, 6);
  lode[6]->hull = 0;
  ticks(1);
  dismiss();
  ticks(1);
  EXPECT_EQ(outcome(), "completed");
  EXPECT_EQ(form->missionprestige, 1800);
}

TEST_F(Missions, TheConvoyFailsWithTheFreighter) {
  play("Convoy");
  lode[3]->hull = 0;
  ticks(1);
  EXPECT_EQ(outcome(), "failed");
  EXPECT_EQ(form->missionprestige, -500);
}

TEST_F(Missions, TheOutpostFallsOrTheClockRunsOut) {
  play("Kessel outpost");
  EXPECT_EQ(form->primarytarget, 4);
  EXPECT_EQ(form->failcounter, 9000);
  lode[4]->hull = 0;
  ticks(1);
  dismiss();
  ticks(1);
  EXPECT_EQ(outcome(), "completed");
  EXPECT_EQ(form->missionprestige, 2000);

  play("Kessel outpost");
  form->failcounter = 1;
  ticks(1);
  EXPECT_EQ(outcome(), "failed");
  EXPECT_EQ(form->missionprestige, -300);
}

TEST_F(Missions, TheGatesAreRunInTurnWithAHunterAfterTheFirst) {
  play("Twin Gates");
  auto reach = [&] {
    lode[1]->x = form->waypointx;
    lode[1]->y = form->waypointy;
    ticks(1);
    dismiss();
  };
  const double firstx = form->waypointx;
  reach();
  ASSERT_EQ(form->lodecount, 4);
  EXPECT_EQ(lode[4]->side, 2);
  EXPECT_EQ(form->currentgoal, 2);
  EXPECT_NE(form->waypointx, firstx);
  reach();
  ticks(1);
  EXPECT_EQ(outcome(), "completed");
  EXPECT_EQ(form->missionprestige, 1500);
}

}  // namespace
