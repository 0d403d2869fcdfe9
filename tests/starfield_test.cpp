#include <gtest/gtest.h>

#include <ostream>

#include "app/form.h"
#include "battle/starfield.h"
#include "battle/view.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

class StarField : public ::testing::Test {
 protected:
  TForm1 form;
  Tlod* player = nullptr;

  void SetUp() override {
    meritko = 1;
    surfacecanvas() = TCanvas{};  // the streaks are drawn with the pen a test before may have widened
    size(1024, 768);
    player = lode[1] = new Tlod(0, 255, 512, 384);
    form.lodecount = 1;
    player->enginedamage = 1;
    player->race = 1;
  }
  void TearDown() override {
    freeships(form);
    meritko = 1;
  }
  void size(int w, int h) {
    form.screenwidth = w;
    form.screenheight = h;
    drawinitialize(w, h);
    surfacefill(0);
  }
  static uint16_t pixel(int x, int y) { return surfacepixels()[static_cast<size_t>(y) * surfacewidth() + x]; }
};

struct SizeCase {
  int w, h, count;
};
// Lets the test framework print a failing case in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& o, const SizeCase& c) { return o << c.w << " x " << c.h; }

class StarGeneration : public StarField, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StarGeneration, DrawsFiveNumbersPerStarInOrderAndLaysOutTheTiles) {
  const SizeCase c = GetParam();
  size(c.w, c.h);
  RandSeed(4711);
  form.generujhvezdy();
  // One more draw records where the generator stands. After the replay below the same draw must
  // match, which fails if generation took a number too many or too few.
  const int after = Random(1 << 30);
  EXPECT_EQ(form.hvezdycount, c.count);

  RandSeed(4711);
  // The replay must draw in this very order, near x, near y, far x, far y, kind, since each draw
  // depends on those before it. The arrays count from 1.
  for (int i = 1; i <= c.count; ++i) {
    ASSERT_EQ(hvezdyx[i], Random(c.w)) << i;
    ASSERT_EQ(hvezdyy[i], Random(c.h)) << i;
    ASSERT_EQ(hvezdy2x[i], Random(c.w)) << i;
    ASSERT_EQ(hvezdy2y[i], Random(c.h)) << i;
    ASSERT_EQ(hvezdykind[i], Random(5)) << i;
  }
  EXPECT_EQ(after, Random(1 << 30)) << "no draws beyond five per star";

  // Tiles of 660 x 520 in three rows of three, with tile 5 at the screen's corner and the others
  // around it. Index 0 is unused.
  const double tx[10] = {0, -660, 0, 660, -660, 0, 660, -660, 0, 660};
  const double ty[10] = {0, -520, -520, -520, 0, 0, 0, 520, 520, 520};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(form.backgroundx[k], tx[k]);
    EXPECT_EQ(form.backgroundy[k], ty[k]);
  }
  EXPECT_EQ(surfacecanvas().Pen.Color, 16777215u);
  EXPECT_EQ(surfacecanvas().Brush.Color, 65535u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, StarGeneration,
                         ::testing::Values(SizeCase{800, 600, 244}, SizeCase{1024, 768, 400}));

// Generates at the large size first, so that positions left over from it would show up as values
// past 800 or 600.
TEST_F(StarField, RegeneratingAtTheSmallSizeUsesFewerStars) {
  form.generujhvezdy();
  size(800, 600);
  form.generujhvezdy();
  EXPECT_EQ(form.hvezdycount, 244);
  for (int i = 1; i <= 244; ++i) {
    ASSERT_LT(hvezdyx[i], 800);
    ASSERT_LT(hvezdyy[i], 600);
  }
}

TEST_F(StarField, LayersScrollAgainstThePlayersMotionAndWrap) {
  form.generujhvezdy();
  // Drawing goes by this count, so only the stars placed by hand matter from here on.
  form.hvezdycount = 3;
  player->course = 220;
  player->speed = 6;
  player->enginedamage = 2;  // the player's motion is always divided by it
  // The world moves opposite to the ship, hence the half turn of 128 in a circle of 256. Speed 6
  // over 2 gives 3, so vx is about -1.9 and vy about 2.3.
  const double vx = bytecos(220 - 128) * 3, vy = bytesin(220 - 128) * 3;
  hvezdyx[1] = 500, hvezdyy[1] = 300, hvezdy2x[1] = 400, hvezdy2y[1] = 200;
  hvezdyx[2] = 1, hvezdyy[2] = 767.5, hvezdy2x[2] = 0.5, hvezdy2y[2] = 767.9;
  form.vykreslihvezdy();

  EXPECT_DOUBLE_EQ(form.scrollx, vx);
  EXPECT_DOUBLE_EQ(form.scrolly, vy);
  // The wrap checks need these signs: star 2 must leave by the left and the bottom. Its near x
  // goes from 1 to about -0.5 and so to about 1023.5.
  ASSERT_LT(vx, 0);
  ASSERT_GT(vy, 0);
  EXPECT_DOUBLE_EQ(hvezdyx[1], 500 + 0.8 * vx);
  EXPECT_DOUBLE_EQ(hvezdyy[1], 300 + 0.8 * vy);
  EXPECT_DOUBLE_EQ(hvezdy2x[1], 400 + 0.666666 * vx);
  EXPECT_DOUBLE_EQ(hvezdy2y[1], 200 + 0.666666 * vy);
  // Each coordinate wraps on its own: off the left edge and off the bottom.
  EXPECT_DOUBLE_EQ(hvezdyx[2], 1 + 0.8 * vx + 1024);
  EXPECT_DOUBLE_EQ(hvezdyy[2], 767.5 + 0.8 * vy - 768);
  EXPECT_DOUBLE_EQ(hvezdy2x[2], 0.5 + 0.666666 * vx + 1024);
  EXPECT_DOUBLE_EQ(hvezdy2y[2], 767.9 + 0.666666 * vy - 768);
}

TEST_F(StarField, AFrozenScreenDoesNotScroll) {
  form.generujhvezdy();
  const double x = hvezdyx[7], y2 = hvezdy2y[7];
  player->speed = 20;
  form.frozen = 1;
  form.vykreslihvezdy();
  EXPECT_EQ(form.scrollx, 0);
  EXPECT_EQ(form.scrolly, 0);
  EXPECT_EQ(hvezdyx[7], x);
  EXPECT_EQ(hvezdy2y[7], y2);
}

// Near stars 1..3 at x 100, 200, 300 on row 100, far stars below them on row
// 200; a frozen screen keeps them in place while the player flies east.
struct StreakCase {
  int zoom;
  double speed;
  int race;
  bool streak;
};
std::ostream& operator<<(std::ostream& o, const StreakCase& c) {
  return o << "zoom " << c.zoom << " speed " << c.speed << " race " << c.race;
}

class StarStreaks : public StarField, public ::testing::WithParamInterface<StreakCase> {};

// The streak depends on speed times zoom: the cases give no streak at 13 (2 x 6.5, 4 x 3.25) and
// one at 14 (2 x 7, 4 x 3.5). Of the three near stars only number 3 is then drawn, while the far
// stars look the same at any speed.
TEST_P(StarStreaks, FastShipsStreakEveryThirdNearStarAndHideTheOthers) {
  const StreakCase c = GetParam();
  const TColor nearc[5] = {6316128, 10518656, 10526880, 13680832, 15790320};
  const TColor streakc[5] = {13598816, 14704768, 15757472, 13668544, 16744448};
  const TColor farc[5] = {6316128, 8421504, 7381152, 12632256, 15790320};
  form.generujhvezdy();
  form.hvezdycount = 3;
  for (int i = 1; i <= 3; ++i) {
    hvezdyx[i] = 100 * i, hvezdyy[i] = 100;
    hvezdy2x[i] = 100 * i, hvezdy2y[i] = 200;
    hvezdykind[i] = i;
  }
  meritko = static_cast<uint8_t>(c.zoom);
  player->speed = c.speed;
  player->race = static_cast<uint8_t>(c.race);
  form.frozen = 1;
  form.vykreslihvezdy();

  for (int i = 1; i <= 3; ++i) EXPECT_EQ(pixel(100 * i, 200), to565(farc[i])) << "far star " << i;
  if (!c.streak) {
    // 2 x 2 dots in the first palette, whatever the race.
    for (int i = 1; i <= 3; ++i) {
      // The dot reaches up and left of its position: star 1 at (100, 100) fills columns 99 to 100
      // and rows 99 to 100.
      EXPECT_EQ(pixel(100 * i - 1, 99), to565(nearc[i])) << i;
      EXPECT_EQ(pixel(100 * i, 100), to565(nearc[i])) << i;
      EXPECT_EQ(pixel(100 * i + 1, 100), 0) << i;
      EXPECT_EQ(pixel(100 * i, 101), 0) << i;
    }
    // Column 296 would lie inside a streak, which runs from 294 to 300, but outside the dot.
    EXPECT_EQ(pixel(296, 100), 0);
    return;
  }
  // The streak is 7 pixels on screen at every zoom, behind the star.
  const TColor colour = c.race > 6 ? streakc[3] : nearc[3];
  for (int x = 294; x <= 300; ++x) EXPECT_EQ(pixel(x, 100), to565(colour)) << x;
  EXPECT_EQ(pixel(293, 100), 0);
  EXPECT_EQ(pixel(299, 99), 0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(pixel(100 * i, 100), 0) << "near star " << i << " is not drawn at speed";
    EXPECT_EQ(pixel(100 * i - 1, 99), 0) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, StarStreaks,
                         ::testing::Values(StreakCase{1, 13, 1, false}, StreakCase{1, 14, 1, true},
                                           StreakCase{2, 6.5, 1, false}, StreakCase{2, 7, 1, true},
                                           StreakCase{4, 3.25, 1, false}, StreakCase{4, 3.5, 1, true},
                                           StreakCase{1, 14, 7, true}, StreakCase{1, 13, 7, false}));

// Tile 4 starts at (x, y) and scrolls 2 pixels per tick with the course for
// the given ticks.
struct TileCase {
  double x, y;
  uint8_t course;
  int ticks;
  double ex, ey;
};
std::ostream& operator<<(std::ostream& o, const TileCase& c) {
  // The cast matters: a uint8_t would be printed as a character.
  return o << "(" << c.x << ", " << c.y << ") course " << int(c.course) << " ticks " << c.ticks;
}

class TileWrap : public StarField, public ::testing::WithParamInterface<TileCase> {};

// A jump is 1980 across or 1560 down, and happens only past the edge. From 1023 with course 128,
// one tick gives 1025, beyond 1024, so the tile goes to -955; from 1022 it reaches 1024 and stays.
// From -659 with course 0 it reaches -661, but a jump would give 1319, beyond 1024, so it remains
// at -661 and drifts on.
TEST_P(TileWrap, ATileLeavingTheScreenJumpsThreeTilesAhead) {
  const TileCase c = GetParam();
  form.background = "nebula";
  form.generujhvezdy();
  form.backgroundx[4] = c.x;
  form.backgroundy[4] = c.y;
  const double star = hvezdyx[1];
  player->speed = 2;
  player->course = c.course;
  for (int t = 0; t < c.ticks; ++t) form.vykreslihvezdy();
  EXPECT_NEAR(form.backgroundx[4], c.ex, 1e-9);
  EXPECT_NEAR(form.backgroundy[4], c.ey, 1e-9);
  EXPECT_EQ(hvezdyx[1], star) << "the stars stay put under a background picture";
}

// Course 0 scrolls the world left, 128 right, 64 up and 192 down. A tile whose
// jump would land past the far edge jumps straight back and waits out of sight.
INSTANTIATE_TEST_SUITE_P(Edges, TileWrap,
                         ::testing::Values(TileCase{-659, 0, 0, 1, -661, 0}, TileCase{-658, 0, 0, 1, -660, 0},
                                           TileCase{-659, 0, 0, 3, -665, 0}, TileCase{1023, 0, 128, 1, -955, 0},
                                           TileCase{1022, 0, 128, 1, 1024, 0}, TileCase{0, -519, 64, 1, 0, -521},
                                           TileCase{0, -518, 64, 1, 0, -520}, TileCase{0, -519, 64, 3, 0, -525},
                                           TileCase{0, 767, 192, 1, 0, -791}, TileCase{0, 766, 192, 1, 0, 768}));

// The courses follow one another without a new layout, so each starts from the tile positions the
// last one left. At speed 7, 500 ticks cover 3500 pixels, more than the 1980 of a whole row, so
// tiles wrap on the way.
TEST_F(StarField, TheTilesCoverTheScreenWhileTheWorldScrolls) {
  form.background = "nebula";
  form.generujhvezdy();
  player->speed = 7;
  for (uint8_t course : {0, 64, 128, 192, 32}) {
    player->course = course;
    for (int t = 0; t < 500; ++t) {
      form.vykreslihvezdy();
      for (int x : {0, 511, 1023})
        for (int y : {0, 383, 767}) {
          int covering = 0;
          for (int k = 1; k <= 9; ++k) {
            // Rounded before comparing, because gaps or overlaps of one pixel could arise from
            // rounding neighbouring tiles differently.
            const int left = R(form.backgroundx[k]), top = R(form.backgroundy[k]);  // where it is drawn
            covering += left <= x && x < left + 660 && top <= y && y < top + 520;
          }
          // A count of 0 would be a hole in the backdrop and 2 an overlap of tiles.
          ASSERT_EQ(covering, 1) << "course " << int(course) << " tick " << t << " at " << x << ", " << y;
        }
    }
  }
}

TEST_F(StarField, BackgroundTilesDrawTheBackgroundPicture) {
  form.background = "nebula";
  TPictureCollectionItem& item = form.ImageListBackground.add();
  item.Picture.width = item.Picture.height = 4;
  item.Picture.pixels.assign(16, to565(255));
  // The mask marks no pixel as black, so the whole 4 x 4 picture is drawn.
  item.Picture.black.assign(16, 0);
  imagerestore(form.ImageListBackground);
  form.generujhvezdy();
  form.backgroundx[5] = 10.5;  // drawn at the rounded corner, halves to even
  form.backgroundy[5] = 21.5;
  form.frozen = 1;
  form.vykreslihvezdy();
  // 10.5 rounds to 10 and 21.5 to 22, so the picture fills columns 10 to 13 and rows 22 to 25.
  // Rounding every half up would leave column 10 empty, and rounding down would fill row 21.
  EXPECT_EQ(pixel(10, 22), to565(255));
  EXPECT_EQ(pixel(13, 25), to565(255));
  EXPECT_EQ(pixel(9, 22), 0);
  EXPECT_EQ(pixel(14, 25), 0);
  EXPECT_EQ(pixel(10, 21), 0);
}

}  // namespace
