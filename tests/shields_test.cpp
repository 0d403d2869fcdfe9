// Shield arcs (colour, width, visibility, where each facing lies) and the
// shield and energy regeneration timers.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <vector>

#include "battle/classnames.h"
#include "battle/view.h"
#include "platform/gamemath.h"
#include "shieldfixture.h"

namespace {

// Works by drawing one update of the player's ship on a blank surface and reading the pixels back
// along rays from its centre. Angles are bytes: 256 to the full turn, 64 straight down.
class Shields : public ShieldFixture {
 protected:
  // Only facing k left, at the given per cent of a 300-point facing.
  void only(int k, double percent) {
    // shieldpct holds the points that make one per cent, so 3 stands for a facing of 300 points
    // and 90 per cent gives 270. The facings set to 0 are neither drawn nor regenerated, which
    // leaves a single arc to measure.
    for (int f = 1; f <= 4; ++f) s->shieldpct[f] = f == k ? 3 : 0;
    s->shields[k] = 3 * percent;
  }
  // The lit pixels on the ray from the ship's centre at byte angle a, from
  // radius 20 to 40, and their colours.
  std::vector<uint16_t> ray(int a) const {
    // Quarter steps hit the same pixel several times, up to four along an axis. Dropping the
    // repeats makes the size of the result the arc's thickness in pixels.
    std::vector<uint16_t> found;
    std::set<std::pair<int, int>> seen;
    for (double d = 20; d <= 40; d += 0.25) {
      int x = static_cast<int>(std::floor(s->x + d * bytecos(a) + 0.5));
      int y = static_cast<int>(std::floor(s->y + d * bytesin(a) + 0.5));
      if (!seen.insert({x, y}).second) continue;
      if (lit(x, y)) found.push_back(at(x, y));
    }
    return found;
  }
  bool drawnat(int a) const { return !ray(a).empty(); }
  // Takes the lit pixel nearest the centre. 0 means that nothing was drawn, as a lit pixel is
  // never 0.
  uint16_t colourat(int a) const {
    std::vector<uint16_t> r = ray(a);
    return r.empty() ? 0 : r.front();
  }
};

// The widths are pixels at meritko 1, 2 and 4. Where they are 0 the colour is not compared, since
// the ray comes back empty.
struct BandCase {
  const char* name;
  double percent;
  TColor colour;
  int width1, width2, width4;  // 0: not drawn
};
std::ostream& operator<<(std::ostream& o, const BandCase& c) { return o << c.name; }

class ShieldBands : public Shields, public ::testing::WithParamInterface<BandCase> {};

}  // namespace

TEST_P(ShieldBands, ColourAndWidthFollowTheShieldAndTheZoom) {
  const BandCase& c = GetParam();
  const int widths[3] = {c.width1, c.width2, c.width4};
  const uint8_t zooms[3] = {1, 2, 4};
  for (int z = 0; z < 3; ++z) {
    // Each zoom needs a blank surface, or the arc of the zoom before would be counted too.
    again();
    meritko = zooms[z];
    only(2, c.percent);  // facing 2 points straight down at heading 0
    form.updateshields(*s);
    std::vector<uint16_t> r = ray(64);
    EXPECT_EQ(static_cast<int>(r.size()), widths[z]) << "meritko " << int(meritko);
    for (uint16_t p : r) EXPECT_EQ(p, to565(c.colour)) << "meritko " << int(meritko);
    // The arcs are drawn with wider pens, and updateshields has to put the width back to 1 for
    // whatever draws next.
    EXPECT_EQ(surfacecanvas().Pen.Width, 1);
  }
}

// A band does not include its lower limit: 90.5 still has the top colour, while exactly 90 already
// falls into the next band, and exactly 20 is red. The width is divided by the zoom and rounded
// up, so 3 becomes 2 and then 1, and a remaining shield never gets thinner than one pixel.
INSTANTIATE_TEST_SUITE_P(
    Percent, ShieldBands,
    ::testing::Values(BandCase{"Full", 100, rgbcolor(1, 197, 26), 4, 2, 1},
                      BandCase{"JustAbove90", 90.5, rgbcolor(1, 197, 26), 4, 2, 1},
                      BandCase{"Exactly90", 90, rgbcolor(94, 197, 1), 3, 2, 1},
                      BandCase{"Exactly80", 80, rgbcolor(134, 198, 0), 3, 2, 1},
                      BandCase{"SixtyFive", 65, rgbcolor(205, 216, 1), 3, 2, 1},
                      BandCase{"FiftyFive", 55, rgbcolor(214, 187, 3), 3, 2, 1},
                      BandCase{"FortyFive", 45, rgbcolor(214, 146, 3), 3, 2, 1},
                      BandCase{"ThirtyFive", 35, rgbcolor(213, 87, 4), 3, 2, 1},
                      BandCase{"TwentyFive", 25, rgbcolor(213, 46, 3), 3, 2, 1},
                      BandCase{"Exactly20", 20, rgbcolor(255, 0, 0), 2, 1, 1},
                      BandCase{"Exactly10", 10, rgbcolor(128, 128, 128), 1, 1, 1},
                      BandCase{"AlmostGone", 0.5, rgbcolor(128, 128, 128), 1, 1, 1},
                      BandCase{"Gone", 0, 0, 0, 0, 0}, BandCase{"BelowZero", -3, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The facings are not numbered around the circle: 1 is the bow, 2 and 3 are the sides at 64 and
// 192, and 4 is the stern at 128. Four arcs of 58 units and four gaps of 6 make up the 256. Each
// facing gets a strength from a different colour band, so a swapped pair shows.
TEST_F(Shields, EachFacingCoversItsOwnArcAroundTheHeading) {
  struct Facing {
    int k;
    double percent;
    TColor colour;
    int centre;  // byte angles from the heading
  };
  const Facing facings[] = {{1, 95, rgbcolor(1, 197, 26), 0},
                            {2, 75, rgbcolor(134, 198, 0), 64},
                            {3, 45, rgbcolor(214, 146, 3), 192},
                            {4, 15, rgbcolor(255, 0, 0), 128}};
  struct Pose {
    int heading;
    double x, y;
  };
  // Off the diagonal too, so that a swapped x and y shows.
  for (const Pose& pose : {Pose{0, 100, 100}, Pose{40, 100, 100}, Pose{200, 100, 100}, Pose{40, 72, 128}}) {
    again();
    const int heading = pose.heading;
    s->heading = static_cast<uint8_t>(heading);
    s->x = pose.x, s->y = pose.y;
    // prepare() made one point equal one per cent, so the percentage can be stored as points.
    for (const Facing& f : facings) s->shields[f.k] = f.percent;
    form.updateshields(*s);
    for (const Facing& f : facings) {
      // Inside the 58 units of the facing, the same colour right across.
      for (int off : {-26, -10, 0, 10, 26})
        EXPECT_EQ(colourat(heading + f.centre + off), to565(f.colour))
            << "facing " << f.k << " heading " << heading << " x " << pose.x << " offset " << off;
      // Gaps between the facings: 3 units either side of the edges at 32 and 96.
      EXPECT_FALSE(drawnat(heading + f.centre + 32)) << "facing " << f.k << " heading " << heading << " x " << pose.x;
    }
  }
}

// A ship of radius 300, so that half a unit of byte angle is nearly four
// pixels of arc: each facing starts and ends where its angles say.
TEST_F(Shields, EachFacingEndsWhereItsAnglesSay) {
  struct Facing {
    int k;
    double from, to;  // byte angles from the heading
  };
  const Facing facings[] = {{1, -29, 29}, {2, 35, 93}, {3, 163, 221}, {4, 99, 157}};
  for (uint8_t heading : {0, 40}) {
    for (const Facing& f : facings) {
      again();
      drawinitialize(820, 820);
      surfacefill(0);
      s->x = s->y = 410;
      s->radius = 300;
      s->heading = heading;
      for (int k = 1; k <= 4; ++k) s->shieldpct[k] = k == f.k ? 1 : 0;
      form.updateshields(*s);
      auto drawn = [&](double a) {
        const double t = (heading + a) * 3.14159265358979 / 128;
        for (double d = 290; d <= 310; d += 0.5)
          if (lit(Round(s->x + d * std::cos(t)), Round(s->y + d * std::sin(t)))) return true;
        return false;
      };
      EXPECT_FALSE(drawn(f.from - 0.5)) << "facing " << f.k << " heading " << int(heading);
      EXPECT_TRUE(drawn(f.from + 0.5)) << "facing " << f.k << " heading " << int(heading);
      EXPECT_TRUE(drawn(f.to - 0.5)) << "facing " << f.k << " heading " << int(heading);
      EXPECT_FALSE(drawn(f.to + 0.5)) << "facing " << f.k << " heading " << int(heading);
      // On the circle of the ship's radius, no wider.
      const double mid = (heading + (f.from + f.to) / 2) * 3.14159265358979 / 128;
      EXPECT_FALSE(lit(Round(s->x + 296 * std::cos(mid)), Round(s->y + 296 * std::sin(mid)))) << "facing " << f.k;
      EXPECT_FALSE(lit(Round(s->x + 304 * std::cos(mid)), Round(s->y + 304 * std::sin(mid)))) << "facing " << f.k;
    }
  }
}

// Arcs need an alpha above 250, or above 100 for the class cloakfirer, and a hudmode other than 3.
// Regeneration depends on none of these, so 50 rises to 55 even where nothing is drawn.
TEST_F(Shields, ArcsShowOnlyOnAVisibleShipAndOutsideTheBareView) {
  struct Case {
    const char* name;
    uint8_t alpha;
    const char* classname;
    uint8_t hudmode;
    bool drawn;
  };
  const Case cases[] = {
      {"fully visible", 251, "", 1, true},     {"fading", 250, "", 1, false},
      {"reduced panel", 255, "", 2, true},     {"no panel", 255, "", 3, false},
      {"cloak firer", 101, cloakfirer, 1, true}, {"cloak firer faded", 100, cloakfirer, 1, false},
      {"other at 101", 101, "", 1, false},
  };
  for (const Case& c : cases) {
    again();
    s->alpha = c.alpha;
    s->classname = c.classname;
    form.hudmode = c.hudmode;
    s->shields[1] = 50;  // below 100 %: regenerates in every case
    // An interval of 0 makes the regeneration due at the first update.
    s->shieldregen = 0;
    form.updateshields(*s);
    EXPECT_EQ(drawnat(0), c.drawn) << c.name;
    EXPECT_DOUBLE_EQ(s->shields[1], 55) << c.name;
  }
}

TEST_F(Shields, TheArcShowsTheShieldAsItWasBeforeThisTicksRegeneration) {
  only(2, 90);
  s->shieldregen = 0;  // due this tick
  form.updateshields(*s);
  EXPECT_EQ(colourat(64), to565(rgbcolor(94, 197, 1)));  // 90 %, not 91.7
  EXPECT_DOUBLE_EQ(s->shields[2], 275);
}

// With shieldpct at 0 there is no full strength to take a percentage of, so the facing is skipped
// for drawing and for regeneration, even with 40 points on it.
TEST_F(Shields, AFacingWithoutAStartingStrengthIsLeftAlone) {
  s->shieldpct[3] = 0;
  s->shields[3] = 40;
  s->shieldregen = 0;
  form.updateshields(*s);
  EXPECT_FALSE(drawnat(192));
  EXPECT_DOUBLE_EQ(s->shields[3], 40);
}

// An interval of n means every (n + 1)th update: 3 gives ticks 4, 8 and 12, and 4 gives 5 and 10.
// A shield turn brings five points, 50 + 3 * 5 = 65, and an energy turn one, 10 + 2 = 12.
TEST_F(Shields, ShieldsAndEnergyRegenerateOncePerIntervalAndNotWhileFrozen) {
  s->shieldregen = 3;
  s->energyregen = 4;
  s->energy = 10;
  s->maxenergy = 100;
  for (int k = 1; k <= 4; ++k) s->shields[k] = 50;
  std::vector<int> shieldticks, energyticks;
  for (int t = 1; t <= 12; ++t) {
    double before = s->shields[1];
    int32_t energy = s->energy;
    form.updateshields(*s);
    if (s->shields[1] != before) shieldticks.push_back(t);
    if (s->energy != energy) energyticks.push_back(t);
  }
  EXPECT_EQ(shieldticks, (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(energyticks, (std::vector<int>{5, 10}));
  EXPECT_DOUBLE_EQ(s->shields[1], 65);
  EXPECT_EQ(s->energy, 12);

  form.frozen = 1;
  // Twenty updates would bring five shield turns if the freeze did not hold them back.
  for (int t = 0; t < 20; ++t) form.updateshields(*s);
  EXPECT_DOUBLE_EQ(s->shields[1], 65);
  EXPECT_EQ(s->energy, 12);
}

// Whether a facing is full is judged by its percentage before the five points go on. So 199.8 of
// 200 still gets them all and ends at 204.8, while 50 of 50 gets nothing. Generator damage of 2
// still lets a facing regenerate, and 3 stops it.
TEST_F(Shields, RegenerationSparesFullFacingsDeadGeneratorsAndAFullReserve) {
  s->shieldregen = s->energyregen = 0;
  s->shieldpct[1] = 2, s->shields[1] = 199.8;  // 99.9 %: ends above its starting strength, no clamp
  s->shieldpct[2] = 0.5, s->shields[2] = 50;    // full, though below 100 points
  s->shields[3] = 50, s->shielddamage[3] = 2;
  s->shields[4] = 50, s->shielddamage[4] = 3;
  s->energy = s->maxenergy = 80;
  form.updateshields(*s);
  EXPECT_DOUBLE_EQ(s->shields[1], 204.8);
  EXPECT_DOUBLE_EQ(s->shields[2], 50);
  EXPECT_DOUBLE_EQ(s->shields[3], 55);
  EXPECT_DOUBLE_EQ(s->shields[4], 50);
  EXPECT_EQ(s->energy, 80);
}

TEST_F(Shields, LateShipNumbersKeepAShieldIntervalOfTwo) {
  const std::pair<int, int32_t> cases[] = {{1, 38}, {10, 20}, {19, 2}, {20, 2}, {21, 2}, {40, 2}};
  for (auto [k, interval] : cases) {
    form.shipdefaults(*s, k);
    EXPECT_EQ(s->shieldregen, interval) << "ship " << k;
  }
  // Ship 20 regenerates every third tick, not every tick.
  form.shipdefaults(*s, 20);
  s->shields[1] = 10;
  s->shieldregencount = 0;
  for (int t = 0; t < 9; ++t) form.updateshields(*s);
  EXPECT_DOUBLE_EQ(s->shields[1], 25);
}
// With a pen of one pixel the arcs run inside their bounding box, the
// platform's right and bottom edges left out: from 110 to 709 round a ship
// at 410 with radius 300.
TEST_F(Shields, TheArcsLieOnTheShipsRadius) {
  drawinitialize(820, 820);
  surfacefill(0);
  s->x = s->y = 410;
  s->radius = 300;
  for (int k = 1; k <= 4; ++k) s->shields[k] = 5;  // 5 %: grey, one pixel wide
  form.updateshields(*s);
  const std::pair<int, int> edges[] = {{709, 410}, {410, 709}, {110, 410}, {410, 110}};
  const std::pair<int, int> beyond[] = {{710, 410}, {410, 710}, {109, 410}, {410, 109}};
  for (auto [x, y] : edges) EXPECT_TRUE(lit(x, y)) << x << ", " << y;
  for (auto [x, y] : beyond) EXPECT_FALSE(lit(x, y)) << x << ", " << y;
}
