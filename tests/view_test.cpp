/*
 * Checks where the battle view puts the screen centre and panel, and how it moves and scales the
 * battle's data when the display mode, the zoom or the scroll changes. Small cases pin down single
 * rules; a table at the end then runs each of four view routines on the same built battle and
 * compares every listed value. Ships, zoom, radar scale and stars are globals shared with the
 * form, so they are reset before use and the ships freed afterwards. Pictures have to be in place
 * before the routines that take sizes from them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/view.h"
#include "platform/surface.h"

namespace {

// A form with a 300 x 160 panel picture and the given sprite widths.
class View : public ::testing::Test {
 protected:
  // Each test gets a new form, but its ships hang in the global lode table and have to be freed in
  // TearDown.
  TForm1 form;

  void SetUp() override {
    // The zoom and the radar's scale are the battle's globals: a test before
    // may have left them anywhere.
    meritko = 1;
    radarscale = 64;
    form.ImageListPanel.clear();
    for (int i = 0; i <= panelitem::general; ++i) form.ImageListPanel.add();
    picture(form.ImageListPanel[panelitem::general], 300, 160);
    // Comes after the panel picture, whose size goes into the centre and the panel's place. The
    // last argument is 1 where no ships exist yet; the tests that switch with ships in play pass
    // 0.
    form.fullscreen(1024, 768, 1);
  }
  void TearDown() override { freeships(form); }

  static void picture(TPictureCollectionItem& item, int w, int h) {
    item.Picture.width = w;
    item.Picture.height = h;
    item.Picture.pixels.assign(w * h, 0xFFFF);
    item.Picture.black.assign(w * h, 0);
  }
  // Slots count from 1 and pictures from 0, so ship k uses picture k - 1. The first ship added is
  // the player's, which the view routines treat apart from the others.
  Tlod& addship(double x, double y, int spritewidth = 31) {
    int k = ++form.lodecount;
    lode[k] = new Tlod(0, 255, x, y);
    lode[k]->imageindex = static_cast<uint8_t>(k - 1);
    while (form.ImageListShips.count() < k) form.ImageListShips.add();
    picture(form.ImageListShips[k - 1], spritewidth, 20);
    lode[k]->enginedamage = 1;
    return *lode[k];
  }
};

}  // namespace

// The centre lies half the panel's height above the middle of the screen, and the panel is centred
// on the bottom edge: at 800 x 600 that is 300 - 80 = 220, and 400 - 150 = 250 by 600 - 160 = 440.
TEST_F(View, DisplayModesPlaceTheCentreAndThePanel) {
  EXPECT_EQ(form.centerx, 512);
  EXPECT_EQ(form.centery, 384 - 80);
  EXPECT_EQ(form.panelx, 512 - 150);
  EXPECT_EQ(form.panely, 768 - 160);
  EXPECT_EQ(znaksize, 102);
  form.fullscreen(800, 600, 1);
  EXPECT_EQ(surfacewidth(), 800);
  EXPECT_EQ(form.centerx, 400);
  EXPECT_EQ(form.centery, 300 - 80);
  EXPECT_EQ(form.panelx, 250);
  EXPECT_EQ(form.panely, 440);
  EXPECT_EQ(znaksize, 80);
  EXPECT_EQ(znakrowy, 4);
  EXPECT_EQ(slotrowy, 156);
  EXPECT_EQ(slotwidth, 55);
  EXPECT_EQ(slotheight, 39);
  EXPECT_EQ(arrowsize, 16);
}

// The centre goes from 512 to 400, so the other ship is shifted by -112, from 612 to 500. The test
// puts the player's ship on the new centre itself. Fighters and the mlhovinyx entries are not
// shifted.
TEST_F(View, ASwitchInBattleKeepsShipsInPlaceButNotFighters) {
  Tlod& player = addship(512, 304);
  Tlod& other = addship(612, 304);
  Tlod* fighter = new Tlod(0, 255, 700, 300);
  placefighter(other, 1, fighter);
  other.fighterused[1] = 1;
  form.mlhovinyx[3] = 900;
  form.fullscreen(800, 600, 0);
  player.x = form.centerx;
  player.y = form.centery;
  EXPECT_DOUBLE_EQ(other.x - player.x, 100);  // 100 right of the new centre
  EXPECT_DOUBLE_EQ(fighter->x, 700);          // left where it was: displaced by -112
  EXPECT_DOUBLE_EQ(form.mlhovinyx[3], 900);
}

// Positions scale about the centre: 712 is 200 right of 512, so zoom 2 gives 612. A rounded length
// is scaled from its last value and can drift, while the width is taken from the picture each
// time: 31 / 2 is 15 and 31 / 4 is 7.
TEST_F(View, ZoomRoundTripsLosePrecisionOnlyInRoundedLengths) {
  addship(512, 304);
  Tlod& s = addship(712, 404, 31);
  s.radius = 25;
  s.speed = 3;
  s.traildist[1] = 25;
  // Zoom 1 is already set, so nothing is scaled, but the width is filled in from the picture.
  form.zmenmeritko(1, 1);
  EXPECT_EQ(s.width, 31);
  form.zmenmeritko(2, 0);
  EXPECT_EQ(s.radius, 12);  // 12.5 to even
  EXPECT_EQ(s.width, 15);
  EXPECT_DOUBLE_EQ(s.x, 612);
  EXPECT_DOUBLE_EQ(s.speed, 1.5);
  EXPECT_EQ(radarscale, 32);
  form.zmenmeritko(4, 0);
  EXPECT_EQ(s.width, 7);
  form.zmenmeritko(1, 0);
  EXPECT_EQ(s.width, 31);   // picture sizes never drift
  EXPECT_EQ(s.radius, 24);  // 12 -> 6 -> 24
  EXPECT_DOUBLE_EQ(s.x, 712);
  EXPECT_DOUBLE_EQ(s.y, 404);
  EXPECT_EQ(radarscale, 64);
}

TEST_F(View, ZoomKeepsMapObjectsWhenAsked) {
  addship(512, 304);
  form.mlhovinyx[1] = 612;
  form.zmenmeritko(2, 1);
  EXPECT_DOUBLE_EQ(form.mlhovinyx[1], 612);
  // Only the step back scales the object: it is 100 from the centre at zoom 2, so 200 at zoom 1.
  form.zmenmeritko(1, 0);
  EXPECT_DOUBLE_EQ(form.mlhovinyx[1], 712);
}

// Engine state 2 halves the step and 3 takes a third, while a ship in state 4 still moves at full
// speed. Course and heading differ so that the two show apart: the ship moves along course 0, in
// x, and the flash along heading 64, in y.
TEST_F(View, ShipsMoveByTheirEngineState) {
  addship(512, 304);
  struct Case {
    uint8_t damage;
    double moved;
  } cases[] = {{1, 6}, {2, 3}, {3, 2}, {4, 6}};
  for (const Case& c : cases) {
    Tlod& s = addship(0, 0);
    s.speed = 6;
    s.course = 0;
    s.heading = 64;
    s.enginedamage = c.damage;
  }
  form.scrollx = 1;
  form.scrolly = -1;
  form.odectinepritel();
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(lode[i + 2]->x, 1 + cases[i].moved) << "engine state " << int(cases[i].damage);
    EXPECT_NEAR(lode[i + 2]->y, -1, 1e-9);
    // The flash follows the heading and the undivided speed.
    EXPECT_EQ(lode[i + 2]->hity, -1 + 6);
  }
  EXPECT_DOUBLE_EQ(lode[1]->x, 512);  // the player's motion is the scroll itself
}

// The wreck stays put with its flash and trail, but its fighters move with the rest of the world.
TEST_F(View, TheDeadViewScrollMovesTheWorldButNotTheWreck) {
  Tlod& player = addship(512, 304);
  player.hitx = 5;
  player.trailx[1][1] = 7;
  Tlod* fighter = new Tlod(0, 255, 10, 10);
  placefighter(player, 2, fighter);
  player.fighterused[2] = 1;
  Tlod& other = addship(100, 100);
  form.hvezdycount = 1;
  hvezdyx[1] = 1020;
  hvezdy2x[1] = 10;
  form.prepoctiobjekty(10, 0);
  EXPECT_DOUBLE_EQ(player.x, 512);
  EXPECT_EQ(player.hitx, 5);
  EXPECT_EQ(player.trailx[1][1], 7);
  EXPECT_DOUBLE_EQ(fighter->x, 20);
  EXPECT_DOUBLE_EQ(other.x, 110);
  // 1020 + 10 is 1030, which wraps at the width of 1024 to 6. The second star position takes 8 of
  // the 10, so it lags behind the first.
  EXPECT_DOUBLE_EQ(hvezdyx[1], 6);  // past the right edge: back at the left
  EXPECT_DOUBLE_EQ(hvezdy2x[1], 18);
}

TEST_F(View, AFighterWithDestroyedEnginesCrawlsBehindAnIntactCarrier) {
  addship(512, 304);
  Tlod& carrier = addship(0, 0);
  Tlod* fighter = new Tlod(0, 255, 0, 0);
  placefighter(carrier, 1, fighter);
  carrier.fighterused[1] = 1;
  fighter->speed = 8;
  fighter->enginedamage = 4;
  form.scrollx = form.scrolly = 0;
  form.odectinepritel();
  // A quarter of the speed, 8 / 4, where a ship in the same engine state would move the full 8.
  EXPECT_DOUBLE_EQ(fighter->x, 2);
}

namespace {

// One battle's worth of the data the view moves, and what each of the four
// view routines does to it. An enemy ship with a torpedo and a pulse shot in
// flight and a fighter of its own that has a shot in flight too.
class ViewGeometry : public View {
 protected:
  // Both pointers are valid only until the next build(), which frees the ships and makes new ones.
  Tlod* ship = nullptr;
  Tlod* fighter = nullptr;

  void build() {
    freeships(form);
    meritko = 1;
    form.lastmeritko = 1;
    form.fullscreen(1024, 768, 1);  // centre (512, 304)
    form.ImageListParticles.clear();
    // The pictures used below have unequal sides, so a swap of width and height shows: picture 5
    // is 13 x 15 and gives a pulse width of 15 / 2 = 7 and height of 13 / 2 = 6 at zoom 2.
    const int sizes[7][2] = {{4, 4}, {4, 4}, {7, 18}, {4, 4}, {4, 4}, {13, 15}, {17, 11}};
    for (const auto& wh : sizes) picture(form.ImageListParticles.add(), wh[0], wh[1]);
    form.ImageListFighters.clear();
    picture(form.ImageListFighters.add(), 12, 8);

    addship(512, 304);
    ship = &addship(700, 400);
    ship->torpedotype = 1;
    ship->torpedoimage[1] = 2;
    ship->torpedolife = 25;
    ship->beamradius[1] = 25;
    torpedobank& t = ship->torpedobanks[1];
    oneshot(t, t.launchers, t.tubes[1], 10, 600, 350);
    pulsebank& p = ship->pulsebanks[1];
    oneshot(p, p.emitters, p.cells[1], 6, 620, 360);
    p.image = 5;
    ship->pulsebanks[2].image = 6;
    // The results for this point are whole numbers, unlike a ship's position: a scroll of 2.6
    // takes 101 to 103.6, stored as 104.
    ship->warpx = 101;
    ship->warpy = 50;

    fighter = new Tlod(0, 255, 650, 320);
    placefighter(*ship, 1, fighter);
    ship->fighterused[1] = 1;
    fighter->enginedamage = 1;
    fighter->speed = 3;  // along course 0: +3 in x per tick
    fighter->radius = 9;
    fighter->width = 12;
    torpedobank& ft = fighter->torpedobanks[2];
    oneshot(ft, ft.launchers, ft.tubes[1], 0, 660, 330);
  }
  // One mount of a bank with one shot in flight.
  template <class Bank>
  static void oneshot(Bank& bank, uint8_t& mounts, uint8_t& slots, double radius, double x, double y) {
    // The counters come in by reference because the banks name them differently: launchers and
    // tubes for torpedoes, emitters and cells for pulses.
    mounts = 1;
    slots = 1;
    bank.mountradius[1] = radius;
    bank.inflight[1][1] = 1;
    bank.shotx[1][1] = x;
    bank.shoty[1][1] = y;
  }
};

// One value of the battle and what it should be after each routine. The getter returns double so
// that whole and fractional fields share one table.
struct GeometryRow {
  const char* data;
  std::function<double(Tlod& ship, Tlod& fighter)> value;
  double before, scrolled, zoomed, switched, deadscrolled;
};

}  // namespace

// A column that repeats the first one is a check too: the routine must leave that value alone. The
// switch moves the ship's shot from 600 to 488 but not the fighter's shot at 660. Sprite sizes
// stay 0 until the zoom routine fills them.
TEST_F(ViewGeometry, EachRoutineMovesOrScalesExactlyItsData) {
  // Scroll (2.6, -1.3); zoom 1 to 2 about (512, 304); switch to 800 x 600,
  // which shifts by (-112, -84); dead-view scroll (10, -6).
  const GeometryRow rows[] = {
      {"ship x", [](Tlod& s, Tlod&) { return s.x; }, 700, 702.6, 606, 588, 710},
      {"torpedo shot x", [](Tlod& s, Tlod&) { return s.torpedobanks[1].shotx[1][1]; }, 600, 602.6, 556, 488, 610},
      {"torpedo shot y", [](Tlod& s, Tlod&) { return s.torpedobanks[1].shoty[1][1]; }, 350, 348.7, 327, 266, 344},
      {"pulse shot x", [](Tlod& s, Tlod&) { return s.pulsebanks[1].shotx[1][1]; }, 620, 622.6, 566, 508, 630},
      {"pulse shot y", [](Tlod& s, Tlod&) { return s.pulsebanks[1].shoty[1][1]; }, 360, 358.7, 332, 276, 354},
      {"fighter's shot x", [](Tlod&, Tlod& f) { return f.torpedobanks[2].shotx[1][1]; }, 660, 662.6, 586, 660, 670},
      {"fighter's shot y", [](Tlod&, Tlod& f) { return f.torpedobanks[2].shoty[1][1]; }, 330, 328.7, 317, 330, 324},
      {"torpedo mountradius", [](Tlod& s, Tlod&) { return s.torpedobanks[1].mountradius[1]; }, 10, 10, 5, 10, 10},
      {"pulse mountradius", [](Tlod& s, Tlod&) { return s.pulsebanks[1].mountradius[1]; }, 6, 6, 3, 6, 6},
      {"beamradius (12.5 to even)", [](Tlod& s, Tlod&) { return s.beamradius[1]; }, 25, 25, 12, 25, 25},
      {"torpedolife", [](Tlod& s, Tlod&) { return s.torpedolife; }, 25, 25, 12, 25, 25},
      // The torpedo sprite takes the picture's height as its width: 7 x 18.
      {"torpedowidth", [](Tlod& s, Tlod&) { return s.torpedowidth[4]; }, 0, 0, 9, 0, 0},
      {"torpedoheight", [](Tlod& s, Tlod&) { return s.torpedoheight[1]; }, 0, 0, 3, 0, 0},
      {"pulsewidth of bank 1", [](Tlod& s, Tlod&) { return s.pulsewidth[1]; }, 0, 0, 7, 0, 0},
      {"pulseheight of bank 1", [](Tlod& s, Tlod&) { return s.pulseheight[1]; }, 0, 0, 6, 0, 0},
      {"pulsewidth of bank 2", [](Tlod& s, Tlod&) { return s.pulsewidth[2]; }, 0, 0, 5, 0, 0},
      {"pulseheight of bank 2", [](Tlod& s, Tlod&) { return s.pulseheight[2]; }, 0, 0, 8, 0, 0},
      {"fighter x", [](Tlod&, Tlod& f) { return f.x; }, 650, 655.6, 581, 650, 660},
      {"fighter width", [](Tlod&, Tlod& f) { return f.width; }, 12, 12, 6, 12, 12},
      {"fighter speed", [](Tlod&, Tlod& f) { return f.speed; }, 3, 3, 1.5, 3, 3},
      {"fighter radius (4.5 to even)", [](Tlod&, Tlod& f) { return f.radius; }, 9, 9, 4, 9, 9},
      {"warpx", [](Tlod& s, Tlod&) { return s.warpx; }, 101, 104, 306, 101, 111},
      {"warpy", [](Tlod& s, Tlod&) { return s.warpy; }, 50, 49, 177, 50, 44},
  };
  const struct {
    const char* name;
    std::function<void()> run;
    // Picks the table column that holds this routine's results.
    double GeometryRow::*expected;
  } routines[] = {
      {"none", [] {}, &GeometryRow::before},
      {"odectinepritel",
       [&] {
         form.scrollx = 2.6;
         form.scrolly = -1.3;
         form.odectinepritel();
       },
       &GeometryRow::scrolled},
      {"zmenmeritko", [&] { form.zmenmeritko(2, 0); }, &GeometryRow::zoomed},
      {"fullscreen", [&] { form.fullscreen(800, 600, 0); }, &GeometryRow::switched},
      {"prepoctiobjekty", [&] { form.prepoctiobjekty(10, -6); }, &GeometryRow::deadscrolled},
  };
  for (const auto& r : routines) {
    // Rebuilds for each routine, so none starts from what the one before it moved.
    build();
    r.run();
    for (const GeometryRow& row : rows)
      EXPECT_NEAR(row.value(*ship, *fighter), row.*r.expected, 1e-9) << row.data << " after " << r.name;
  }
}
