// The schematic mark tables and the three mark routines.
#include <set>
#include <string>
#include <vector>

#include "display/marktables.h"
#include "panelfixture.h"

namespace {

constexpr TColor markpen = rgbcolor(255, 255, 0);

// The player's ship on a surface of either size, the panel where the view
// puts it: (0, 426) at 800 x 600, (112, 594) at 1024 x 768.
class Marks : public PanelFixture {
 protected:
  void screen(int width) {
    const int height = width == 800 ? 600 : 768;
    drawinitialize(width, height);
    form.screenwidth = width, form.screenheight = height;
    form.panelx = (width - 800) / 2, form.panely = height - 174;
    clear();
    surfacecanvas().Pen.Color = markpen;
    surfacecanvas().Pen.Width = 1;
  }
  bool lit(int x, int y) const { return is(x, y, markpen); }
  // The number of pixels in the pen colour.
  int count() const {
    int n = 0;
    for (int y = 0; y < surfaceheight(); ++y)
      for (int x = 0; x < surfacewidth(); ++x) n += lit(x, y);
    return n;
  }
};

struct TableSize {
  const char* name;
  std::span<const marktables::Entry> (*table)();
  size_t entries, marks;
};

class TableSizes : public ::testing::TestWithParam<TableSize> {};

}  // namespace

TEST_P(TableSizes, HoldEveryEntryOnceWithItsMarks) {
  const TableSize& k = GetParam();
  size_t marks = 0;
  std::set<std::string_view> keys;
  for (const marktables::Entry& e : k.table()) {
    marks += e.marks.size();
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    std::set<std::pair<int, int>> indices;
    for (const marktables::Mark& m : e.marks) EXPECT_TRUE(indices.insert({m.bank, m.index}).second) << e.key;
  }
  EXPECT_EQ(k.table().size(), k.entries);
  EXPECT_EQ(marks, k.marks);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableSizes,
                         ::testing::Values(TableSize{"Beam", marktables::beamtable, 69, 471},
                                           TableSize{"Torpedo", marktables::torpedotable, 76, 337},
                                           TableSize{"Pulse", marktables::pulsetable, 19, 83}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

const marktables::Entry* entry(std::span<const marktables::Entry> table, std::string_view key) {
  for (const marktables::Entry& e : table)
    if (e.key == key) return &e;
  return nullptr;
}

bool samemarks(const marktables::Entry& a, const marktables::Entry& b) {
  if (a.marks.size() != b.marks.size()) return false;
  for (size_t i = 0; i < a.marks.size(); ++i) {
    const marktables::Mark &m = a.marks[i], &n = b.marks[i];
    if (m.bank != n.bank || m.index != n.index || m.form != n.form || m.ref != n.ref || m.count != n.count ||
        m.shift.x != n.shift.x || m.shift.y != n.shift.y || m.step.x != n.step.x || m.step.y != n.step.y)
      return false;
    for (int j = 0; j < m.count; ++j)
      if (m.p[j].x != n.p[j].x || m.p[j].y != n.p[j].y) return false;
  }
  return true;
}

struct SharedCase {
  const char* name;
  std::span<const marktables::Entry> (*table)();
  std::vector<std::string_view> keys;
};

class SharedMarks : public ::testing::TestWithParam<SharedCase> {};

}  // namespace

// Classes built on one hull carry one mark list.
TEST_P(SharedMarks, AreTheSameForEveryKeyOfTheGroup) {
  const SharedCase& k = GetParam();
  const marktables::Entry* first = entry(k.table(), k.keys[0]);
  ASSERT_NE(first, nullptr) << k.keys[0];
  for (std::string_view key : k.keys) {
    const marktables::Entry* e = entry(k.table(), key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_TRUE(samemarks(*first, *e)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SharedMarks,
    ::testing::Values(
        SharedCase{"BeamBattlestations", marktables::beamtable,
                   {"Ixtaval class Battlestation", "Qormeth class Battlestation"}},
        SharedCase{"BeamOrrimStations", marktables::beamtable, {"Ostrakar Station", "Gaveth Orrim", "Sulleth Orrim"}},
        SharedCase{"BeamZheMorrin", marktables::beamtable,
                   {"Zhe\xB4Morrin class CA-CC", "Zhe\xB4Morrin V class BC-CC", "Zhe\xB4Morrin R class DN-WS"}},
        SharedCase{"TorpedoBattlestations", marktables::torpedotable,
                   {"Ixtaval class Battlestation", "Qormeth class Battlestation"}},
        SharedCase{"TorpedoZheMorrin", marktables::torpedotable,
                   {"Zhe\xB4Morrin class CA-CC", "Zhe\xB4Morrin V class BC-CC", "Zhe\xB4Morrin R class DN-WS"}},
        SharedCase{"TorpedoTalvaskar", marktables::torpedotable, {"Talvaskar class BB-WS", "Talvaskar R class BB-WS"}},
        SharedCase{"PulseQuellox", marktables::pulsetable, {"Quellox class BB-CC", "Tactical Quellox class BB-WS"}},
        SharedCase{"PulseWingGuns", marktables::pulsetable,
                   {"G\xB4Orzhun class CL-WS", "V\xB4Rask class DD-ES", "V\xB4Rask class FF-EX"}},
        SharedCase{"PulseZheMorrin", marktables::pulsetable,
                   {"Zhe\xB4Morrin class CA-CC", "Zhe\xB4Morrin V class BC-CC", "Zhe\xB4Morrin R class DN-WS"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The box of a tube or cell 0: its size (second corner minus first).
struct BoxSize {
  std::string_view key;
  int bank, index, w, h;
};

}  // namespace

// Tube and cell boxes are 2 x 2 save the few the classes give otherwise.
TEST(MarkTables, BoxesAreTwoByTwoSaveTheGivenExceptions) {
  const BoxSize exceptions[] = {
      {"Mollarak class BC-WS", 1, 1, 7, 4},
      {"Ixtaval class Battlestation", 3, 1, 2, 1},
      {"Qormeth class Battlestation", 3, 1, 2, 1},
  };
  for (const marktables::Entry& e : marktables::torpedotable())
    for (const marktables::Mark& m : e.marks) {
      int w = 2, h = 2;
      for (const BoxSize& x : exceptions)
        if (x.key == e.key && x.bank == m.bank && x.index == m.index) w = x.w, h = x.h;
      EXPECT_EQ(m.p[1].x - m.p[0].x, w) << e.key << " " << int(m.bank) << ":" << int(m.index);
      EXPECT_EQ(m.p[1].y - m.p[0].y, h) << e.key << " " << int(m.bank) << ":" << int(m.index);
    }
  for (const marktables::Entry& e : marktables::pulsetable())
    for (const marktables::Mark& m : e.marks) {
      const bool valdrith = e.key == "Valdrith class BC-WS";
      const bool upwards = e.key == "G\xB4Orzhun class CL-WS" || e.key.starts_with("V\xB4Rask ");
      const int h = valdrith ? (m.bank == 3 ? 3 : 4) : upwards ? -2 : 2;
      EXPECT_EQ(m.p[1].x - m.p[0].x, 2) << e.key << " " << int(m.bank) << ":" << int(m.index);
      EXPECT_EQ(m.p[1].y - m.p[0].y, h) << e.key << " " << int(m.bank) << ":" << int(m.index);
    }
}

TEST(MarkTables, KeysHoldTheAccentByteAndStationsMatchByName) {
  int accented = 0, byname = 0;
  for (const marktables::Entry& e : marktables::beamtable()) {
    accented += e.key.find('\xB4') != std::string_view::npos;
    byname += e.byname;
    EXPECT_EQ(e.key.find("\xC2\xB4"), std::string_view::npos) << e.key;  // single bytes, not UTF-8
  }
  EXPECT_EQ(byname, 6);
  EXPECT_GT(accented, 5);
}

// Sellamyr's emitter 14 is given in screen pixels: as they are at 800 pixels
// width, moved by (117, 169) at any other.
TEST_F(Marks, ScreenAbsoluteMarksMoveByTheirShiftOffTheSmallScreen) {
  player->classname = "Warship Sellamyr BB-WS";
  for (auto [width, x, y] : {std::tuple{800, 283, 500}, std::tuple{1024, 400, 669}}) {
    screen(width);
    form.vykreslibeammark(*player, 14);
    for (int j = y; j < y + 27; ++j) EXPECT_TRUE(lit(x, j)) << width << " " << j;
    EXPECT_FALSE(lit(x, y + 27));
    EXPECT_EQ(count(), 27) << width;
  }
}

// Panel-relative marks stand at the same place on the panel in both sizes.
TEST_F(Marks, PanelRelativeMarksFollowThePanel) {
  player->classname = "Tesmarin class BB-TS";
  for (int width : {800, 1024}) {
    screen(width);
    form.vykreslibeammark(*player, 1);  // (377, 83)-(377, 93)
    for (int j = 83; j < 93; ++j) EXPECT_TRUE(lit(form.panelx + 377, form.panely + j)) << width;
    EXPECT_EQ(count(), 10) << width;
  }
}

// Valdrith's x is screen-absolute with shift 112, its y panel-relative.
TEST_F(Marks, AnXOnlyShiftKeepsYOnThePanel) {
  player->classname = "Valdrith class BC-WS";
  for (auto [width, x] : {std::pair{800, 305}, std::pair{1024, 417}}) {
    screen(width);
    form.vykreslibeammark(*player, 1);  // (305, 45)-(310, 45)
    EXPECT_TRUE(lit(x, form.panely + 45)) << width;
    EXPECT_TRUE(lit(x + 4, form.panely + 45)) << width;
    EXPECT_EQ(count(), 5) << width;
  }
}

namespace {

struct TubeCase {
  const char* name;
  const char* classname;
  int bank, launcher, tube;
  int x, y;  // the box's top-left corner, panel-relative
};

class TubeMarks : public Marks, public ::testing::WithParamInterface<TubeCase> {};

}  // namespace

// A tube's box is tube 0's box moved by the launcher's step per tube.
TEST_P(TubeMarks, StandOneStepPerTube) {
  const TubeCase& k = GetParam();
  player->classname = k.classname;
  screen(1024);
  form.vykreslitorpedomark(*player, k.bank, k.launcher, k.tube);
  const int x = form.panelx + k.x, y = form.panely + k.y;
  EXPECT_TRUE(lit(x, y) || lit(x + 1, y) || lit(x, y + 1) || lit(x + 1, y + 1));
  EXPECT_GT(count(), 0);
  EXPECT_EQ(count(), [&] {
    int n = 0;
    for (int j = y - 1; j <= y + 2; ++j)
      for (int i = x - 1; i <= x + 2; ++i) n += lit(i, j);
    return n;
  }());
}

INSTANTIATE_TEST_SUITE_P(
    Tubes, TubeMarks,
    ::testing::Values(TubeCase{"OthraniTubeOne", "Othrani Destroyer", 2, 1, 1, 268, 102},
                      TubeCase{"OthraniTubeThree", "Othrani Destroyer", 4, 4, 3, 374, 71},
                      TubeCase{"SellamyrDiagonalStep", "Warship Sellamyr BB-WS", 2, 1, 2, 366, 114},
                      TubeCase{"SellamyrDownStep", "Warship Sellamyr BB-WS", 1, 3, 1, 380, 36},
                      TubeCase{"TervasseTubesCoincide", "Tervasse class CA-FS", 1, 5, 2, 275, 78},
                      TubeCase{"TubeSixOneStepBeyondFive", "Othrani Destroyer", 2, 1, 6, 308, 102}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Marks, NothingForAnUnknownClassAMissingIndexOrABankWithoutMarks) {
  screen(1024);
  player->classname = "Nobody class XX";
  form.vykreslibeammark(*player, 1);
  form.vykreslitorpedomark(*player, 1, 1, 1);
  player->classname = "Vel\xB4ua DD";
  form.vykreslibeammark(*player, 6);
  player->classname = "Othrani Destroyer";
  form.vykreslitorpedomark(*player, 3, 1, 1);
  player->classname = "Vel\xC2\xB4ua DD";  // the accent as UTF-8 is another class
  form.vykreslibeammark(*player, 1);
  EXPECT_EQ(count(), 0);
  player->classname = "Vel\xB4ua DD";
  form.vykreslibeammark(*player, 5);
  EXPECT_GT(count(), 0);
}

TEST_F(Marks, StationsAreKnownByTheirNameNotTheirClass) {
  screen(1024);
  player->classname = "Ostrakar Station";
  player->name = "Some ship";
  form.vykreslibeammark(*player, 1);
  EXPECT_EQ(count(), 0);
  player->classname = "SB";
  player->name = "Ostrakar Station";
  form.vykreslibeammark(*player, 1);
  EXPECT_GT(count(), 0);
}

// A turret named like a station matches the station entry by its name and the
// turret entry by its class: emitter 2 of each stands elsewhere, and both draw.
TEST_F(Marks, AShipMatchingAClassAndAStationNameGetsBothMarks) {
  screen(1024);
  const int x = form.panelx, y = form.panely;
  const struct {
    const char *classname, *name;
    bool turret, station;
  } cases[] = {{"TU", "Ostrakar Station", true, true},
               {"TU", "Some turret", true, false},
               {"SB", "Ostrakar Station", false, true}};
  for (const auto& k : cases) {
    clear();
    surfacecanvas().Pen.Color = markpen;
    player->classname = k.classname, player->name = k.name;
    form.vykreslibeammark(*player, 2);
    EXPECT_EQ(lit(x + 256, y + 114) && lit(x + 261, y + 114), k.turret) << k.classname << " " << k.name;
    EXPECT_EQ(lit(x + 306, y + 128) && lit(x + 311, y + 128), k.station) << k.classname << " " << k.name;
    EXPECT_EQ(count(), 6 * (k.turret + k.station)) << k.classname << " " << k.name;
  }
}

// "V´Rask class DD-ES" stores the second corner above the first; the box
// still covers the two rows between them.
TEST_F(Marks, APulseBoxWithItsCornersUpsideDownStillDraws) {
  screen(1024);
  player->classname = "V\xB4Rask class DD-ES";
  surfacecanvas().Brush.Color = markpen;
  form.vykreslipulsemark(*player, 1, 1, 0);  // (362, 66)-(364, 64)
  EXPECT_TRUE(lit(form.panelx + 362, form.panely + 64) || lit(form.panelx + 362, form.panely + 65));
  EXPECT_GT(count(), 0);
  EXPECT_LE(count(), 9);
}

// Orsanvik's emitter 1 is an ellipse on (300, 80)-(313, 92): its sides are
// drawn, the corners of its box are not.
TEST_F(Marks, AnEllipseMarkLeavesTheCornersOfItsBox) {
  screen(1024);
  player->classname = "Orsanvik class CL-WS";
  form.vykreslibeammark(*player, 1);
  const int x = form.panelx, y = form.panely;
  EXPECT_TRUE(lit(x + 300, y + 86));
  EXPECT_TRUE(lit(x + 306, y + 80));
  for (auto [cx, cy] : {std::pair{300, 80}, {312, 80}, {300, 91}, {312, 91}}) EXPECT_FALSE(lit(x + cx, y + cy));
}

TEST_F(Marks, LeavePenBrushAndFontAlone) {
  screen(1024);
  player->classname = "Orsanvik class CL-WS";  // emitter 1 is a filled ellipse
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0, c.Pen.Width = 2, c.Font.Color = 7;
  form.vykreslibeammark(*player, 1);
  form.vykreslitorpedomark(*player, 1, 1, 1);
  EXPECT_EQ(c.Pen.Color, markpen);
  EXPECT_EQ(c.Pen.Width, 2);
  EXPECT_EQ(c.Brush.Color, 0u);
  EXPECT_EQ(c.Font.Color, 7u);
  EXPECT_GT(count(), 0);
}

namespace {

struct GivenCase {
  const char* name;
  const char* classname;
  char weapon;  // 'b', 't' or 'p'
  int bank, index, tube;
  int x800, y800, x1024, y1024;  // a pixel of the mark, within one pixel
};

class GivenMarks : public Marks, public ::testing::WithParamInterface<GivenCase> {
 protected:
  bool litnear(int x, int y) const {
    for (int j = y - 1; j <= y + 1; ++j)
      for (int i = x - 1; i <= x + 1; ++i)
        if (lit(i, j)) return true;
    return false;
  }
};

}  // namespace

// Marks given with their classes, at both screen sizes: panel-relative ones
// move with the panel origin (0, 426) or (112, 594), screen-absolute ones by
// their entry's shift.
TEST_P(GivenMarks, StandWhereTheirClassPutsThem) {
  const GivenCase& k = GetParam();
  player->classname = k.classname;
  for (auto [width, x, y] : {std::tuple{800, k.x800, k.y800}, std::tuple{1024, k.x1024, k.y1024}}) {
    screen(width);
    if (k.weapon == 'b') form.vykreslibeammark(*player, k.index);
    if (k.weapon == 't') form.vykreslitorpedomark(*player, k.bank, k.index, k.tube);
    if (k.weapon == 'p') form.vykreslipulsemark(*player, k.bank, k.index, k.tube);
    EXPECT_TRUE(litnear(x, y)) << width;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GivenMarks,
    ::testing::Values(GivenCase{"TesmarinSlantedLine", "Tesmarin class BB-TS", 'b', 0, 4, 0, 326, 494, 438, 662},
                      GivenCase{"CassovarLine", "Cassovar class BB-WS", 'b', 0, 2, 0, 303, 502, 415, 670},
                      GivenCase{"CassovarSecondArcBelow", "Cassovar class BB-WS", 'b', 0, 1, 0, 352, 545, 464, 713},
                      GivenCase{"WeskarnPolylineVertex", "Weskarn class DD-EX", 'b', 0, 2, 0, 358, 485, 470, 653},
                      // The middle of the polyline's third segment, (341, 124)-(322, 128).
                      GivenCase{"WeskarnPolylineLastSegment", "Weskarn class DD-EX", 'b', 0, 3, 0, 332, 552, 444,
                                720},
                      GivenCase{"OrsanvikEllipse", "Orsanvik class CL-WS", 'b', 0, 1, 0, 300, 512, 412, 680},
                      GivenCase{"SellamyrShiftedLine", "Warship Sellamyr BB-WS", 'b', 0, 15, 0, 220, 487, 337, 656},
                      GivenCase{"SellamyrShiftedArcTop", "Warship Sellamyr BB-WS", 'b', 0, 6, 0, 328, 483, 445, 652},
                      GivenCase{"FerrolanSharesTheSternMarks", "Ferrolan class CL-EX", 'b', 0, 9, 0, 283, 510, 400,
                                679},
                      GivenCase{"TalvaskarShiftedTube", "Talvaskar R class BB-WS", 't', 1, 1, 1, 362, 512, 473, 679},
                      GivenCase{"MollarakWideTube", "Mollarak class BC-WS", 't', 1, 1, 1, 376, 515, 488, 683},
                      GivenCase{"OthraniSecondTube", "Othrani Destroyer", 't', 4, 2, 2, 306, 487, 418, 655},
                      GivenCase{"SellamyrSlantedStep", "Warship Sellamyr BB-WS", 't', 4, 1, 1, 358, 481, 470, 649},
                      GivenCase{"MorthesskCell", "Morthessk class BB-WS", 'p', 4, 2, 1, 219, 520, 331, 688},
                      GivenCase{"ValdrithCellXShifted", "Valdrith class BC-WS", 'p', 3, 1, 1, 316, 537, 428, 705}),
    [](const auto& info) { return std::string(info.param.name); });
