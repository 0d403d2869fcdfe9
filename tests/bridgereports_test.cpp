/*
 * Calls the bridge report routine tick by tick for a player ship and its target, and checks which
 * line reaches the message log, how long it stays and when it may come again. A report goes
 * through postmessage() into the single pending newmessage, and the same call moves that into
 * message1 and pushes older lines towards message3. After one tick message1 therefore holds the
 * last report posted. Some reports are held back by comparing their text with the log, others by a
 * latch that stays set. The log, the latches and the ship slots are global, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/form.h"
#include "battle/view.h"
#include "combat/bridgereports.h"
#include "combat/messagelog.h"
#include "platform/fonts.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "testfolder.h"
#include "datafiles.h"

namespace {

// The latches have to be cleared with the lines: one left at 1 would silence its report in the
// next test.
void resetlog() {
  clearmessages();
  messagetime1 = messagetime2 = messagetime3 = 0;
  for (uint8_t* latch : {&reporttheirarmour, &reporttheirhull1, &reporttheirhull2, &reporttheirhull3,
                         &reporttargetdestroyed, &reportourarmour, &reportourhull1, &reportourhull2, &reportourhull3,
                         &reporttorpedoes})
    *latch = 0;
}

struct PostCase {
  // Says which log lines the text is compared with: full looks at all three, newest at message1,
  // oldest at message3 and none at nothing.
  MessageTest test;
  std::string text;
  bool posted;
};
std::ostream& operator<<(std::ostream& o, const PostCase& c) { return o << int(c.test) << " \"" << c.text << "\""; }

class Posting : public ::testing::TestWithParam<PostCase> {};

TEST_P(Posting, EachTestComparesItsOwnLines) {
  const PostCase c = GetParam();
  resetlog();
  message1 = "new", message2 = "mid", message3 = "old";
  // A refused post must leave the pending message alone, so this text has to survive.
  newmessage = "earlier";
  EXPECT_EQ(postmessage(c.text, c.test), c.posted);
  EXPECT_EQ(newmessage, c.posted ? c.text : "earlier");
}

// The comparison is exact, so "Old" passes where "old" is refused. A text that is in the log still
// passes when it stands on a line the test does not look at, as "old" does under newest.
INSTANTIATE_TEST_SUITE_P(
    Tests, Posting,
    ::testing::Values(PostCase{MessageTest::full, "new", false}, PostCase{MessageTest::full, "mid", false},
                      PostCase{MessageTest::full, "old", false}, PostCase{MessageTest::full, "Old", true},
                      PostCase{MessageTest::newest, "new", false}, PostCase{MessageTest::newest, "old", true},
                      PostCase{MessageTest::oldest, "old", false}, PostCase{MessageTest::oldest, "new", true},
                      PostCase{MessageTest::none, "new", true}));

// The player's ship in slot 1 targets a healthy enemy in slot 2.
class BridgeReports : public TempFolder {
 protected:
  TForm1 form;
  Tlod* p = nullptr;
  Tlod* t = nullptr;

  void SetUp() override {
    // The base class is set up first and torn down last, after soundclear() has dropped the sounds
    // that addsound() loaded from files.
    TempFolder::SetUp();
    resetlog();
    meritko = 1;
    p = lode[1] = new Tlod(0, 255, 512, 384);
    t = lode[2] = new Tlod(128, 255, 700, 384);
    form.lodecount = 2;
    healthy(*p, 1);
    healthy(*t, 2);
    p->target = &lode[2];
    // In this mode the log runs but is not drawn, so most tests here need no surface.
    form.hudmode = 3;
    form.panely = 600;
  }
  void TearDown() override {
    freeships(form);
    soundclear();
    meritko = 1;
    resetlog();
    TempFolder::TearDown();
  }
  // One per cent is 10 points, so a test that wants 50 % sets hull or armour to 500. The other
  // values are chosen to keep the reports quiet: damage grades of 1, a core with power, and
  // warheads of both types in stock. A test then changes just what its report needs.
  static void healthy(Tlod& s, uint8_t side) {
    s.hullpct = s.armourpct = 10;
    s.hull = s.armour = 1000;
    s.corepower = 10;
    s.cloakdamage = s.sensordamage = s.tractordamage = 1;
    s.torpedotype = 1;
    s.torpedoammo[1] = s.torpedoammo[2] = 5;
    s.race = 1;
    s.side = side;
    s.energy = 100;
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) form.bridgereports(*p);
  }
  // A sound of the list, long enough to be still playing when counted.
  int addsound(const char* name) {
    put(std::string(name) + ".wav", wav(10000));
    return soundadd(name, std::string(name) + ".wav", false, 0);
  }
};

// "first" enters the log on call 1, moves to message2 on call 51 and is still there on call 199.
// It goes on call 200, wherever it stands. "second" came in on call 51 and so lasts until call
// 250.
TEST_F(BridgeReports, ALineLivesTwoHundredCallsAtWhateverPlace) {
  postmessage("first", MessageTest::none);
  tick(50);
  postmessage("second", MessageTest::none);
  tick(149);
  EXPECT_EQ(message2, "first");
  EXPECT_EQ(message1, "second");
  tick();
  EXPECT_EQ(message2, "") << "200 calls after it was posted";
  EXPECT_EQ(message1, "second");
  tick(49);
  EXPECT_EQ(message1, "second");
  tick();
  EXPECT_EQ(message1, "");
}

// The lines come in on calls 1, 51 and 101. The times must move along with the texts: "first" ends
// on call 200 from message3, and "second" on call 250 from message2. If the times stayed with the
// places, a line would take over the remaining time of the one before it.
TEST_F(BridgeReports, EachOfThreeLinesKeepsItsOwnTimeAsItMovesUp) {
  postmessage("first", MessageTest::none);
  tick(50);
  postmessage("second", MessageTest::none);
  tick(50);
  postmessage("third", MessageTest::none);
  tick(99);
  EXPECT_EQ(message3, "first");
  tick();
  EXPECT_EQ(message3, "") << "200 calls after it was posted";
  EXPECT_EQ(message2, "second");
  tick(49);
  EXPECT_EQ(message2, "second");
  tick();
  EXPECT_EQ(message2, "");
  EXPECT_EQ(message1, "third");
}

TEST_F(BridgeReports, APendingMessageWaitsForTheNextCall) {
  // Frozen ticks and ticks without a living player skip the routine: nothing ages.
  postmessage("old", MessageTest::none);
  // A line starts with 200 calls and the call that brings it in already counts, so 200 - 150 = 50
  // are left.
  tick(150);
  postmessage("waiting", MessageTest::none);
  EXPECT_EQ(message1, "old");
  EXPECT_EQ(messagetime1, 50);
  tick();
  EXPECT_EQ(message1, "waiting");
  EXPECT_EQ(message2, "old");
  // "old" took its 50 along to message2, and the same call then counted it down.
  EXPECT_EQ(messagetime2, 49);
}

// "a" is pushed through message2 and message3 and drops out on the fourth call, although most of
// its 200 calls are still left.
TEST_F(BridgeReports, AThirdPushOutLosesTheOldestLine) {
  for (const char* text : {"a", "b", "c", "d"}) {
    postmessage(text, MessageTest::none);
    tick();
  }
  EXPECT_EQ(message1, "d");
  EXPECT_EQ(message2, "c");
  EXPECT_EQ(message3, "b");
}

struct DrawCase {
  uint8_t hudmode;
  int x;  // -1: nothing drawn
};
std::ostream& operator<<(std::ostream& o, const DrawCase& c) { return o << "hudmode " << int(c.hudmode); }

// Draws the log onto a blue surface and reads pixels back. Whatever is not blue was drawn by the
// routine.
class LogDrawing : public BridgeReports, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(LogDrawing, LinesAreDrawnAboveThePanelInTheSmallFont) {
  const DrawCase c = GetParam();
  const uint16_t blue = to565(16711680);
  drawinitialize(1024, 768);
  surfacefill(16711680);
  TCanvas& canvas = surfacecanvas();
  // A font unlike the log's own, so that the checks after the ticks can tell whether it was put
  // back.
  canvas.Font.Name = "haettenschweiler";
  canvas.Font.Size = 15;
  canvas.Font.Style = fsBold;
  form.hudmode = c.hudmode;
  canvas.Brush.Color = 255;  // whatever the frame left
  postmessage("Hail", MessageTest::none);
  tick();
  postmessage("Hailing frequencies open", MessageTest::none);
  tick();
  EXPECT_EQ(canvas.Font.Name, "haettenschweiler") << "the frame's font is left as it was";
  EXPECT_EQ(canvas.Font.Size, 15);
  EXPECT_EQ(canvas.Font.Style, fsBold);

  auto pixel = [](int x, int y) { return surfacepixels()[static_cast<size_t>(y) * surfacewidth() + x]; };
  // Counts from x to the first blue pixel. This works because the cell behind the text is filled
  // without gaps, and a missing cell gives 0.
  auto cellwidth = [&](int x, int y) {
    int w = 0;
    while (pixel(x + w, y) != blue) ++w;
    return w;
  };
  // The scanned rows take in all three line positions, 25, 45 and 65 above the panel.
  if (c.x < 0) {
    for (int y = 500; y < 600; ++y)
      for (int x = 0; x < 400; ++x) ASSERT_EQ(pixel(x, y), blue) << x << ", " << y;
    EXPECT_EQ(message1, "Hailing frequencies open") << "the log still runs";
    return;
  }
  TFont small;
  small.Name = "default";
  small.Size = 1;
  // The newest line is the lowest, 25 above the panel, with message2 another 20 higher. The width
  // of the cell must match the text in the small font, so a line in the wrong place or in the
  // frame's font fails here.
  EXPECT_EQ(cellwidth(c.x, 600 - 25), textwidth(small, "Hailing frequencies open"));
  EXPECT_EQ(cellwidth(c.x, 600 - 45), textwidth(small, "Hail"));
  EXPECT_EQ(pixel(c.x - 1, 600 - 25), blue);
  EXPECT_EQ(pixel(c.x, 600 - 25), 0) << "each line stands on a black cell";
  EXPECT_EQ(pixel(c.x, 600 - 65), blue) << "an empty line draws nothing";
}

INSTANTIATE_TEST_SUITE_P(HudModes, LogDrawing,
                         ::testing::Values(DrawCase{1, 10}, DrawCase{2, 115}, DrawCase{3, -1}));

// Single reports: the state that makes each one fire, and its text.
struct ReportCase {
  // Also becomes the name of the generated test, so it has to be unique and made of letters and
  // digits.
  const char* name;
  // Changes the healthy pair before the single tick.
  std::function<void(Tlod& p, Tlod& t)> set;
  std::string text;  // "" when nothing fires
};
std::ostream& operator<<(std::ostream& o, const ReportCase& c) { return o << c.name; }

class SingleReports : public BridgeReports, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(SingleReports, PostTheirText) {
  GetParam().set(*p, *t);
  tick();
  EXPECT_EQ(message1, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleReports,
    ::testing::Values(
        ReportCase{"Nothing", [](Tlod&, Tlod&) {}, ""},
        ReportCase{"CoreBreached", [](Tlod&, Tlod& t) { t.corepower = 0; }, "THEIR WARP CORE IS BREACHED!"},
        ReportCase{"CoreOfAWreck",
                   [](Tlod&, Tlod& t) {
                     // A hull of 0 stops the breach report. It does not bring "Target destroyed"
                     // either, which needs a hull below 0.
                     t.corepower = 0;
                     t.hull = 0;
                   },
                   ""},
        ReportCase{"CloakNotFunctional", [](Tlod& p, Tlod&) { p.cloakdamage = 3; },
                   "Our cloaking device is not functional."},
        ReportCase{"CloakDestroyed", [](Tlod& p, Tlod&) { p.cloakdamage = 4; },
                   "Our cloaking device has been destroyed."},
        ReportCase{"Decloaking", [](Tlod&, Tlod& t) { t.alpha = 99; }, "Ship decloaking !!"},
        ReportCase{"MorthesskDecloaksUnseen",
                   [](Tlod&, Tlod& t) {
                     // An uncloaked target below alpha 100 counts as decloaking: 99 is reported
                     // and 100 is not. This class is exempt.
                     t.alpha = 99;
                     t.classname = "Morthessk class BB-WS";
                   },
                   ""},
        ReportCase{"CloakedTargetRevealed",
                   [](Tlod&, Tlod& t) {
                     // A cloaked target is reported as revealed at a detecttime of 2 but not yet
                     // at 3.
                     t.cloaked = 1;
                     t.alpha = 50;
                     t.detecttime = 2;
                   },
                   "Cloaked ship revealed!! Requesting permition to fire, sir!"},
        ReportCase{"CloakedTargetSoonRevealed", [](Tlod&, Tlod& t) { t.cloaked = 1, t.alpha = 50, t.detecttime = 3; },
                   ""},
        ReportCase{"TargetCloaking", [](Tlod&, Tlod& t) { t.cloaked = 1, t.alpha = 201; },
                   "They are cloaking, sir. Beginning tachyon scan."},
        ReportCase{"CloakingAt200", [](Tlod&, Tlod& t) { t.cloaked = 1, t.alpha = 200; }, ""},
        ReportCase{"CloakingUnseenWithDamagedSensors",
                   [](Tlod& p, Tlod& t) { t.cloaked = 1, t.alpha = 201, p.sensordamage = 2; }, ""},
        ReportCase{"DecloakingAt100", [](Tlod&, Tlod& t) { t.alpha = 100; }, ""},
        ReportCase{"NoTractorReportForAWreck",
                   [](Tlod& p, Tlod& t) { p.tractorkey = 1, t.hull = 0, t.x = p.x + 2000; }, ""},
        ReportCase{"AllyCloaking", [](Tlod&, Tlod& t) { t.side = 1, t.cloaked = 1, t.alpha = 201; }, ""},
        ReportCase{"WeAreCloakedUnseen", [](Tlod& p, Tlod&) { p.cloaked = 1; }, ""},
        ReportCase{"WeAreRevealed",
                   [](Tlod& p, Tlod&) {
                     p.cloaked = 1;
                     p.revealed = 1;
                   },
                   "We have been revealed!!"},
        ReportCase{"TargetHullAtExactlyZero", [](Tlod&, Tlod& t) { t.hull = 0; }, ""},
        ReportCase{"TargetHullBelowZero", [](Tlod&, Tlod& t) { t.hull = -1; }, "Target destroyed"},
        ReportCase{"NoTargetOnlyOwnReports",
                   [](Tlod& p, Tlod& t) {
                     // This would post the core breach if the ship were still the target. Without
                     // a target, the reports on our own ship still run.
                     t.corepower = 0;
                     p.target = nullptr;
                     p.armour = 500;
                   },
                   "Our armour at 50%"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The player orders the tractor beam at a target dx, dy away.
struct TractorCase {
  uint8_t damage;
  double dx, dy;
  uint8_t zoom;
  int32_t energy;
  uint8_t targetalpha;
  std::string text;
  // Last and with a default, so that rows which do not test the player's own alpha can leave it
  // out.
  uint8_t ownalpha = 255;
};
std::ostream& operator<<(std::ostream& o, const TractorCase& c) { return o << "\"" << c.text << "\""; }

class Tractor : public BridgeReports, public ::testing::WithParamInterface<TractorCase> {};

// The edges are exact: 1000 is in range and 1000.5 is not, energy 9 is too little and 10 is
// enough. The range shrinks with the zoom, since 600 is too far at zoom 2. At alpha 50 of either
// ship the order goes unanswered, and at 51 the report is given. Too far and short of energy at
// once gives the energy text, which is posted later and replaces the other.
TEST_P(Tractor, ReportsWhyTheBeamCannotHold) {
  const TractorCase c = GetParam();
  p->tractorkey = 1;
  p->tractordamage = c.damage;
  p->energy = c.energy;
  t->x = p->x + c.dx;
  t->y = p->y + c.dy;
  t->alpha = c.targetalpha;
  p->alpha = c.ownalpha;
  t->cloaked = c.targetalpha < 100;  // a hidden target is cloaking, not decloaking
  meritko = c.zoom;
  tick();
  EXPECT_EQ(message1, c.text);
}

const char* const tractorfar = "We are not in range to use tractor beam";
const char* const tractorpower = "Not enough energy for tractor beam";
INSTANTIATE_TEST_SUITE_P(
    Orders, Tractor,
    ::testing::Values(TractorCase{4, 100, 0, 1, 100, 255, "Our tractor beam emitor has been destroyed."},
                      TractorCase{1, 1000.5, 0, 1, 100, 255, tractorfar}, TractorCase{1, 1000, 0, 1, 100, 255, ""},
                      TractorCase{1, 0, 600, 2, 100, 255, tractorfar},
                      TractorCase{1, 2000, 0, 1, 9, 255, tractorpower},  // the later report wins
                      TractorCase{1, 2000, 0, 1, 0, 50, ""},
                      // Fainter than the beam needs to engage, yet still told.
                      TractorCase{1, 100, 0, 1, 9, 51, tractorpower}, TractorCase{1, 100, 0, 1, 9, 255, tractorpower, 51},
                      TractorCase{1, 100, 0, 1, 9, 255, "", 50},
                      TractorCase{1, 100, 0, 1, 10, 255, ""}));  // refused, but not for want of energy

TEST_F(BridgeReports, AVisibleReportComesAgainOnlyAfterItsLineExpired) {
  t->corepower = 0;
  tick(2);
  EXPECT_EQ(message1, "THEIR WARP CORE IS BREACHED!");
  EXPECT_EQ(message2, "");
  // The report came in on call 1 and expires on call 200. While it is visible it is refused, so it
  // can return on call 201 at the earliest.
  tick(198);
  EXPECT_EQ(message1, "");
  tick();
  EXPECT_EQ(message1, "THEIR WARP CORE IS BREACHED!");
}

// The target at 50 % and the player at 80 % both fall into a band in the same call. The target's
// report is posted first and then overwritten in newmessage, but its latch is set all the same, so
// that text is not shown later.
TEST_F(BridgeReports, TheLaterOfTwoReportsIsShownAndTheEarlierStaysLatched) {
  newmessage = "Torpedo away";  // a weapon's message of this tick is replaced too
  t->hull = 500;
  p->hull = 800;
  tick();
  EXPECT_EQ(message1, "Hull damaged, reinforcing structural integrity fields");
  EXPECT_EQ(message2, "");
  EXPECT_EQ(reporttheirhull2, 1);
  EXPECT_EQ(reportourhull1, 1);
  tick();
  EXPECT_EQ(message2, "") << "the latched report is not repeated";
}

// The latched reports: the band each fires in (open at both edges; no lower
// edge for the breaches and the destruction), cleared above its upper edge.
struct Band {
  const char* name;
  // A reference to the global latch itself, so a test sets and reads the very value the routine
  // uses.
  uint8_t& latch;
  bool target;  // the target's value, else the player's
  bool armour;  // armour per cent, else hull per cent
  double lo, hi;
  const char* text;
};
// Marks a band without a lower edge. bandcases() compares with it and makes no lower-edge cases
// for such a band.
constexpr double noedge = -1000;
// The target's breach band ends above 0 and its destruction starts below 0, so a hull of exactly 0
// fires neither. The player has no destruction report, and his breach band is open downwards
// instead.
const Band bands[] = {
    {"TheirArmour", reporttheirarmour, true, true, 40, 60, "Their armour at 50%"},
    {"TheirHullDamaged", reporttheirhull1, true, false, 70, 90, "Their hull is damaged"},
    {"TheirHullSevere", reporttheirhull2, true, false, 40, 60, "Their hull is taking severe damage"},
    {"TheirHullBreached", reporttheirhull3, true, false, 0, 30, "They have hull breaches on multiple decks"},
    {"TargetDestroyed", reporttargetdestroyed, true, false, noedge, 0, "Target destroyed"},
    {"OurArmour", reportourarmour, false, true, 40, 60, "Our armour at 50%"},
    {"OurHullDamaged", reportourhull1, false, false, 70, 90, "Hull damaged, reinforcing structural integrity fields"},
    {"OurHullSevere", reportourhull2, false, false, 40, 60,
     "Hull is taking severe damage, casualties reported, recommending retreat!"},
    {"OurHullBreached", reportourhull3, false, false, noedge, 30,
     "Hull breaches on multiple decks, recommending immediate evacuation!!"},
};

struct BandCase {
  const Band* band;
  std::string edge;
  double percent;
  uint8_t before, after;
  bool fires;
};
std::ostream& operator<<(std::ostream& o, const BandCase& c) { return o << c.band->name << "_" << c.edge; }

// For the 40 to 60 band this gives seven cases: 40 and 60 stay silent, 40.5 and 59.5 fire, a
// latched 50 stays silent, a latched 60 keeps its latch and 60.5 clears it. A band without a lower
// edge gets the last five.
std::vector<BandCase> bandcases() {
  std::vector<BandCase> cases;
  for (const Band& b : bands) {
    if (b.lo != noedge) {
      cases.push_back({&b, "OnLowerEdge", b.lo, 0, 0, false});
      cases.push_back({&b, "JustAboveLowerEdge", b.lo + 0.5, 0, 1, true});
    }
    // Without a lower edge there is no middle to take, so the value lies 10 below the upper edge:
    // -10 for the destroyed target, 20 for our breaches.
    const double inside = b.lo != noedge ? (b.lo + b.hi) / 2 : b.hi - 10;
    cases.push_back({&b, "InsideWhileLatched", inside, 1, 1, false});
    cases.push_back({&b, "JustBelowUpperEdge", b.hi - 0.5, 0, 1, true});
    cases.push_back({&b, "OnUpperEdge", b.hi, 0, 0, false});
    cases.push_back({&b, "OnUpperEdgeLatched", b.hi, 1, 1, false});
    cases.push_back({&b, "JustAboveUpperEdgeLatched", b.hi + 0.5, 1, 0, false});
  }
  return cases;
}

class BandEdges : public BridgeReports, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandEdges, ALatchClearsOnlyAboveItsBand) {
  const BandCase c = GetParam();
  // Every other latched report is held, so that only this one can speak.
  for (const Band& b : bands) b.latch = 1;
  Tlod& ship = c.band->target ? *t : *p;
  (c.band->armour ? ship.armour : ship.hull) = c.percent * 10;
  // Has to follow the loop, which has just set this latch to 1 as well.
  c.band->latch = c.before;
  tick();
  EXPECT_EQ(c.band->latch, c.after);
  EXPECT_EQ(message1, c.fires ? c.band->text : "");
}

INSTANTIATE_TEST_SUITE_P(Bands, BandEdges, ::testing::ValuesIn(bandcases()),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                           return std::string(info.param.band->name) + "_" + info.param.edge;
                         });

// A hull of 50 % latches the report on the first target. The next target is at 100 %, above the
// upper edge of 60, so the latch is free again and damage to the new ship can be reported.
TEST_F(BridgeReports, ANewTargetClearsTheTargetLatches) {
  t->hull = 500;
  tick();
  ASSERT_EQ(reporttheirhull2, 1);
  lode[3] = new Tlod(128, 255, 800, 384);
  form.lodecount = 3;
  healthy(*lode[3], 2);
  p->target = &lode[3];
  tick();
  EXPECT_EQ(reporttheirhull2, 0);
}

TEST_F(BridgeReports, AHullFallingFrom95To25PercentGivesTheBreachReportOnly) {
  const int alarm = addsound("Notavailable");
  form.soundon = 1;
  // 95 % is above the highest hull band, which ends at 90, so this call neither reports nor
  // latches anything.
  p->hull = 950;
  tick();
  p->hull = 250;
  tick();
  EXPECT_EQ(message1, "Hull breaches on multiple decks, recommending immediate evacuation!!");
  EXPECT_EQ(message2, "");
  // Only the band that holds 25 % fires: the two above it are not latched.
  EXPECT_EQ(reportourhull3, 1);
  EXPECT_EQ(reportourhull1, 0);
  EXPECT_EQ(reportourhull2, 0);
  EXPECT_EQ(soundplaying(alarm), 1);
  tick();
  EXPECT_EQ(soundplaying(alarm), 1) << "a latched report sounds no alarm";
}

TEST_F(BridgeReports, TheTachyonScanSoundsOnlyWhenPosted) {
  const int sweep = addsound("SensorSweep");
  // Turned down beforehand, so that the full level checked below can only come from the report
  // raising it.
  soundvolume(sweep, -3000);
  form.soundon = 1;
  t->cloaked = 1;
  t->alpha = 201;
  tick();
  EXPECT_EQ(message1, "They are cloaking, sir. Beginning tachyon scan.");
  EXPECT_EQ(soundplaying(sweep), 1);
  EXPECT_EQ(soundlevel(sweep), 128) << "played at full volume";
  tick();
  EXPECT_EQ(soundplaying(sweep), 1) << "the text is on screen: not posted, not played";
}

TEST_F(BridgeReports, OurOwnLatchedReportsSoundTheAlarmAtItsOwnVolume) {
  const int alarm = addsound("Notavailable");
  soundvolume(alarm, -3000);
  // The level after turning down is kept for comparison: unlike the sensor sweep, the alarm must
  // play at the volume it already has.
  const int level = soundlevel(alarm);
  form.soundon = 1;
  t->armour = 500;  // theirs: no alarm
  tick();
  EXPECT_EQ(message1, "Their armour at 50%");
  EXPECT_EQ(soundplaying(alarm), 0);
  // The target's armour is still at 50 %, but its report is latched by now, so ours is the one
  // that gets into the log.
  p->armour = 500;
  tick();
  EXPECT_EQ(message1, "Our armour at 50%");
  EXPECT_EQ(soundplaying(alarm), 1);
  EXPECT_EQ(soundlevel(alarm), level);
}

TEST_F(BridgeReports, CloakReportsAreGivenOncePerShip) {
  p->cloakdamage = 3;
  // The line expires on call 200. A report held back by its text alone would be back on call 201,
  // so an empty log shows that the ship's own flag holds it.
  tick(201);
  EXPECT_EQ(message1, "");
  EXPECT_EQ(p->cloakfailreported, 1);
  p->cloakfailreported = 0;  // damage control repaired the cloak in between
  tick();
  EXPECT_EQ(message1, "Our cloaking device is not functional.");
  // A device destroyed is the other report, and its own latch.
  p->cloakfailreported = 0;
  p->cloakdamage = 4;
  tick();
  EXPECT_EQ(p->cloakfailreported, 0);
  EXPECT_EQ(p->cloaklostreported, 1);
}

// Complement reports of a ship whose tubes are all empty.
struct ComplementCase {
  uint8_t race;
  const char* classname;
  uint8_t type;
  std::string text;
};
std::ostream& operator<<(std::ostream& o, const ComplementCase& c) {
  return o << "race " << int(c.race) << " " << c.classname << " type " << int(c.type);
}

class Complement : public BridgeReports, public ::testing::WithParamInterface<ComplementCase> {};

// Only the selected type is emptied; the other keeps its five warheads and must not hide the
// report.
TEST_P(Complement, ReportsTheExhaustedWarheadOfTheRace) {
  const ComplementCase c = GetParam();
  p->race = c.race;
  p->classname = c.classname;
  p->torpedotype = c.type;
  p->torpedoammo[c.type] = 0;
  tick();
  EXPECT_EQ(message1, c.text);
}

const char* const photon = "We have exhausted our complement of Photon torpedoes.";
// For type 1 the race picks the name, some classes have a warhead of their own, and races 4, 7 and
// 9 report nothing. Type 2 is Photon unless race and class both fit: the Kethrys class gives
// Melcorine with race 3 but Photon with race 1.
INSTANTIATE_TEST_SUITE_P(
    Races, Complement,
    ::testing::Values(ComplementCase{1, "Some class", 1, "We have exhausted our complement of Quantum torpedoes."},
                      ComplementCase{1, "Endgame Sellamyr", 1, "We have exhausted our complement of Nessonic torpedoes."},
                      ComplementCase{1, "Tesmarin class BB-TS", 1,
                                     "We have exhausted our complement of Vellaxon torpedoes."},
                      ComplementCase{2, "", 1, "We have exhausted our complement of Ion torpedoes."},
                      ComplementCase{3, "", 1, "We have exhausted our complement of Plasma torpedoes."},
                      ComplementCase{3, "Kethrys class WD-FS", 2,
                                     "We have exhausted our complement of Melcorine torpedoes."},
                      ComplementCase{3, "", 2, photon}, ComplementCase{4, "", 1, ""},
                      ComplementCase{1, "Kethrys class WD-FS", 2, photon},
                      ComplementCase{5, "", 1, "We have exhausted our complement of Gravitic torpedoes."},
                      ComplementCase{6, "", 1, "We have exhausted our complement of Polaron torpedoes."},
                      ComplementCase{7, "", 1, ""}, ComplementCase{7, "", 2, photon},
                      ComplementCase{8, "", 1, "We have exhausted our complement of missiles."},
                      ComplementCase{9, "", 1, ""}));

TEST_F(BridgeReports, ThePhotonReportIsGivenOnceUntilTheWarheadSwitch) {
  p->race = 7;
  p->torpedotype = 2;
  p->torpedoammo[2] = 0;
  tick();
  EXPECT_EQ(message1, photon);
  EXPECT_EQ(reporttorpedoes, 1);
  // One call past the expiry of the line, where a report without a latch would have returned.
  tick(200);
  EXPECT_EQ(message1, "");
}

// Both type 2 reports use the one latch reporttorpedoes. If the Melcorine report did not set it,
// the Photon report would find the same empty stock and speak as well.
TEST_F(BridgeReports, TheKethrysMelcorineReportBlocksThePhotonOne) {
  p->race = 3;
  p->classname = "Kethrys class WD-FS";
  p->torpedotype = 2;
  p->torpedoammo[2] = 0;
  tick();
  EXPECT_EQ(reporttorpedoes, 1);
  tick(200);
  EXPECT_EQ(message1, "") << "latched until the warhead switch";
}

TEST_F(BridgeReports, AComplementIsReportedOnlyForTheSelectedType) {
  for (uint8_t type : {1, 2}) {
    SCOPED_TRACE(int{type});
    // The first round's log and latches must not silence the second round.
    resetlog();
    p->torpedotype = type;
    p->torpedoammo[1] = type == 1 ? 5 : 0;  // the other type is out
    p->torpedoammo[2] = type == 2 ? 5 : 0;
    tick();
    EXPECT_EQ(message1, "");
  }
}

// This report has no latch and is compared with message1 alone. While "Other" waits, the Ion line
// is still newest and the report is refused. One call later "Other" is newest and the Ion text is
// posted again, although its first copy is still in the log as message3.
TEST_F(BridgeReports, APrimaryComplementReportReturnsWheneverTheNewestLineDiffers) {
  p->race = 2;
  p->torpedoammo[1] = 0;
  tick(2);
  EXPECT_EQ(message2, "");
  postmessage("Other", MessageTest::none);
  tick();
  EXPECT_EQ(message1, "Other");
  tick();
  EXPECT_EQ(message1, "We have exhausted our complement of Ion torpedoes.");
  EXPECT_EQ(message3, "We have exhausted our complement of Ion torpedoes.");
}

TEST_F(BridgeReports, ATubeStillHoldingAWarheadSilencesTheComplementReport) {
  p->torpedoammo[1] = 0;
  torpedobank& bank = p->torpedobanks[3];  // a bank whether present or not
  bank.launchers = 2;
  // Launchers and tubes count from 1: this gives launcher 2 five tubes, so hadammo[2][5] below is
  // the last place that counts.
  bank.tubes[2] = 5;
  bank.hadammo[3][1] = 1;  // beyond the launchers in use: does not count
  bank.hadammo[1][5] = 1;  // beyond the tubes of launcher 1
  tick();
  EXPECT_EQ(message1, "We have exhausted our complement of Quantum torpedoes.");
  bank.hadammo[2][5] = 1;
  postmessage("Other", MessageTest::none);
  // Two calls are needed. In the first the Quantum line is still the newest and would be refused
  // anyway; in the second "Other" is the newest, and just the loaded tube keeps the report back.
  tick(2);
  EXPECT_EQ(message1, "Other");
}

}  // namespace
