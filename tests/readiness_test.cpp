// Weapon readiness on the schematic, the warp-core text, the target pointer
// and the alert bar.
#include <cmath>
#include <functional>
#include <string>

#include "panelfixture.h"

namespace {

// Each test sets up the player's ship and sometimes a target, calls one drawing method of the
// form, and then reads pixels back from the shared surface. The Readiness fixture supplies the
// mounts, targets and pixel counters, and the parameterised suites derived from it run one test
// body over a table of cases. Schematic marks sit 600 rows below their table coordinates, because
// the panel starts at that row of the surface. Drawing accumulates on the surface, so a test that
// draws several times clears it between rounds wherever an old mark could be mistaken for a new
// one.
constexpr TColor grey = rgbcolor(128, 128, 128), red = rgbcolor(255, 0, 0), yellow = rgbcolor(255, 255, 0);
constexpr TColor green = rgbcolor(0, 128, 0), bright = rgbcolor(0, 239, 0), darkred = rgbcolor(168, 0, 0);
constexpr TColor pointercolour = rgbcolor(248, 0, 248), pointer2colour = rgbcolor(0, 248, 248);

// One mount of each kind, each the first of its class's table: a Tesmarin
// beam (a line down x = 377 from y = 83), an Othrani tube (bank 2 launcher 1,
// tube 1's box at (268, 102)) and a Morthessk cell (bank 1 emitter 1, cell 1's
// box at (287, 56)).
enum class Kind { beam, torpedo, pulse };

// Shared by every suite here. The helpers only change the state of the player, the target and the
// picture list; each test calls the drawing method itself, so it can adjust fields in between.
class Readiness : public PanelFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first: the loop below continues from whatever number of panel
    // items it leaves.
    PanelFixture::SetUp();
    // Panel items up to the friendly pointer, the two pointers in plain colours.
    while (form.ImageListPanel.count() <= 36) {
      // Taken before add(), so i is the index the new item will get. The loop stops once index 36
      // exists.
      const int i = form.ImageListPanel.count();
      TPictureCollectionItem& item = form.ImageListPanel.add();
      // Item 11 is the pointer expected for side 2 and item 36 the one for side 1. The filler grey
      // differs from both, so a wrong index fails the colour checks.
      const TColor c = i == 11 ? pointercolour : i == 36 ? pointer2colour : rgbcolor(8, 8, 8);
      item.Picture.width = 16, item.Picture.height = 28;
      // The picture holds 16-bit pixels. The pointer colours use only 0 and 248, which is 31 * 8,
      // so five bits per channel keep them exactly.
      item.Picture.pixels.assign(16 * 28, to565(c));
      item.Picture.black.assign(16 * 28, 0);
    }
    // Runs after the loop so that it sees the complete list.
    imagerestore(form.ImageListPanel);
  }
  // The pixels of COLOUR in the row through (x, y), within 6 pixels of x.
  int across(int x, int y, TColor colour) const {
    // Covers 13 pixels, x included. Across a vertical line the count equals the pen width,
    // provided nothing else nearby has that colour.
    int n = 0;
    for (int i = x - 6; i <= x + 6; ++i) n += is(i, y, colour);
    return n;
  }
  // Counts the pixels of one colour in a w by h box whose corner is (x, y); column x + w and row y
  // + h are outside.
  int within(int x, int y, int w, int h, TColor colour) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += is(i, j, colour);
    return n;
  }
  Tlod& target(double dx, double dy = 0, uint8_t side = 2) {
    Tlod& t = add(side, dx, dy);
    // Relies on add() having put the new ship last in lode. Only the pointer is set here, not the
    // player's targetindex.
    player->target = &lode[form.lodecount];
    return t;
  }
  // Gives the player a single weapon whose charge is value out of full. The class name picks the
  // table of mark positions, so it must match the bank and mount numbers filled in here. These
  // arrays are used from index 1.
  void mount(Kind kind, double value, double full, uint8_t damage) {
    switch (kind) {
      case Kind::beam:
        player->classname = "Tesmarin class BB-TS";
        player->beamcount = 1;
        // The charge keeps its fraction but the capacity is cut to a whole number, so 60.2 of 200
        // can test just over 30 per cent.
        player->beamcharge[1] = value, player->beamcapacity[1] = int(full);
        player->beamdamage[1] = damage;
        break;
      case Kind::torpedo: {
        player->classname = "Othrani Destroyer";
        torpedobank& b = player->torpedobanks[2];
        b.present = 1, b.launchers = 1, b.tubes[1] = 1;
        player->torpedotype = 1;
        // The timer is indexed by launcher and tube, the reload time by warhead type first. The
        // timer is cut to a whole number, so fractional tube values would be lost.
        b.reloadtimer[1][1] = int(value), b.reloadtime[1][1][1] = full;
        b.damage[1] = damage;
        break;
      }
      case Kind::pulse: {
        player->classname = "Morthessk class BB-WS";
        pulsebank& b = player->pulsebanks[1];
        b.present = 1, b.emitters = 1, b.cells[1] = 1;
        b.reload[1][1] = value, b.reloadtime[1][1] = full;
        b.damage[1] = damage;
        break;
      }
    }
  }
};


struct BandCase {
  // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
  // digits or underscores. The same goes for the other case tables.
  const char* name;
  Kind kind;
  double value, full;
  uint8_t damage;
  // 0 stands for a black mark, which needs a coloured background to be seen.
  TColor colour;
  int width;
};

class Bands : public Readiness, public ::testing::WithParamInterface<BandCase> {};

}  // namespace

TEST_P(Bands, ColourAndWidthFollowTheCharge) {
  const BandCase& k = GetParam();
  mount(k.kind, k.value, k.full, k.damage);
  if (k.colour == 0) surfacefill(rgbcolor(0, 0, 200));  // so that a black mark shows
  form.weaponreadiness(*player);
  // A black mark is counted on the blue fill like any other colour.
  if (k.kind == Kind::beam) {
    EXPECT_TRUE(is(377, 688, k.colour));
    EXPECT_EQ(across(377, 688, k.colour), k.width);
  } else {
    const int x = k.kind == Kind::torpedo ? 268 : 287, y = k.kind == Kind::torpedo ? 702 : 656;
    EXPECT_TRUE(is(x, y, k.colour));
    // Wider pens cover more than the 2 x 2 box.
    EXPECT_EQ(within(x - 3, y - 3, 8, 8, k.colour) > 4, k.width > 1);
  }
  EXPECT_EQ(surfacecanvas().Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Reload, Bands,
    ::testing::Values(BandCase{"BeamEmpty", Kind::beam, 0, 200, 1, grey, 1},
                      BandCase{"BeamAtThirty", Kind::beam, 60, 200, 1, grey, 1},
                      BandCase{"BeamJustOverThirty", Kind::beam, 60.2, 200, 1, red, 1},
                      BandCase{"BeamAtSixty", Kind::beam, 120, 200, 1, red, 1},
                      BandCase{"BeamAtNinetyFive", Kind::beam, 190, 200, 1, yellow, 2},
                      // A beam's nearly-ready band ends at 95, a tube's and a cell's at 99.
                      BandCase{"BeamJustOverNinetyFiveIsReady", Kind::beam, 191, 200, 1, green, 3},
                      BandCase{"BeamCharged", Kind::beam, 200, 200, 1, green, 3},
                      BandCase{"BeamWithoutCapacityIsReady", Kind::beam, 0, 0, 1, green, 3},
                      BandCase{"BeamNotFunctional", Kind::beam, 200, 200, 3, red, 3},
                      BandCase{"BeamDestroyed", Kind::beam, 200, 200, 4, 0, 3},
                      BandCase{"TubeAtOnePerCentIsSpent", Kind::torpedo, 1, 100, 1, grey, 3},
                      BandCase{"TubeJustOverOne", Kind::torpedo, 2, 100, 1, grey, 1},
                      BandCase{"TubeAtFifty", Kind::torpedo, 50, 100, 1, red, 1},
                      BandCase{"TubeAtNinetySixIsNearlyReady", Kind::torpedo, 96, 100, 1, yellow, 2},
                      BandCase{"TubeAtNinetyNine", Kind::torpedo, 99, 100, 1, yellow, 2},
                      BandCase{"TubeJustOverNinetyNine", Kind::torpedo, 199, 200, 1, green, 3},
                      BandCase{"TubeLoaded", Kind::torpedo, 100, 100, 1, green, 3},
                      BandCase{"TubeWithoutReloadTimeIsReady", Kind::torpedo, 0, 0, 1, green, 3},
                      BandCase{"TubeOfADestroyedLauncher", Kind::torpedo, 100, 100, 4, 0, 3},
                      BandCase{"CellEmptyIsLowNotSpent", Kind::pulse, 0, 50, 1, grey, 1},
                      BandCase{"CellAtSeventy", Kind::pulse, 35, 50, 1, yellow, 2},
                      BandCase{"CellAtNinetySixIsNearlyReady", Kind::pulse, 48, 50, 1, yellow, 2},
                      BandCase{"CellAtNinetyNine", Kind::pulse, 49.5, 50, 1, yellow, 2},
                      BandCase{"CellJustOverNinetyNine", Kind::pulse, 49.75, 50, 1, green, 3},
                      BandCase{"CellCharged", Kind::pulse, 50, 50, 1, green, 3},
                      BandCase{"CellWithoutReloadTimeIsReady", Kind::pulse, 0, 0, 1, green, 3},
                      BandCase{"CellNotFunctional", Kind::pulse, 10, 50, 3, red, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Readiness, ATorpedoTypeWithoutReloadTimesDrawsNoMark) {
  player->classname = "Othrani Destroyer";
  torpedobank& b = player->torpedobanks[2];
  b.present = 1, b.launchers = 1, b.tubes[1] = 1;
  // Values on both sides of the two types that have reload times, and the largest a byte can hold.
  // They are printed as int because a uint8_t would come out as a character.
  for (uint8_t type : {0, 3, 255}) {
    clear();
    player->torpedotype = type;
    form.weaponreadiness(*player);
    EXPECT_TRUE(blank(260, 695, 20, 15)) << int(type);
  }
  for (uint8_t type : {1, 2}) {
    clear();
    player->torpedotype = type;
    form.weaponreadiness(*player);
    EXPECT_FALSE(blank(260, 695, 20, 15)) << int(type);
  }
}

// The reload time is that of the warhead type now selected.
TEST_F(Readiness, ATubeIsMeasuredByTheSelectedWarheadsReloadTime) {
  mount(Kind::torpedo, 50, 0, 1);
  torpedobank& b = player->torpedobanks[2];
  // The same timer of 50 is complete against type 1's 50 (green) but only 25 per cent of type 2's
  // 200 (grey).
  b.reloadtime[1][1][1] = 50, b.reloadtime[2][1][1] = 200;
  const struct {
    uint8_t type;
    TColor colour;
  } cases[] = {{1, green}, {2, grey}};
  for (const auto& c : cases) {
    clear();
    player->torpedotype = c.type;
    form.weaponreadiness(*player);
    EXPECT_GT(within(260, 695, 20, 15, c.colour), 0) << int(c.type);
  }
}

namespace {

struct HitCase {
  const char* name;
  Kind kind;
  double distance;
  uint8_t heading;  // of the player; the target lies straight along +x
  uint8_t arc;      // beam arc code
  uint8_t zoom, alpha;
  bool bright;
};

class Hits : public Readiness, public ::testing::WithParamInterface<HitCase> {};

}  // namespace

TEST_P(Hits, AReadyMountInReachAndArcIsBrightGreen) {
  const HitCase& k = GetParam();
  const Kind kind = k.kind;
  // Fully charged and functional, so the mark is green in any case and only the target decides
  // between the two greens.
  mount(kind, 100, 100, 1);
  if (kind == Kind::torpedo) {  // Othrani's bank 1 has no marks: use bank 1 through bank 2's mark
    // The copy must come before bank 2 is switched off, or bank 1 would be absent too.
    player->torpedobanks[1] = player->torpedobanks[2];
    player->torpedobanks[2].present = 0;
    player->classname = "Warship Sellamyr BB-WS";  // bank 1 launcher 1 tube 1 at (299, 75)
  }
  player->beamarc[1] = k.arc;
  player->heading = k.heading;
  // The zoom divides the reach: 2000 pixels at zoom 1 become 1000 at zoom 2.
  meritko = k.zoom;
  target(k.distance).alpha = k.alpha;
  form.weaponreadiness(*player);
  const int x = kind == Kind::beam ? 377 : kind == Kind::torpedo ? 299 : 287;
  const int y = kind == Kind::beam ? 688 : kind == Kind::torpedo ? 675 : 656;
  EXPECT_TRUE(is(x, y, k.bright ? bright : green));
}

INSTANTIATE_TEST_SUITE_P(
    Aim, Hits,
    ::testing::Values(HitCase{"BeamAtItsReach", Kind::beam, 2000, 0, 8, 1, 255, true},
                      HitCase{"BeamOnePixelBeyond", Kind::beam, 2001, 0, 8, 1, 255, false},
                      HitCase{"BeamReachShrinksWithTheZoom", Kind::beam, 1000, 0, 8, 2, 255, true},
                      HitCase{"BeamBeyondTheZoomedReach", Kind::beam, 1001, 0, 8, 2, 255, false},
                      HitCase{"BeamOutOfArc", Kind::beam, 500, 0, 2, 1, 255, false},
                      HitCase{"BeamAtThirtyTwoBelongsToSectorOne", Kind::beam, 500, 224, 1, 1, 255, true},
                      HitCase{"BeamAtThirtyTwoBelongsToSectorTwo", Kind::beam, 500, 224, 7, 1, 255, true},
                      HitCase{"BeamAtACloakedTarget", Kind::beam, 500, 0, 8, 1, 50, false},
                      HitCase{"TorpedoAtItsLongerReach", Kind::torpedo, 4000, 0, 0, 1, 255, true},
                      HitCase{"TorpedoBeyondIt", Kind::torpedo, 4001, 0, 0, 1, 255, false},
                      HitCase{"TorpedoReachShrinksWithTheZoom", Kind::torpedo, 1000, 0, 0, 4, 255, true},
                      HitCase{"TorpedoBeyondTheZoomedReach", Kind::torpedo, 1001, 0, 0, 4, 255, false},
                      // Bearing 240 lies in sector 8 alone: code 4 covers sectors 1, 7 and 8.
                      HitCase{"BeamInItsLastSector", Kind::beam, 500, 16, 4, 1, 255, true},
                      HitCase{"BeamWithoutThatSector", Kind::beam, 500, 16, 2, 1, 255, false},
                      HitCase{"TorpedoAtThirtyTwoIsOutsideBankOne", Kind::torpedo, 500, 224, 0, 1, 255, false},
                      HitCase{"PulseAhead", Kind::pulse, 2000, 0, 0, 1, 255, true},
                      HitCase{"PulseBeyondTheBeamReach", Kind::pulse, 2001, 0, 0, 1, 255, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Readiness, ADestroyedTargetMakesNoMountBright) {
  mount(Kind::beam, 100, 100, 1);
  player->beamarc[1] = 8;
  target(500).hull = 0;
  form.weaponreadiness(*player);
  EXPECT_TRUE(is(377, 688, green));
}

namespace {

struct CoreCase {
  const char* name;
  uint8_t corepower;
  // A breach counts as damage too, so a case with breach set also has damaged set.
  bool damaged, breach;
};

class WarpCore : public Readiness, public ::testing::WithParamInterface<CoreCase> {};

}  // namespace

TEST_P(WarpCore, TellsDamageAndBreach) {
  const CoreCase& k = GetParam();
  player->corepower = k.corepower;
  form.warpcoretext(*player);
  const int x = 470, y = 630;
  const auto core = textalone(x, y, 90, 28, "WARP CORE", red, "haettenschweiler", 18, 0);
  // Comparing with the flag tests both ways: the text must match when damaged and must not when
  // intact.
  EXPECT_EQ(area(x, y, 90, 28) == core, k.damaged);
  const auto damaged = textalone(472, 660, 80, 28, " DAMAGED", red, "haettenschweiler", 18, 0);
  const auto breach = textalone(472, 660, 80, 28, " BREACH", red, "haettenschweiler", 18, 0);
  std::vector<uint16_t> over(damaged);  // " BREACH" at 475 drawn over " DAMAGED"
  {
    // The reference picture is drawn on the same surface, so the form's output is saved first and
    // put back afterwards; otherwise the checks below would compare the reference with itself.
    std::vector<uint16_t> saved(surfacepixels(), surfacepixels() + surfacewidth() * surfaceheight());
    const TCanvas keep = surfacecanvas();
    clear();
    TCanvas& c = surfacecanvas();
    c.Font.Color = red, c.Font.Name = "haettenschweiler", c.Font.Size = 18;
    // The order matters: the second text overlaps the first three pixels further right, and
    // swapping them could change which pixels survive.
    canvastextout(472, 660, " DAMAGED");
    canvastextout(475, 660, " BREACH");
    over = area(472, 660, 80, 28);
    std::copy(saved.begin(), saved.end(), surfacepixels());
    // c is a reference to the surface's canvas, so this restores the font that warpcoretext left,
    // which the last two checks read.
    c = keep;
  }
  EXPECT_EQ(area(472, 660, 80, 28) == damaged, k.damaged && !k.breach);
  EXPECT_EQ(area(472, 660, 80, 28) == over, k.breach);
  if (!k.damaged) {
    EXPECT_TRUE(blank(0, 0, surfacewidth(), surfaceheight()));
  }
  EXPECT_EQ(surfacecanvas().Font.Name, "default");
  EXPECT_EQ(surfacecanvas().Font.Size, 1);
}

INSTANTIATE_TEST_SUITE_P(Core, WarpCore,
                         ::testing::Values(CoreCase{"Intact", 10, false, false}, CoreCase{"Damaged", 9, true, false},
                                           CoreCase{"OneUnitLeft", 1, true, false},
                                           CoreCase{"Breach", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct PointerCase {
  const char* name;
  double distance;
  uint8_t side, alpha, sensors, atwarp;
  TColor picture;  // 0: none
  const char* text;  // nullptr: none
};

class Pointer : public Readiness, public ::testing::WithParamInterface<PointerCase> {};

}  // namespace

// The target lies straight right of the player at (512, 384): the pointer's
// centre is 200 pixels that way, the distance text's corner 160.
TEST_P(Pointer, ShowsWhereADistantTargetIs) {
  const PointerCase& k = GetParam();
  Tlod& t = target(k.distance, 0, k.side);
  t.alpha = k.alpha, t.atwarp = k.atwarp;
  player->sensordamage = k.sensors;
  form.targetpointer(*player);
  // The text's opaque box hides the pointer's middle: look above it.
  if (k.picture)
    EXPECT_TRUE(is(712, 376, k.picture));
  else
    EXPECT_TRUE(blank(700, 368, 24, 16));
  if (k.text)
    EXPECT_TRUE(textshows(672, 384, k.text, radarwhite));
  else
    EXPECT_TRUE(blank(672, 384, 26, 14));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Pointer,
    ::testing::Values(PointerCase{"NearTargetNone", 300, 2, 255, 1, 0, 0, nullptr},
                      PointerCase{"EnemyJustBeyond", 501, 2, 255, 1, 0, pointercolour, "2004 m"},
                      PointerCase{"EnemyInWarp", 800, 2, 255, 1, 1, pointercolour, "WARP"},
                      PointerCase{"CloakedEnemy", 800, 2, 40, 1, 0, 0, nullptr},
                      PointerCase{"EnemyWithDamagedSensors", 800, 2, 255, 2, 0, 0, nullptr},
                      PointerCase{"FriendWithDamagedSensors", 800, 1, 255, 2, 0, pointer2colour, nullptr},
                      PointerCase{"Friend", 800, 1, 255, 1, 0, pointer2colour, "3200 m"},
                      PointerCase{"NeitherSideHasNoPicture", 800, 3, 255, 1, 0, 0, "3200 m"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Readiness, ThePointerFadesInFromThreeHundredPixels) {
  // Opacity 51 at 301 pixels: a faint blend, neither black nor the full colour.
  target(301);
  form.targetpointer(*player);
  EXPECT_FALSE(is(712, 376, pointercolour));
  EXPECT_FALSE(is(712, 376, 0));

  // 250 at 500 pixels, still short of the full colour that 501 gives.
  for (auto [distance, full] : {std::pair{500.0, false}, {501.0, true}}) {
    clear();
    lode[form.lodecount]->x = player->x + distance;
    form.targetpointer(*player);
    EXPECT_FALSE(is(712, 376, 0)) << distance;
    EXPECT_EQ(is(712, 376, pointercolour), full) << distance;
  }
}

// Below the player: the pointer's centre 200 pixels down, the text's corner
// 160; the distance counts four metres to a pixel of zoom 1.
TEST_F(Readiness, ThePointerAndDistanceStandTowardsTheTarget) {
  meritko = 2;
  target(0, 800);
  form.targetpointer(*player);
  EXPECT_TRUE(is(512, 576, pointercolour));
  EXPECT_TRUE(is(505, 580, pointercolour));
  EXPECT_TRUE(textshows(512, 544, "6400 m", radarwhite));
  EXPECT_TRUE(blank(712, 376, 1, 1));
}

// The player's ship stands at the view centre while it flies; the pointer
// takes its bearing from the centre and its place from the ship.
TEST_F(Readiness, ThePointerTakesItsBearingFromTheViewCentre) {
  target(800);
  form.centery = player->y + 800;  // the target lies up and right of the centre
  form.targetpointer(*player);
  const double a = 224 * 3.14159265358979 / 128;  // bearing 224: up and right
  const int x = Round(512 + std::cos(a) * 200), y = Round(384 + std::sin(a) * 200);
  EXPECT_TRUE(is(x, y, pointercolour));
  EXPECT_TRUE(blank(712, 384, 1, 1));
}

// A cloaked enemy the scan has revealed still gets its pointer, unless its
// class hides even then; without the cloak's alpha there is no distance.
TEST_F(Readiness, ARevealedEnemyHasAPointerButNoDistance) {
  const struct {
    const char* classname;
    bool picture;
  } cases[] = {{"Pellik class DD-ES", true}, {"Morthessk class BB-WS", false}};
  Tlod& t = target(800);
  // The same alpha as the cloaked enemy that shows nothing in the table above, so the revealed
  // flag alone brings the pointer back.
  t.alpha = 40, t.revealed = 1;
  for (const auto& k : cases) {
    clear();
    t.classname = k.classname;
    form.targetpointer(*player);
    EXPECT_EQ(is(712, 376, pointercolour), k.picture) << k.classname;
    EXPECT_TRUE(blank(672, 384, 26, 14)) << k.classname;
  }
}

TEST_F(Readiness, NoPointerOnceASideHasEscapedOrTheTargetIsLost) {
  target(800).hull = 0;
  form.targetpointer(*player);
  lode[form.lodecount]->hull = 1000;
  form.playerescaped = 1;
  form.targetpointer(*player);
  form.playerescaped = 0, form.enemyescaped = 1;
  form.targetpointer(*player);
  EXPECT_TRUE(blank(0, 0, surfacewidth(), surfaceheight()));
}

namespace {

struct AlertCase {
  const char* name;
  // 1 means that none are left. Either one at 0 is enough for a red frame.
  uint8_t noships, nofighters;
  // The hull is judged by hull / hullpct: 1000 / 10 is 100 per cent, 100 / 10 is 10.
  double hull, hullpct;
  uint8_t mode;
  // 0 means no frame, so the sampled pixels must be black.
  TColor frame;
  bool critical;
};

class Alert : public Readiness, public ::testing::WithParamInterface<AlertCase> {};

}  // namespace

// The three boxes end where they are given, their right and bottom edges
// left out: the panel origin is 600 down, the surface 1024 wide.
TEST_F(Readiness, TheAlertFrameBoxesEndWhereGiven) {
  form.alertbar(*player);
  // Lit corner pixels paired with unlit neighbours. Together they give a bar over x 5 to 1018 and
  // y 592 to 596, and side edges over x 0 to 4 and 1019 to 1023, both from y 10 to 586.
  const struct {
    int x, y;
    bool lit;
  } points[] = {{5, 592, true},    {1018, 596, true}, {4, 592, false},    {1019, 596, false}, {100, 591, false},
                {100, 597, false}, {0, 10, true},     {4, 586, true},     {0, 9, false},      {2, 587, false},
                {5, 300, false},   {1019, 10, true},  {1023, 586, true},  {1018, 300, false}, {1021, 587, false},
                {1021, 9, false}};
  for (const auto& p : points) {
    EXPECT_EQ(is(p.x, p.y, darkred), p.lit) << p.x << " " << p.y;
  }
}

TEST_P(Alert, FramesTheViewWhileEnemiesRemain) {
  const AlertCase& k = GetParam();
  form.noenemyships = k.noships, form.noenemyfighters = k.nofighters;
  player->hull = k.hull, player->hullpct = k.hullpct;
  form.hudmode = k.mode;
  // Draws the whole view instead of calling alertbar directly, so the hud mode and a lost ship can
  // suppress the frame.
  draw();
  // The bar along the panel's top, the two edges down the sides.
  EXPECT_TRUE(is(100, 594, k.frame));
  EXPECT_TRUE(is(2, 300, k.frame));
  EXPECT_TRUE(is(1021, 300, k.frame));
  if (k.frame == darkred) {
    // The critical text replaces the ordinary one, so it must be absent in the other red cases.
    EXPECT_EQ(textshows(437, 587, " CRITICAL SYSTEM FAILURE ", radarred), k.critical);
    if (!k.critical) {
      EXPECT_TRUE(textshows(477, 587, " RED ALERT ", radarred));
    }
  }
  if (k.frame == rgbcolor(0, 168, 0)) {
    EXPECT_TRUE(textshows(457, 587, " CONDITION GREEN ", green));
  }
}

// Ten per cent is still critical: 100 / 10 qualifies, 101 / 10 does not. A hullpct of 0 also
// counts as critical, even with hull left.
INSTANTIATE_TEST_SUITE_P(
    Alerts, Alert,
    ::testing::Values(AlertCase{"EnemyShipsLeft", 0, 1, 1000, 10, 1, darkred, false},
                      AlertCase{"EnemyFightersLeft", 1, 0, 1000, 10, 1, darkred, false},
                      AlertCase{"HullAtTenPerCent", 0, 0, 100, 10, 1, darkred, true},
                      AlertCase{"HullJustAboveTen", 0, 0, 101, 10, 1, darkred, false},
                      AlertCase{"NoStartingHullCountsAsNone", 0, 0, 5, 0, 1, darkred, true},
                      AlertCase{"NoEnemyLeft", 1, 1, 1000, 10, 1, rgbcolor(0, 168, 0), false},
                      AlertCase{"ReducedPanelHasNone", 0, 0, 1000, 10, 2, 0, false},
                      AlertCase{"LostShipHasNone", 0, 0, 0, 10, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Morthessk's bank 2 (starboard) emitter 1, cell 1 at (359, 79): bright only
// with the target off the starboard side.
TEST_F(Readiness, EachBankHitsInItsOwnArc) {
  player->classname = "Morthessk class BB-WS";
  pulsebank& b = player->pulsebanks[2];
  b.present = 1, b.emitters = 1, b.cells[1] = 1;
  // Timer equal to reload time: the cell is ready, so only the arc can change its colour.
  b.reload[1][1] = b.reloadtime[1][1] = 50;
  target(500);
  // Bearing is 0 minus the heading in a byte: 192 gives 64, to starboard; 64 gives 192, to port; 0
  // is dead ahead. The first entry names std::pair so that the braced ones after it take its type.
  for (auto [heading, colour] : {std::pair{uint8_t(192), bright}, {uint8_t(64), green}, {uint8_t(0), green}}) {
    player->heading = heading;
    form.weaponreadiness(*player);
    EXPECT_TRUE(is(359, 679, colour)) << int(heading);
  }
}

// Every emitter, tube and cell gets the pen of its own charge: Tesmarin's
// emitter 2 (a line down x = 297 from y = 42), Othrani's bank 2 with two
// tubes on launcher 1 and one on launcher 2, Morthessk's first emitter with
// two cells.
TEST_F(Readiness, EachMountAndSlotHasItsOwnPen) {
  mount(Kind::beam, 200, 200, 1);
  player->beamcount = 2;
  player->beamcharge[2] = 0, player->beamcapacity[2] = 200, player->beamdamage[2] = 1;
  form.weaponreadiness(*player);
  EXPECT_TRUE(is(377, 688, green));
  EXPECT_TRUE(is(297, 645, grey));

  clear();
  mount(Kind::torpedo, 100, 100, 1);
  torpedobank& t = player->torpedobanks[2];
  t.launchers = 2, t.tubes[1] = 2, t.tubes[2] = 1;
  t.reloadtimer[1][2] = 50, t.reloadtime[1][1][2] = 100;
  t.reloadtimer[2][1] = 100, t.reloadtime[1][2][1] = 100, t.damage[2] = 4;
  surfacefill(rgbcolor(0, 0, 200));
  form.weaponreadiness(*player);
  EXPECT_TRUE(is(268, 702, green));  // launcher 1 tube 1
  EXPECT_TRUE(is(276, 702, red));    // tube 2
  EXPECT_TRUE(is(298, 712, 0));      // launcher 2, destroyed

  clear();
  mount(Kind::pulse, 50, 50, 1);
  pulsebank& c = player->pulsebanks[1];
  c.cells[1] = 2;
  c.reload[1][2] = 20, c.reloadtime[1][2] = 50;
  form.weaponreadiness(*player);
  EXPECT_TRUE(is(287, 656, green));
  EXPECT_TRUE(is(287, 665, red));
}

// Morthessk's four torpedo banks and four pulse banks, every slot ready, the
// target straight ahead of the ship's nose turned so that it lies at relative
// bearing b: only the bank whose open arc holds b is bright.
TEST_F(Readiness, TorpedoAndPulseBanksHitOnlyInsideTheirArcs) {
  player->classname = "Morthessk class BB-WS";
  player->torpedotype = 1;
  for (int k = 1; k <= 4; ++k) {
    torpedobank& t = player->torpedobanks[k];
    t.present = 1, t.launchers = 1, t.tubes[1] = 1;
    t.reloadtimer[1][1] = 100, t.reloadtime[1][1][1] = 100;
    pulsebank& p = player->pulsebanks[k];
    p.present = 1, p.emitters = 1, p.cells[1] = 1;
    p.reload[1][1] = p.reloadtime[1][1] = 50;
  }
  // Tube 1 of launcher 1 and cell 1 of emitter 1, banks 1..4.
  const std::pair<int, int> tubes[5] = {{}, {305, 638}, {374, 677}, {310, 725}, {236, 677}};
  const std::pair<int, int> cells[5] = {{}, {287, 656}, {359, 679}, {287, 712}, {229, 679}};
  target(500);
  const struct {
    int b, bank;  // bank 0: none
  } cases[] = {{0, 1},   {31, 1},  {32, 0},  {33, 2},  {95, 2},  {96, 0},  {97, 3},
               {159, 3}, {160, 0}, {161, 4}, {223, 4}, {224, 0}, {225, 1}};
  for (const auto& k : cases) {
    clear();
    player->heading = uint8_t(256 - k.b);
    form.weaponreadiness(*player);
    for (int bank = 1; bank <= 4; ++bank) {
      const TColor want = bank == k.bank ? bright : green;
      EXPECT_TRUE(is(tubes[bank].first, tubes[bank].second, want)) << "b " << k.b << " torpedo bank " << bank;
      EXPECT_TRUE(is(cells[bank].first, cells[bank].second, want)) << "b " << k.b << " pulse bank " << bank;
    }
  }
}
