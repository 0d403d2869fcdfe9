#include <algorithm>
#include <string>

#include "drawtest.h"

using Sprites = DrawTest;

namespace {

// A picture whose every pixel has its own colour, never black.
TColor distinct(int x, int y) { return rgbcolor(8 + x * 24, 8 + y * 24, 128); }

}  // namespace

TEST_F(Sprites, TransparentItemsSkipOnlyPureBlack) {
  TPictureCollectionItem item;
  item.Picture = picture(3, 1, [](int x, int) { return x == 1 ? 0 : white; });
  // A near-black that is 0 in 16 bits, but was not black in the file.
  item.Picture.pixels[2] = 0;
  surfacefill(red);
  spritedraw(&item, 10, 10, 0);
  EXPECT_EQ(colorat(10, 10), white);
  EXPECT_EQ(colorat(11, 10), red);     // keyed out
  EXPECT_EQ(at(12, 10), 0);            // drawn, though it is 0 now
  item.Transparent = false;            // noticed without imagerestore
  spritedraw(&item, 10, 10, 0);
  EXPECT_EQ(at(11, 10), 0);
}

TEST_F(Sprites, FramesAreCutLeftToRightThenTopToBottom) {
  TDXImageList list;
  TPictureCollectionItem& item = list.add();
  // 3 x 2 frames of 2 x 2; frame f is filled with grey level 40 * (f + 1).
  item.Picture = picture(6, 4, [](int x, int y) {
    int f = (y / 2) * 3 + x / 2;
    return rgbcolor(40 * (f + 1), 40 * (f + 1), 40 * (f + 1));
  });
  item.PatternWidth = 2;
  item.PatternHeight = 2;
  imagerestore(list);
  EXPECT_EQ(itemwidth(&item), 2);
  EXPECT_EQ(itemheight(&item), 2);
  EXPECT_EQ(framecount(&item), 6);
  for (int f = 0; f < 6; ++f) {
    surfacefill(0);
    spritedraw(imageitem(list, 0), 4, 4, f);
    EXPECT_EQ(at(4, 4), to565(rgbcolor(40 * (f + 1), 40 * (f + 1), 40 * (f + 1)))) << f;
    EXPECT_EQ(at(5, 5), at(4, 4)) << f;
    EXPECT_EQ(at(6, 4), 0) << f;
    EXPECT_EQ(at(4, 6), 0) << f;
  }
  // Past the last frame, or before the first, nothing is drawn.
  surfacefill(0);
  for (int f : {6, 7, -1}) {
    spritedraw(&item, 4, 4, f);
    spritedrawalpha(&item, 0, 0, 20, 20, f, 255);
    spritedrawrotatedalpha(&item, 10, 10, 8, 8, f, 0.5, 0.5, 0, 255);
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(at(x, y), 0);
  // A frame height alone keeps the full width: 2 frames of 6 x 2.
  item.PatternWidth = 0;
  EXPECT_EQ(itemwidth(&item), 6);
  EXPECT_EQ(framecount(&item), 2);
  EXPECT_EQ(imageitem(list, 1), nullptr);
  EXPECT_EQ(imageitem(list, -1), nullptr);
}

TEST_F(Sprites, RotationBy64IsAQuarterTurnClockwise) {
  TPictureCollectionItem item;
  item.Picture = picture(8, 8, distinct);
  auto placed = [&](int i, int j) { return at(16 + i, 16 + j); };  // the 8 x 8 around (20, 20)
  // Unturned, the centre lands on the point.
  spritedrawrotated(&item, 20, 20, 8, 8, 0, 0.5, 0.5, 0);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) ASSERT_EQ(placed(i, j), to565(distinct(i, j))) << i << "," << j;
  struct Turn {
    int angle;
    int (*u)(int i, int j);
    int (*v)(int i, int j);
  };
  const Turn turns[] = {
      {64, [](int, int j) { return j; }, [](int i, int) { return 7 - i; }},       // top row ends on the right
      {128, [](int i, int) { return 7 - i; }, [](int, int j) { return 7 - j; }},  // upside down
      {192, [](int, int j) { return 7 - j; }, [](int i, int) { return i; }},
      {256 + 64, [](int, int j) { return j; }, [](int i, int) { return 7 - i; }},  // wraps
  };
  for (const Turn& t : turns) {
    surfacefill(0);
    spritedrawrotated(&item, 20, 20, 8, 8, 0, 0.5, 0.5, t.angle);
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 8; ++i)
        ASSERT_EQ(placed(i, j), to565(distinct(t.u(i, j), t.v(i, j)))) << t.angle << ": " << i << "," << j;
    EXPECT_EQ(at(15, 20), 0);
    EXPECT_EQ(at(24, 20), 0);
  }
}

TEST_F(Sprites, ScalingAndTheCornerPivot) {
  TPictureCollectionItem item;
  item.Picture = picture(2, 2, distinct);
  // Pivot 0, 0: the top-left corner lands on the point; each pixel becomes 3 x 2.
  spritedrawrotated(&item, 5, 7, 6, 4, 0, 0, 0, 0);
  for (int y = 7; y < 11; ++y)
    for (int x = 5; x < 11; ++x) ASSERT_EQ(at(x, y), to565(distinct((x - 5) / 3, (y - 7) / 2))) << x << "," << y;
  EXPECT_EQ(at(11, 7), 0);
  EXPECT_EQ(at(5, 11), 0);
  EXPECT_EQ(at(4, 7), 0);
  EXPECT_EQ(at(5, 6), 0);
  // Stretched into a rectangle whose right and bottom edges are excluded.
  surfacefill(0);
  spritedrawalpha(&item, 10, 10, 14, 14, 0, 255);
  for (int y = 10; y < 14; ++y)
    for (int x = 10; x < 14; ++x) ASSERT_EQ(at(x, y), to565(distinct((x - 10) / 2, (y - 10) / 2)));
  EXPECT_EQ(at(14, 10), 0);
  EXPECT_EQ(at(10, 14), 0);
}

TEST_F(Sprites, AScaledSpriteCoversExactlyTheSizeAsked) {
  // Steps such as 32 / 7 are not exact in 16.16; the far edge must still
  // fall outside, at every quarter turn and with or without blending.
  auto grid = [](int x, int y) { return rgbcolor(8 + x * 7, 8 + y * 7, 128); };
  TPictureCollectionItem item;
  item.Picture = picture(32, 32, grid);
  struct Size {
    int w, h;
  } sizes[] = {{7, 7}, {5, 9}, {13, 3}, {21, 27}, {1, 1}, {11, 11}, {8, 8}, {40, 33}};
  auto covered = [&](int& x0, int& y0, int& x1, int& y1) {
    int n = 0;
    x0 = y0 = 1 << 30, x1 = y1 = -1;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (at(x, y) != 0) {
          ++n;
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return n;
  };
  for (const Size& z : sizes)
    for (int angle : {0, 64, 128, 192})
      for (int alpha : {255, 128}) {
        SCOPED_TRACE(std::to_string(z.w) + " x " + std::to_string(z.h) + " at angle " + std::to_string(angle) +
                     ", alpha " + std::to_string(alpha));
        surfacefill(0);
        if (alpha == 255) spritedrawrotated(&item, 30, 24, z.w, z.h, 0, 0.5, 0.5, angle);
        else spritedrawrotatedalpha(&item, 30, 24, z.w, z.h, 0, 0.5, 0.5, angle, alpha);
        int x0, y0, x1, y1;
        EXPECT_EQ(covered(x0, y0, x1, y1), z.w * z.h);
        const bool across = angle % 128 != 0;
        EXPECT_EQ(x1 - x0 + 1, across ? z.h : z.w);
        EXPECT_EQ(y1 - y0 + 1, across ? z.w : z.h);
      }
  // The plain scaled draw into a rectangle, and the corner pivot.
  for (const Size& z : sizes) {
    SCOPED_TRACE(std::to_string(z.w) + " x " + std::to_string(z.h) + " stretched");
    int x0, y0, x1, y1;
    surfacefill(0);
    spritedrawalpha(&item, 3, 4, 3 + z.w, 4 + z.h, 0, 255);
    EXPECT_EQ(covered(x0, y0, x1, y1), z.w * z.h);
    EXPECT_EQ(x0, 3);
    EXPECT_EQ(y0, 4);
    surfacefill(0);
    spritedrawrotated(&item, 3, 4, z.w, z.h, 0, 0, 0, 0);
    EXPECT_EQ(covered(x0, y0, x1, y1), z.w * z.h);
    EXPECT_EQ(x0, 3);
    EXPECT_EQ(y0, 4);
  }
  // The frame's last row and column still show at the far edges.
  surfacefill(0);
  spritedrawrotated(&item, 30, 24, 7, 7, 0, 0.5, 0.5, 0);
  EXPECT_EQ(at(26, 20), to565(grid(0, 0)));
  EXPECT_EQ(at(32, 26), to565(grid(27, 27)));
}

TEST_F(Sprites, AlphaBlendsOverTheSurface) {
  TPictureCollectionItem item;
  item.Picture = picture(4, 4, [](int, int) { return white; });
  struct Case {
    int alpha;
    uint16_t expected;
  };
  const Case cases[] = {
      {0, 0},
      {128, static_cast<uint16_t>((15 << 11) | (31 << 5) | 15)},  // half of 31, 63, 31
      {255, 0xFFFF},
  };
  for (const Case& c : cases) {
    surfacefill(0);
    spritedrawalpha(&item, 2, 2, 6, 6, 0, c.alpha);
    spritedrawrotatedalpha(&item, 22, 22, 4, 4, 0, 0.5, 0.5, 0, c.alpha);
    EXPECT_EQ(at(3, 3), c.expected) << c.alpha;
    EXPECT_EQ(at(21, 21), c.expected) << c.alpha;
    EXPECT_EQ(at(6, 6), 0) << c.alpha;
  }
  // Blending over a colour moves each channel half way.
  surfacefill(rgbcolor(0, 0, 255));
  spritedrawalpha(&item, 2, 2, 6, 6, 0, 128);
  EXPECT_EQ(at(3, 3), static_cast<uint16_t>((15 << 11) | (31 << 5) | 31));
}

TEST_F(Sprites, SpritesClipAtTheSurfaceEdges) {
  TPictureCollectionItem item;
  item.Picture = picture(16, 16, distinct);
  spritedraw(&item, -4, -6, 0);
  EXPECT_EQ(at(0, 0), to565(distinct(4, 6)));
  spritedraw(&item, W - 3, H - 2, 0);
  EXPECT_EQ(at(W - 1, H - 1), to565(distinct(2, 1)));
  for (int angle : {0, 17, 64, 100, 200})
    for (auto [x, y] : {std::pair{0, 0}, {W, H}, {-10, 20}, {W / 2, H / 2}, {W + 30, -30}}) {
      spritedrawrotatedalpha(&item, x, y, 300, 200, 0, 0.5, 0.5, angle, 128);
      spritedrawrotated(&item, x, y, 16, 16, 0, 0, 0, angle);
    }
  spritedrawalpha(&item, -100, -100, 500, 500, 0, 255);
  EXPECT_EQ(at(0, 0), to565(distinct(2, 2)));
  // Nothing to draw: no item, an empty picture, no size.
  TPictureCollectionItem empty;
  spritedraw(nullptr, 0, 0, 0);
  spritedraw(&empty, 0, 0, 0);
  spritedrawrotated(&item, 10, 10, 0, 5, 0, 0.5, 0.5, 0);
  spritedrawalpha(&item, 10, 10, 5, 20, 0, 255);
}

TEST_F(Sprites, AnItemTheListLacksDrawsNothing) {
  // Ship files may name shot pictures past the particle list's end.
  TDXImageList list;
  list.add().Picture = picture(4, 4, distinct);
  imagerestore(list);
  surfacefill(0);
  for (int i : {1, 49, 59, -1}) {
    TPictureCollectionItem* item = imageitem(list, i);
    spritedraw(item, 4, 4, 0);
    spritedrawalpha(item, 0, 0, 20, 20, 0, 255);
    spritedrawrotated(item, 10, 10, 8, 8, 0, 0.5, 0.5, 64);
    spritedrawrotatedalpha(item, 10, 10, 8, 8, 0, 0.5, 0.5, 0, 128);
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(at(x, y), 0);
}

TEST_F(Sprites, ListsKeepAppendOrderAndStayDrawableAfterANewMode) {
  TDXImageList list("test");
  for (int k = 0; k < 3; ++k) list.add().Picture = picture(1, 1, [k](int, int) { return rgbcolor(50 * (k + 1), 0, 0); });
  imagerestore(list);
  list.remove(0);
  ASSERT_EQ(list.count(), 2);
  drawinitialize(20, 10);
  EXPECT_EQ(surfacewidth(), 20);
  surfacefill(0);
  spritedraw(imageitem(list, 0), 19, 9, 0);
  EXPECT_EQ(at(19, 9), to565(rgbcolor(100, 0, 0)));
  list.clear();
  EXPECT_EQ(list.count(), 0);
}

// Many draws of every kind over a patterned surface, at many turns, sizes,
// alphas and places (edges included), summed to one hash per kind. The hashes
// were taken from the straightforward per-pixel drawing; a faster drawing must
// leave every pixel as it was.
TEST_F(Sprites, ManyDrawsKeepTheirRecordedPixels) {
  const int sw = 160, sh = 120;
  drawinitialize(sw, sh);
  TPictureCollectionItem item;
  // Two frames of 13 x 9 with a keyed-out rim and holes, the colours mixed.
  item.Picture = picture(26, 9, [](int x, int y) {
    int fx = x % 13;
    if (fx == 0 || y == 8 || (fx * 7 + y * 3) % 11 == 0) return TColor{0};
    return rgbcolor((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x * 91 + y * 29) & 255);
  });
  item.PatternWidth = 13;
  item.PatternHeight = 9;
  item.Transparent = true;
  auto pattern = [&] {
    uint16_t* p = surfacepixels();
    for (int i = 0; i < sw * sh; ++i) p[i] = static_cast<uint16_t>(i * 2654435761u >> 13);
  };
  auto hash = [&] {
    uint64_t h = 1469598103934665603ull;
    const uint16_t* p = surfacepixels();
    for (int i = 0; i < sw * sh; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
  };
  const std::pair<int, int> places[] = {{0, 0}, {80, 60}, {-5, 30}, {155, 115}, {170, -8}, {40, 125}, {-20, -20}};
  const std::pair<int, int> sizes[] = {{13, 9}, {26, 18}, {7, 5}, {40, 11}, {1, 1}, {3, 30}};
  const double pivots[][2] = {{0.5, 0.5}, {0, 0}, {1, 1}, {0.3, 0.8}};
  pattern();
  for (auto [x, y] : places)
    for (int frame : {0, 1}) spritedraw(&item, x - 3, y - 2, frame);
  EXPECT_EQ(hash(), 1697404787891704742ull) << "plain";
  pattern();
  for (auto [x, y] : places)
    for (auto [w, h] : sizes)
      for (int alpha : {0, 3, 4, 60, 128, 200, 251, 255, 300}) spritedrawalpha(&item, x, y, x + w, y + h, 1, alpha);
  EXPECT_EQ(hash(), 6015842864478472001ull) << "scaled";
  pattern();
  int k = 0;
  for (auto [x, y] : places)
    for (auto [w, h] : sizes)
      for (int angle = -3; angle < 260; angle += 5, ++k)
        spritedrawrotated(&item, x, y, w, h, k & 1, pivots[k % 4][0], pivots[k % 4][1], angle);
  EXPECT_EQ(hash(), 4341415149517481928ull) << "turned";
  pattern();
  for (auto [x, y] : places)
    for (auto [w, h] : sizes)
      for (int angle = 0; angle < 256; angle += 9, ++k)
        spritedrawrotatedalpha(&item, x, y, w, h, k & 1, pivots[k % 4][0], pivots[k % 4][1], angle,
                               (angle * 7 + k) % 270);
  EXPECT_EQ(hash(), 17279357691881098365ull) << "turned and blended";
}
