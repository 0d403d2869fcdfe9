/*
 * Draws the ship's panel on the back surface and reads the pixels back to check the speed and
 * heading readouts, key flashes, HUD modes and power bars. Each test sets fields of the player's
 * ship or the form, calls draw() and compares colours at places counted from the panel origin or
 * the helm point. Text is checked against the same text drawn alone in the same box. The surface
 * keeps its pixels between draws, so a test that needs a fresh picture calls clear() first.
 * Drawing also changes state: it uses up the flash flags and recomputes the free power that the
 * next draw shows.
 */
#include <functional>
#include <string>

#include "panelfixture.h"

namespace {

class Panel : public PanelFixture {
 protected:
  // The speed readout's box holds exactly TEXT.
  bool speedshows(const std::string& text) {
    // The whole box is compared, so stray pixels fail as surely as missing ones.
    return area(hx + 40, hy - 71, 40, 14) == textalone(hx + 40, hy - 71, 40, 14, text, helmazure);
  }
  // Segments k = 1..12 of a power-bar column in the given colour, as a row of
  // marks from the bottom: "###......."
  // A segment counts when it starts exactly at the column's offset.
  std::string column(int offset, TColor colour) const {
    std::string s;
    for (int k = 1; k <= 12; ++k) {
      // Segments are 7 pixels apart and counted from the bottom: the top edge of k = 1 is at
      // panely + 123, that of k = 10 at panely + 60.
      const int x = form.panelx + offset, y = form.panely + 130 - 7 * k;
      // The pixel to the left must differ, or a bar drawn too far left would still count.
      s += is(x, y, colour) && !is(x - 1, y, colour) ? '#' : '.';
    }
    return s;
  }
};

struct HelmCase {
  const char* name;
  double speed;
  uint8_t enginedamage, zoom, atwarp;
  const char* shown;
};

class HelmSpeed : public Panel, public ::testing::WithParamInterface<HelmCase> {};

}  // namespace

// The readout is speed times zoom, halved for damaged engines: 3 at zoom 4 with damage 2 gives 3 *
// 4 / 2 = 6. Ties go to the even number, so 2.5 shows 2 and -1.5 shows -2. At warp a word replaces
// the number.
TEST_P(HelmSpeed, ShowsTheDistanceMovedAtZoomOne) {
  const HelmCase& k = GetParam();
  player->speed = k.speed;
  player->enginedamage = k.enginedamage;
  player->atwarp = k.atwarp;
  meritko = k.zoom;
  draw();
  EXPECT_TRUE(speedshows(k.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, HelmSpeed,
                         ::testing::Values(HelmCase{"Intact", 3, 1, 1, 0, "3"},
                                           HelmCase{"EnginesDamagedHalve", 6, 2, 1, 0, "3"},
                                           HelmCase{"ZoomFourQuadruples", 3, 1, 4, 0, "12"},
                                           HelmCase{"DamagedAtZoomFour", 3, 2, 4, 0, "6"},
                                           HelmCase{"HalvesToEven", 2.5, 1, 1, 0, "2"},
                                           HelmCase{"Reverse", -1.5, 1, 1, 0, "-2"},
                                           HelmCase{"AtWarp", 3, 1, 1, 1, "WARP"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panel, HelmShowsTheHeadingAndNothingOnceTheShipIsLost) {
  player->heading = 200;
  draw();
  EXPECT_EQ(area(hx + 52, hy + 48, 40, 14), textalone(hx + 52, hy + 48, 40, 14, "200", helmazure));
  // Guards the comparison above, which two empty boxes would also pass.
  EXPECT_FALSE(blank(hx + 52, hy + 48, 40, 14));

  // The old readouts would otherwise still stand on the surface and hide whether the lost ship
  // draws any.
  clear();
  player->hull = 0;
  draw();
  EXPECT_TRUE(blank(hx + 40, hy - 71, 40, 14));
  EXPECT_TRUE(blank(hx + 52, hy + 48, 40, 14));
}

namespace {

// The two points sit close to an edge or corner where the shape allows it, so a shift of one pixel
// shows. TurnRight, for example, pairs x = 21, the last column of its box, with x = 22.
struct FlashCase {
  const char* name;
  uint8_t TForm1::*flag;
  int inx, iny;    // a pixel inside the shape, from the helm point
  int outx, outy;  // one just outside
};

class KeyFlashes : public Panel, public ::testing::WithParamInterface<FlashCase> {};

}  // namespace

TEST_P(KeyFlashes, DrawOnceAndClear) {
  const FlashCase& k = GetParam();
  form.*k.flag = 1;
  player->hull = 0;  // the flashes do not need a living ship
  draw();
  EXPECT_TRUE(is(hx + k.inx, hy + k.iny, flashmagenta));
  EXPECT_FALSE(is(hx + k.outx, hy + k.outy, flashmagenta));
  EXPECT_EQ(form.*k.flag, 0);
  // With the surface wiped, only a second drawing of the flash could bring the colour back.
  clear();
  draw();
  EXPECT_FALSE(is(hx + k.inx, hy + k.iny, flashmagenta));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, KeyFlashes,
    ::testing::Values(FlashCase{"TurnLeft", &TForm1::flashturnleft, -20, -4, -5, 5},
                      FlashCase{"TurnRight", &TForm1::flashturnright, 21, 4, 22, 4},
                      FlashCase{"Accelerate", &TForm1::flashaccelerate, -4, -16, -4, -5},
                      FlashCase{"Decelerate", &TForm1::flashdecelerate, 5, 21, 6, 21},
                      // Quarter discs of radius 25: upper left about (-5, -5) ...
                      FlashCase{"HardTurnLeft", &TForm1::flashhardturnleft, -20, -20, -20, 5},
                      // ... and upper right about (8, -5).
                      FlashCase{"HardTurnRight", &TForm1::flashhardturnright, 23, -20, -7, -20}),
    [](const auto& info) { return std::string(info.param.name); });

// Each flash box covers exactly its box, the right and bottom edges left out.
TEST_F(Panel, TheFlashBoxesCoverTheirBoxesExactly) {
  const struct {
    uint8_t TForm1::*flag;
    int x1, y1, x2, y2;
  } boxes[] = {{&TForm1::flashturnleft, -20, -4, -5, 5},
               {&TForm1::flashturnright, 7, -4, 22, 5},
               {&TForm1::flashaccelerate, -4, -16, 6, -5},
               {&TForm1::flashdecelerate, -4, 6, 6, 22}};
  // Scans 80 by 80 pixels around the helm point. The turn-left box is 15 wide and 9 high, so 135
  // pixels must be lit inside it and none elsewhere in the scan; either count alone would miss a
  // shape of the wrong size.
  for (const auto& b : boxes) {
    clear();
    form.*b.flag = 1;
    draw();
    int inside = 0, outside = 0;
    for (int y = hy - 40; y < hy + 40; ++y)
      for (int x = hx - 40; x < hx + 40; ++x) {
        const bool in = x >= hx + b.x1 && x < hx + b.x2 && y >= hy + b.y1 && y < hy + b.y2;
        (in ? inside : outside) += is(x, y, flashmagenta);
      }
    EXPECT_EQ(inside, (b.x2 - b.x1) * (b.y2 - b.y1)) << b.x1 << "," << b.y1;
    EXPECT_EQ(outside, 0) << b.x1 << "," << b.y1;
  }
}

TEST_F(Panel, TheHardTurnPiesAreQuarterDiscs) {
  form.flashhardturnleft = form.flashhardturnright = 1;
  draw();
  // Along the radii and the rim of each quarter.
  EXPECT_TRUE(is(hx - 28, hy - 6, flashmagenta));
  // This point is 23 above the left centre at (-5, -5), just within the radius of 25. The points
  // at hy - 2 lie 3 below the centres, where the quarters have ended.
  EXPECT_TRUE(is(hx - 6, hy - 28, flashmagenta));
  EXPECT_FALSE(is(hx - 28, hy - 2, flashmagenta));
  EXPECT_TRUE(is(hx + 31, hy - 6, flashmagenta));
  EXPECT_TRUE(is(hx + 8, hy - 28, flashmagenta));
  EXPECT_FALSE(is(hx + 31, hy - 2, flashmagenta));
  EXPECT_FALSE(is(hx + 1, hy + 10, flashmagenta));
}

namespace {

struct ModeCase {
  const char* name;
  uint8_t mode;
  bool panel;  // radar, helm and bars drawn
};

class HudModes : public Panel, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

// Puts one sign of each panel part in place, then expects all of them or none. The radar contact
// stands 640 to the right, which at scale 64 is 10 pixels from the centre.
TEST_P(HudModes, DrawWhatTheModeShows) {
  const ModeCase& k = GetParam();
  form.hudmode = k.mode;
  add(2, 640, 0);
  form.flashaccelerate = 1;
  player->freepower = 5;  // the split lowers it to 0 after the bars
  // A charged beam on the schematic (a line down x = 377) and a damaged core.
  player->classname = "Tesmarin class BB-TS";
  player->beamcount = 1;
  player->beamcharge[1] = player->beamcapacity[1] = 100;
  player->corepower = 9;
  draw();
  EXPECT_EQ(is(form.panelx + 377, form.panely + 88, rgbcolor(0, 128, 0)), k.panel);
  EXPECT_EQ(!blank(form.panelx + 470, form.panely + 30, 90, 28), k.panel);
  EXPECT_EQ(is(cx, cy, radarwhite), k.panel);
  EXPECT_EQ(is(cx + 10, cy, radarred), k.panel);
  EXPECT_EQ(speedshows("0"), k.panel);
  EXPECT_EQ(is(hx, hy - 10, flashmagenta), k.panel);
  // A mode that does not draw the flash must not use it up either.
  EXPECT_EQ(form.flashaccelerate, k.panel ? 0 : 1);
  EXPECT_EQ(column(463, wbarcolour), k.panel ? "####........" : "............");
  // Five segments although freepower ends at 0: the bars show the value from before the split.
  EXPECT_EQ(column(559, bbbarcolour), k.panel ? "#####......." : "............");
  if (!k.panel) {
    EXPECT_TRUE(blank(0, 0, surfacewidth(), surfaceheight()));
  }
  EXPECT_EQ(player->freepower, 0);  // the split ran
}

// A mode number with no meaning of its own, 7 here, behaves like 3 and draws nothing.
INSTANTIATE_TEST_SUITE_P(Modes, HudModes,
                         ::testing::Values(ModeCase{"Full", 1, true}, ModeCase{"Reduced", 2, true},
                                           ModeCase{"NoPanel", 3, false}, ModeCase{"Unknown", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two draws in mode 3 leave the flag set, so the key press is not lost. The first draw in mode 1
// shows it and clears it.
TEST_F(Panel, AFlashSetWithoutThePanelShowsOnceItReturns) {
  form.hudmode = 3;
  form.flashturnright = 1;
  draw();
  draw();
  EXPECT_EQ(form.flashturnright, 1);
  form.hudmode = 1;
  draw();
  EXPECT_TRUE(is(hx + 10, hy, flashmagenta));
  EXPECT_EQ(form.flashturnright, 0);
}

namespace {

// setup changes the fixture's default ship before the draw. The strings are the expected columns,
// read from the bottom segment up.
struct BarCase {
  const char* name;
  std::function<void(Tlod&)> setup;
  const char *weapons, *shields, *engines, *energy, *free;
};

class PowerBars : public Panel, public ::testing::WithParamInterface<BarCase> {};

}  // namespace

TEST_P(PowerBars, GrowUpwardBySegments) {
  const BarCase& k = GetParam();
  k.setup(*player);
  draw();
  EXPECT_EQ(column(463, wbarcolour), k.weapons);
  EXPECT_EQ(column(495, sbarcolour), k.shields);
  EXPECT_EQ(column(527, ebarcolour), k.engines);
  // Energy and free power share the column at 559, so only their colours tell them apart.
  EXPECT_EQ(column(559, bbarcolour), k.energy);
  EXPECT_EQ(column(559, bbbarcolour), k.free);
}

// The energy bar takes energy / energypct as per cent and shows its tens: 370 / 10 = 37, or 3.7,
// gives 4 segments, and 450 gives 4.5, which goes to 4. With energypct at 0 there is nothing to
// divide by and the bar stays empty. With 600 energy and 3 free, six segments are lit and the
// lowest three take the free colour.
INSTANTIATE_TEST_SUITE_P(
    Columns, PowerBars,
    ::testing::Values(
        BarCase{"DefaultSplitFullEnergy", [](Tlod&) {}, "####........", "###.........", "###.........",
                "##########..", "............"},
        BarCase{"EnergyInTens", [](Tlod& s) { s.energy = 370; }, "####........", "###.........",
                "###.........", "####........", "............"},
        BarCase{"EnergyTensHalvesToEven", [](Tlod& s) { s.energy = 450; }, "####........", "###.........",
                "###.........", "####........", "............"},
        // 45.4 per cent is first rounded to 45, whose tens halve to 4, not 5.
        BarCase{"EnergyPerCentRoundsBeforeItsTens", [](Tlod& s) { s.energy = 454; }, "####........",
                "###.........", "###.........", "####........", "............"},
        BarCase{"NoStartingEnergyNoSegment", [](Tlod& s) { s.energy = 0, s.energypct = 0; }, "####........",
                "###.........", "###.........", "............", "............"},
        BarCase{"FreeDrawnOverEnergyFromTheBottom", [](Tlod& s) { s.freepower = 3, s.energy = 600; },
                "####........", "###.........", "###.........", "...###......", "###........."},
        BarCase{"NothingAllocated", [](Tlod& s) { s.weaponpower = s.shieldpower = s.enginepower = 0; },
                "............", "............", "............", "##########..", "............"},
        BarCase{"NoneOnceTheShipIsLost", [](Tlod& s) { s.hull = 0; }, "............", "............",
                "............", "............", "............"}),
    [](const auto& info) { return std::string(info.param.name); });

// Segment 10 covers rows 60 to 64, and rows 65 and 66 are the gap to the next. Rows 53 to 59,
// where an eleventh would stand, stay black, as do the rows below segment 1, which ends at 127.
TEST_F(Panel, TenWeaponUnitsReachPanelyPlusSixty) {
  player->weaponpower = 10;
  draw();
  EXPECT_TRUE(is(form.panelx + 463, form.panely + 60, wbarcolour));
  EXPECT_TRUE(is(form.panelx + 463 + 27, form.panely + 64, wbarcolour));
  EXPECT_TRUE(blank(form.panelx + 463, form.panely + 65, 28, 2));  // the gap below it
  EXPECT_TRUE(blank(form.panelx + 463, form.panely + 53, 28, 7));
  EXPECT_TRUE(is(form.panelx + 463, form.panely + 123, wbarcolour));
  EXPECT_TRUE(blank(form.panelx + 463, form.panely + 128, 28, 3));
}

// Allocation is 2 + 3 + 3 = 8 of a core power of 10. The first draw still shows the old 0 and then
// computes 2, which appears one draw later.
TEST_F(Panel, TheFreeBarShowsTheLastTicksSplit) {
  player->weaponpower = 2;
  draw();
  EXPECT_EQ(column(559, bbbarcolour), "............");
  clear();
  draw();
  EXPECT_EQ(column(559, bbbarcolour), "##..........");
}

TEST_F(Panel, LeavesTheSmallBlackFont) {
  player->sensordamage = 3;
  // A width other than 1 going in proves that the draw sets the pen itself. The canvas is shared,
  // so whatever it leaves behind reaches the next code that draws.
  surfacecanvas().Pen.Width = 3;
  draw();
  const TCanvas& c = surfacecanvas();
  EXPECT_EQ(c.Font.Name, "default");
  EXPECT_EQ(c.Font.Size, 1);
  EXPECT_EQ(c.Font.Color, 0u);
  EXPECT_EQ(c.Pen.Width, 1);
}
