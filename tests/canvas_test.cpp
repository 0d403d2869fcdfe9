#include <algorithm>
#include <cstdlib>

#include "drawtest.h"
#include "platform/cp1250.h"

using Canvas = DrawTest;

namespace {
void pens(TColor pen, TColor brush, int width = 1) {
  surfacecanvas().Pen.Color = pen;
  surfacecanvas().Pen.Width = width;
  surfacecanvas().Brush.Color = brush;
}
}  // namespace

TEST_F(Canvas, RectangleIsOutlinedAndFilledWithoutItsRightAndBottomEdges) {
  pens(red, green);
  const std::string box =
      "........\n"
      ".RRRRR..\n"
      ".RGGGR..\n"
      ".RGGGR..\n"
      ".RRRRR..\n"
      "........\n";
  canvasrectangle(1, 1, 6, 5);
  EXPECT_EQ(art(0, 0, 8, 6, rgbw), box);
  // Corners in the other order make the same box.
  surfacefill(0);
  canvasrectangle(6, 5, 1, 1);
  EXPECT_EQ(art(0, 0, 8, 6, rgbw), box);
}

TEST_F(Canvas, WidePenStraddlesTheEdge) {
  pens(red, green, 3);
  canvasrectangle(2, 2, 9, 9);
  // One pixel outside the box, the edge itself and one inside.
  EXPECT_EQ(art(0, 0, 11, 11, rgbw),
            "...........\n"
            ".RRRRRRRRR.\n"
            ".RRRRRRRRR.\n"
            ".RRRRRRRRR.\n"
            ".RRRGGGRRR.\n"
            ".RRRGGGRRR.\n"
            ".RRRGGGRRR.\n"
            ".RRRRRRRRR.\n"
            ".RRRRRRRRR.\n"
            ".RRRRRRRRR.\n"
            "...........\n");
}

TEST_F(Canvas, EllipseFillsItsBoxWithoutRightAndBottomEdges) {
  pens(red, green);
  canvasellipse(2, 3, 12, 9);
  // It touches every edge of the box and nothing outside it.
  EXPECT_EQ(art(0, 0, 14, 11, rgbw),
            "..............\n"
            "..............\n"
            "..............\n"
            "....RRRRRR....\n"
            "...RGGGGGGR...\n"
            "..RGGGGGGGGR..\n"
            "..RGGGGGGGGR..\n"
            "...RGGGGGGR...\n"
            "....RRRRRR....\n"
            "..............\n"
            "..............\n");
}

TEST_F(Canvas, LineLeavesOutItsEndPoint) {
  pens(white, 0);
  canvasmoveto(1, 1);
  canvaslineto(5, 1);
  canvaslineto(5, 4);  // continues from where the last line stopped, so (5, 1) is drawn
  canvasmoveto(0, 6);
  canvaslineto(3, 9);
  EXPECT_EQ(art(0, 0, 7, 10, rgbw),
            ".......\n"
            ".WWWWW.\n"
            ".....W.\n"
            ".....W.\n"
            ".......\n"
            ".......\n"
            "W......\n"
            ".W.....\n"
            "..W....\n"
            ".......\n");
}

TEST_F(Canvas, WideLineIsAsThickAsThePen) {
  pens(white, 0, 3);
  canvasmoveto(10, 20);
  canvaslineto(30, 20);
  for (int x = 10; x <= 30; ++x) {
    EXPECT_EQ(colorat(x, 18), 0u) << x;
    EXPECT_EQ(colorat(x, 19), white) << x;
    EXPECT_EQ(colorat(x, 20), white) << x;
    EXPECT_EQ(colorat(x, 21), white) << x;
    EXPECT_EQ(colorat(x, 22), 0u) << x;
  }
}

TEST_F(Canvas, ArcRunsCounterClockwiseFromStartRayToEndRay) {
  pens(white, green);
  // From the ray to the right, counter-clockwise, to the ray upwards: the
  // top-right quarter only.
  canvasarc(0, 0, 21, 21, 30, 10, 10, -5);
  auto countin = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += colorat(x, y) == white;
    return n;
  };
  EXPECT_GT(countin(11, 0, 21, 10), 10);
  EXPECT_EQ(countin(0, 11, 21, 21), 0);
  EXPECT_EQ(countin(0, 0, 10, 21), 0);
  EXPECT_EQ(countin(0, 0, 64, 48), countin(10, 0, 21, 11));  // nothing else, no fill
  // The other way round takes the three other quarters.
  surfacefill(0);
  canvasarc(0, 0, 21, 21, 10, -5, 30, 10);
  EXPECT_LE(countin(12, 0, 21, 9), 0);
  EXPECT_GT(countin(0, 11, 21, 21), 20);
  EXPECT_GT(countin(0, 0, 10, 10), 10);
}

TEST_F(Canvas, PieFillsItsSectorAndDrawsItsRadii) {
  pens(white, green);
  canvaspie(0, 0, 21, 21, 30, 10, 10, -5);  // the top-right quarter
  EXPECT_EQ(colorat(15, 5), green);
  EXPECT_EQ(colorat(5, 15), 0u);
  EXPECT_EQ(colorat(5, 5), 0u);
  EXPECT_EQ(colorat(15, 15), 0u);
  // Radii from the centre to the right and upwards.
  EXPECT_EQ(colorat(15, 10), white);
  EXPECT_EQ(colorat(10, 4), white);
}

TEST_F(Canvas, ArcsThroughTheBoxCornersAreMirrorImages) {
  pens(red, green);
  canvasarc(0, 0, 8, 8, 8, 0, 0, 0);  // the upper half, corner to corner
  canvasarc(20, 0, 28, 8, 20, 8, 28, 8);  // the lower half
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(colorat(x, y), colorat(20 + x, 7 - y)) << x << ", " << y;
}

TEST_F(Canvas, APieShowsNoBrushOutsideItsRadii) {
  struct Box {
    int x1, y1, x2, y2;
  } boxes[] = {{0, 0, 10, 10}, {20, 0, 41, 21}};
  pens(red, blue);
  for (const Box& b : boxes) canvaspie(b.x1, b.y1, b.x2, b.y2, b.x2, b.y1, b.x1, b.y1);  // the top quarter
  for (const Box& b : boxes)
    for (int y = b.y1; y < b.y2; ++y)
      for (int x = b.x1; x < b.x2; ++x) {
        if (colorat(x, y) != blue) continue;
        bool penleft = false, penright = false;
        for (int k = b.x1; k < x; ++k) penleft |= colorat(k, y) == red;
        for (int k = x + 1; k < b.x2; ++k) penright |= colorat(k, y) == red;
        EXPECT_TRUE(penleft && penright) << "brush outside the outline at " << x << ", " << y;
      }
}

TEST_F(Canvas, EverythingClipsAtTheSurfaceEdges) {
  pens(red, green, 2);
  canvasrectangle(-10, -10, 100, 100);  // bigger than the surface
  EXPECT_EQ(colorat(0, 0), green);
  EXPECT_EQ(colorat(W - 1, H - 1), green);
  canvasellipse(-30, -30, 30, 30);
  canvasellipse(50, 40, 200, 300);
  canvasarc(-100, -100, 200, 200, 0, 0, 1, 1);
  canvaspie(-100, -100, 200, 200, 0, 0, 1, 1);
  canvasmoveto(-50, -50);
  canvaslineto(150, 120);
  canvaspixel(-1, 0, red);
  canvaspixel(W, H, red);
  surfacecanvas().Font.Name = "TimesNewRoman";
  surfacecanvas().Font.Size = 40;
  canvastextout(-20, -10, "Clipped text");
  canvastextout(W - 5, H - 5, "Clipped text");
  canvastextout(1000, 1000, "off");
  SUCCEED();  // nothing wrote outside the surface (the sanitiser build checks)
}

TEST_F(Canvas, TextLandsAtItsTopLeftPointOnTheBrushColour) {
  TCanvas& c = surfacecanvas();
  c.Font.Color = white;
  c.Brush.Color = blue;
  c.Font.Name = "default";
  c.Font.Size = 8;
  std::string text = "WEM";  // E's bars reach the font colour in a squeezed face too
  int w = canvastextwidth(text), h = canvastextheight(text);
  ASSERT_GT(w, 8);
  ASSERT_GT(h, 8);
  canvastextout(5, 7, text);
  // The whole text box is drawn: background, glyphs and their blends.
  int whites = 0, blues = 0;
  for (int y = 7; y < 7 + h; ++y)
    for (int x = 5; x < 5 + w; ++x) {
      TColor p = colorat(x, y);
      whites += p == white;
      blues += p == blue;
      // Only white over blue: grey levels with full blue.
      EXPECT_GE(colorblue(p), 248) << x << "," << y;
      EXPECT_LE(std::abs(colorred(p) - colorgreen(p)), 8) << x << "," << y;
    }
  EXPECT_GT(whites, 0);
  EXPECT_GT(blues, 5);
  EXPECT_EQ(colorat(5, 7), blue);  // the corner is background
  for (int x = 4; x < 6 + w; ++x) {
    EXPECT_EQ(colorat(x, 6), 0u);
    EXPECT_EQ(colorat(x, 7 + h), 0u);
  }
  for (int y = 7; y < 7 + h; ++y) {
    EXPECT_EQ(colorat(4, y), 0u);
    EXPECT_EQ(colorat(5 + w, y), 0u);
  }
}

TEST_F(Canvas, SmallPanelFontHasAFifteenPixelPitchAndTinySizesStayReadable) {
  TCanvas& c = surfacecanvas();
  c.Font.Name = "default";
  c.Font.Size = 1;
  EXPECT_EQ(canvastextheight("Ag"), 15);
  int small = canvastextwidth("Fleet rating : 123");
  c.Font.Size = 8;
  EXPECT_EQ(canvastextwidth("Fleet rating : 123"), small);  // sizes 1 and 8 are the same font
  c.Font.Name = "TimesNewRoman";
  c.Font.Size = 4;
  EXPECT_GE(canvastextheight("Ag"), 12);
  c.Font.Size = 40;
  EXPECT_GE(canvastextheight("Ag"), 53);  // points at 96 dots per inch
  c.Font.Style = fsBold;
  int bold = canvastextwidth("Bold text");
  c.Font.Style = 0;
  EXPECT_GT(bold, canvastextwidth("Bold text"));
}

TEST_F(Canvas, CzechLettersAreDrawnAsThemselves) {
  TCanvas& c = surfacecanvas();
  c.Font.Color = white;
  c.Brush.Color = 0;
  c.Font.Name = "TimesNewRoman";
  c.Font.Size = 20;
  auto drawn = [&](const std::string& s) {
    surfacefill(0);
    canvastextout(0, 0, s);
    std::vector<uint16_t> v(surfacepixels(), surfacepixels() + W * H);
    return v;
  };
  // ě and ř differ from e and r and from each other: each maps to its glyph.
  EXPECT_NE(drawn("\xEC"), drawn("e"));
  EXPECT_NE(drawn("\xF8"), drawn("r"));
  EXPECT_NE(drawn("\xEC"), drawn("\xF8"));
  EXPECT_EQ(drawn("\xEC"), drawn("\xEC"));
}

TEST(Cp1250, MapsEveryByteAsWindowsDoesAndBack) {
  EXPECT_EQ(cp1250toutf8("P\xF8\xEDli\x9A \xE8\xE1st \xF9 \xB4 \x80"), "Příliš část ů ´ €");
  for (int b = 0; b < 256; ++b) {
    uint32_t u = cp1250tounicode(static_cast<uint8_t>(b));
    EXPECT_EQ(unicodetocp1250(u), b) << b;
  }
  EXPECT_EQ(utf8tocp1250("Zadej n\xC3\xA1zev \xE6\x97\xA5!"), "Zadej n\xE1zev !");
  EXPECT_EQ(cp1250lower('Q'), 'q');
  EXPECT_EQ(cp1250lower(0xD8), 0xF8);  // Ř
  EXPECT_EQ(cp1250lower(0x8A), 0x9A);  // Š
  EXPECT_EQ(cp1250lower(0xD7), 0xD7);  // the multiplication sign
}

TEST_F(Canvas, PresentingWithoutAWindowKeepsTheSurface) {
  canvaspixel(3, 4, red);
  pageflip();
  pageflip();
  EXPECT_EQ(colorat(3, 4), red);
}

// The mission clock stands at x 800 of the 1024-pixel battle screen.
TEST_F(Canvas, TheHeadlineFaceFitsTheMissionClockOnTheScreen) {
  TCanvas& c = surfacecanvas();
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 15;
  int clock = canvastextwidth("REMAINING TIME : 59 : 59");
  EXPECT_GT(clock, 100);  // the face was found
  EXPECT_LT(clock, 1024 - 800);
  c.Font.Name = "default";
  EXPECT_GT(canvastextwidth("REMAINING TIME : 59 : 59"), clock);  // narrower than the plain face
}

// "OBSERVATION MODE" stands at half the screen width less 78: centred when
// it is about 156 pixels wide. The drawn text is as wide as measured.
TEST_F(Canvas, TheObservationTitleIsCentredWhereTheBattleWritesIt) {
  drawinitialize(1024, 768);  // the battle's screen: the fixture's small one would clip the title
  surfacefill(0);
  TCanvas& c = surfacecanvas();
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 20;
  c.Font.Color = red;
  c.Brush.Color = 0;
  int w = canvastextwidth("OBSERVATION MODE");
  EXPECT_NEAR(w, 156, 10);
  canvastextout(512 - 78, 500, "OBSERVATION MODE");
  int left = 1024, right = -1;
  for (int y = 500; y < 500 + canvastextheight("O"); ++y)
    for (int x = 0; x < 1024; ++x)
      if (colorat(x, y) != 0) left = std::min(left, x), right = std::max(right, x);
  ASSERT_LT(left, right);  // the title was drawn
  EXPECT_GE(left, 512 - 78);
  EXPECT_LT(right, 512 - 78 + w);
  EXPECT_NEAR((left + right) / 2.0, 512, 6);
}
