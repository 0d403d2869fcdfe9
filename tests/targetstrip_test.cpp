// The target strip and the ship list.
#include <string>

#include "panelfixture.h"

namespace {

constexpr TColor orange = rgbcolor(255, 128, 64), azure = rgbcolor(0, 128, 255), white = rgbcolor(255, 255, 255);
constexpr TColor grey = rgbcolor(128, 128, 128), red = rgbcolor(255, 0, 0), yellow = rgbcolor(255, 255, 0);
constexpr TColor green = rgbcolor(0, 128, 0), black = 0;

class Strip : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    form.hudmode = 2;
  }
  // TEXT stands whole at (x, y) in the small HUD font, in a row of that size.
  bool shows(int x, int y, const std::string& text, TColor colour, TColor brush = black, int size = 1) {
    return textshows(x, y, text, colour, "default", size, brush);
  }
  // Adds an enemy at an offset from the player and aims at it, with armour and the four shields at
  // 100 per cent.
  Tlod& target(double dx, double dy = 0) {
    Tlod& t = add(2, dx, dy);
    t.name = "Harrow";
    t.classname = "Pellik class DD-ES";
    // The pct fields hold one hundredth of the full value, so a per cent is the value divided by
    // its pct: 500 / 5 = 100.
    t.armour = 500, t.armourpct = 5;
    for (int s = 1; s <= 4; ++s) t.shields[s] = 100, t.shieldpct[s] = 1;
    // The ship just added is the last in the array, so lodecount is its index.
    player->target = &lode[form.lodecount];
    // Stands in the strip whatever targetsystem says, so the tests can look for one text and vary
    // its colour alone.
    player->targetsystemname = "ENGINES";
    return t;
  }
};

}  // namespace

TEST_F(Strip, NamesTheTargetWithItsPerCentsAndShields) {
  Tlod& t = target(300);
  t.armour = 350, t.hull = 240;  // 70 and 24 per cent
  draw();
  EXPECT_TRUE(shows(10, 0, "TARGET", azure));
  EXPECT_TRUE(shows(370, 0, "SHIELDS", azure));
  EXPECT_TRUE(shows(520, 0, "ARMOUR", azure));
  EXPECT_TRUE(shows(650, 0, "HULL", azure));
  EXPECT_TRUE(shows(770, 0, "SUBSYSTEM", azure));
  EXPECT_TRUE(shows(80, 0, "Harrow", orange));
  EXPECT_TRUE(shows(230, 0, "Pellik class DD-ES", orange));
  EXPECT_TRUE(shows(860, 0, "ENGINES", orange));
  EXPECT_TRUE(shows(590, 0, "70 %", orange));
  EXPECT_TRUE(shows(705, 0, "24 %", red));
  EXPECT_TRUE(shows(430, 0, "F", green));
  // The rule under the band, below the texts' boxes.
  EXPECT_TRUE(is(10, 16, rgbcolor(168, 0, 168)));
  // The two points lie in rows 16 and 17, so the rule is at least two pixels thick. Its right end
  // is the screen width less 11.
  EXPECT_TRUE(is(1013, 17, rgbcolor(168, 0, 168)));
}

// Armour and hull by their per cent: orange from 70, red up to 25.
TEST_F(Strip, ArmourAndHullPerCentsAreBanded) {
  const struct {
    int v;
    TColor colour;
  } cases[] = {{70, orange}, {69, yellow}, {26, yellow}, {25, red}};
  Tlod& t = target(300);
  for (const auto& k : cases) {
    clear();
    // Armour has a pct of 5 and hull one of 10, so both fields print the same number k.v and must
    // take the same colour.
    t.armour = 5 * k.v, t.hull = 10 * k.v;
    draw();
    const std::string text = std::to_string(k.v) + " %";
    EXPECT_TRUE(shows(590, 0, text, k.colour)) << k.v;
    EXPECT_TRUE(shows(705, 0, text, k.colour)) << k.v;
  }
}

namespace {

// One shield strength and the colour its letter must have. A shieldpct of 0 stands for a ship that
// has no shield on that side.
struct FacingCase {
  const char* name;
  double shields, shieldpct;
  TColor letter;
};

class Facings : public Strip, public ::testing::WithParamInterface<FacingCase> {};

}  // namespace

// The target lies right of the player heading right: its aft faces the
// player, so "A" stands inverted on its band colour.
TEST_P(Facings, AreColouredByStrength) {
  const FacingCase& k = GetParam();
  Tlod& t = target(300);
  // Facing 2 is starboard, drawn plain, and 4 is aft, drawn inverted. Setting both checks the band
  // once as letter colour and once as background.
  t.shields[2] = t.shields[4] = k.shields;
  t.shieldpct[2] = t.shieldpct[4] = k.shieldpct;
  draw();
  EXPECT_TRUE(shows(450, 0, "S", k.letter));
  // The inverted letter gets a coloured background only while the shield stands. At 9 per cent "A"
  // is black on grey; at 0 "S" is still grey but "A" is black on black and cannot be seen.
  const bool up = k.shieldpct > 0 && k.shields > 0;
  EXPECT_TRUE(shows(490, 0, "A", black, up ? k.letter : black));
}

// The values sit on the edges of the bands: green from 80, yellow from 40, red from 10, grey below
// that, and black where no shield exists.
INSTANTIATE_TEST_SUITE_P(Strengths, Facings,
                         ::testing::Values(FacingCase{"Full", 100, 1, green}, FacingCase{"AtEighty", 80, 1, green},
                                           FacingCase{"BelowEighty", 79, 1, yellow},
                                           FacingCase{"AtForty", 40, 1, yellow},
                                           FacingCase{"AtTen", 10, 1, red}, FacingCase{"BelowTen", 9, 1, grey},
                                           FacingCase{"DownToNothing", 0, 1, grey},
                                           FacingCase{"Overdrawn", -5, 1, grey},
                                           FacingCase{"NoShieldThere", 0, 0, black}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player right of the target's heading by 96, 32, 224 or 160: on a
// boundary between two facings, neither is inverted.
TEST_F(Strip, NoFacingIsInvertedExactlyAbeam) {
  Tlod& t = target(300);
  // Headings count 256 to the full circle, so these are the four diagonals, an eighth of a turn
  // away from the straight headings 0, 64, 128 and 192.
  for (uint8_t heading : {32, 96, 160, 224}) {
    clear();
    t.heading = heading;
    draw();
    for (auto [x, letter] : {std::pair{430, "F"}, {450, "S"}, {470, "P"}, {490, "A"}})
      EXPECT_TRUE(shows(x, 0, letter, green)) << int(heading) << " " << letter;
  }
}

// The target right of the player, turned four ways: the facing that looks
// back at the player stands inverted, the other three plain.
TEST_F(Strip, InvertsTheFacingTurnedTowardsThePlayer) {
  // With the player to its left, the target shows aft from 225 through 0 to 31, starboard from 33
  // to 95, fore from 97 to 159 and port from 161 to 223.
  const struct {
    uint8_t heading;
    int facing;
  } cases[] = {{0, 4},  {64, 2},  {128, 1}, {192, 3},  // one pixel inside each boundary:
               {97, 1}, {95, 2},  {33, 2},  {31, 4},   // 31, 33; 95, 97
               {225, 4}, {223, 3}, {161, 3}, {159, 1}};  // 159, 161; 223, 225
  const char* letters[] = {"", "F", "S", "P", "A"};
  Tlod& t = target(300);
  for (const auto& k : cases) {
    clear();
    t.heading = k.heading;
    draw();
    for (int s = 1; s <= 4; ++s) {
      // The letters stand 20 pixels apart: port, facing 3, is at 430 + 40 = 470.
      const int x = 430 + 20 * (s - 1);
      if (s == k.facing)
        EXPECT_TRUE(shows(x, 0, letters[s], black, green)) << int(k.heading) << " " << letters[s];
      else
        EXPECT_TRUE(shows(x, 0, letters[s], green)) << int(k.heading) << " " << letters[s];
    }
  }
}

namespace {

// What the player's sensors and the target's visibility allow: percents covers armour and hull,
// letters the four shield letters. Name and class are shown in every case.
struct SightCase {
  const char* name;
  uint8_t alpha, revealed, sensors;
  bool percents, letters;
};

class Sight : public Strip, public ::testing::WithParamInterface<SightCase> {};

}  // namespace

TEST_P(Sight, ShowsWhatThePlayerCanSee) {
  const SightCase& k = GetParam();
  Tlod& t = target(300);
  t.alpha = k.alpha, t.revealed = k.revealed;
  player->sensordamage = k.sensors;
  // Turns the ship list on as well, so one draw gives both the strip at y 0 and the target's row
  // at y 52, which is 20 plus two rows of 16.
  form.shiplist = 1;
  draw();
  EXPECT_TRUE(shows(80, 0, "Harrow", orange));
  // The list's row of the target by the same rules, below the player's.
  EXPECT_EQ(shows(590, 52, "100 %", orange, black, 8), k.percents);
  EXPECT_EQ(shows(430, 52, "F", green, black, 8), k.letters);
  EXPECT_TRUE(shows(230, 0, "Pellik class DD-ES", orange));
  EXPECT_EQ(shows(590, 0, "100 %", orange), k.percents);
  EXPECT_EQ(shows(430, 0, "F", green), k.letters);
  // The subsystem depends on the sensors alone; a cloaked target still shows it.
  EXPECT_EQ(shows(860, 0, "ENGINES", orange), k.sensors < 4);
  if (!k.letters) {
    EXPECT_TRUE(blank(430, 0, 80, 14));  // not even the inverted one
  }
}

// Letters ask for more than the per cents do: alpha above 250, where 200 is enough for the
// numbers. Being revealed brings back a cloaked ship's numbers but not its letters, and destroyed
// sensors hide both.
INSTANTIATE_TEST_SUITE_P(Sightings, Sight,
                         ::testing::Values(SightCase{"Visible", 255, 0, 1, true, true},
                                           SightCase{"HalfVisible", 200, 0, 1, true, false},
                                           SightCase{"LettersNeedMoreThan250", 250, 0, 1, true, false},
                                           SightCase{"LettersAt251", 251, 0, 1, true, true},
                                           SightCase{"Cloaked", 40, 0, 1, false, false},
                                           SightCase{"CloakedButRevealed", 40, 1, 1, true, false},
                                           SightCase{"SensorsDestroyed", 255, 0, 4, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strip, ADestroyedTargetLeavesOnlyTheLabels) {
  // The target pointer still leads to the ship; the hull of 0 is what empties the fields.
  target(300).hull = 0;
  draw();
  EXPECT_TRUE(shows(10, 0, "TARGET", azure));
  EXPECT_TRUE(shows(650, 0, "HULL", azure));
  EXPECT_TRUE(blank(80, 0, 280, 14));   // name and class
  EXPECT_TRUE(blank(430, 0, 80, 14));   // shield letters
  EXPECT_TRUE(blank(860, 0, 100, 14));  // subsystem
}

TEST_F(Strip, AShipThatStartedWithoutArmourShowsNone) {
  Tlod& t = target(300);
  // Zero divided by a pct of zero has no value, so the strip must print 0 %, which falls in the
  // red band.
  t.armour = 0, t.armourpct = 0;
  draw();
  EXPECT_TRUE(shows(590, 0, "0 %", red));
}

TEST_F(Strip, TheSmallScreenHasNoSubsystem) {
  // The surface and the form's screenwidth are set separately and have to agree, as the layout
  // follows the width.
  drawinitialize(800, 600);
  form.screenwidth = 800;
  clear();
  target(300);
  draw();
  EXPECT_TRUE(blank(770, 0, 30, 14));
  // 800 less 11, the same distance from the right edge as 1013 on the wide screen.
  EXPECT_TRUE(is(789, 16, rgbcolor(168, 0, 168)));
}

namespace {

// A subsystem number, a change to the target's state, and the colour its name must then take.
struct SystemCase {
  const char* name;
  uint8_t system;
  void (*damage)(Tlod&);
  TColor colour;
};

class Subsystems : public Strip, public ::testing::WithParamInterface<SystemCase> {};

}  // namespace

TEST_P(Subsystems, AreColouredByTheTargetsState) {
  const SystemCase& k = GetParam();
  Tlod& t = target(300);
  player->targetsystem = k.system;
  k.damage(t);
  draw();
  EXPECT_TRUE(shows(860, 0, "ENGINES", k.colour));
}

// The core goes by its power: orange from 8, yellow from 5, red from 2, grey at 1. The others go
// by damage level: 2 yellow, 3 red, 4 grey. The hull, 0, stays orange even with the engines
// destroyed.
INSTANTIATE_TEST_SUITE_P(
    States, Subsystems,
    ::testing::Values(SystemCase{"CoreFull", 5, [](Tlod&) {}, orange},
                      SystemCase{"CoreAtEight", 5, [](Tlod& t) { t.corepower = 8; }, orange},
                      SystemCase{"CoreAtSeven", 5, [](Tlod& t) { t.corepower = 7; }, yellow},
                      SystemCase{"CoreAtFive", 5, [](Tlod& t) { t.corepower = 5; }, yellow},
                      SystemCase{"CoreAtFour", 5, [](Tlod& t) { t.corepower = 4; }, red},
                      SystemCase{"CoreAtTwo", 5, [](Tlod& t) { t.corepower = 2; }, red},
                      SystemCase{"CoreAtOne", 5, [](Tlod& t) { t.corepower = 1; }, grey},
                      SystemCase{"EnginesDamaged", 4, [](Tlod& t) { t.enginedamage = 2; }, yellow},
                      SystemCase{"TractorNotFunctional", 7, [](Tlod& t) { t.tractordamage = 3; }, red},
                      SystemCase{"SensorsNotFunctional", 8, [](Tlod& t) { t.sensordamage = 3; }, red},
                      SystemCase{"CloakDestroyed", 9, [](Tlod& t) { t.cloakdamage = 4; }, grey},
                      SystemCase{"HullStaysOrange", 0, [](Tlod& t) { t.enginedamage = 4; }, orange}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct RowCase {
  const char* name;
  int ships, height;
};

class RowHeights : public Strip, public ::testing::WithParamInterface<RowCase> {};

}  // namespace

TEST_P(RowHeights, ShareFiveHundredPixels) {
  const RowCase& k = GetParam();
  // The player is ship 1, so the loop brings the battle to k.ships in total. The names end in the
  // index, which lets the last row be found by its own name.
  for (int i = 2; i <= k.ships; ++i) add(2, 100 * i, 0).name = "S" + std::to_string(i);
  form.shiplist = 1;
  form.hudmode = 3;
  form.drawshiplist(*player);
  const int n = k.height;
  // The font is the row height less 8, so 40 ships get rows of 12 and a size of 4.
  EXPECT_EQ(surfacecanvas().Font.Size, n - 8);
  EXPECT_TRUE(shows(10, 20 + n, "PLAYER", orange, black, n - 8));
  EXPECT_TRUE(shows(10, 20 + 2 * n, "SHIP 2", orange, black, n - 8));
  EXPECT_TRUE(shows(80, 20 + k.ships * n, "S" + std::to_string(k.ships), red, black, n - 8));
}

// The height is 500 divided by the ships, rounded and at most 16: 40 gives 12.5, which rounds to
// the even 12; 33 gives 15.2 and so 15; 32 gives 15.6 and so 16; 2 would give 250 and is capped.
INSTANTIATE_TEST_SUITE_P(Ships, RowHeights,
                         ::testing::Values(RowCase{"Forty", 40, 12}, RowCase{"ThirtyThree", 33, 15},
                                           RowCase{"ThirtyTwo", 32, 16}, RowCase{"Two", 2, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row of the list: the labels in orange, name and class in the side's
// colour, the per cents and all four letters in their bands.
TEST_F(Strip, AListRowShowsEveryColumn) {
  Tlod& t = target(300);
  t.shields[4] = 30;  // aft: red
  form.shiplist = 1;
  form.drawshiplist(*player);
  const int y = 52;
  EXPECT_TRUE(shows(10, y, "SHIP 2", orange, black, 8));
  EXPECT_TRUE(shows(80, y, "Harrow", red, black, 8));
  EXPECT_TRUE(shows(230, y, "Pellik class DD-ES", red, black, 8));
  EXPECT_TRUE(shows(370, y, "SHIELDS", orange, black, 8));
  EXPECT_TRUE(shows(520, y, "ARMOUR", orange, black, 8));
  EXPECT_TRUE(shows(650, y, "HULL", orange, black, 8));
  EXPECT_TRUE(shows(590, y, "100 %", orange, black, 8));
  EXPECT_TRUE(shows(705, y, "100 %", orange, black, 8));
  for (auto [x, letter] : {std::pair{430, "F"}, {450, "S"}, {470, "P"}})
    EXPECT_TRUE(shows(x, y, letter, green, black, 8)) << letter;
  // Aft faces the player here, and the strip would invert it. The list does not: the letter stands
  // in its band colour on black.
  EXPECT_TRUE(shows(490, y, "A", red, black, 8));
}

// The band covers the top 14 rows whatever was drawn there before.
TEST_F(Strip, TheBandBlanksTheTopOfTheScreen) {
  // Fills the screen with a colour the panel does not use, so that untouched pixels can be told
  // from blanked ones. Row 13 must be black and row 14 still blue, checked at x 5, left of where
  // the rule starts.
  surfacefill(rgbcolor(0, 0, 200));
  draw();
  EXPECT_TRUE(blank(0, 13, 10, 1));
  EXPECT_TRUE(blank(1014, 0, 10, 14));
  EXPECT_TRUE(is(5, 14, rgbcolor(0, 0, 200)));
}

// Rows go to living ships in turn, while the label keeps the ship's index: "SHIP 2" moves up to y
// 36, and nothing is left at y 52.
TEST_F(Strip, TheListSkipsTheDeadAndTheNextShipTakesRowOne) {
  player->hull = 0;
  add(1, 100, 0).name = "Alive";
  form.shiplist = 1;
  form.drawshiplist(*player);
  EXPECT_TRUE(shows(10, 36, "SHIP 2", orange, black, 8));
  EXPECT_TRUE(shows(80, 36, "Alive", azure, black, 8));
  EXPECT_TRUE(blank(0, 52, 1024, 40));
}

namespace {

struct BlinkCase {
  const char* name;
  uint8_t side;
  int32_t timer;  // before the tick; the list lowers it first
  TColor colour;
};

class Distress : public Strip, public ::testing::WithParamInterface<BlinkCase> {};

}  // namespace

TEST_P(Distress, FriendlyRowsBlinkWhileTheTimerRuns) {
  const BlinkCase& k = GetParam();
  Tlod& s = add(k.side, 100, 0);
  s.name = "Caller";
  s.distresstimer = k.timer;
  form.shiplist = 1;
  form.drawshiplist(*player);
  // Drawing the list is also what runs the timer: one step down per call, stopping at 0.
  EXPECT_EQ(s.distresstimer, std::max(0, k.timer - 1));
  EXPECT_TRUE(shows(80, 52, "Caller", k.colour, black, 8));
}

// The lowered timer is divided by 20 and rounded; even is white, odd azure. 41 gives 40 / 20 = 2,
// white; 25 gives 1.2, so 1, azure; 51 gives 2.5, which rounds to the even 2; 36 gives 1.75, so 2.
// A timer at 0 does not blink, nor does an enemy.
INSTANTIATE_TEST_SUITE_P(Timers, Distress,
                         ::testing::Values(BlinkCase{"Quiet", 1, 0, azure}, BlinkCase{"EvenTwentiesWhite", 1, 41, white},
                                           BlinkCase{"OddTwentiesAzure", 1, 25, azure},
                                           BlinkCase{"HalfRoundsToEven", 1, 51, white},
                                           BlinkCase{"RoundsToTheNearestTwenty", 1, 36, white},
                                           BlinkCase{"EnemiesNeverBlink", 2, 51, red}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count belongs to the drawing of the list, so a hidden list leaves the timer at 50 and the
// screen empty.
TEST_F(Strip, TimersStandStillWhileTheListIsHidden) {
  Tlod& s = add(1, 100, 0);
  s.distresstimer = 50;
  form.shiplist = 0;
  form.drawshiplist(*player);
  EXPECT_EQ(s.distresstimer, 50);
  EXPECT_TRUE(blank(0, 0, 1024, 200));
}

TEST_F(Strip, ABadlyHitPlayerCallsForHelpAgainAndAgain) {
  form.shiplist = 1;
  player->hull = 99;  // 9.9 per cent
  form.drawshiplist(*player);
  EXPECT_EQ(player->distresstimer, 400);
  // One step before the end: the call lowers the timer to 0 and, as the hull is still below 10 per
  // cent, sets it to 400 again in the same pass.
  player->distresstimer = 1;
  form.drawshiplist(*player);
  EXPECT_EQ(player->distresstimer, 400);
  // Exactly 10 per cent no longer calls for help, so the timer simply runs out.
  player->hull = 100;
  player->distresstimer = 1;
  form.drawshiplist(*player);
  EXPECT_EQ(player->distresstimer, 0);
}

// A ship that started without hull counts as 0 per cent: it calls for help
// and shows 0 %.
TEST_F(Strip, NoStartingHullIsNoPerCent) {
  form.shiplist = 1;
  // A hull above 0 keeps the player alive and in the list, while the pct of 0 leaves nothing to
  // divide by.
  player->hull = 5, player->hullpct = 0;
  form.drawshiplist(*player);
  EXPECT_EQ(player->distresstimer, 400);
  EXPECT_TRUE(shows(705, 36, "0 %", red, black, 8));
}

// Damage level 3 reads DAMAGED and level 4 DESTROYED, both under the same word SENSORS, which
// keeps its place.
TEST_F(Strip, SensorsDamagedShowTheirTextInRed) {
  player->sensordamage = 3;
  form.hudmode = 1;
  draw();
  for (auto [x, y, text] : {std::tuple{43, 670, "SENSORS"}, {40, 700, "DAMAGED"}}) {
    EXPECT_TRUE(textshows(x, y, text, red, "haettenschweiler", 20)) << text;
    EXPECT_FALSE(blank(x, y, 20, 10)) << text;
  }

  // Destroyed sensors: the longer word starts further left, over the other.
  clear();
  player->sensordamage = 4;
  draw();
  EXPECT_TRUE(textshows(34, 700, "DESTROYED", red, "haettenschweiler", 20));
  EXPECT_TRUE(textshows(43, 670, "SENSORS", red, "haettenschweiler", 20));
}
