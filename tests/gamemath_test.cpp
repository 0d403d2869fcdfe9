/*
 * Pins down the results of the arithmetic helpers at their edges: halves, zero divisors, negative
 * angles, empty ranges and arguments out of range.
 */
#include <gtest/gtest.h>

#include "platform/gamemath.h"

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case { double v; int want; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {1e12, 2147483647}};
  // The last case is too large for an int and is held at the greatest one, 2147483647.
  for (auto c : cases) EXPECT_EQ(Round(c.v), c.want) << c.v;
}

TEST(Division, TruncatesTowardZero) {
  EXPECT_EQ(idiv(7, 2), 3);
  EXPECT_EQ(idiv(-7, 2), -3);
  EXPECT_EQ(idiv(7, -2), -3);
  // Dividing by zero yields 0 here, where the plain operator would be undefined.
  EXPECT_EQ(idiv(5, 0), 0);
}

TEST(ByteAngles, SineIsTheCosineAQuarterTurnBack) {
  // A full turn is 256, so adding 192 is the same as going back 64. A negative remainder is lifted
  // into range: -300 gives -108, then 148.
  for (int a = -300; a < 600; ++a) EXPECT_EQ(bytesin(a), bytecos((a + 192) % 256 + (a + 192 < 0 ? 256 : 0))) << a;
  EXPECT_DOUBLE_EQ(bytecos(0), 1.0);
  EXPECT_NEAR(bytesin(64), 1.0, 1e-15);  // 64 points down the screen
  EXPECT_NEAR(bytecos(128), -1.0, 1e-15);
  EXPECT_EQ(bytecos(256 + 10), bytecos(10));
}

TEST(RandomNumbers, ASeedGivesTheSameDrawsAndStaysInRange) {
  RandSeed(1234);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random(10));
  RandSeed(1234);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random(10), first[i]);
  int seen[10] = {};
  for (int i = 0; i < 10000; ++i) {
    int r = Random(10);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 10);
    ++seen[r];
  }
  // 10000 draws over ten values average 1000 each, so 800 leaves room for chance.
  for (int n : seen) EXPECT_GT(n, 800);
  uint32_t before = RandSeedValue();
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_EQ(RandSeedValue(), before);  // no draw for an empty range
}

TEST(ArcFunctions, ClampTheirArgument) {
  // Without the clamp, an argument just above 1 from rounding would give NaN.
  EXPECT_DOUBLE_EQ(safeacos(1.0000001), 0.0);
  EXPECT_DOUBLE_EQ(safeasin(-3), safeasin(-1));
}

TEST(Colours, AreBlueGreenRed) {
  EXPECT_EQ(rgbcolor(255, 0, 0), 255u);
  EXPECT_EQ(rgbcolor(0, 128, 0), 32768u);
  EXPECT_EQ(rgbcolor(255, 255, 0), 65535u);
  // 16752640 is 255 * 65536 + 160 * 256, so the top byte, blue, is 255.
  EXPECT_EQ(colorblue(16752640), 255);
}
