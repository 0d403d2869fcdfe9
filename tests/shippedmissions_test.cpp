// The missions the game ships, played as a new player plays them: the login,
// the battle picked from the editor's list, START, then the battle flown with
// the keys. Each is won and lost the way its texts tell, and the prestige its
// result screen shows is the prestige the player's files are credited with.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/lod.h"
#include "battle/view.h"
#include "combat/weaponarcs.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/input.h"
#include "programfixture.h"

namespace {

namespace fs = std::filesystem;

// The battle list is sorted: the missions stand in this order.
enum Listed { convoy = 1, kessel = 2, twingates = 3 };

constexpr double beamrange = 2000;  // at zoom 1, where the missions are flown

class ShippedMission : public ProgramFixture {
 protected:
  std::vector<std::string> texts;  // the first line of each mission text shown
  int32_t spendable = 0;           // the player's prestige after START paid the fleet

  void SetUp() override {
    ProgramFixture::SetUp();
    const fs::path data = fs::path(VOIDFRONT_BUILD_DIR) / "data/scenarios";
    for (const char* name : {"Convoy.dat", "Kessel outpost.dat", "Twin Gates.dat"})
      fs::copy_file(data / name, root / "data/scenarios" / name);
    fs::create_directories(root / "data/scenarios/mission");
  }
  void TearDown() override {
    UserEdit.Text.clear();
    PasswordEdit.Text.clear();
    editfocus(nullptr);
    ProgramFixture::TearDown();
  }
  TForm1& form() { return runner->form(); }

  void tick(const std::vector<std::string>& events = {}, const std::vector<int>& held = {}) {
    std::string script;
    for (const std::string& e : events) script += std::to_string(runner->tick() + 1) + " " + e + "\n";
    KeyScript keys = KeyScript::parse(script);
    for (int k : held) keys.hold(runner->tick() + 1, runner->tick() + 1, k);
    runner->step(keys);
  }
  template <typename Done>
  void tickuntil(Done done, int limit = 100) {
    for (int i = 0; i < limit && !done(); ++i) tick();
  }

  // A new player logs in, steps the battle list to the mission with NEXT,
  // presses START and leaves the quote screen.
  void play(Listed mission) {
    start(3);
    UserEdit.Text.clear();
    PasswordEdit.Text.clear();
    for (const char* e : {"KEY SPACE", "CLICK 345 340", "TYPE pilot", "CLICK 345 420", "TYPE pw", "KEY RETURN"})
      tick({e});
    tickuntil([&] { return form().menustate == 3; });
    ASSERT_EQ(form().playername, "pilot");
    ASSERT_EQ(career(), 12000);
    for (int i = 0; i < mission; ++i) tick({"CLICK 650 743"});  // NEXT
    tick({"CLICK 60 503"});                                     // START
    tickuntil([&] { return form().Timer.Enabled; });
    ASSERT_TRUE(form().Timer.Enabled);
    spendable = form().prestige;
    tick({}, {vk::RETURN});
    ASSERT_EQ(form().quotescreen, 0);
  }

  // Plays with the keys the pilot holds each tick until a result screen
  // stands with no mission text over it; every mission text is read and
  // dismissed with Esc.
  void fly(const std::function<std::vector<int>()>& keys, int limit) {
    for (int t = 0; t < limit && form().Timer.Enabled; ++t) {
      if (form().showtext == 1) {
        texts.push_back(form().displaytext[1]);
        tick({}, {vk::ESCAPE});
        tick();
        continue;
      }
      if (!form().resultlines.empty()) return;
      tick({}, keys());
    }
  }

  // Full ahead towards a point, turning the shorter way; stops short of it
  // when a distance to stop at is given.
  std::vector<int> towards(double x, double y, double stopat = 0) {
    const Tlod& p = *lode[1];
    std::vector<int> keys;
    const int bearing = byteangle(Round(bearingcos(p.x, p.y, x, y)));
    const int off = byteangle(bearing - p.heading);
    if (off > p.turnrate && off < 128) keys.push_back(vk::numpad(6));
    if (off >= 128 && off < 256 - p.turnrate) keys.push_back(vk::numpad(4));
    if (std::hypot(x - p.x, y - p.y) < stopat)
      keys.push_back(vk::numpad(5));
    else if (p.speed < p.maxspeed)
      keys.push_back(vk::numpad(8));
    return keys;
  }
  std::vector<int> togate() { return towards(form().waypointx, form().waypointy); }
  // At the target within torpedo range, every weapon firing; a target gone
  // is replaced by the nearest enemy.
  std::vector<int> attack() {
    Tlod* t = targetship(*lode[1]);
    if (!alive(t)) return runner->tick() % 10 == 0 ? std::vector<int>{vk::letter('N')} : std::vector<int>{};
    std::vector<int> keys = towards(t->x, t->y, 1200);
    if (runner->tick() % 2 == 0) keys.insert(keys.end(), {vk::letter('C'), vk::letter('V'), vk::SPACE});
    return keys;
  }

  // The ship in that slot made the target (N until it is), then attacked.
  std::vector<int> hunt(int slot) {
    if (targetship(*lode[1]) != lode[slot])
      return runner->tick() % 10 == 0 ? std::vector<int>{vk::letter('N')} : std::vector<int>{};
    return attack();
  }

  // Esc, then Q: back in the editor.
  void leave() {
    tick({}, {vk::ESCAPE});
    tick();
    tick({}, {vk::letter('Q')});
    tickuntil([&] { return form().menutimer.Enabled; });
    ASSERT_FALSE(form().Timer.Enabled);
  }
  int32_t career() {
    files::TextReader f(root.string() + "/data/settings/pilotprestige.dat", get("data/settings/pilotprestige.dat"));
    return f.readint();
  }
  // The total the result screen shows, in whole prestige.
  int32_t showntotal() {
    const std::string prefix = "prestige total : ";
    for (const std::string& l : form().resultlines)
      if (l.rfind(prefix, 0) == 0) return std::stoi(l.substr(prefix.size()));
    ADD_FAILURE() << "no total shown";
    return 0;
  }
  // What the screen showed is what leaving credits, to both prestige files.
  void leavecredited(int32_t total) {
    ASSERT_EQ(showntotal(), total);
    leave();
    EXPECT_EQ(career(), 12000 + total);
    EXPECT_EQ(form().rankprestige, 12000 + total);
    EXPECT_EQ(form().prestige, spendable + total);
  }
  double nearestenemy() {
    double d = 1e9;
    for (int i = 2; i <= form().lodecount; ++i)
      if (lode[i]->side == 2 && alive(lode[i])) d = std::min(d, std::hypot(lode[i]->x - lode[1]->x, lode[i]->y - lode[1]->y));
    return d;
  }
};

TEST_F(ShippedMission, TheTwinGatesAreRunAtFullSpeedAwayFromSlowerPatrols) {
  play(twingates);
  const Tlod& p = *lode[1];
  ASSERT_EQ(meritko, 1);
  for (int i : {2, 3}) EXPECT_LT(lode[i]->maxspeed, p.maxspeed) << i;  // a new player's power split
  double closest = 1e9;
  fly([&] {
    closest = std::min(closest, nearestenemy());
    return togate();
  }, 2000);
  EXPECT_EQ(texts, (std::vector<std::string>{"First gate passed. A hunter is on your tail.",
                                             "Both gates passed. The dispatches are through."}));
  EXPECT_GT(closest, beamrange);  // outrun: never within their beams
  EXPECT_EQ(hullpercent(p), 100);
  ASSERT_EQ(form().lodecount, 4);
  EXPECT_LT(lode[4]->maxspeed, p.maxspeed);  // the hunter too
  ASSERT_EQ(form().resultlines,
            (std::vector<std::string>{"MISSION COMPLETED", "prestige gained : 375", "prestige total : 375"}));
  leavecredited(375);
}

TEST_F(ShippedMission, AGateMissedClosesAndCostsWhatTheScreenShows) {
  play(twingates);
  fly([&] { return towards(form().waypointx - 20000, form().waypointy); }, 1900);  // the wrong way
  EXPECT_EQ(texts, std::vector<std::string>{"Too late: the gate has closed."});
  ASSERT_EQ(form().resultlines,
            (std::vector<std::string>{"MISSION FAILED", "prestige lost : 50", "prestige total : -50"}));
  leavecredited(-50);
}

TEST_F(ShippedMission, KesselWatchFallsWithinFiveMinutesWhileItsGuardFightsOn) {
  play(kessel);
  ASSERT_EQ(targetship(*lode[1]), lode[4]);
  fly([&] { return attack(); }, 2000);  // of the 9000 ticks the clock gives
  EXPECT_EQ(texts, std::vector<std::string>{"Kessel Watch breaks apart. The Reach is ours."});
  EXPECT_TRUE(alive(lode[5]));  // the cruiser: won by the goal alone
  ASSERT_FALSE(form().resultlines.empty());
  ASSERT_EQ(form().resultlines.front(), "MISSION COMPLETED");
  const int32_t total = Round((2000 + lode[4]->prestigevalue) / 4.0);
  leavecredited(total);
}

TEST_F(ShippedMission, KesselsFleetReturnsWhenTheClockRunsOut) {
  play(kessel);
  form().failcounter = 30;  // five minutes on, the station standing
  fly([] { return std::vector<int>{}; }, 100);
  EXPECT_EQ(texts, std::vector<std::string>{"Their fleet is back. We have to withdraw."});
  ASSERT_EQ(form().lodecount, 7);
  for (int i : {6, 7}) {
    EXPECT_EQ(lode[i]->side, 2) << i;
    EXPECT_EQ(targetship(*lode[i]), lode[1]) << i;
  }
  ASSERT_EQ(form().resultlines,
            (std::vector<std::string>{"MISSION FAILED", "prestige lost : 75", "prestige total : -75"}));
  leavecredited(-75);
}

TEST_F(ShippedMission, TheMorrowJumpsOutOfTheBattleAndTheirLeaderIsHunted) {
  play(convoy);
  Tlod& morrow = *lode[3];
  ASSERT_EQ(morrow.name, "Freighter Morrow");
  form().completecounter = 450;  // the two minutes, shortened
  fly([&] { return attack(); }, 600);
  ASSERT_EQ(texts, std::vector<std::string>{"The Morrow has made her jump. The colonists are safe."});
  // Gone at once, beyond every weapon, and no raider is after her.
  tick();
  EXPECT_EQ(morrow.escaped, 1);
  EXPECT_TRUE(alive(&morrow));
  EXPECT_GT(std::hypot(morrow.x - lode[1]->x, morrow.y - lode[1]->y), 50000.0 / meritko);
  // The raiders break off with her, and the leader comes on alone.
  for (int i : {4, 5}) EXPECT_EQ(lode[i]->warpengaging, 1) << i;
  ASSERT_EQ(form().lodecount, 6);
  EXPECT_EQ(form().primarytarget, 6);
  EXPECT_EQ(targetship(*lode[6]), lode[1]);

  fly([&] { return hunt(6); }, 1500);
  EXPECT_EQ(texts.back(), "The raider leader is destroyed. The lanes are open again.");
  EXPECT_TRUE(alive(&morrow));
  ASSERT_FALSE(form().resultlines.empty());
  ASSERT_EQ(form().resultlines.front(), "MISSION COMPLETED");
  int32_t destroyed = 0;
  for (int i = 4; i <= 6; ++i)
    if (!alive(lode[i])) destroyed += lode[i]->prestigevalue;
  leavecredited(Round((1800 + destroyed) / 4.0));
}

TEST_F(ShippedMission, TheConvoyFailsWithTheMorrow) {
  play(convoy);
  fly([&] { return attack(); }, 30);
  lode[3]->hull = 0;  // the raiders' work, hastened
  fly([&] { return attack(); }, 30);
  EXPECT_EQ(texts, std::vector<std::string>{"The Morrow is lost with all hands."});
  ASSERT_EQ(form().resultlines.front(), "MISSION FAILED");
  int32_t lost = 500;
  for (int i = 1; i <= 3; ++i)
    if (!alive(lode[i])) lost += lode[i]->prestigevalue;
  int32_t gained = 0;
  for (int i = 4; i <= 5; ++i)
    if (!alive(lode[i])) gained += lode[i]->prestigevalue;
  leavecredited(Round((gained - lost) / 4.0));
}

}  // namespace
