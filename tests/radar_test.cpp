/*
 * Draws the radar and reads it back pixel by pixel around its centre (cx, cy). The player occupies
 * slot 1 of lode and add() appends ships after it, so the first ship added is lode[2], the slot
 * that player->target points at. A world offset becomes radar pixels by rounding it and then
 * dividing by 64 with truncation, so 640 lands at 10. Tests that draw more than once call clear()
 * in between, or pixels from the earlier stage would reach the next check. Tables of cases cover
 * ships, map objects and the scan ping, and plain tests cover the rest.
 */
#include <functional>

#include "battle/classnames.h"
#include "panelfixture.h"

namespace {

class Radar : public PanelFixture {};

// One ship and the dot expected for it. Side 1 is the player's, 2 the enemy and 3 neither; setup
// changes the ship after it has been placed.
struct ShipCase {
  const char* name;
  std::function<void(Tlod&)> setup;
  uint8_t side;
  double dx, dy;  // world pixels from the player
  int x, y;       // where the dot lands, radar pixels from the centre
  TColor colour;  // 0: no dot
};

class RadarShips : public PanelFixture, public ::testing::WithParamInterface<ShipCase> {};

// For cases that turn on side or place alone: the ship stays just as add() made it.
const auto whole = [](Tlod&) {};

}  // namespace

TEST_P(RadarShips, DotByVisibilityAndPlace) {
  const ShipCase& k = GetParam();
  Tlod& s = add(k.side, k.dx, k.dy);
  k.setup(s);
  draw();
  // A ship's dot is 2 x 2 pixels with (k.x, k.y) as its top left, so all four must match. With
  // colour 0 the same four must be black.
  for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_TRUE(is(cx + k.x + i, cy + k.y + j, k.colour)) << "pixel " << i << "," << j;
}

// An enemy needs alpha above 50, or revealed set, except that a cloakfirer stays hidden when only
// revealed. The range limit is a circle of 60 radar pixels: 3839 / 64 truncates to 59 and shows,
// 3840 gives 60 and does not, and 2752 on both axes gives 43 and 43, about 60.8 from the centre,
// so it is out. Rounding comes before the division: 127.5 becomes 128 and lands at 2, where plain
// truncation to 127 would give 1.
INSTANTIATE_TEST_SUITE_P(
    Visibility, RadarShips,
    ::testing::Values(
        ShipCase{"FriendlyAlways", [](Tlod& s) { s.alpha = 0; }, 1, 640, 320, 10, 5, radarblue},
        ShipCase{"DeadFriendlyNone", [](Tlod& s) { s.hull = 0; }, 1, 640, 320, 10, 5, 0},
        ShipCase{"VisibleEnemy", [](Tlod& s) { s.alpha = 51; }, 2, 640, 320, 10, 5, radarred},
        ShipCase{"EnemyAtAlpha50None", [](Tlod& s) { s.alpha = 50; }, 2, 640, 320, 10, 5, 0},
        ShipCase{"RevealedEnemy", [](Tlod& s) { s.alpha = 0, s.revealed = 1; }, 2, 640, 320, 10, 5, radarred},
        ShipCase{"RevealedCloakFirerNone",
                 [](Tlod& s) { s.alpha = 0, s.revealed = 1, s.classname = cloakfirer; }, 2, 640, 320, 10, 5, 0},
        ShipCase{"VisibleCloakFirer", [](Tlod& s) { s.classname = cloakfirer; }, 2, 640, 320, 10, 5, radarred},
        ShipCase{"DeadEnemyNone", [](Tlod& s) { s.hull = -5; }, 2, 640, 320, 10, 5, 0},
        ShipCase{"OtherSideNone", whole, 3, 640, 320, 10, 5, 0},
        ShipCase{"JustInsideSixty", whole, 1, 3839, 0, 59, 0, radarblue},
        ShipCase{"ExactlySixtyOff", whole, 1, 3840, 0, 60, 0, 0},
        ShipCase{"DiagonalOutsideSixty", whole, 1, 2752, -2752, 43, -43, 0},
        // Round(-100) div 64 is -1 and Round(-200) div 64 is -3, not -2 and -4.
        ShipCase{"DivisionTruncatesTowardZero", whole, 1, -100, -200, -1, -3, radarblue},
        ShipCase{"HalvesRoundBeforeDividing", whole, 1, 127.5, -319.5, 2, -5, radarblue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Radar, ZoomedRadarScaleCoversTheSameWorld) {
  // 400 / 16 is 25; at 64 world pixels to a radar pixel the same ship would land at 6.
  radarscale = 16;
  add(1, 400, 0);
  draw();
  EXPECT_TRUE(is(cx + 25, cy, radarblue));
}

TEST_F(Radar, TheTargetGetsAHollowBoxInItsSideColour) {
  Tlod& enemy = add(2, 640, 640);
  // The target is the address of a slot, not of a ship, so it stays valid when the slot is emptied
  // and draw() has to look through it.
  player->target = &lode[2];
  draw();
  const int x = cx + 10, y = cy + 10;
  // The box is a 4 x 4 outline one pixel outside the dot, from x - 1 to x + 2; the loop walks all
  // four sides and passes each corner twice.
  for (int i = -1; i <= 2; ++i) {
    EXPECT_TRUE(is(x + i, y - 1, radarred) && is(x + i, y + 2, radarred)) << i;
    EXPECT_TRUE(is(x - 1, y + i, radarred) && is(x + 2, y + i, radarred)) << i;
  }
  EXPECT_TRUE(blank(x, y, 2, 2));  // the box's fill covers the dot
  EXPECT_TRUE(blank(x + 3, y - 1, 1, 5));

  clear();
  enemy.alpha = 0;  // not shown: no dot, no box
  draw();
  EXPECT_TRUE(blank(x - 1, y - 1, 5, 5));

  clear();
  enemy.alpha = 255;
  enemy.x = player->x + 3840;  // off the radar
  draw();
  // 3840 / 64 is 60, so a box drawn there would have its left edge at 59, the first column
  // checked.
  EXPECT_TRUE(blank(cx + 59, y - 1, 5, 5));

  clear();
  enemy.x = player->x + 640;
  enemy.side = 1;  // a friend's box is blue
  draw();
  EXPECT_TRUE(is(x - 1, y - 1, radarblue) && is(x + 2, y + 2, radarblue));
  EXPECT_TRUE(blank(x, y, 2, 2));
}

TEST_F(Radar, AFighterTargetGetsItsPixelButNoBox) {
  Tlod& carrier = add(2, -2000, -2000);
  // Fighter offsets count from the player, not from the carrier: this one lands at (10, 10) while
  // its carrier lies at (-31, -31), near enough for its fighters to be drawn.
  addfighter(carrier, 3, 640, 640);
  player->target = &carrier.fighters[3];
  draw();
  EXPECT_TRUE(is(cx + 10, cy + 10, radarred));
  // The column where a box would have its left side. The next check looks at the second pixel a
  // ship's dot would have.
  EXPECT_TRUE(blank(cx + 9, cy + 9, 1, 4));
  EXPECT_TRUE(blank(cx + 11, cy + 10, 1, 1));
}

TEST_F(Radar, FightersShowByTheirOwnRules) {
  // Both carriers lie 31 radar pixels out (2000 / 64, truncated), so a fighter missing below is
  // hidden by its own state and not by its carrier's place.
  Tlod& friendly = add(1, 0, 2000);
  Tlod& enemy = add(2, 0, -2000);
  addfighter(friendly, 1, 640, 0).alpha = 0;            // blue whatever its alpha
  addfighter(enemy, 2, 0, 640);                           // red
  addfighter(enemy, 3, 0, 1280).alpha = 40;               // hidden
  Tlod& revealed = addfighter(enemy, 4, 1280, 1280);
  revealed.alpha = 0, revealed.revealed = 1;              // red
  addfighter(enemy, 5, -640, 0).hull = 0;                 // dead
  addfighter(enemy, 6, -1280, 0);
  enemy.fighterused[6] = 0;                               // slot not in use
  addfighter(friendly, 7, 3840, 0);                       // off the radar
  draw();
  EXPECT_TRUE(is(cx + 10, cy, radarblue));
  EXPECT_TRUE(is(cx, cy + 10, radarred));
  EXPECT_TRUE(blank(cx, cy + 20, 1, 1));
  EXPECT_TRUE(is(cx + 20, cy + 20, radarred));
  EXPECT_TRUE(blank(cx - 10, cy, 1, 1));
  EXPECT_TRUE(blank(cx - 20, cy, 1, 1));
  EXPECT_TRUE(blank(cx + 59, cy - 1, 3, 3));
}

// The fighters are drawn with their carrier's entry: a carrier off the radar
// shows none of them, even those close by; a destroyed carrier on it, which
// gets no dot, still shows its living fighters.
TEST_F(Radar, FightersShowOnlyWhileTheirCarrierIsOnTheRadar) {
  Tlod& far = add(1, 3840, 0);
  addfighter(far, 1, 640, 0);
  Tlod& farenemy = add(2, 0, -3840);
  addfighter(farenemy, 2, 0, -640);
  Tlod& wreck = add(2, -1280, 0);
  wreck.hull = 0;
  addfighter(wreck, 3, 0, 640);
  // Being the target does not exempt a fighter from the carrier's range rule.
  player->target = &farenemy.fighters[2];
  draw();
  EXPECT_TRUE(blank(cx + 10, cy, 1, 1));
  EXPECT_TRUE(blank(cx - 1, cy - 11, 3, 3));
  EXPECT_TRUE(blank(cx - 20, cy, 2, 2));
  EXPECT_TRUE(is(cx, cy + 10, radarred));

  clear();
  // Moving the carrier leaves its fighter where it was, so the dots now expected at 10 come from
  // the carrier's range alone: 3839 / 64 truncates to 59.
  far.x = player->x + 3839;  // just inside
  farenemy.y = player->y - 3839;
  draw();
  EXPECT_TRUE(is(cx + 10, cy, radarblue));
  EXPECT_TRUE(is(cx, cy - 10, radarred));
}

TEST_F(Radar, ThePlayersOwnFightersShowWhenItIsAlone) {
  // The next checks mean something only with no other ship in lode: the player's own entry must
  // draw its fighters even then.
  ASSERT_EQ(form.lodecount, 1);
  addfighter(*player, 1, 640, 0);
  draw();
  EXPECT_TRUE(is(cx, cy, radarwhite));
  EXPECT_TRUE(is(cx + 10, cy, radarblue));
  EXPECT_TRUE(blank(cx + 11, cy, 1, 2));  // a single pixel, not a dot
}

TEST_F(Radar, EmptySlotsAreSkipped) {
  add(1, 640, 0);
  // The count goes up first, so slot 3 is empty but still counted, and the next add() takes slot
  // 4. The target is then set to the empty slot, which draw() must also survive.
  lode[++form.lodecount] = nullptr;
  add(2, 0, 640);
  player->target = &lode[3];
  draw();
  EXPECT_TRUE(is(cx + 10, cy, radarblue));
  EXPECT_TRUE(is(cx, cy + 10, radarred));
}

TEST_F(Radar, TheGoalWaypointGetsAPurpleBox) {
  form.waypointgoal = 1;
  form.waypointx = player->x - 640, form.waypointy = player->y;
  draw();
  // -640 / 64 is -10, and the outline runs from one pixel before that to two after, so its corners
  // are at -11 and -8. Unlike a ship, the waypoint has no dot inside.
  EXPECT_TRUE(is(cx - 11, cy - 1, rgbcolor(128, 0, 128)));
  EXPECT_TRUE(is(cx - 8, cy + 2, rgbcolor(128, 0, 128)));
  EXPECT_TRUE(blank(cx - 10, cy, 2, 2));

  clear();
  // The coordinates stay set, so the flag alone must remove the box.
  form.waypointgoal = 0;
  draw();
  EXPECT_TRUE(blank(cx - 11, cy - 1, 5, 5));

  // Like a ship, the waypoint stands on the radar up to 60 radar pixels out.
  form.waypointgoal = 1;
  // 3839 puts the waypoint at 59, and its box starts one pixel further left, at 58.
  for (auto [dx, shown] : {std::pair{3839.0, true}, {3840.0, false}}) {
    clear();
    form.waypointx = player->x + dx;
    draw();
    EXPECT_EQ(is(cx + 58, cy - 1, rgbcolor(128, 0, 128)), shown) << dx;
  }
}

namespace {

// One map object, where kind is the index into the form's mlhoviny arrays and effects is the
// effects level to draw at.
struct MapCase {
  const char* name;
  int kind;
  double dx;  // world pixels east of the player
  uint8_t effects, present;
  int r;          // the ellipse's half box; 0: nothing drawn
  TColor colour;
};

class RadarMapObjects : public PanelFixture, public ::testing::WithParamInterface<MapCase> {};

}  // namespace

TEST_P(RadarMapObjects, EllipseByKind) {
  const MapCase& k = GetParam();
  form.effectslevel = k.effects;
  form.mlhovinypresent[k.kind] = k.present;
  form.mlhovinyx[k.kind] = player->x + k.dx;
  form.mlhovinyy[k.kind] = player->y;
  draw();
  // Repeats the radar's own conversion, rounding and then integer division, so the expected centre
  // also holds for offsets that are not multiples of 64.
  const int x = cx + Round(k.dx) / 64, y = cy;
  // The edge checks below need a radius, so a case with nothing drawn checks a block around the
  // place and stops.
  if (k.r == 0) {
    EXPECT_TRUE(blank(x - 5, y - 5, 10, 10));
    return;
  }
  // With x 10 right of the centre and r 4, the ellipse covers 6 to 13 on its middle row and 14 is
  // already blank.
  EXPECT_TRUE(is(x - k.r, y, k.colour));      // left edge
  EXPECT_TRUE(is(x + k.r - 1, y, k.colour));  // right edge, the box's last column excluded
  EXPECT_TRUE(blank(x + k.r, y, 1, 1));
  EXPECT_TRUE(blank(x, y, 1, 1));              // black fill
}

// Kinds 1 to 5 have a half box of 4, kinds 6 and 21 one of 2. The limit here is 58, not the ships'
// 60: 3711 / 64 truncates to 57 and shows, 3712 gives exactly 58 and does not. An effects level of
// 0 hides an object even when it is present.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RadarMapObjects,
    ::testing::Values(MapCase{"YellowNebula", 1, 640, 2, 1, 4, rgbcolor(255, 255, 0)},
                      MapCase{"RedNebula", 2, 640, 1, 1, 4, rgbcolor(255, 0, 0)},
                      MapCase{"GreenNebula", 3, 640, 1, 1, 4, rgbcolor(0, 128, 0)},
                      MapCase{"BlueNebula", 4, 640, 1, 1, 4, rgbcolor(0, 0, 255)},
                      MapCase{"PurpleNebula", 5, 640, 1, 1, 4, rgbcolor(128, 0, 128)},
                      MapCase{"Planet", 6, 640, 1, 1, 2, radargrey},
                      MapCase{"Sun", 21, 640, 3, 1, 2, radargrey},
                      MapCase{"Inside58", 6, 3711, 1, 1, 2, radargrey},
                      MapCase{"At58Off", 6, 3712, 1, 1, 0, 0},
                      MapCase{"NotPresent", 1, 640, 2, 0, 0, 0},
                      MapCase{"EffectsOff", 1, 640, 0, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Radar, AnAbsentKindStaysOffTheRadar) {
  form.mlhovinypresent[1] = 1;  // parked far away by clearmapobjects
  draw();
  EXPECT_TRUE(is(cx, cy, radarwhite));
  // The block stops one pixel short of the centre, so the player's white mark is not in it.
  EXPECT_TRUE(blank(cx - 60, cy - 60, 60, 60));
}

TEST_F(Radar, HullZeroDrawsTheGreyRingAndBelowZeroNoRadar) {
  player->hull = 0;
  draw();
  EXPECT_TRUE(is(cx - 60, cy, radargrey));
  // The ring spans -60 to 59, its last column left out as with the map ellipses.
  EXPECT_TRUE(is(cx + 59, cy, radargrey));
  EXPECT_TRUE(is(cx, cy - 60, radargrey));
  EXPECT_TRUE(is(cx, cy, radarwhite));

  clear();
  player->hull = -1;
  // Gives the radar a dot to show, so that the blank check covers ships as well as the ring.
  add(1, 640, 0);
  draw();
  // 122 pixels take in the ring and one pixel more on every side.
  EXPECT_TRUE(blank(cx - 61, cy - 61, 122, 122));
}

namespace {

// A scan in progress and one thing that may stop it: ping is the counter before the draw, next its
// value after.
struct PingCase {
  const char* name;
  std::function<void(Tlod& player, Tlod& target)> setup;
  uint8_t ping;
  bool drawn;
  uint8_t next;
};

class RadarPing : public PanelFixture, public ::testing::WithParamInterface<PingCase> {};

}  // namespace

TEST_P(RadarPing, GrowsWhileTheScanGoesOn) {
  const PingCase& k = GetParam();
  Tlod& target = add(2, 3000, 0);
  // Alpha 0 makes the target an enemy not yet seen; with detecttime 2 this is the state in which
  // the ping runs, and most cases spoil one condition of it.
  target.alpha = 0;
  target.detecttime = 2;
  player->target = &lode[2];
  player->radarping = k.ping;
  // Runs last so that a case can undo the state above. The empty-slot case deletes the ship, so
  // target must not be read after this line.
  k.setup(*player, target);
  draw();
  // The counter is also the ring's radius: at 5 its left edge is 5 pixels left of the centre.
  EXPECT_EQ(is(cx - k.ping, cy, radarblue), k.drawn);
  EXPECT_EQ(player->radarping, k.next);
}

// A ping of 58 is still drawn and then starts again at 0. When a condition fails, the counter
// keeps its value rather than being reset.
INSTANTIATE_TEST_SUITE_P(
    Conditions, RadarPing,
    ::testing::Values(PingCase{"Scanning", [](Tlod&, Tlod&) {}, 5, true, 6},
                      PingCase{"RestartsAfter58", [](Tlod&, Tlod&) {}, 58, true, 0},
                      PingCase{"DetectTimeOne", [](Tlod&, Tlod& t) { t.detecttime = 1; }, 5, false, 5},
                      PingCase{"AlreadyRevealed", [](Tlod&, Tlod& t) { t.revealed = 1; }, 5, false, 5},
                      PingCase{"DeadTarget", [](Tlod&, Tlod& t) { t.hull = 0; }, 5, false, 5},
                      PingCase{"FriendlyTarget", [](Tlod&, Tlod& t) { t.side = 1; }, 5, false, 5},
                      PingCase{"DamagedSensors", [](Tlod& p, Tlod&) { p.sensordamage = 2; }, 5, false, 5},
                      PingCase{"PlayerHullZero", [](Tlod& p, Tlod&) { p.hull = 0; }, 5, false, 5},
                      PingCase{"EmptyTargetSlot", [](Tlod&, Tlod&) { delete lode[2]; lode[2] = nullptr; }, 5,
                               false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Radar, FailedSensorsShowTextInPlaceOfTheRadar) {
  add(1, 640, 0);
  player->sensordamage = 3;
  draw();
  EXPECT_FALSE(is(cx, cy, radarwhite));
  EXPECT_FALSE(is(cx + 10, cy, radarblue));
  EXPECT_FALSE(blank(43, 670, 60, 25));
  // Kept for comparison with the text at damage 4. The check after it makes sure that some text
  // was there, or the later difference would prove little.
  const std::vector<uint16_t> damaged = area(30, 700, 100, 25);
  EXPECT_NE(damaged, std::vector<uint16_t>(damaged.size(), 0));

  clear();
  player->sensordamage = 4;
  draw();
  EXPECT_FALSE(blank(43, 670, 60, 25));
  EXPECT_NE(area(30, 700, 100, 25), damaged);  // DESTROYED over DAMAGED

  clear();
  // sensordamage is still 4 here, so it is the hull at 0 that removes the text.
  player->hull = 0;
  draw();
  EXPECT_TRUE(blank(0, 640, 200, 100));
}
