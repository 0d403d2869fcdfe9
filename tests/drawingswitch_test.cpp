// The drawing switch the benchmark times a battle's drawing with: off, no
// drawing call touches the back surface; on again, each draws as before.
#include <functional>
#include <vector>

#include "drawtest.h"

namespace {

struct Call {
  const char* name;
  std::function<void(TPictureCollectionItem&)> draw;
};

std::ostream& operator<<(std::ostream& os, const Call& c) { return os << c.name; }

class DrawingSwitch : public DrawTest, public ::testing::WithParamInterface<Call> {
 protected:
  void TearDown() override { surfacedrawing(true); }
  std::vector<uint16_t> surface() const { return {surfacepixels(), surfacepixels() + W * H}; }
};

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
  pageflip();
  EXPECT_EQ(surface(), black);
  surfacedrawing(true);
  GetParam().draw(item);
  EXPECT_NE(surface(), black);
}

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
