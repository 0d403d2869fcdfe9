#include <gtest/gtest.h>

#include "app/form.h"
#include "battle/lod.h"
#include "platform/surface.h"

namespace {

// A form with a 300 x 160 panel picture and the given sprite widths.
class View : public ::testing::Test {
 protected:
  TForm1 form;

  void SetUp() override {
    form.ImageListPanel.clear();
    for (int i = 0; i <= panelitem::general; ++i) form.ImageListPanel.add();
    picture(form.ImageListPanel[panelitem::general], 300, 160);
    form.fullscreen(1024, 768, 1);
  }
  void TearDown() override { freeships(form); }

  static void picture(TPictureCollectionItem& item, int w, int h) {
    item.Picture.width = w;
    item.Picture.height = h;
    item.Picture.pixels.assign(w * h, 0xFFFF);
    item.Picture.black.assign(w * h, 0);
  }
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

TEST_F(View, ZoomRoundTripsLosePrecisionOnlyInRoundedLengths) {
  addship(512, 304);
  Tlod& s = addship(712, 404, 31);
  s.radius = 25;
  s.speed = 3;
  s.traildist[1] = 25;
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
  form.zmenmeritko(1, 0);
  EXPECT_DOUBLE_EQ(form.mlhovinyx[1], 712);
}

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
  EXPECT_DOUBLE_EQ(fighter->x, 2);
}
