// The target brackets and the slot labels of the ship list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/view.h"
#include "platform/surface.h"

namespace {

// Each bracket picture is one pixel of a colour of its own, so a drawn
// picture shows where its top-left corner went.
TColor piececolour(int item) { return rgbcolor(8 * (item - 7), 252, 8); }

using Piece = std::tuple<int, int, int>;  // item, x, y

// The fixture turns drawing into data: SetUp() gives the panel list one-pixel pictures of known
// colours, the routine draws with them, and pieces() reads the surface back as item and position.
// The player is in slot 1 after reset(), so the first ship a test adds lands in slot 2, the one
// aimat(2) names.
class Brackets : public ::testing::Test {
 protected:
  TForm1 form;
  Tlod* player = nullptr;

  void SetUp() override {
    drawinitialize(1024, 768);
    meritko = 1;
    for (int i = 0; i < 36; ++i) {
      TPictureCollectionItem& item = form.ImageListPanel.add();
      item.Picture.width = item.Picture.height = 1;
      // Items 0 to 7 are black like the cleared surface, and pieces() does not look for them.
      item.Picture.pixels.assign(1, to565(i >= 8 ? piececolour(i) : 0));
      item.Picture.black.assign(1, 0);
    }
    imagerestore(form.ImageListPanel);
    reset();
  }
  void TearDown() override {
    freeships(form);
    meritko = 1;
  }
  // The next case of a table: the player alone on a black surface.
  void reset() {
    freeships(form);
    meritko = 1;
    form.shiplist = 0;
    player = &add(1, 100, 700, 20);
    surfacefill(0);
    surfacecanvas() = TCanvas{};
  }
  // The count is raised before the slot is filled, so slots run from 1 and lode[form.lodecount] is
  // the newest ship.
  Tlod& add(uint8_t side, double x, double y, int32_t radius) {
    Tlod* s = new Tlod(0, 255, x, y);
    s->side = side;
    s->hull = 100;
    s->radius = radius;
    lode[++form.lodecount] = s;
    return *s;
  }
  // The target is the address of a slot, not of a ship, so it stays non-null when the slot is
  // emptied.
  void aimat(int slot) { player->target = &lode[slot]; }

  // The bracket pieces on the surface, sorted.
  std::vector<Piece> pieces() const {
    std::map<uint16_t, int> items;
    // The lookup is by the 16-bit colour. Red rises by 8 per item, one step of its five bits, so
    // items 8 (red 8) to 35 (red 224) keep distinct keys.
    for (int item = 8; item < 36; ++item) items[to565(piececolour(item))] = item;
    std::vector<Piece> found;
    const uint16_t* p = surfacepixels();
    for (int y = 0; y < surfaceheight(); ++y)
      for (int x = 0; x < surfacewidth(); ++x)
        if (auto it = items.find(p[y * surfacewidth() + x]); it != items.end()) found.emplace_back(it->second, x, y);
    std::sort(found.begin(), found.end());
    return found;
  }
};

struct SizeCase {
  const char* name;
  uint8_t side;
  int32_t radius;
  std::vector<Piece> expected;
};

// Radii 61, 60, 31 and 30 stand on both sides of the two size limits. The friendly corners are the
// enemy ones plus 12 (12 becomes 24), while items 8, 9 and 10 serve both sides. With radius 61 the
// left edge 500.5 - 61 = 439.5 rounds to 440, and the left pieces start 12 before it, at 428.
TEST_F(Brackets, SizeAndSetFollowTheRadiusAndTheSide) {
  // The target at (500.5, 300.5): x +- r end in .5 and round to even.
  const SizeCase cases[] = {
      {"enemy, radius 61: large", 2, 61,
       {{12, 542, 235}, {13, 428, 235}, {14, 428, 357}, {15, 542, 357}, {8, 562, 347}, {8, 562, 250},
        {8, 428, 347}, {8, 428, 250}}},
      {"enemy, radius 60: medium", 2, 60,
       {{9, 560, 353}, {9, 560, 245}, {9, 434, 353}, {9, 434, 245}, {16, 550, 238}, {17, 434, 238},
        {18, 434, 358}, {19, 550, 358}}},
      {"enemy, radius 31: medium", 2, 31,
       {{9, 532, 325}, {9, 532, 275}, {9, 464, 325}, {9, 464, 275}, {16, 522, 268}, {17, 464, 268},
        {18, 464, 330}, {19, 522, 330}}},
      {"enemy, radius 30: small", 2, 30,
       {{10, 530, 327}, {10, 530, 272}, {10, 467, 327}, {10, 467, 272}, {20, 525, 269}, {21, 467, 269},
        {22, 467, 329}, {23, 525, 329}}},
      {"friendly, radius 61: large in blue", 1, 61,
       {{24, 542, 235}, {25, 428, 235}, {26, 428, 357}, {27, 542, 357}, {8, 562, 347}, {8, 562, 250},
        {8, 428, 347}, {8, 428, 250}}},
      {"friendly, radius 31: medium in blue", 1, 31,
       {{9, 532, 325}, {9, 532, 275}, {9, 464, 325}, {9, 464, 275}, {28, 522, 268}, {29, 464, 268},
        {30, 464, 330}, {31, 522, 330}}},
      {"friendly, radius 30: small in blue", 1, 30,
       {{10, 530, 327}, {10, 530, 272}, {10, 467, 327}, {10, 467, 272}, {32, 525, 269}, {33, 467, 269},
        {34, 467, 329}, {35, 525, 329}}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    add(c.side, 500.5, 300.5, c.radius);
    aimat(2);
    form.zamerovaciukazatel();
    std::vector<Piece> expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pieces(), expected);
  }
}

struct SightCase {
  const char* name;
  uint8_t side;
  uint8_t alpha, revealed;
  const char* classname;
  int32_t hull;
  bool marked;
};

// A friend is marked at any alpha, an enemy above alpha 50 or when revealed. For the cloak-firing
// class being revealed does not help, but alpha 51 does. A hull of 0 or less rules out either
// side, and side 0 is not marked even at full alpha and hull.
TEST_F(Brackets, OnlyASeenLivingTargetIsMarked) {
  const SightCase cases[] = {
      {"an enemy at alpha 51", 2, 51, 0, "", 100, true},
      {"an enemy at alpha 50, hidden", 2, 50, 0, "", 100, false},
      {"an enemy at alpha 50, revealed", 2, 50, 1, "", 100, true},
      {"the cloak-firing class, revealed", 2, 50, 1, "Morthessk class BB-WS", 100, false},
      {"the cloak-firing class at alpha 51", 2, 51, 0, "Morthessk class BB-WS", 100, true},
      {"a friend at alpha 0", 1, 0, 0, "", 100, true},
      {"an enemy at hull 0", 2, 255, 0, "", 0, false},
      {"a friend at hull -5", 1, 255, 0, "", -5, false},
      {"a ship of neither side", 0, 255, 0, "", 100, false},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    Tlod& t = add(c.side, 500, 300, 40);
    t.alpha = c.alpha, t.revealed = c.revealed, t.classname = c.classname, t.hull = c.hull;
    aimat(2);
    form.zamerovaciukazatel();
    // A bracket is four corners and four edge pieces, so eight pixels mean one whole bracket.
    EXPECT_EQ(pieces().size(), c.marked ? 8u : 0u);
  }
}

TEST_F(Brackets, ATargetSlotWithoutAShipDrawsNothing) {
  add(2, 500, 300, 40);
  player->target = nullptr;
  form.zamerovaciukazatel();
  EXPECT_TRUE(pieces().empty());
  aimat(2);
  delete lode[2];
  // The player's target still points at this slot, so the routine meets a non-null target that
  // leads to no ship.
  lode[2] = nullptr;
  form.zamerovaciukazatel();
  EXPECT_TRUE(pieces().empty());
  // The brush and font are set whatever was drawn.
  EXPECT_EQ(surfacecanvas().Brush.Color, 0u);
  EXPECT_EQ(surfacecanvas().Font.Color, rgbcolor(255, 255, 255));
}

// The surface that the labels alone would give.
std::vector<uint16_t> labelled(const std::vector<std::tuple<int, int, std::string>>& labels) {
  surfacefill(0);
  TCanvas& c = surfacecanvas();
  c = TCanvas{};
  c.Brush.Color = 0;
  c.Font.Color = rgbcolor(255, 255, 255);
  for (const auto& [x, y, text] : labels) canvastextout(x, y, text);
  canvasrelease();
  const uint16_t* p = surfacepixels();
  return {p, p + surfacewidth() * surfaceheight()};
}

std::vector<uint16_t> screen() {
  const uint16_t* p = surfacepixels();
  return {p, p + surfacewidth() * surfaceheight()};
}

TEST_F(Brackets, TheShipListLabelsEverySeenShipButThePlayers) {
  struct ZoomCase {
    uint8_t divisor;
    std::vector<std::tuple<int, int, std::string>> labels;
  };
  // Ship 2 at (300.5, 200) with radius 10: 12 / m and 5 / m are exact, the
  // sums round to even. Ship 6 at y 201 ends on 213.5 at zoom 2 and on 212.25
  // at zoom 4, where a whole-number 5 / m would give 213 and 212.
  const ZoomCase cases[] = {
      {1, {{322, 215, "2"}, {622, 415, "5"}, {722, 216, "6"}}},
      {2, {{316, 212, "2"}, {616, 412, "5"}, {716, 214, "6"}}},
      {4, {{314, 211, "2"}, {614, 411, "5"}, {713, 212, "6"}}},
  };
  // Labels are slot numbers, so the ships left out show as gaps: 3 is the hidden one and 4 has
  // hull 0, while 5, a friend at alpha 0, is still listed. The offset shrinks with the zoom but
  // the radius does not: ship 2 at zoom 2 gets x = 300.5 + 10 + 6 = 316.5, which rounds to 316.
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.divisor);
    reset();
    meritko = c.divisor;
    form.shiplist = 1;
    add(2, 300.5, 200, 10);
    Tlod& hidden = add(2, 400, 200, 10);
    hidden.alpha = 50, hidden.revealed = 1, hidden.classname = "Morthessk class BB-WS";
    add(1, 500, 200, 10).hull = 0;
    add(1, 600.5, 400, 10).alpha = 0;
    add(2, 700, 201, 10);
    // Without a target no bracket is drawn, which would otherwise spoil the comparison with a
    // surface of labels alone.
    player->target = nullptr;
    form.zamerovaciukazatel();
    std::vector<uint16_t> drawn = screen();
    EXPECT_EQ(drawn, labelled(c.labels));
  }
}

TEST_F(Brackets, NoLabelsWhileTheShipListIsOff) {
  add(2, 300, 200, 10);
  player->target = nullptr;
  form.shiplist = 0;
  form.zamerovaciukazatel();
  EXPECT_EQ(screen(), labelled({}));
}

}  // namespace
