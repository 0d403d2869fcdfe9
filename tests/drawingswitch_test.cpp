// The drawing switch the benchmark times a battle's drawing with: off, no
// drawing call touches the back surface; on again, each draws as before.
#include <functional>
#include <vector>

#include "drawtest.h"

namespace {

// One drawing call to try and the name it is tested under. The item is passed to each closure,
// though just the sprite calls use it.
struct Call {
  const char* name;
  std::function<void(TPictureCollectionItem&)> draw;
};

std::ostream& operator<<(std::ostream& os, const Call& c) { return os << c.name; }

class DrawingSwitch : public DrawTest, public ::testing::WithParamInterface<Call> {
 protected:
  // The switch is a free function's state and outlives the fixture, so it is turned on here too,
  // in case a test leaves before its own last step.
  void TearDown() override { surfacedrawing(true); }
  // Returns a copy of the 64 x 48 = 3072 pixels, so later drawing cannot change a picture already
  // taken.
  std::vector<uint16_t> surface() const { return {surfacepixels(), surfacepixels() + W * H}; }
};

// The second half gives the first its meaning: the same call with the same item must change the
// surface once drawing is on, so an unchanged surface before was the switch's doing.
TEST_P(DrawingSwitch, OffLeavesTheSurfaceAndOnDrawsAgain) {
  TPictureCollectionItem item;
  item.Picture = picture(8, 8, [](int, int) { return white; });
  TCanvas& c = surfacecanvas();
  c.Pen.Color = red;
  c.Brush.Color = green;
  c.Font.Color = white;
  c.Font.Size = 10;
  const std::vector<uint16_t> black = surface();
  surfacedrawing(false);
  EXPECT_FALSE(surfacedrawingon());
  GetParam().draw(item);
  // The flip runs while drawing is still off, so it too must leave the pixels alone.
  pageflip();
  EXPECT_EQ(surface(), black);
  surfacedrawing(true);
  GetParam().draw(item);
  EXPECT_NE(surface(), black);
}

// The names become part of the test names, so they may hold letters and digits but no spaces. The
// coordinates lie inside the 64 x 48 surface, or the call could draw nothing even when on.
INSTANTIATE_TEST_SUITE_P(
    EveryCall, DrawingSwitch,
    ::testing::Values(Call{"Fill", [](auto&) { surfacefill(blue); }},
                      Call{"Line", [](auto&) { canvasmoveto(2, 2), canvaslineto(40, 30); }},
                      Call{"Rectangle", [](auto&) { canvasrectangle(4, 4, 30, 20); }},
                      Call{"Ellipse", [](auto&) { canvasellipse(4, 4, 30, 20); }},
                      Call{"Arc", [](auto&) { canvasarc(4, 4, 40, 40, 40, 22, 22, 4); }},
                      Call{"Pie", [](auto&) { canvaspie(4, 4, 40, 40, 40, 22, 22, 4); }},
                      Call{"Pixel", [](auto&) { canvaspixel(5, 5, white); }},
                      Call{"Text", [](auto&) { canvastextout(2, 2, "Hull 40%"); }},
                      Call{"Sprite", [](auto& item) { spritedraw(&item, 3, 3, 0); }},
                      Call{"AlphaSprite", [](auto& item) { spritedrawalpha(&item, 3, 3, 20, 20, 0, 128); }},
                      Call{"TurnedSprite", [](auto& item) { spritedrawrotated(&item, 20, 20, 8, 8, 0, 0.5, 0.5, 32); }}),
    [](const ::testing::TestParamInfo<Call>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The canvas keeps the last ellipse's spans for the next call on the same
// box; a shape drawn after another must come out as drawn alone.
struct Before {
  const char* name;
  int box[4];
  int width;
};

std::ostream& operator<<(std::ostream& os, const Before& b) { return os << b.name; }

class EllipseAfterAnother : public DrawTest, public ::testing::WithParamInterface<Before> {
 protected:
  std::vector<uint16_t> surface() const { return {surfacepixels(), surfacepixels() + W * H}; }
  // Ellipse, arc and pie share the box 6, 4, 40, 30, so the later two can meet spans kept from the
  // one before.
  static void shapes() {
    canvasellipse(6, 4, 40, 30);
    canvasarc(6, 4, 40, 30, 40, 17, 23, 4);
    canvaspie(6, 4, 40, 30, 6, 17, 23, 30);
  }
};

// Takes the shapes' picture first, then draws them again after another ellipse and compares the
// two pixel by pixel.
TEST_P(EllipseAfterAnother, DrawsAsDrawnAlone) {
  TCanvas& c = surfacecanvas();
  c.Pen.Color = red;
  c.Brush.Color = green;
  c.Pen.Width = 2;
  shapes();
  const std::vector<uint16_t> alone = surface();
  surfacefill(0);
  const Before& b = GetParam();
  c.Pen.Width = b.width;
  canvasellipse(50, 36, 60, 44);  // so that the next call makes its own spans
  canvasellipse(b.box[0], b.box[1], b.box[2], b.box[3]);
  surfacefill(0);
  // The width goes back to 2 because only the earlier ellipse may differ between the two pictures.
  c.Pen.Width = 2;
  shapes();
  EXPECT_EQ(surface(), alone);
}

// Each case differs from the shapes in one respect: the pen by 1, the bottom edge by 1, or the
// place by 1 with the size still 34 x 26.
INSTANTIATE_TEST_SUITE_P(Cases, EllipseAfterAnother,
                         ::testing::Values(Before{"SameBoxThinnerPen", {6, 4, 40, 30}, 1},
                                           Before{"SameBoxWiderPen", {6, 4, 40, 30}, 3},
                                           Before{"OtherBoxSamePen", {6, 4, 40, 31}, 2},
                                           Before{"MovedBoxSamePen", {7, 4, 41, 30}, 2}),
                         [](const ::testing::TestParamInfo<Before>& i) { return std::string(i.param.name); });

}  // namespace
