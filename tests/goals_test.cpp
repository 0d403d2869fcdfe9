// The goal sequence and the goal monitor: the kinds, the clocks, the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "goalfixture.h"

namespace {

// Each test writes its own goal files, makes them pending through begin and then drives the goal
// monitor, either with battle->step for a whole tick that also draws the screen, or with check for
// the monitor alone. The results are read back from the form's goal fields and from the pixels on
// the surface. Entry 0 of goalpending is the failure flag and not a goal, while entries from 1 up
// are cleared as their goals end. Counters run in ticks, thirty to the second, so a file's 90
// becomes 2700. Ship 2 onwards serve as targets and protected ships, and a hull set to 0 is how a
// test kills one.
class Goals : public GoalFixture {};

// Red is in the lowest byte and blue in the third: 16752640 is 0xFFA000, that is blue 255, green
// 160, red 0.
constexpr TColor yellow = 65535, redclock = 255, lightblue = 16752640;

TEST_F(Goals, AFailClockOfNinetySecondsShowsItsTimeTurnsRedAndFailsOnce) {
  goal(1, {"SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "90", "ONFAIL", "SETPRESTIGE", "-7", "ENDGOAL"});
  begin({1});
  EXPECT_EQ(form->failcounter, 2700);
  KeyScript none;
  battle->step(none);
  EXPECT_EQ(form->failcounter, 2699);
  clockfont();
  // 2699 ticks are 89 whole seconds, since the remainder is dropped, so one tick after the start
  // the clock already reads 1 : 29.
  EXPECT_TRUE(shows(800, 560, "REMAINING TIME : 1 : 29", yellow));
  EXPECT_FALSE(shows(800, 560, "REMAINING TIME : 1 : 29", redclock));

  // 1801 and 1800 ticks both read 1 : 0, so only the colour can tell the two sides of the limit
  // apart.
  form->failcounter = 1802;  // 1801 after the tick: still yellow
  battle->step(none);
  clockfont();
  EXPECT_TRUE(shows(800, 560, "REMAINING TIME : 1 : 0", yellow));
  battle->step(none);  // 1800
  clockfont();
  EXPECT_TRUE(shows(800, 560, "REMAINING TIME : 1 : 0", redclock));

  form->failcounter = 2700;
  // 2699 steps leave the counter at 1 with the goal still running; the 2700th step below brings it
  // to 0 and fails the goal.
  for (int t = 1; t < 2700; ++t) battle->step(none);
  EXPECT_EQ(form->goalpending[0], 0);
  EXPECT_EQ(form->failcounter, 1);
  battle->step(none);
  EXPECT_EQ(form->goalpending[0], 1);
  EXPECT_EQ(form->goalpending[1], 0);
  EXPECT_EQ(form->primarytargetgoal, 0);
  EXPECT_EQ(form->failclock, 0);
  // Further ticks after the failure would add another -7 each if the ONFAIL block ran again.
  for (int t = 0; t < 5; ++t) battle->step(none);
  EXPECT_EQ(form->missionprestige, -7);  // ONFAIL ran once
  EXPECT_EQ(form->goalsdone, 1);
}

// A clock the goal does not count would stand still on the screen: it is
// neither counted nor drawn.
TEST_F(Goals, AClockIsShownOnlyUnderAGoalThatCountsIt) {
  struct Row {
    const char* name;
    std::vector<std::string> goal;
    bool shown;
  };
  const std::vector<Row> rows = {
      {"a destroy goal's fail clock", {"SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "100"}, true},
      {"a waypoint goal's fail clock", {"SETWAYPOINTX", "9000", "SETWAYPOINTY", "0", "SETFAILCOUNTER", "100"}, true},
      {"a protect goal's completion clock", {"SETPROTECTED", "2", "SETCOMPLETECOUNTER", "100"}, true},
      {"a protect goal's fail clock", {"SETPROTECTED", "2", "SETFAILCOUNTER", "100"}, false},
      {"a destroy goal's completion clock", {"SETPRIMARYTARGET", "2", "SETCOMPLETECOUNTER", "100"}, false},
      {"a waypoint goal's completion clock",
       {"SETWAYPOINTX", "9000", "SETWAYPOINTY", "0", "SETCOMPLETECOUNTER", "100"},
       false},
  };
  // The surface holds 16-bit pixels, so the colour has to be converted before it is compared with
  // them.
  const uint16_t clockcolour = to565(yellow);
  for (const Row& row : rows) {
    std::vector<std::string> body = row.goal;
    body.push_back("ENDGOAL");
    goal(1, body);
    begin({1});
    battle->step({});
    // Each row sets just one of the two clocks and the other is 0, so the sum is the clock under
    // test: 100 seconds are 3000 ticks, 2999 once it has been counted.
    EXPECT_EQ(form->failcounter + form->completecounter, row.shown ? 2999 : 3000) << row.name;
    clockfont();
    EXPECT_EQ(shows(800, 560, "REMAINING TIME : 1 : 39", yellow), row.shown) << row.name;
    // A missing 1 : 39 alone would not prove that no clock is drawn, as a stopped one would read 1
    // : 40. Hence the count of clock-coloured pixels over the whole area that text would cover.
    int coloured = 0;
    for (int y = 560; y < 560 + canvastextheight("R"); ++y)
      for (int x = 800; x < 800 + canvastextwidth("REMAINING TIME : 1 : 40"); ++x)
        coloured += surfacepixels()[y * surfacewidth() + x] == clockcolour;
    EXPECT_EQ(coloured > 0, row.shown) << row.name;
  }
}

TEST_F(Goals, ALongClockIsLightBlue) {
  goal(1, {"SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "200", "ENDGOAL"});
  begin({1});
  battle->step({});
  clockfont();
  // 200 seconds are 6000 ticks; after one tick 5999 / 30 gives 199 seconds, which is 3 : 19.
  EXPECT_TRUE(shows(800, 560, "REMAINING TIME : 3 : 19", lightblue));
}

TEST_F(Goals, DestroyGoalsCompleteWhenTheirShipsHullReachesZero) {
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  goal(2, {"SETPRIMARYTARGET", "3", "ENDGOAL"});
  begin({1, 2});
  KeyScript none;
  battle->step(none);
  EXPECT_EQ(form->currentgoal, 1);
  lode[2]->hull = 0;
  // One tick both ends goal 1 and loads goal 2, so the new target is in force at once.
  battle->step(none);
  EXPECT_EQ(form->goalpending[1], 0);
  EXPECT_EQ(form->currentgoal, 2);
  EXPECT_EQ(form->primarytarget, 3);
  EXPECT_EQ(form->primarytargetgoal, 1);
  EXPECT_EQ(form->goalsdone, 0);
  lode[3]->hull = 0;
  battle->step(none);
  EXPECT_EQ(form->primarytargetgoal, 0);
  // The end of the whole sequence is noticed one tick after the last goal has ended, when the
  // monitor finds no goal left to watch.
  battle->step(none);
  EXPECT_EQ(form->goalsdone, 1);
  EXPECT_EQ(form->goalpending[0], 0);
}

TEST_F(Goals, AProtectGoalCompletesWhenItsClockRunsOutAndFailsWhenItsShipDies) {
  goal(1, {"SETPROTECTED", "2", "SETCOMPLETECOUNTER", "30", "ENDGOAL"});
  goal(2, {"SETPROTECTED", "3", "SETCOMPLETECOUNTER", "30", "ENDGOAL"});
  begin({1, 2});
  EXPECT_EQ(form->completecounter, 900);
  // 30 seconds are 900 ticks: 899 checks leave one tick on the clock, and the next check completes
  // the goal.
  check(899);
  EXPECT_EQ(form->currentgoal, 1);
  check();
  EXPECT_EQ(form->goalpending[1], 0);
  EXPECT_EQ(form->currentgoal, 2);
  EXPECT_EQ(form->protectedship, 3);
  EXPECT_EQ(form->completecounter, 900);  // the next goal's own clock
  check(10);
  // The clock still has 890 ticks to run, so the death of ship 3 is what ends the goal, as a
  // failure.
  lode[3]->hull = 0;
  check();
  EXPECT_EQ(form->goalpending[0], 1);
  EXPECT_EQ(form->goalpending[2], 0);
  EXPECT_EQ(form->protectedgoal, 0);
  EXPECT_EQ(form->completeclock, 0);
}

struct WaypointCase {
  const char* name;
  int zoom, mapx;  // the goal's point, pixels at zoom 1 right of the origin
  bool reached;
  double shipx = 0;  // the player's ship right of the origin, pixels
  int mapy = 0;      // the goal's point below the origin, pixels at zoom 1
};

// The parameter interface is added to the same fixture, so that each case runs in a fresh battle
// with its own goal files.
class Waypoints : public Goals, public ::testing::WithParamInterface<WaypointCase> {};

TEST_P(Waypoints, AreReachedWithinTwoThousandMetres) {
  const WaypointCase& c = GetParam();
  // The zoom must be set before begin, because loading the goal divides the file's coordinates by
  // it. It is a global, so it is put back to 1 before the checks at the end.
  meritko = static_cast<uint8_t>(c.zoom);
  goal(1, {"SETWAYPOINTX", std::to_string(c.mapx), "SETWAYPOINTY", std::to_string(c.mapy), "ENDGOAL"});
  lode[1]->x = form->originx + c.shipx;
  lode[1]->y = form->originy;
  begin({1});
  EXPECT_DOUBLE_EQ(form->waypointx, form->originx + c.mapx / static_cast<double>(c.zoom));
  EXPECT_DOUBLE_EQ(form->waypointy, form->originy + c.mapy / static_cast<double>(c.zoom));
  // A map pixel is 4 metres at zoom 1 and 8 at zoom 2. A file value of 525 at zoom 2 lies 262.5
  // pixels away, which is 2100 metres, the same as at zoom 1.
  check();
  meritko = 1;
  EXPECT_EQ(form->goalpending[1], c.reached ? 0 : 1);
  EXPECT_EQ(form->waypointgoal, c.reached ? 0 : 1);
  if (c.reached) {
    // 50000 is what the coordinates hold while no waypoint is set; ending the goal puts both back
    // to it.
    EXPECT_EQ(form->waypointx, 50000);
    EXPECT_EQ(form->waypointy, 50000);
  }
}

// 500 stands exactly on the limit of 2000 metres and still counts as reached, while 525 is 2100
// metres. The negative and the vertical cases show that the distance is taken regardless of
// direction.
INSTANTIATE_TEST_SUITE_P(Goals, Waypoints,
                         ::testing::Values(WaypointCase{"Zoom1At525", 1, 525, false},
                                           WaypointCase{"Zoom1At500", 1, 500, true},
                                           WaypointCase{"Zoom2At525", 2, 525, false},
                                           WaypointCase{"Zoom2At500", 2, 500, true},
                                           WaypointCase{"Zoom1Behind", 1, -500, true},
                                           // 2000.5 metres round to the even 2000; 2000.8 to 2001
                                           WaypointCase{"HalfAMetrePastRoundsToEven", 1, 500, true, -0.125},
                                           WaypointCase{"MostOfAMetrePast", 1, 500, false, -0.2},
                                           WaypointCase{"Zoom2Below", 2, 0, true, 0, 500},
                                           WaypointCase{"Zoom2FarBelow", 2, 0, false, 0, 525}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointer's sprite (the fixture's plain picture) as a box on the screen.
struct Box {
  // The edges start inside out, so the first pixel found sets all four; an empty box is told by
  // its count of 0.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  uint16_t brightest = 0;
};
// Scans the whole surface, so the caller has to fill it with black first; anything else with
// unequal red and blue would be taken for the pointer.
Box pointerbox() {
  Box b;
  for (int y = 0; y < surfaceheight(); ++y)
    for (int x = 0; x < surfacewidth(); ++x) {
      uint16_t p = surfacepixels()[y * surfacewidth() + x];
      TColor c = from565(p);
      int r = c & 255, bl = (c >> 16) & 255;
      // The sprite is grey-blue; the distance text is white and its edges
      // grey, with equal red and blue.
      if (r == bl) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      ++b.count;
      // Blue serves as the measure of brightness, which lets the fading test compare how strongly
      // the sprite was blended.
      b.brightest = std::max<uint16_t>(b.brightest, static_cast<uint16_t>(bl));
    }
  return b;
}

// The offset of the target from the ship is in pixels. Angles count 256 to a full turn with y
// pointing down: 0 is right, 64 below, 128 left and 192 above.
struct PointerCase {
  const char* name;
  double dx, dy;
  int angle;  // -1: not drawn
};

class Pointers : public Goals, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(Pointers, PointFromTheShipTowardsTheTarget) {
  const PointerCase& c = GetParam();
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  begin({1});
  Tlod& p = *lode[1];
  // With the ship on the view centre, the bearing seen from the centre and the one seen from the
  // ship are the same, so the case has one clear angle.
  p.x = form->centerx, p.y = form->centery;
  lode[2]->x = p.x + c.dx, lode[2]->y = p.y + c.dy;
  surfacefill(0);
  surfacecanvas().Font = TFont{};
  surfacecanvas().Brush.Color = 255;  // what the frame left: the text's cell is black all the same
  check();
  Box b = pointerbox();
  if (c.angle < 0) {
    EXPECT_EQ(b.count, 0);
    return;
  }
  ASSERT_GT(b.count, 0);
  // The sprite's middle stands 150 pixels from the ship along the bearing, and the distance text
  // 110 pixels along the same line.
  int cx = Round(p.x + bytecos(c.angle) * 150), cy = Round(p.y + bytesin(c.angle) * 150);
  EXPECT_NEAR((b.left + b.right) / 2.0, cx, 1.0);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, cy, 1.0);
  bool upright = c.angle == 64 || c.angle == 192;
  EXPECT_EQ(b.bottom - b.top > b.right - b.left, upright);  // the 40 x 20 sprite turned
  double d = std::hypot(c.dx, c.dy);
  EXPECT_EQ(surfacecanvas().Font.Color, 0);  // the texts drawn after it are black again
  // A target 600 pixels off at zoom 1 is told as 2400 m, in white.
  EXPECT_TRUE(shows(Round(p.x + bytecos(c.angle) * 110), Round(p.y + bytesin(c.angle) * 110),
                    std::to_string(Round(d * 4)) + " m", 16777215));
}

// The pointer appears only beyond 300 pixels: at exactly 300 nothing is drawn, at 301 it is.
INSTANTIATE_TEST_SUITE_P(Goals, Pointers,
                         ::testing::Values(PointerCase{"Below", 0, 600, 64}, PointerCase{"Above", 0, -600, 192},
                                           PointerCase{"Right", 600, 0, 0}, PointerCase{"Left", -600, 0, 128},
                                           PointerCase{"At300", 300, 0, -1}, PointerCase{"At301", 301, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Goals, EveryKindOfGoalPointsToItsObject) {
  const std::vector<std::vector<std::string>> kinds = {
      {"SETPRIMARYTARGET", "2"}, {"SETPROTECTED", "2"}, {"SETWAYPOINTX", "600", "SETWAYPOINTY", "0"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind[0]);
    std::vector<std::string> body = kind;
    body.push_back("ENDGOAL");
    goal(1, body);
    begin({1});
    Tlod& p = *lode[1];
    // Waypoint coordinates count from the origin, so the ship and the view centre are moved there;
    // then all three kinds have their object 600 pixels to the right.
    p.x = form->originx, p.y = form->originy;
    form->centerx = p.x, form->centery = p.y;
    lode[2]->x = p.x + 600, lode[2]->y = p.y;
    surfacefill(0);
    check();
    Box b = pointerbox();
    ASSERT_GT(b.count, 0);
    EXPECT_NEAR((b.left + b.right) / 2.0, p.x + 150, 1.0);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, p.y, 1.0);
  }
}

// The bearing is taken from the view centre, the pointer stands around the
// ship: with the ship off the centre the two differ.
TEST_F(Goals, ThePointersDirectionIsSeenFromTheViewCentre) {
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  begin({1});
  Tlod& p = *lode[1];
  // Seen from the centre the target is straight below; seen from the ship it would be down and to
  // the right, so a bearing taken from the ship would miss the expected place.
  p.x = form->centerx - 400, p.y = form->centery;
  lode[2]->x = form->centerx, lode[2]->y = form->centery + 600;
  surfacefill(0);
  check();
  Box b = pointerbox();
  ASSERT_GT(b.count, 0);
  EXPECT_NEAR((b.left + b.right) / 2.0, p.x, 1.0);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, p.y + 150, 1.0);
}

TEST_F(Goals, ThePointerFadesInBetweenThreeAndFiveHundredPixels) {
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  begin({1});
  Tlod& p = *lode[1];
  p.x = form->centerx, p.y = form->centery;
  auto brightness = [&](double d) {
    lode[2]->x = p.x + d, lode[2]->y = p.y;
    surfacefill(0);
    check();
    return pointerbox().brightest;
  };
  // These distances are blended with an alpha of the distance less 250: 320 gives 70, 400 gives
  // 150 and 500 gives 250.
  int faint = brightness(320), half = brightness(400), full = brightness(500), beyond = brightness(501),
      far = brightness(5000);
  EXPECT_LT(faint, half);
  EXPECT_LT(half, full);
  EXPECT_EQ(beyond, far);  // 251 is above 250: opaque
  // Alphas 250 and 255 may round to the same 16-bit colour, so equality is allowed here.
  EXPECT_GE(far, full);
}

TEST_F(Goals, ThePointersAlphaAndDistanceFollowTheRule) {
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  begin({1});
  Tlod& p = *lode[1];
  p.x = form->centerx, p.y = form->centery;
  TPictureCollectionItem* item = imageitem(form->ImageListPanel, panelitem::goalpointer);
  ASSERT_NE(item, nullptr);
  int cx = Round(p.x + 150), cy = Round(p.y);
  auto pixel = [&] { return surfacepixels()[(cy - 5) * surfacewidth() + cx]; };  // above the text
  // Rows: distance in pixels, the alpha the sprite is blended with.
  for (auto [d, alpha] : {std::pair{301, 51}, {400, 150}, {500, 250}, {501, 255}, {5000, 255}}) {
    surfacefill(0);
    // The sprite is first drawn directly with the alpha of the row, and the monitor's own drawing
    // must then give the same pixel. This checks the exact alpha without working out the blend.
    spritedrawrotatedalpha(item, cx, cy, itemwidth(item), itemheight(item), 0, 0.5, 0.5, 0, alpha);
    uint16_t expected = pixel();
    lode[2]->x = p.x + d, lode[2]->y = p.y;
    surfacefill(0);
    check();
    EXPECT_EQ(pixel(), expected) << d;
  }
  // The distance is told in metres of the map, whatever the zoom.
  meritko = 2;
  // 600 pixels at zoom 2 are 600 * 4 * 2 = 4800 metres.
  lode[2]->x = p.x + 600;
  surfacefill(0);
  surfacecanvas().Font = TFont{};
  check();
  meritko = 1;
  EXPECT_TRUE(shows(Round(p.x + 110), Round(p.y), "4800 m", 16777215));
}

TEST_F(Goals, AfterGoalOneTheNextPendingGoalIsCurrent) {
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  goal(3, {"SETPRIMARYTARGET", "4", "ENDGOAL"});
  // Goal 2 has neither a file nor a pending flag; the search passes over it and stops at goal 3.
  begin({1, 3});
  lode[2]->hull = 0;
  check();
  EXPECT_EQ(form->currentgoal, 3);
  EXPECT_EQ(form->primarytarget, 4);
}

TEST_F(Goals, AGoalFileThatIsNotPendingIsNeverRead) {
  goal(1, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  goal(100, {"SETPRIMARYTARGET", "3", "ENDGOAL"});  // left over, not defined by this battle
  begin({1});
  lode[2]->hull = 0;
  ::testing::internal::CaptureStderr();
  check();
  // Goals 2 to 100 are passed over by their pending flags alone, so no file is opened and nothing
  // is reported.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(form->primarytargetgoal, 0);
  EXPECT_EQ(form->primarytarget, 0);
  check();
  EXPECT_EQ(form->goalsdone, 1);
}

TEST_F(Goals, TheSequenceStopsAtGoalHundred) {
  goal(100, {"SETPRIMARYTARGET", "2", "ENDGOAL"});
  form->goalsactive = 1;
  form->goalpending[100] = 1;
  // Starting at 99 makes the next call step straight onto the last goal.
  form->currentgoal = 99;
  form->dalsigoal();
  EXPECT_EQ(form->currentgoal, 100);
  check();
  EXPECT_EQ(form->goalsdone, 0);
  lode[2]->hull = 0;
  // The first check ends goal 100 and the later ones find the sequence finished; the current goal
  // must not move on to 101, nor may the direct call below move it.
  check(3);
  EXPECT_EQ(form->currentgoal, 100);
  EXPECT_EQ(form->goalsdone, 1);
  form->dalsigoal();
  EXPECT_EQ(form->currentgoal, 100);
}

struct ShipNumberCase {
  const char* name;
  const char* keyword;
  int ship;
};

class BadShipNumbers : public Goals, public ::testing::WithParamInterface<ShipNumberCase> {};

TEST_P(BadShipNumbers, AreToldAndSetNoGoal) {
  const ShipNumberCase& c = GetParam();
  goal(1, {"SETFAILCOUNTER", "10", c.keyword, std::to_string(c.ship), "ENDGOAL"});
  ::testing::internal::CaptureStderr();
  begin({1});
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("goal1.dat, line 5"), std::string::npos) << told;
  EXPECT_EQ(form->primarytargetgoal, 0);
  EXPECT_EQ(form->protectedgoal, 0);
  EXPECT_EQ(form->failclock, 1);  // the rest of the goal stands
  for (int t = 0; t < 3; ++t) battle->step({});
  EXPECT_EQ(form->goalpending[1], 1);
}

// The battle has ships 1 to 4, so 0 and 5 lie just outside the range on either side.
INSTANTIATE_TEST_SUITE_P(Goals, BadShipNumbers,
                         ::testing::Values(ShipNumberCase{"TargetZero", "SETPRIMARYTARGET", 0},
                                           ShipNumberCase{"TargetPastTheLast", "SETPRIMARYTARGET", 5},
                                           ShipNumberCase{"TargetPastTheArray", "SETPRIMARYTARGET", 1000},
                                           ShipNumberCase{"ProtectedNegative", "SETPROTECTED", -1},
                                           ShipNumberCase{"ProtectedPastTheLast", "SETPROTECTED", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Goals, AnEndedGoalLeavesNothingToTheNext) {
  // Goal 1 sets every kind of object and both clocks, so that anything not cleared at its end
  // would show up under goal 2, which sets only a protected ship.
  goal(1, {"SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "60", "SETWAYPOINTX", "5000", "SETWAYPOINTY", "0",
           "SETPROTECTED", "3", "SETCOMPLETECOUNTER", "100", "ENDGOAL"});
  goal(2, {"SETPROTECTED", "4", "ENDGOAL"});
  begin({1, 2});
  lode[2]->hull = 0;
  check();
  EXPECT_EQ(form->currentgoal, 2);
  EXPECT_EQ(form->primarytargetgoal, 0);
  EXPECT_EQ(form->waypointgoal, 0);
  EXPECT_EQ(form->failclock, 0);
  EXPECT_EQ(form->completeclock, 0);
  EXPECT_EQ(form->failcounter, 0);
  EXPECT_EQ(form->completecounter, 0);
  EXPECT_EQ(form->waypointx, 50000);
  EXPECT_EQ(form->waypointy, 50000);
  EXPECT_EQ(form->protectedgoal, 1);
  EXPECT_EQ(form->protectedship, 4);
  // If the old protection were still in force, this death would fail the mission; goal 2 guards
  // ship 4 and stays pending.
  lode[3]->hull = 0;  // goal 1's protected ship no longer counts
  check();
  EXPECT_EQ(form->goalpending[0], 0);
  EXPECT_EQ(form->goalpending[2], 1);
}

TEST_F(Goals, AGoalEndsOnceEvenWhenItFailsAndCompletesInOneTick) {
  goal(1, {"SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "1", "SETPROTECTED", "3", "ONCOMPLETE", "SETPRESTIGE",
           "100", "ONFAIL", "SETPRESTIGE", "-1", "ENDGOAL"});
  goal(2, {"SETPRIMARYTARGET", "4", "ENDGOAL"});
  begin({1, 2});
  // SETFAILCOUNTER 1 gives 30 ticks; setting the counter to 1 makes it run out in the very next
  // check, together with both deaths.
  form->failcounter = 1;
  lode[2]->hull = 0;
  lode[3]->hull = 0;
  check();
  // Only the failure counts: the result would be 99 if both blocks ran, and -2 if the clock and
  // the lost ship each ran ONFAIL.
  EXPECT_EQ(form->missionprestige, -1);
  EXPECT_EQ(form->goalpending[0], 1);
  check(2);
  EXPECT_EQ(form->missionprestige, -1);
  EXPECT_EQ(form->currentgoal, 1);  // a failed mission takes no further goal
}

// The monitor runs before the ships move: a ship found dead in the tick its
// clock runs out died while the clock still ran.
TEST_F(Goals, EveryKindOfGoalFailsWhenItsFailureAndItsCompletionComeInOneTick) {
  struct Row {
    const char* name;
    std::vector<std::string> setup;
    // Tells which of the two counters the row brings to its last tick.
    int32_t GoalState::*clock;
  };
  const Row rows[] = {
      {"destroy: clock out, target dead", {"SETPRIMARYTARGET", "2", "SETFAILCOUNTER", "1"}, &GoalState::failcounter},
      {"protect: clock out, protected ship dead",
       {"SETPROTECTED", "2", "SETCOMPLETECOUNTER", "1"},
       &GoalState::completecounter},
      {"waypoint: clock out, point reached",
       {"SETWAYPOINTX", "0", "SETWAYPOINTY", "0", "SETFAILCOUNTER", "1"},
       &GoalState::failcounter},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before ended in a failure with ship 2 dead, so the prestige, the flags including
    // entry 0, the hull and the ship's place are set again before the goal begins.
    form->missionprestige = 0;
    for (auto& p : form->goalpending) p = 0;
    lode[2]->hull = 1000;
    lode[1]->x = form->originx, lode[1]->y = form->originy;
    std::vector<std::string> body = row.setup;
    for (const char* l : {"ONCOMPLETE", "SETPRESTIGE", "100", "ONFAIL", "SETPRESTIGE", "-1", "ENDGOAL"})
      body.push_back(l);
    goal(1, body);
    goal(2, {"SETPRIMARYTARGET", "4", "ENDGOAL"});
    // Goals 2 and 100 wait behind goal 1 to show that a failure clears every pending goal up to
    // the last entry.
    begin({1, 2, 100});
    static_cast<GoalState&>(*form).*row.clock = 1;
    // This kills the target or the protected ship of the first two rows. The waypoint row does not
    // need it, as its point is the origin, where the player's ship already stands.
    lode[2]->hull = 0;
    check();
    EXPECT_EQ(form->missionprestige, -1);
    EXPECT_EQ(form->goalpending[0], 1);
    EXPECT_EQ(form->goalpending[2], 0);
    EXPECT_EQ(form->goalpending[100], 0);
    check(2);
    EXPECT_EQ(form->goalsdone, 1);
    EXPECT_EQ(form->missionprestige, -1);
    EXPECT_EQ(form->currentgoal, 1);
  }
}

TEST_F(Goals, TheFirstGoalStartsClean) {
  form->waypointy = 7;  // what an earlier battle's goal may have left
  form->primarytarget = 3;
  // Only x is given, so y shows whether loading the goal cleared the old value of 7.
  goal(1, {"SETWAYPOINTX", "100", "ENDGOAL"});
  begin({1});
  EXPECT_EQ(form->waypointy, 50000);
  EXPECT_EQ(form->primarytarget, 0);
}

TEST_F(Goals, DestroyAndWaypointGoalsCountTheFailClockTwice) {
  goal(1, {"SETPRIMARYTARGET", "2", "SETWAYPOINTX", "5000", "SETWAYPOINTY", "0", "SETFAILCOUNTER", "10",
           "ENDGOAL"});
  begin({1});
  check(5);
  // Each of the two kinds takes one tick off the shared clock per check: 10 seconds are 300 ticks,
  // and 5 checks remove 10.
  EXPECT_EQ(form->failcounter, 290);
}

struct BrokenCase {
  const char* name;
  std::vector<std::string> body;  // goal 1 after its set-up line
  bool removefile;
};

class BrokenBlocks : public Goals, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenBlocks, AreToldAndTheNextGoalStarts) {
  const BrokenCase& c = GetParam();
  std::vector<std::string> body = {"SETPRIMARYTARGET", "2"};
  body.insert(body.end(), c.body.begin(), c.body.end());
  goal(1, body);
  goal(2, {"SETPRIMARYTARGET", "3", "ENDGOAL"});
  begin({1, 2});
  // The goal is already loaded, but its ONCOMPLETE block is read from the file when the goal ends,
  // so a file removed now is missed only then.
  if (c.removefile) std::filesystem::remove(files::resolve(goalfilename(1)));
  lode[2]->hull = 0;
  ::testing::internal::CaptureStderr();
  // The error must not hold up the sequence: goal 1 is still ended and goal 2 loaded in the same
  // check.
  check();
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("goal1.dat"), std::string::npos) << told;
  EXPECT_EQ(form->goalpending[1], 0);
  EXPECT_EQ(form->currentgoal, 2);
  EXPECT_EQ(form->primarytargetgoal, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, BrokenBlocks,
    ::testing::Values(BrokenCase{"BadNumber", {"ONCOMPLETE", "SETPRESTIGE", "many", "ENDGOAL"}, false},
                      BrokenCase{"NumberMissing", {"ONCOMPLETE", "SETPRESTIGE"}, false},
                      BrokenCase{"FileGone", {"ENDGOAL"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
  const char* name;
  int width, height;
  bool fail, complete;
  int x, y;  // the fail clock's place, or the completion clock's when alone
};

class Clocks : public Goals, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clocks, StandOnTheScreenAndNotOverEachOther) {
  const ClockCase& c = GetParam();
  form->fullscreen(c.width, c.height, 0);
  form->goalsactive = 1;
  // The state is set directly, without a goal file. A clock is drawn only under a goal that counts
  // it, so the fail clock gets a target goal here and the completion clock a protect goal below.
  form->failclock = form->primarytargetgoal = c.fail, form->failcounter = 2000;
  form->completeclock = form->protectedgoal = c.complete, form->completecounter = 4000;
  surfacefill(0);
  form->missionclock();
  EXPECT_EQ(surfacecanvas().Font.Name, "default");  // what the texts after it are drawn in
  EXPECT_EQ(surfacecanvas().Font.Size, 8);
  clockfont();
  int h = canvastextheight("R");
  if (c.fail) {
    // 2000 ticks are 66 seconds, shown as 1 : 6 without a leading zero; 4000 are 133 seconds,
    // shown as 2 : 13.
    EXPECT_TRUE(shows(c.x, c.y, "REMAINING TIME : 1 : 6", yellow));
  }
  if (c.complete) {
    // With both clocks on the screen the completion clock moves up by one line of text; alone it
    // takes the fail clock's place.
    EXPECT_TRUE(shows(c.x, c.fail ? c.y - h : c.y, "REMAINING TIME : 2 : 13", lightblue));
  }
}

TEST_F(Goals, AClockRunOutIsNotDrawnAndLeavesItsPlaceToTheOther) {
  form->goalsactive = 1;
  form->failclock = form->primarytargetgoal = 1, form->failcounter = 0;
  form->completeclock = form->protectedgoal = 1, form->completecounter = 4000;
  surfacefill(0);
  form->missionclock();
  clockfont();
  // The text is expected at the lower place, not one line above it, as the fail clock at 0 takes
  // up no room.
  EXPECT_TRUE(shows(800, 560, "REMAINING TIME : 2 : 13", lightblue));
}

TEST_F(Goals, TheClocksColourChangesAtHalfAMinuteAndAMinute) {
  // Rows: ticks left, colour; the text is drawn by the font of the clock.
  form->goalsactive = 1;
  // Each limit is tested on both sides: red up to 1800 ticks, yellow up to 3600, light blue from
  // 3601.
  for (auto [ticks, colour] : {std::pair{1800, redclock}, {1801, yellow}, {3600, yellow}, {3601, lightblue}}) {
    form->failclock = form->waypointgoal = 1, form->failcounter = ticks;
    // The second half of the loop leaves the completion clock on, so it has to be switched off
    // before the fail clock is tested alone.
    form->completeclock = form->protectedgoal = 0;
    surfacefill(0);
    form->missionclock();
    clockfont();
    std::string text = "REMAINING TIME : " + std::to_string(ticks / 1800) + " : " + std::to_string(ticks / 30 % 60);
    EXPECT_TRUE(shows(800, 560, text, colour)) << ticks;
    form->failclock = form->waypointgoal = 0, form->completeclock = form->protectedgoal = 1;
    form->completecounter = ticks;
    surfacefill(0);
    form->missionclock();
    clockfont();
    EXPECT_TRUE(shows(800, 560, text, colour)) << "completion " << ticks;
  }
}

// The place keeps its distance from the right and bottom edges: 1024 - 224 = 800 and 768 - 208 =
// 560, and on the small screen 800 - 224 = 576 and 600 - 208 = 392.
INSTANTIATE_TEST_SUITE_P(Goals, Clocks,
                         ::testing::Values(ClockCase{"FailAtFullSize", 1024, 768, true, false, 800, 560},
                                           ClockCase{"CompleteAtFullSize", 1024, 768, false, true, 800, 560},
                                           ClockCase{"BothAtFullSize", 1024, 768, true, true, 800, 560},
                                           ClockCase{"FailAtSmall", 800, 600, true, false, 576, 392},
                                           ClockCase{"BothAtSmall", 800, 600, true, true, 576, 392}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
