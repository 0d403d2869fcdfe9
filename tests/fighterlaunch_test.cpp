// Fighter launch: slots, the set-up of a new fighter and its zoom scaling,
// the player's message and a missing fighter file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/runner.h"
#include "battle/frametrace.h"
#include "battle/lod.h"
#include "combat/messagelog.h"
#include "platform/gamemath.h"
#include "platform/sound.h"
#include "shipfiles.h"
#include "generateddata.h"
#include "testfolder.h"

namespace {

constexpr const char* launchtext = "Launching fighter squad";

void picture(TPictureCollectionItem& item, int w, int h) {
  item.Picture.width = w;
  item.Picture.height = h;
  item.Picture.pixels.assign(w * h, 0xFFFF);
  item.Picture.black.assign(w * h, 0);
}

// A fighter of class "SB", so that no set-up rule by class may reach it: a
// 34 x 14 sprite, one torpedo bank, one pulse bank, two beams and two trails.
std::map<int, std::string> waspfile() {
  // Several values do not divide evenly by 2 or 4, so that the zoom test can tell kinds of
  // rounding apart: torpedo life 61 gives 30.5 and beam radius 7 gives 3.5 at zoom 2. Trail
  // emitter 1 has distance 10 at angle 0 and emitter 2 distance 7 at angle 64, a quarter turn, so
  // one offset lies along x and the other along y.
  return {
      {1, "0"},                                   // fighter picture 0
      {3, "12"},         {4, "2"},  {5, "0.5"},   // max, min speed, acceleration
      {184, "1"},        {185, "61"},             // torpedoes, their life
      {188, "1"},        {189, "1"},              // type 1, particle item 1
      {torpedoline(1, 1), "1"},  {torpedoline(1, 4), "2"},  {torpedoline(1, 6), "9"},
      {torpedoline(1, 13), "1"}, {torpedoline(1, 15), "8"}, {torpedoline(1, 16), "1"},
      {torpedoline(1, 18), "6"},
      {6, "1"},                                   // pulse banks
      {pulseline(2, 1), "1"},    {pulseline(2, 2), "2"},    {pulseline(2, 4), "1"},
      {pulseline(2, 5), "10"},   {pulseline(2, 9), "1"},    {pulseline(2, 11), "14"},
      {383, "1"},        {384, "2"},  {beamline(1, 4), "7"}, {beamline(2, 4), "5"},
      {485, "100"},      {486, "80"}, {487, "80"}, {488, "60"}, {489, "50"}, {490, "20"},
      {491, "300"},      {492, "300"},
      {496, "10"},       {497, "0"},  {499, "7"},  {500, "64"},  // trail emitters 1 and 2
      {508, "SB"},
  };
}

// Two carriers on opposite sides, each the other's target, with the form's picture lists and one
// fighter file in place. The ships, the messages and the zoom are globals that outlive the
// fixture, so TearDown has to put them back or the next test would start with leftover ships or at
// another zoom.
class FighterLaunch : public TempFolder {
 protected:
  TForm1 form;
  Tlod* player = nullptr;
  Tlod* enemy = nullptr;

  void SetUp() override {
    TempFolder::SetUp();
    put("data/game/special/wasps.dat", makeshipfile(waspfile(), {"Wasp"}));
    picture(form.ImageListFighters.add(), 34, 14);
    // Particle item 0 is only a filler: it puts the torpedo at index 1, which the fighter file
    // names, and the pulse at index 2.
    picture(form.ImageListParticles.add(), 2, 2);
    picture(form.ImageListParticles.add(), 6, 10);  // the torpedo
    picture(form.ImageListParticles.add(), 4, 12);  // the pulse
    form.centerx = 512;
    form.centery = 304;
    clearmessages();
    player = &addcarrier(1, form.centerx, form.centery, 3);
    enemy = &addcarrier(2, 900, 200, 3);
    aim(*player, 2);
    aim(*enemy, 1);
  }
  void TearDown() override {
    freeships(form);
    clearmessages();
    meritko = 1;
    form.lastmeritko = 1;
    TempFolder::TearDown();
  }

  // Makes a ship that can launch straight away, with launchbay 1 and its slots free. The count is
  // raised before the store, so lode is filled from 1 and entry 0 is left alone. The raw pointer
  // lives on in lode until TearDown calls freeships.
  Tlod& addcarrier(uint8_t side, double x, double y, int32_t capacity) {
    Tlod* s = new Tlod(0, 255, x, y);
    s->side = side;
    s->hull = 500;
    s->launchbay = 1;
    s->fightertype = "wasps";
    s->fightercapacity = capacity;
    lode[++form.lodecount] = s;
    return *s;
  }
  static void aim(Tlod& ship, int index) {
    ship.targetindex = static_cast<uint8_t>(index);
    ship.target = &lode[index];
  }
  void zoom(uint8_t z) {
    meritko = z;
    form.lastmeritko = z;
  }
  // The flags are 0 or 1, so their sum is the number of slots in use. Slot 20 is counted although
  // launches stop at 19, so that a launch into it would show.
  int usedslots(const Tlod& carrier) const {
    int n = 0;
    for (int j = 1; j <= 20; ++j) n += carrier.fighterused[j];
    return n;
  }
};

}  // namespace

// A positive capacity limits the slots to 1 up to that number, but not past 19; zero or a negative
// one allows all 19. Each row flags its used slots by hand, launches once and expects the lowest
// free slot within the limit, or none.
TEST_F(FighterLaunch, OneSquadGoesIntoTheFirstFreeSlotWithinTheCapacity) {
  struct Case {
    const char* row;
    int32_t capacity;
    std::vector<int> used;  // slots in use before the launch
    int expected;           // slot launched into, 0 for none
  };
  std::vector<int> first18, first19;
  for (int j = 1; j <= 19; ++j) (j <= 18 ? first18 : first19).push_back(j);
  first19.insert(first19.begin(), first18.begin(), first18.end());
  const Case cases[] = {
      {"an empty bay launches into slot 1", 3, {}, 1},
      {"a gap is filled first", 3, {1, 3}, 2},
      {"capacity 3 full launches nothing", 3, {1, 2, 3}, 0},
      {"capacity 1 full launches nothing", 1, {1}, 0},
      {"capacity 25 fills slot 19", 25, first18, 19},
      {"capacity 25 never reaches slot 20", 25, first19, 0},
      {"capacity 0 allows 19", 0, first18, 19},
      {"capacity 0 stops after 19", 0, first19, 0},
      {"a negative capacity allows 19", -1, first18, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Tlod& carrier = *player;
    // The used flag and the fighter pointer of a slot are separate, so both are cleared; a fighter
    // left by the row before would otherwise fail the pointer check below.
    for (int j = 1; j <= 20; ++j) {
      carrier.fighterused[j] = 0;
      placefighter(carrier, j, nullptr);
    }
    for (int j : c.used) carrier.fighterused[j] = 1;
    carrier.fightercapacity = c.capacity;
    clearmessages();
    form.launchfighters(carrier, 1);
    EXPECT_EQ(usedslots(carrier), static_cast<int>(c.used.size()) + (c.expected ? 1 : 0));
    EXPECT_EQ(newmessage, c.expected ? launchtext : "");
    for (int j = 1; j <= 20; ++j) {
      EXPECT_EQ(carrier.fighters[j] != nullptr, j == c.expected) << "slot " << j;
      if (j == c.expected) {
        EXPECT_EQ(carrier.fighterused[j], 1);
        EXPECT_EQ(carrier.fighters[j]->fighterslot, j);
      }
    }
  }
}

TEST_F(FighterLaunch, NothingLaunchesWithoutALaunchBay) {
  player->launchbay = 2;
  form.launchfighters(*player, 1);
  EXPECT_EQ(usedslots(*player), 0);
  EXPECT_EQ(player->fighters[1], nullptr);
  EXPECT_EQ(newmessage, "");
}

TEST_F(FighterLaunch, AFreedSlotGetsANewFighter) {
  Tlod** aimed = &player->fighters[1];  // an enemy's target slot
  form.launchfighters(*player, 1);
  Tlod& old = *player->fighters[1];
  // Values a new fighter would not have, so that reusing the old object without a full set-up
  // would show: hull 3 against 50, x 1 against 600.
  old.hull = 3;
  old.x = 1;
  old.aistate = 13;
  player->fighterused[1] = 0;  // docked
  player->x = 600;
  // Counted while the docked fighter still exists, for clearing the flag does not free it. The
  // launch below removes one ship and makes one, so the number stays level; from then on the
  // reference old must not be used.
  int live = tlodlive();
  form.launchfighters(*player, 1);
  EXPECT_EQ(tlodlive(), live);  // the docked fighter is gone, not kept beside the new one
  ASSERT_NE(*aimed, nullptr);
  EXPECT_EQ((*aimed)->hull, 50);
  EXPECT_DOUBLE_EQ((*aimed)->x, 600);
  EXPECT_EQ((*aimed)->aistate, 0);
  EXPECT_EQ(player->fighterused[1], 1);
  EXPECT_EQ(player->fighters[2], nullptr);
}

TEST_F(FighterLaunch, AFighterIsSetUpLikeAShipWithItsOwnDifferences) {
  enemy->x = 700.5;
  enemy->y = 250.25;
  enemy->heading = 100;
  // Only the address matters here, as the slot is empty. targetindex is still 1, so the checks at
  // the end can tell that target is copied by itself and not worked out as &lode[1].
  enemy->target = &player->fighters[5];  // a fighter of ship 1 targeted: not the slot of targetindex
  form.launchfighters(*enemy, 2);
  ASSERT_NE(enemy->fighters[1], nullptr);
  const Tlod& f = *enemy->fighters[1];
  EXPECT_DOUBLE_EQ(f.x, 700.5);
  EXPECT_DOUBLE_EQ(f.y, 250.25);
  EXPECT_EQ(f.heading, 0);
  EXPECT_EQ(f.course, 0);
  EXPECT_EQ(f.alpha, 255);
  EXPECT_EQ(f.mothership, 2);
  EXPECT_EQ(f.fighterslot, 1);
  EXPECT_EQ(f.name, "Wasp");
  EXPECT_EQ(f.imageindex, 0);
  // Class "SB" would give a ship 6 shields, 0 engines and escort duty.
  EXPECT_EQ(f.weaponpower, 4);
  EXPECT_EQ(f.shieldpower, 3);
  EXPECT_EQ(f.enginepower, 3);
  EXPECT_EQ(f.escort, 0);
  EXPECT_EQ(f.rechargeperiod, 900);
  EXPECT_EQ(f.shieldregen, 40);
  EXPECT_EQ(f.launchcountdown, 0);
  EXPECT_EQ(f.arrival, 0);
  EXPECT_EQ(f.aisaved, 0);
  EXPECT_EQ(f.targetfighter, 0);
  EXPECT_EQ(f.aistate, 0);
  // What set-up gives every ship.
  EXPECT_DOUBLE_EQ(f.shieldpct[1], 1);
  // The file gives percentages and the ship holds fractions: 60 becomes 0.6, 50 becomes 0.5.
  // Energy shows that there is no cap at 1, as 300 becomes 3.
  EXPECT_DOUBLE_EQ(f.shieldpct[4], 0.6);
  EXPECT_DOUBLE_EQ(f.hullpct, 0.5);
  EXPECT_DOUBLE_EQ(f.armourpct, 0.2);
  EXPECT_DOUBLE_EQ(f.energypct, 3);
  EXPECT_EQ(f.energyregen, 1000);
  EXPECT_EQ(f.hullregen, 100);
  EXPECT_EQ(f.corepower, 10);
  EXPECT_EQ(f.breachcountdown, 310);
  EXPECT_EQ(f.exploding, 1);
  EXPECT_EQ(f.deathpending, 1);
  EXPECT_EQ(f.enginedamage, 1);
  EXPECT_EQ(f.beamdamage[20], 1);
  EXPECT_EQ(f.trailage[3], 250);
  EXPECT_EQ(f.targetsystemname, "Primary hull");
  // From the carrier.
  EXPECT_EQ(f.side, 2);
  EXPECT_EQ(f.targetindex, 1);
  EXPECT_EQ(f.target, &player->fighters[5]);
}

TEST_F(FighterLaunch, SizesAndSpeedsFollowTheZoom) {
  struct Row {
    const char* field;
    std::function<double(const Tlod&)> value;
    double at1, at2, at4;
  };
  // Sizes drop the fraction, so height 14 at zoom 4 is 3.5 and becomes 3. Weapon speeds and mount
  // radii keep it, so 9 becomes 2.25. Torpedo life, beam radii and trail distances round with
  // halves to even: 7 / 2 = 3.5 gives 4, but 5 / 2 = 2.5 gives 2. maxspeed, minspeed and
  // acceleration are not scaled at all; basemaxspeed carries the zoomed limit.
  const Row rows[] = {
      {"width", [](const Tlod& f) { return f.width; }, 34, 17, 8},
      {"height", [](const Tlod& f) { return f.height; }, 14, 7, 3},
      // 34 div 2 + 10 = 27, then divided without rounding.
      {"radius", [](const Tlod& f) { return f.radius; }, 27, 13, 6},
      {"maxspeed stays the file's", [](const Tlod& f) { return f.maxspeed; }, 12, 12, 12},
      {"basemaxspeed", [](const Tlod& f) { return f.basemaxspeed; }, 12, 6, 3},
      {"minspeed", [](const Tlod& f) { return f.minspeed; }, 2, 2, 2},
      {"acceleration", [](const Tlod& f) { return f.acceleration; }, 0.5, 0.5, 0.5},
      {"torpedolife, halves to even", [](const Tlod& f) { return f.torpedolife; }, 61, 30, 15},
      {"torpedowidth from the picture height", [](const Tlod& f) { return f.torpedowidth[3]; }, 10, 5, 2},
      {"torpedoheight from the picture width", [](const Tlod& f) { return f.torpedoheight[3]; }, 6, 3, 1},
      {"pulsewidth from the picture height", [](const Tlod& f) { return f.pulsewidth[2]; }, 12, 6, 3},
      {"pulseheight from the picture width", [](const Tlod& f) { return f.pulseheight[2]; }, 4, 2, 1},
      {"torpedospeed", [](const Tlod& f) { return f.torpedobanks[1].torpedospeed; }, 9, 4.5, 2.25},
      {"torpedo mountradius 2", [](const Tlod& f) { return f.torpedobanks[1].mountradius[2]; }, 6, 3, 1.5},
      {"shotspeed", [](const Tlod& f) { return f.pulsebanks[2].shotspeed; }, 10, 5, 2.5},
      {"pulse mountradius 1", [](const Tlod& f) { return f.pulsebanks[2].mountradius[1]; }, 14, 7, 3.5},
      {"beamradius 1", [](const Tlod& f) { return f.beamradius[1]; }, 7, 4, 2},
      {"beamradius 2", [](const Tlod& f) { return f.beamradius[2]; }, 5, 2, 1},
      {"traildist 1", [](const Tlod& f) { return f.traildist[1]; }, 10, 5, 2},
      {"traildist 2", [](const Tlod& f) { return f.traildist[2]; }, 7, 4, 2},
      // Trail points sit at the divided distance from the fighter.
      {"trail 1 x", [](const Tlod& f) { return f.trailx[1][16] - f.x; }, 10, 5, 2},
      {"trail 1 y", [](const Tlod& f) { return f.traily[1][1] - f.y; }, 0, 0, 0},
      {"trail 2 y", [](const Tlod& f) { return f.traily[2][16] - f.y; }, 7, 4, 2},
  };
  for (uint8_t z : {1, 2, 4}) {
    zoom(z);
    form.launchfighters(*player, 1);
    // Only the flag is cleared: the fighter stays in the slot and can be read below until the next
    // launch replaces it.
    player->fighterused[1] = 0;  // the next zoom launches into slot 1 again
    ASSERT_NE(player->fighters[1], nullptr);
    const Tlod& f = *player->fighters[1];
    for (const Row& r : rows) {
      double expected = z == 1 ? r.at1 : z == 2 ? r.at2 : r.at4;
      EXPECT_DOUBLE_EQ(r.value(f), expected) << r.field << " at zoom " << int(z);
    }
  }
}

TEST_F(FighterLaunch, AFighterZoomedLaterHasTheTrailsOfOneLaunchedAtThatZoom) {
  form.launchfighters(*player, 1);
  // Rescales the fighter in slot 1 from zoom 1 to 2. meritko is then set for the second launch,
  // which scales by it and goes into slot 2 because slot 1 is still in use.
  form.zmenmeritko(2, 1);
  meritko = 2;
  form.launchfighters(*player, 1);
  const Tlod& zoomed = *player->fighters[1];
  const Tlod& launched = *player->fighters[2];
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(zoomed.traildist[r], launched.traildist[r]) << "trail " << r;
  EXPECT_EQ(zoomed.width, launched.width);
  EXPECT_DOUBLE_EQ(zoomed.basemaxspeed, launched.basemaxspeed);
  EXPECT_EQ(zoomed.torpedolife, launched.torpedolife);
}

TEST_F(FighterLaunch, ThePlayersLaunchIsAnnouncedUnlessTheOldestLineHoldsIt) {
  struct Case {
    const char* row;
    const char *line1, *line2, *line3;
    bool posted;
  };
  const Case cases[] = {
      {"an empty log", "", "", "", true},
      {"the newest line holds it", launchtext, "", "", true},
      {"the middle line holds it", "", launchtext, "", true},
      {"the oldest line holds it", "", "", launchtext, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Frees slot 1 for each row. With capacity 3 the fourth row would otherwise meet a full bay,
    // and its silence would prove nothing about the oldest line.
    player->fighterused[1] = 0;
    clearmessages();
    message1 = c.line1;
    message2 = c.line2;
    message3 = c.line3;
    form.launchfighters(*player, 1);
    EXPECT_EQ(newmessage, c.posted ? launchtext : "");
    EXPECT_EQ(player->fighterused[1], 1);  // the squad goes either way
  }
}

TEST_F(FighterLaunch, OnlyThePlayersOwnCarrierAnnouncesALaunch) {
  enemy->x = form.centerx;  // at the view centre, where the player's ship stands
  enemy->y = form.centery;
  form.launchfighters(*enemy, 2);
  EXPECT_EQ(enemy->fighterused[1], 1);
  EXPECT_EQ(newmessage, "");
}

TEST_F(FighterLaunch, AMissingOrBadFighterFileIsReportedOnceAndLaunchesNothing) {
  struct Case {
    const char* row;
    const char* type;
    const char* content;  // nullptr: no file
  };
  const Case cases[] = {
      {"missing", "ghosts", nullptr},
      {"not a number", "broken", "0\r\n0\r\nfast\r\n"},
      {"outside the folder", "../wasps", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    if (c.content) put(std::string("data/game/special/") + c.type + ".dat", c.content);
    player->fightertype = c.type;
    clearmessages();
    int live = tlodlive();
    ::testing::internal::CaptureStderr();
    form.launchfighters(*player, 1);
    form.launchfighters(*player, 1);
    std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(usedslots(*player), 0);
    EXPECT_EQ(player->fighters[1], nullptr);
    EXPECT_EQ(tlodlive(), live);
    EXPECT_EQ(newmessage, "");
    // For a name without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept; "../wasps" is cut to "wasps".
    std::string name = std::string(c.type).substr(std::string(c.type).rfind('/') + 1);
    size_t at = reported.find(name);
    EXPECT_NE(at, std::string::npos) << reported;
    // Searches on from just after the start of the first "error:", so a second one fails. With
    // none at all the search passes too; the name check above is what demands a report.
    EXPECT_EQ(reported.find("error:", reported.find("error:") + 1), std::string::npos) << reported;
  }
  // A good file afterwards launches as usual.
  player->fightertype = "wasps";
  form.launchfighters(*player, 1);
  EXPECT_EQ(player->fighterused[1], 1);
  EXPECT_EQ(newmessage, launchtext);
}

namespace {

// A battle on the generated data: the player's flagship is a carrier of three
// interceptors.
class FighterBattle : public GeneratedData {
 protected:
  std::vector<FrameCall> calls;
  void TearDown() override {
    // frametrace may point at calls, which dies with the fixture, so it is cleared here even if a
    // test stops early.
    frametrace = nullptr;
    GeneratedData::TearDown();
  }
  static int launched(const Tlod& carrier) {
    int n = 0;
    for (int j = 1; j <= 20; ++j) n += carrier.fighterused[j];
    return n;
  }
};

constexpr int carriertype = 1;  // capacity 3, "interceptors"

}  // namespace

TEST_F(FighterBattle, KLaunchesASquadEveryEightyOneTicksUpToTheCapacityAndJCallsThemHome) {
  BattleRunner r({{carriertype}, {0}, {1}, 5});
  Tlod& p = *lode[1];
  lode[2]->aioff = 1;  // the enemy must not destroy the carrier before the bay is empty
  ASSERT_EQ(p.launchbay, 1);
  ASSERT_EQ(p.fightercapacity, 3);
  // One press of K at tick 2 is enough: the order stands, and launches come 81 ticks apart, at
  // ticks 2, 83 and 164, until J ends it at tick 300.
  KeyScript keys = KeyScript::parse("1 RETURN\n2 K\n300 J");
  for (int i = 0; i < 2; ++i) r.step(keys);
  ASSERT_EQ(launched(p), 1);
  const Tlod& f = *p.fighters[1];
  EXPECT_EQ(f.side, 1);
  EXPECT_EQ(f.mothership, 1);
  EXPECT_EQ(f.target, p.target);
  EXPECT_GT(f.hull, 0);
  EXPECT_EQ(f.width, itemwidth(imageitem(r.form().ImageListFighters, f.imageindex)));
  EXPECT_EQ(message1, launchtext);

  frametrace = &calls;
  r.step(keys);
  frametrace = nullptr;
  // The fighter is drawn and flown every tick.
  auto ran = [&](const std::string& routine) {
    for (const FrameCall& c : calls)
      if (c.object == &f && c.routine == routine) return true;
    return false;
  };
  EXPECT_TRUE(ran("sprite"));
  EXPECT_TRUE(ran("lodai"));

  for (int tick = 4; tick <= 82; ++tick) r.step(keys);
  EXPECT_EQ(launched(p), 1);
  r.step(keys);  // tick 83
  EXPECT_EQ(launched(p), 2);
  // Covers the third launch at 164 = 83 + 81 and the try at 245 = 164 + 81, when all three slots
  // are in use and nothing is added.
  for (int tick = 84; tick <= 299; ++tick) r.step(keys);
  EXPECT_EQ(launched(p), 3);  // the launch of tick 245 found the bay empty
  EXPECT_EQ(p.launch, 1);
  // J ends the standing order and also switches the fighters already out to aistate 13.
  r.step(keys);  // J
  EXPECT_EQ(p.launch, 0);
  for (int j = 1; j <= 3; ++j) {
    ASSERT_NE(p.fighters[j], nullptr);
    EXPECT_EQ(p.fighters[j]->aistate, 13) << "fighter " << j;
  }
}

TEST_F(FighterBattle, AFighterFollowsTheZoomAndTheWorldsMovement) {
  BattleRunner r({{carriertype}, {0}, {1}, 5});
  KeyScript keys = KeyScript::parse("1 RETURN\n2 K\n3-10 NUMPAD8\n12 F6");
  // The enemy stands still with its AI off: it moves only with the world, so
  // the fighter's offset from it is the fighter's own flight.
  Tlod& e = *lode[2];
  e.aioff = 1;
  e.speed = 0;
  for (int i = 0; i < 2; ++i) r.step(keys);
  Tlod& p = *lode[1];
  ASSERT_NE(p.fighters[1], nullptr);
  Tlod& f = *p.fighters[1];
  int width = f.width;
  uint8_t trail = f.traildist[1];
  const double startx = p.x - e.x;
  for (int tick = 3; tick <= 11; ++tick) {
    // Taken before the step, because a tick moves the fighter by the course and speed it holds at
    // the start of that tick.
    const double dx = f.x - e.x, dy = f.y - e.y, speed = f.speed;
    const int course = f.course;
    r.step(keys);
    // The world's shift moves both ships alike and drops out of the difference, leaving cosine and
    // sine of the course times the speed; the tolerance covers the rounding of the shifts.
    EXPECT_NEAR(f.x - e.x, dx + bytecos(course) * speed, 1e-9) << "tick " << tick;
    EXPECT_NEAR(f.y - e.y, dy + bytesin(course) * speed, 1e-9) << "tick " << tick;
  }
  EXPECT_GT(p.x - e.x, startx);  // the player's ship flew ahead and the world moved back
  const double dx = f.x - e.x, dy = f.y - e.y, speed = f.speed;
  const int course = f.course;
  r.step(keys);  // tick 12: zoom 2, then one tick of flight at the halved speed
  EXPECT_EQ(meritko, 2);
  EXPECT_EQ(f.width, width / 2);
  // Dividing by 2.0 keeps the half for Round; a whole-number division would turn 7 into 3 where
  // the game has 4.
  EXPECT_EQ(f.traildist[1], Round(trail / 2.0));
  // The offset is halved first and the flight added at half speed: an offset of 100 with speed 4
  // and course 0 gives 50 + 2 = 52.
  EXPECT_NEAR(f.x - e.x, dx / 2 + bytecos(course) * speed / 2, 1e-6);
  EXPECT_NEAR(f.y - e.y, dy / 2 + bytesin(course) * speed / 2, 1e-6);
}

TEST_F(FighterBattle, AMissingFighterFileLeavesTheBattleRunning) {
  BattleRunner r({{carriertype}, {0}, {1}, 5});
  Tlod& p = *lode[1];
  p.fightertype = "nosuchfighters";
  KeyScript keys = KeyScript::parse("1 RETURN\n2 K");
  ::testing::internal::CaptureStderr();
  // Long enough for the launch tries at ticks 2, 83 and 164, so a report on every try would show
  // up three times.
  for (int i = 0; i < 170; ++i) r.step(keys);
  std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.tick(), 170);
  EXPECT_EQ(launched(p), 0);
  EXPECT_NE(message1, launchtext);
  size_t at = reported.find("nosuchfighters");
  ASSERT_NE(at, std::string::npos) << reported;
  EXPECT_EQ(reported.find("nosuchfighters", at + 1), std::string::npos) << reported;
}
