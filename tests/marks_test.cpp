// The schematic mark tables and the three mark routines.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "display/marktables.h"
#include "panelfixture.h"

namespace {

// Checks the beam, torpedo and pulse tables as plain data, then draws single marks and reads the
// surface back pixel by pixel. The table tests walk the spans from marktables and compare counts,
// key order, shared lists and whole marks written out as text, so they need no surface. The
// drawing tests share one fixture: they set the player's class or name, call screen() to size and
// clear the surface, call a mark routine on the form, and look at the result with lit() and
// count(). This pen colour links drawing and checking, since a pixel counts as drawn only when it
// has it.
constexpr TColor markpen = rgbcolor(255, 255, 0);

// The player's ship on a surface of either size, the panel where the view
// puts it: (0, 426) at 800 x 600, (112, 594) at 1024 x 768.
class Marks : public PanelFixture {
 protected:
  // Starts a drawing test, or one pass of its loop, on a blank surface of the given size. A test
  // that draws at both widths calls it again for the second, so pixels of the first pass can't be
  // counted twice. Any width other than 800 gets the height 768.
  void screen(int width) {
    const int height = width == 800 ? 600 : 768;
    // The surface is set up first because clear() and surfacecanvas() below work on it.
    drawinitialize(width, height);
    form.screenwidth = width, form.screenheight = height;
    // The panel is centred across the width and its top stands 174 pixels above the bottom edge.
    // The expected pixels of the panel-relative tests are built from these two values or from the
    // numbers they give.
    form.panelx = (width - 800) / 2, form.panely = height - 174;
    clear();
    surfacecanvas().Pen.Color = markpen;
    // The exact pixel counts below, such as 27 for a line from y 500 to 527, hold only for a pen
    // one pixel wide.
    surfacecanvas().Pen.Width = 1;
  }
  bool lit(int x, int y) const { return is(x, y, markpen); }
  // The number of pixels in the pen colour.
  int count() const {
    int n = 0;
    // Scans the whole surface and not just the panel, so a stray pixel anywhere spoils an exact
    // count. Each lit() result adds 0 or 1.
    for (int y = 0; y < surfaceheight(); ++y)
      for (int x = 0; x < surfacewidth(); ++x) n += lit(x, y);
    return n;
  }
};

// One table with its expected totals. The table is held as a function pointer, so it is fetched
// when the test body runs and not while the parameter list is being built.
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
  // Holds views of the keys rather than copies, which is enough because the set is gone when the
  // test body ends.
  std::set<std::string_view> keys;
  for (const marktables::Entry& e : k.table()) {
    marks += e.marks.size();
    // insert() reports false for a key already seen. A second entry under the same key would never
    // be reached by entry() below, which stops at the first.
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    // A new set for each entry, because indices start again in every class. Bank and index form
    // the pair together: 2:1 and 4:1 are two different launchers of the Othrani Destroyer, not a
    // duplicate.
    std::set<std::pair<int, int>> indices;
    for (const marktables::Mark& m : e.marks) EXPECT_TRUE(indices.insert({m.bank, m.index}).second) << e.key;
  }
  EXPECT_EQ(k.table().size(), k.entries);
  EXPECT_EQ(marks, k.marks);
}

// The totals agree with the key lists further down: the 19 pulse rows there add up to 83 marks.
// The name becomes part of the test's name, so within a suite it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tables, TableSizes,
                         ::testing::Values(TableSize{"Beam", marktables::beamtable, 69, 471},
                                           TableSize{"Torpedo", marktables::torpedotable, 76, 337},
                                           TableSize{"Pulse", marktables::pulsetable, 19, 83}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Finds an entry by an exact byte match of its key and returns a pointer into the table itself, or
// null when no key matches. It doesn't look at byname, so stations are found by their key as well.
const marktables::Entry* entry(std::span<const marktables::Entry> table, std::string_view key) {
  for (const marktables::Entry& e : table)
    if (e.key == key) return &e;
  return nullptr;
}

// Compares two mark lists in order, field by field; the same marks in another order count as
// different. The keys and the byname flags are left out, since the entries compared are meant to
// differ there.
bool samemarks(const marktables::Entry& a, const marktables::Entry& b) {
  // Must come first: the loop indexes both lists by the length of the first one.
  if (a.marks.size() != b.marks.size()) return false;
  for (size_t i = 0; i < a.marks.size(); ++i) {
    const marktables::Mark &m = a.marks[i], &n = b.marks[i];
    if (m.bank != n.bank || m.index != n.index || m.form != n.form || m.ref != n.ref || m.count != n.count ||
        m.shift.x != n.shift.x || m.shift.y != n.shift.y || m.step.x != n.step.x || m.step.y != n.step.y)
      return false;
    // Only the first count points are compared. The check above has already made sure that both
    // marks have the same count, so one bound serves for both.
    for (int j = 0; j < m.count; ++j)
      if (m.p[j].x != n.p[j].x || m.p[j].y != n.p[j].y) return false;
  }
  return true;
}

// A group of keys in one table that must hold equal marks. The first key is the reference for the
// others and is read without a check, so the list must not be empty.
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
  // ASSERT and not EXPECT, because the pointer is dereferenced in the loop below; a missing key
  // has to end the test here.
  ASSERT_NE(first, nullptr) << k.keys[0];
  // The loop starts at the first key again, which compares the reference with itself and passes.
  // Each other key is compared with the reference only, which is enough because equality carries
  // over within the group.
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

// Every table in its search order: each key, whether it is a station's name,
// and how many marks it holds (by bank for tubes and cells).
TEST(MarkTables, KeysStandInTheirOrderWithTheirMarks) {
  // The order of the rows is part of the check. The accent is written as the byte \xB4, and the
  // literal is split after it because a hex escape swallows each hex digit that follows: a name
  // going on with a to f would otherwise change the byte. Adjacent literals are joined again by
  // the compiler.
  const char* const beams[] = {
      "Othrani Destroyer (1)",
      "Unknown class (8)",
      "Vel\xB4" "ua DD (5)",
      "Tesmarin class BB-TS (5)",
      "Warship Sellamyr BB-WS (18)",
      "Species Ulveth Bioship (1)",
      "CALDRIN class FF-EX (6)",
      "name Ixtaval class Battlestation (8)",
      "name Qormeth class Battlestation (8)",
      "name Starbase Kelmorra (8)",
      "name Ostrakar Station (8)",
      "name Gaveth Orrim (8)",
      "name Sulleth Orrim (8)",
      "TU (3)",
      "Z\xB4" "Mirra class CA-CC (4)",
      "Nocthar class CL-SC (3)",
      "Quellox class BB-CC (10)",
      "Tactical Quellox class BB-WS (10)",
      "Lissarn class BB-WS (8)",
      "Carvindel class CA-SC (4)",
      "Interceptor class WD-EX (4)",
      "Glomarre class BC-CC (4)",
      "Glomarre class BB-WS (4)",
      "Glomarre class CA-EX (4)",
      "Ysvandel class BB-TS (5)",
      "Cassovar class BB-WS (7)",
      "Ordessan class BC-WS (6)",
      "Sundrevar R class BB-WS (17)",
      "Sevrallo class FF-SC (2)",
      "Gaskirran class BC-FS (8)",
      "Vel\xB4" "ua BB (5)",
      "Imbraxis class BC-WS (12)",
      "Mekkot class BC-WS (10)",
      "Drusca class WD-FS (5)",
      "Pellik class DD-ES (4)",
      "Weskarn class DD-EX (5)",
      "Kethrys class WD-FS (3)",
      "Skaldrin class CL-EX (3)",
      "Zok\xB4" "Hrat class CA-SC (4)",
      "Quessalin class FF-ES (9)",
      "Pyrrin R class DD-ES (11)",
      "Harnvold class CL-ES (7)",
      "Pyrrin class FF-SC (11)",
      "Sorvel class CA-WS (10)",
      "M\xB4" "Revka class CL-WS (8)",
      "Dekhar class CA-WS (8)",
      "Ruskeno class FF-EX (2)",
      "Pelgrath class BC-WS (4)",
      "Fighter class DD-ES (1)",
      "Zhe\xB4" "Morrin class CA-CC (5)",
      "Zhe\xB4" "Morrin V class BC-CC (5)",
      "Zhe\xB4" "Morrin R class DN-WS (5)",
      "Estrevin class DD-CC (8)",
      "Kresh\xB4" "Ta class BC-WS (4)",
      "Durg\xB4" "Hal class BB-WS (4)",
      "Halvenor R class BC-WS (18)",
      "Halvenor class CL-CC (12)",
      "Zerrault class DD-ES (3)",
      "Sundrevar class BC-CC (11)",
      "Kolmareth class CL-CC (9)",
      "Valdrith class BC-WS (1)",
      "Tiranthe class CA-FS (5)",
      "Tiranthe class CA-SC (5)",
      "Tervasse class CA-FS (3)",
      "Talvaskar class BB-WS (12)",
      "Talvaskar R class BB-WS (16)",
      "Ferrolan class CL-EX (13)",
      "Endgame Sellamyr (13)",
      "Orsanvik class CL-WS (2)",
  };
  // The numbers are bank:marks, with empty banks left out. "Othrani Destroyer (2:4 4:4)" has four
  // launchers in bank 2, four in bank 4 and none in banks 1 and 3.
  const char* const torpedoes[] = {
      "Othrani Destroyer (2:4 4:4)",
      "Unknown class (1:3 3:3)",
      "Vel\xB4" "ua DD (1:1 3:1)",
      "Mollarak class BC-WS (1:1)",
      "Tesmarin class BB-TS (1:2 3:2)",
      "Warship Sellamyr BB-WS (1:6 2:2 3:2 4:2)",
      "CALDRIN class FF-EX (1:4 3:2)",
      "name Gaveth Orrim (1:1 2:1 3:1 4:1)",
      "name Sulleth Orrim (1:1 2:1 3:1 4:1)",
      "name Ixtaval class Battlestation (1:3 2:3 3:3 4:3)",
      "name Qormeth class Battlestation (1:3 2:3 3:3 4:3)",
      "name Starbase Kelmorra (1:3 2:3 3:3 4:3)",
      "name Ostrakar Station (1:3 2:3 3:3 4:3)",
      "TU (1:1 2:1 3:1 4:1)",
      "Z\xB4" "Mirra class CA-CC (1:1 3:1)",
      "Nocthar class CL-SC (1:1 3:1)",
      "Grelk FF-WS (1:3 3:1)",
      "Tactical Quellox class BB-WS (1:3 2:3 3:3 4:3)",
      "Quellox class BB-CC (1:3 2:3 3:3 4:3)",
      "Lissarn class BB-WS (1:3 3:3)",
      "Carvindel class CA-SC (1:1 2:1 3:1 4:1)",
      "Interceptor class WD-EX (1:1 3:1)",
      "Glomarre class BC-CC (1:1 2:1 3:1 4:1)",
      "Glomarre class BB-WS (1:1 2:1 3:1 4:1)",
      "Glomarre class CA-EX (1:1 2:1 3:1 4:1)",
      "Ysvandel class BB-TS (1:3 3:3)",
      "Cassovar class BB-WS (1:4 3:4)",
      "Ordessan class BC-WS (1:3 3:2)",
      "Sundrevar R class BB-WS (1:5 3:1)",
      "Sevrallo class FF-SC (1:1)",
      "Gaskirran class BC-FS (1:3 3:1)",
      "Morthessk class BB-WS (1:3 2:2 3:2 4:2)",
      "Vel\xB4" "ua BB (1:2 3:2)",
      "Imbraxis class BC-WS (1:2 3:2)",
      "Mekkot class BC-WS (1:2 3:1)",
      "Drusca class WD-FS (1:2)",
      "Pellik class DD-ES (1:1)",
      "Weskarn class DD-EX (1:2 3:1)",
      "Kethrys class WD-FS (1:1 3:1)",
      "Skaldrin class CL-EX (1:1 3:1)",
      "Zok\xB4" "Hrat class CA-SC (1:2 3:1)",
      "Quessalin class FF-ES (1:2 3:2)",
      "Vireske class FF-ES (1:1)",
      "Pyrrin R class DD-ES (1:2 3:2)",
      "Harnvold class CL-ES (1:2 3:2)",
      "Pyrrin class FF-SC (1:2 3:2)",
      "G\xB4" "Orzhun class CL-WS (1:1 3:1)",
      "Sorvel class CA-WS (1:1 3:1)",
      "M\xB4" "Revka class CL-WS (1:1 3:1)",
      "Dekhar class CA-WS (1:1)",
      "Ruskeno class FF-EX (1:1)",
      "Pelgrath class BC-WS (1:1 3:1)",
      "Fighter class DD-ES (1:1 3:1)",
      "Zhe\xB4" "Morrin class CA-CC (1:1 3:1)",
      "Zhe\xB4" "Morrin V class BC-CC (1:1 3:1)",
      "Zhe\xB4" "Morrin R class DN-WS (1:1 3:1)",
      "Estrevin class DD-CC (1:2 3:2)",
      "Kresh\xB4" "Ta class BC-WS (1:2 3:1)",
      "Zerrault class DD-ES (1:1 3:1)",
      "Sundrevar class BC-CC (1:1 3:1)",
      "Kolmareth class CL-CC (1:1 3:1)",
      "Tiranthe class CA-FS (1:5 3:1)",
      "Tiranthe class CA-SC (1:5 3:1)",
      "Tervasse class CA-FS (1:11 2:2 4:2)",
      "Durg\xB4" "Hal V class BB-WS (1:2 3:2)",
      "Durg\xB4" "Hal class BB-WS (1:2 3:2)",
      "V\xB4" "Rask class DD-ES (1:1)",
      "V\xB4" "Rask class FF-EX (1:1)",
      "Halvenor R class BC-WS (1:2 3:2)",
      "Halvenor class CL-CC (1:2 3:2)",
      "Valdrith class BC-WS (1:1 3:1)",
      "Ferrolan class CL-EX (1:2 3:2)",
      "Endgame Sellamyr (1:2 3:2)",
      "Talvaskar class BB-WS (1:3 3:3)",
      "Talvaskar R class BB-WS (1:3 3:3)",
      "Orsanvik class CL-WS (1:2 3:2)",
  };
  // Same form as the torpedo rows: "Mollarak class BC-WS (1:2 2:1 3:2 4:1)" stands for six marks
  // in four banks.
  const char* const pulses[] = {
      "Mollarak class BC-WS (1:2 2:1 3:2 4:1)",
      "Grelk FF-WS (1:1)",
      "Quellox class BB-CC (1:2 2:3 3:2 4:3)",
      "Tactical Quellox class BB-WS (1:2 2:3 3:2 4:3)",
      "Glomarre class BB-WS (1:1 2:1 3:1 4:1)",
      "Ordessan class BC-WS (1:4)",
      "Gaskirran class BC-FS (1:2)",
      "Morthessk class BB-WS (1:4 2:3 3:3 4:3)",
      "Durg\xB4" "Hal V class BB-WS (1:3 2:1 3:1 4:1)",
      "Vireske class FF-ES (1:2)",
      "G\xB4" "Orzhun class CL-WS (1:2)",
      "Zhe\xB4" "Morrin class CA-CC (1:3)",
      "Zhe\xB4" "Morrin V class BC-CC (1:3)",
      "Zhe\xB4" "Morrin R class DN-WS (1:3)",
      "Kresh\xB4" "Ta class BC-WS (1:1)",
      "V\xB4" "Rask class DD-ES (1:2)",
      "V\xB4" "Rask class FF-EX (1:2)",
      "Valdrith class BC-WS (1:4 3:1)",
      "Orsanvik class CL-WS (1:4)",
  };
  // Turns a table into rows of the same form as the lists above, so that a plain vector comparison
  // covers keys, order, station flags and counts at once. With banks false the number is the
  // entry's total, otherwise the counts per bank.
  auto listed = [](std::span<const marktables::Entry> table, bool banks) {
    std::vector<std::string> v;
    for (const marktables::Entry& e : table) {
      std::string counts;
      if (!banks) counts = std::to_string(e.marks.size());
      // With banks false the condition fails at once and the total set above stays. Only banks 1
      // to 4 are looked at, so a mark in another bank would show up in the total of TableSizes but
      // not here.
      for (int bank = 1; banks && bank <= 4; ++bank) {
        size_t n = 0;
        for (const marktables::Mark& m : e.marks) n += m.bank == bank;
        // The space goes in only when something stands before it, so a first bank other than 1
        // gives "2:4 4:4" without a leading blank.
        if (n) counts += (counts.empty() ? "" : " ") + std::to_string(bank) + ":" + std::to_string(n);
      }
      v.push_back((e.byname ? "name " : "") + std::string(e.key) + " (" + counts + ")");
    }
    return v;
  };
  // The comparison also covers the length, so an entry added to a table needs its row at the same
  // place in the list and new totals in TableSizes.
  EXPECT_EQ(listed(marktables::beamtable(), false), std::vector<std::string>(std::begin(beams), std::end(beams)));
  EXPECT_EQ(listed(marktables::torpedotable(), true),
            std::vector<std::string>(std::begin(torpedoes), std::end(torpedoes)));
  EXPECT_EQ(listed(marktables::pulsetable(), true), std::vector<std::string>(std::begin(pulses), std::end(pulses)));
}

namespace {

// A mark as text: bank:index, form, the reference when not the panel, the
// points, and a box's step.
std::string describe(const marktables::Mark& m) {
  // Indexed by the number of the form, so the names must stand in the order of the Form values.
  static const char* const forms[] = {"line", "arc", "doublearc", "ellipse", "box"};
  auto point = [](marktables::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
  std::string s = std::to_string(m.bank) + ":" + std::to_string(m.index) + " " + forms[int(m.form)];
  // A mark relative to the panel gets no word here, and its points follow the form directly. With
  // screen both parts of the shift are written, with screenx only x: "screenx112 305,45" has a y
  // that isn't shifted.
  if (m.ref == marktables::Ref::screen) s += " screen" + point(m.shift);
  if (m.ref == marktables::Ref::screenx) s += " screenx" + std::to_string(m.shift.x);
  // Writes as many points as the mark uses. A line may have more than two: Weskarn's emitter 2 is
  // a polyline through four. A doublearc has six, an ellipse and a box two corners each.
  for (int i = 0; i < m.count; ++i) s += " " + point(m.p[i]);
  if (m.form == marktables::Form::box) s += " step " + point(m.step);
  return s;
}

}  // namespace

// The entries whose marks come with their classes hold them as given (the
// second Talvaskar class shares the first one's list, checked above).
TEST(MarkTables, TheEntriesGivenWithTheirClassesHoldTheirMarks) {
  // Each string is the output of describe() for one mark, in table order, so spacing counts too.
  // Beam marks stand in bank 0, and their index is the emitter number passed to
  // vykreslibeammark().
  const std::map<std::string_view, std::vector<std::string>> beams = {
      {"Tesmarin class BB-TS",
       {"0:1 line 377,83 377,93",
        "0:2 line 297,42 297,49",
        "0:3 line 297,126 297,133",
        "0:4 line 326,68 349,75",
        "0:5 line 326,108 349,100"}},
      {"Cassovar class BB-WS",
       {"0:1 doublearc 318,55 386,120 400,86 313,57 313,117 400,86",
        "0:2 line 303,76 302,83",
        "0:3 line 303,98 302,91",
        "0:4 line 262,58 269,69",
        "0:5 line 262,116 269,105",
        "0:6 doublearc 312,49 392,126 400,86 313,57 313,117 400,86",
        "0:7 line 315,76 315,99"}},
      {"Weskarn class DD-EX",
       {"0:1 line 371,82 371,96",
        "0:2 line 371,71 358,59 341,51 322,47",
        "0:3 line 371,104 358,116 341,124 322,128",
        "0:4 line 367,75 354,63 337,55 318,51",
        "0:5 line 367,100 354,112 337,120 318,124"}},
      {"Orsanvik class CL-WS",
       {"0:1 ellipse 300,80 313,92",
        "0:2 line 369,80 369,94"}},
      {"Valdrith class BC-WS",
       {"0:1 line screenx112 305,45 310,45"}},
      {"Warship Sellamyr BB-WS",
       {"0:1 line 355,88 365,88",
        "0:2 line 337,69 347,69",
        "0:3 line 337,107 347,107",
        "0:4 line 220,77 230,77",
        "0:5 line 220,99 230,99",
        "0:6 arc screen117,169 275,483 382,545 380,505 312,484",
        "0:7 arc screen117,169 275,483 382,545 312,542 380,522",
        "0:8 line screen117,169 292,486 284,492",
        "0:9 line screen117,169 292,540 284,534",
        "0:10 arc screen117,169 250,472 412,564 403,506 308,478",
        "0:11 arc screen117,169 250,453 412,556 308,550 404,520",
        "0:12 line screen117,169 290,482 279,490",
        "0:13 line screen117,169 290,544 279,537",
        "0:14 line screen117,169 283,500 283,527",
        "0:15 line screen117,169 221,487 210,487",
        "0:16 line screen117,169 221,540 210,540",
        "0:17 line screen117,169 187,504 186,511",
        "0:18 line screen117,169 186,516 187,523"}},
  };
  // The box is that of tube 0, and the step is what each further tube adds. Tervasse's steps are
  // 0,0, so the tubes of one launcher fall on the same spot.
  const std::map<std::string_view, std::vector<std::string>> torpedoes = {
      {"Othrani Destroyer",
       {"2:1 box 260,102 262,104 step 8,0",
        "2:2 box 290,112 292,114 step 8,0",
        "2:3 box 320,112 322,114 step 8,0",
        "2:4 box 350,102 352,104 step 8,0",
        "4:1 box 260,71 262,73 step 8,0",
        "4:2 box 290,61 292,63 step 8,0",
        "4:3 box 320,61 322,63 step 8,0",
        "4:4 box 350,71 352,73 step 8,0"}},
      {"Warship Sellamyr BB-WS",
       {"1:1 box 291,75 293,77 step 8,0",
        "1:2 box 291,97 293,99 step 8,0",
        "1:3 box 380,28 382,30 step 0,8",
        "1:4 box 380,120 382,122 step 0,8",
        "1:5 box 390,42 392,44 step 0,8",
        "1:6 box 390,114 392,116 step 0,8",
        "2:1 box 350,122 352,124 step 8,-4",
        "2:2 box 305,108 307,110 step 8,0",
        "3:1 box 255,80 257,82 step 8,0",
        "3:2 box 255,92 257,94 step 8,0",
        "4:1 box 350,51 352,53 step 8,4",
        "4:2 box 305,65 307,67 step 8,0"}},
      {"Tervasse class CA-FS",
       {"1:1 box 334,78 336,80 step 0,0",
        "1:2 box 334,86 336,88 step 0,0",
        "1:3 box 334,94 336,96 step 0,0",
        "1:4 box 328,86 330,88 step 0,0",
        "1:5 box 275,78 277,80 step 0,0",
        "1:6 box 275,86 277,88 step 0,0",
        "1:7 box 275,94 277,96 step 0,0",
        "1:8 box 269,74 271,76 step 0,0",
        "1:9 box 269,82 271,84 step 0,0",
        "1:10 box 269,90 271,92 step 0,0",
        "1:11 box 269,98 271,100 step 0,0",
        "2:1 box 324,125 326,127 step 0,0",
        "2:2 box 332,125 334,127 step 0,0",
        "4:1 box 324,46 326,48 step 0,0",
        "4:2 box 332,46 334,48 step 0,0"}},
      {"Talvaskar class BB-WS",
       {"1:1 box screen111,167 354,512 356,514 step 8,0",
        "1:2 box screen111,167 309,501 311,503 step 8,0",
        "1:3 box screen111,167 309,523 311,525 step 8,0",
        "3:1 box screen111,167 244,512 246,514 step 8,0",
        "3:2 box screen111,167 269,501 271,503 step 8,0",
        "3:3 box screen111,167 269,523 271,525 step 8,0"}},
      {"Mollarak class BC-WS",
       {"1:1 box 365,87 372,91 step 8,0"}},
  };
  // The corners are kept as given, even when the second lies above the first, as in V´Rask's
  // 362,66 364,64.
  const std::map<std::string_view, std::vector<std::string>> pulses = {
      {"Morthessk class BB-WS",
       {"1:1 box 287,47 289,49 step 0,9",
        "1:2 box 299,37 301,39 step 0,9",
        "1:3 box 315,37 317,39 step 0,9",
        "1:4 box 328,47 330,49 step 0,9",
        "2:1 box 350,79 352,81 step 9,0",
        "2:2 box 360,94 362,96 step 9,0",
        "2:3 box 350,109 352,111 step 9,0",
        "3:1 box 287,103 289,105 step 0,9",
        "3:2 box 308,106 310,108 step 0,9",
        "3:3 box 328,103 330,105 step 0,9",
        "4:1 box 220,79 222,81 step 9,0",
        "4:2 box 210,94 212,96 step 9,0",
        "4:3 box 220,109 222,111 step 9,0"}},
      {"Valdrith class BC-WS",
       {"1:1 box screenx112 257,60 259,64 step 0,9",
        "1:2 box screenx112 357,60 359,64 step 0,9",
        "1:3 box screenx112 277,75 279,79 step 0,9",
        "1:4 box screenx112 337,75 339,79 step 0,9",
        "3:1 box screenx112 316,102 318,105 step 0,9"}},
      {"V\xB4" "Rask class DD-ES",
       {"1:1 box 362,66 364,64 step 0,9",
        "1:2 box 242,66 244,64 step 0,9"}},
  };
  // Pairs each table with its given marks. The maps are held by reference, which works because
  // they are locals of this test and outlive the loop.
  const struct {
    std::span<const marktables::Entry> (*table)();
    const std::map<std::string_view, std::vector<std::string>>& given;
  } tables[] = {
      {marktables::beamtable, beams}, {marktables::torpedotable, torpedoes}, {marktables::pulsetable, pulses}};
  for (const auto& t : tables)
    for (const auto& [key, marks] : t.given) {
      const marktables::Entry* e = entry(t.table(), key);
      // A missing key ends the whole test, so the entries after it are not checked in that run.
      ASSERT_NE(e, nullptr) << key;
      std::vector<std::string> held;
      for (const marktables::Mark& m : e->marks) held.push_back(describe(m));
      // Compares the full list, so a missing, extra or moved mark fails just as a wrong coordinate
      // does.
      EXPECT_EQ(held, marks) << key;
    }
}

namespace {

// The box of a tube or cell 0: its size (second corner minus first).
struct BoxSize {
  std::string_view key;
  int bank, index, w, h;
};

}  // namespace

// Tube and cell boxes are 2 x 2 save the few the classes give otherwise.
TEST(MarkTables, BoxesAreTwoByTwoSaveTheGivenExceptions) {
  // The sizes are differences between the corners: Mollarak's box 365,87 to 372,91 gives 7 by 4. A
  // box changed in the torpedo table to another size needs a row here.
  const BoxSize exceptions[] = {
      {"Mollarak class BC-WS", 1, 1, 7, 4},
      {"Ixtaval class Battlestation", 3, 1, 2, 1},
      {"Qormeth class Battlestation", 3, 1, 2, 1},
  };
  for (const marktables::Entry& e : marktables::torpedotable())
    for (const marktables::Mark& m : e.marks) {
      // The default holds unless key, bank and index all match an exception, so the other
      // launchers of the listed classes are still held to 2 x 2.
      int w = 2, h = 2;
      for (const BoxSize& x : exceptions)
        if (x.key == e.key && x.bank == m.bank && x.index == m.index) w = x.w, h = x.h;
      EXPECT_EQ(m.p[1].x - m.p[0].x, w) << e.key << " " << int(m.bank) << ":" << int(m.index);
      EXPECT_EQ(m.p[1].y - m.p[0].y, h) << e.key << " " << int(m.bank) << ":" << int(m.index);
    }
  for (const marktables::Entry& e : marktables::pulsetable())
    for (const marktables::Mark& m : e.marks) {
      const bool valdrith = e.key == "Valdrith class BC-WS";
      // The trailing space ends the class name, so both V´Rask entries match (DD-ES and FF-EX) but
      // no longer name starting the same way.
      const bool upwards = e.key == "G\xB4Orzhun class CL-WS" || e.key.starts_with("V\xB4Rask ");
      // Valdrith's bank 1 runs from 60 to 64 and its bank 3 from 102 to 105, which gives 4 and 3.
      // The upwards classes store the lower corner first: 64 - 66 = -2.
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
    // The search for the single byte above would also find the second half of a UTF-8 accent, so
    // the two-byte form has to be ruled out separately.
    EXPECT_EQ(e.key.find("\xC2\xB4"), std::string_view::npos) << e.key;  // single bytes, not UTF-8
  }
  // These are the six rows marked "name" in the beam list above.
  EXPECT_EQ(byname, 6);
  // Only a lower bound; the beam list above has ten accented keys.
  EXPECT_GT(accented, 5);
}

// Sellamyr's emitter 14 is given in screen pixels: as they are at 800 pixels
// width, moved by (117, 169) at any other.
TEST_F(Marks, ScreenAbsoluteMarksMoveByTheirShiftOffTheSmallScreen) {
  player->classname = "Warship Sellamyr BB-WS";
  // 283 + 117 = 400 and 500 + 169 = 669. The mark does not follow the panel origin, which would
  // have moved it by (112, 168).
  for (auto [width, x, y] : {std::tuple{800, 283, 500}, std::tuple{1024, 400, 669}}) {
    screen(width);
    form.vykreslibeammark(*player, 14);
    for (int j = y; j < y + 27; ++j) EXPECT_TRUE(lit(x, j)) << width << " " << j;
    // The line is stored as 283,500 to 283,527 and its end point is not drawn, so the last lit row
    // is 526. That leaves 27 pixels, and the count below shows that nothing else was drawn.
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
    // Rows 83 to 92, with the end point at 93 left out.
    EXPECT_EQ(count(), 10) << width;
  }
}

// Valdrith's x is screen-absolute with shift 112, its y panel-relative.
TEST_F(Marks, AnXOnlyShiftKeepsYOnThePanel) {
  player->classname = "Valdrith class BC-WS";
  // 305 + 112 = 417, while y follows the panel from 426 + 45 to 594 + 45.
  for (auto [width, x] : {std::pair{800, 305}, std::pair{1024, 417}}) {
    screen(width);
    form.vykreslibeammark(*player, 1);  // (305, 45)-(310, 45)
    EXPECT_TRUE(lit(x, form.panely + 45)) << width;
    EXPECT_TRUE(lit(x + 4, form.panely + 45)) << width;
    // Columns 305 to 309 at 800 pixels width; the end point 310 is not drawn.
    EXPECT_EQ(count(), 5) << width;
  }
}

namespace {

// Bank and launcher are the numbers of the table, counted from 1, while tube counts from 0. So the
// expected corner is the stored one plus tube times step.
struct TubeCase {
  const char* name;
  const char* classname;
  int bank, launcher, tube;
  int x, y;  // the box's top-left corner, panel-relative
};

// Takes only the parameter interface and not TestWithParam, because Marks already brings in the
// test base class through its fixture, and a second one would make the base ambiguous.
class TubeMarks : public Marks, public ::testing::WithParamInterface<TubeCase> {};

}  // namespace

// A tube's box is tube 0's box moved by the launcher's step per tube.
TEST_P(TubeMarks, StandOneStepPerTube) {
  const TubeCase& k = GetParam();
  player->classname = k.classname;
  screen(1024);
  form.vykreslitorpedomark(*player, k.bank, k.launcher, k.tube);
  const int x = form.panelx + k.x, y = form.panely + k.y;
  // Any pixel of the 2 x 2 corner block is enough, so the check doesn't depend on how the box's
  // outline and inside are coloured.
  EXPECT_TRUE(lit(x, y) || lit(x + 1, y) || lit(x, y + 1) || lit(x + 1, y + 1));
  EXPECT_GT(count(), 0);
  // Counts the lit pixels in a window one pixel wider than the box on the left and top, and
  // compares that with the whole surface. Equal numbers mean that nothing was drawn outside the
  // window, such as the box of tube 0 or of another launcher.
  EXPECT_EQ(count(), [&] {
    int n = 0;
    for (int j = y - 1; j <= y + 2; ++j)
      for (int i = x - 1; i <= x + 2; ++i) n += lit(i, j);
    return n;
  }());
}

// Traced from the given marks: launcher 2:1 of Othrani starts at 260,102 with step 8,0, so tube 1
// is at 268 and tube 6 at 260 + 48 = 308. Sellamyr's 2:1 starts at 350,122 with step 8,-4, so tube
// 2 is at 366,114. Tervasse's step 0,0 leaves tube 2 at 275,78.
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
  // Called once on purpose: the calls that must draw nothing all go to the same surface, and one
  // count at the end covers them together.
  screen(1024);
  player->classname = "Nobody class XX";
  form.vykreslibeammark(*player, 1);
  form.vykreslitorpedomark(*player, 1, 1, 1);
  player->classname = "Vel\xB4ua DD";
  // Vel´ua DD has five beam marks, so 6 is one past the last.
  form.vykreslibeammark(*player, 6);
  player->classname = "Othrani Destroyer";
  // Othrani's launchers are in banks 2 and 4 only, so bank 3 is a valid number without marks.
  form.vykreslitorpedomark(*player, 3, 1, 1);
  player->classname = "Vel\xC2\xB4ua DD";  // the accent as UTF-8 is another class
  form.vykreslibeammark(*player, 1);
  EXPECT_EQ(count(), 0);
  player->classname = "Vel\xB4ua DD";
  // The counterpart to the zero above: an index the class does have draws on the same surface, so
  // the empty result wasn't caused by a surface or pen that can't draw.
  form.vykreslibeammark(*player, 5);
  EXPECT_GT(count(), 0);
}

TEST_F(Marks, StationsAreKnownByTheirNameNotTheirClass) {
  screen(1024);
  // A station's name in the class field must not match, because the entry is flagged byname and
  // compared with the ship's name.
  player->classname = "Ostrakar Station";
  player->name = "Some ship";
  form.vykreslibeammark(*player, 1);
  EXPECT_EQ(count(), 0);
  // "SB" is no key of the beam table, so whatever is drawn now comes from the name alone. The
  // surface was still empty, so no clear() is needed in between.
  player->classname = "SB";
  player->name = "Ostrakar Station";
  form.vykreslibeammark(*player, 1);
  EXPECT_GT(count(), 0);
}

// A turret named like a station matches the station entry by its name and the
// turret entry by its class: emitter 2 of each stands elsewhere, and both draw.
TEST_F(Marks, AShipMatchingAClassAndAStationNameGetsBothMarks) {
  screen(1024);
  // Taken once, since the panel stays put while the cases change only the ship and the surface.
  const int x = form.panelx, y = form.panely;
  const struct {
    const char *classname, *name;
    bool turret, station;
  } cases[] = {{"TU", "Ostrakar Station", true, true},
               {"TU", "Some turret", true, false},
               {"SB", "Ostrakar Station", false, true}};
  for (const auto& k : cases) {
    // Each case needs an empty surface for its exact count, and the pen colour is set again after
    // clearing, in the same order as in screen().
    clear();
    surfacecanvas().Pen.Color = markpen;
    player->classname = k.classname, player->name = k.name;
    form.vykreslibeammark(*player, 2);
    EXPECT_EQ(lit(x + 256, y + 114) && lit(x + 261, y + 114), k.turret) << k.classname << " " << k.name;
    EXPECT_EQ(lit(x + 306, y + 128) && lit(x + 311, y + 128), k.station) << k.classname << " " << k.name;
    // Each mark is six pixels long, so a ship matching both entries must show 12, one matching a
    // single entry 6. A search that stopped at the first match would give 6 in the first case.
    EXPECT_EQ(count(), 6 * (k.turret + k.station)) << k.classname << " " << k.name;
  }
}

// "V´Rask class DD-ES" stores the second corner above the first; the box
// still covers the two rows between them.
TEST_F(Marks, APulseBoxWithItsCornersUpsideDownStillDraws) {
  screen(1024);
  player->classname = "V\xB4Rask class DD-ES";
  // With the brush in the pen colour, the inside of the box counts as lit as well as its outline.
  surfacecanvas().Brush.Color = markpen;
  form.vykreslipulsemark(*player, 1, 1, 0);  // (362, 66)-(364, 64)
  EXPECT_TRUE(lit(form.panelx + 362, form.panely + 64) || lit(form.panelx + 362, form.panely + 65));
  EXPECT_GT(count(), 0);
  // Nine is the 3 x 3 block from (362, 64) to (364, 66) with both corners included, the most a box
  // of this size may cover.
  EXPECT_LE(count(), 9);
}

// Orsanvik's emitter 1 is an ellipse on (300, 80)-(313, 92): its sides are
// drawn, the corners of its box are not.
TEST_F(Marks, AnEllipseMarkLeavesTheCornersOfItsBox) {
  screen(1024);
  player->classname = "Orsanvik class CL-WS";
  form.vykreslibeammark(*player, 1);
  const int x = form.panelx, y = form.panely;
  // The middle of the left side: 86 lies halfway between 80 and 92. The next line checks the top
  // near its middle in the same way.
  EXPECT_TRUE(lit(x + 300, y + 86));
  EXPECT_TRUE(lit(x + 306, y + 80));
  // The right and bottom edges of the box are left out when drawing, so its outermost pixels are
  // at 312 and 91, not at 313 and 92.
  for (auto [cx, cy] : {std::pair{300, 80}, {312, 80}, {300, 91}, {312, 91}}) EXPECT_FALSE(lit(x + cx, y + cy));
}

TEST_F(Marks, LeavePenBrushAndFontAlone) {
  screen(1024);
  player->classname = "Orsanvik class CL-WS";  // emitter 1 is a filled ellipse
  TCanvas& c = surfacecanvas();
  // Values chosen to differ from those of the pen colour and the width that screen() sets, so that
  // a routine leaving its own settings behind, or going back to fixed ones, is noticed.
  c.Brush.Color = 0, c.Pen.Width = 2, c.Font.Color = 7;
  form.vykreslibeammark(*player, 1);
  // A tube's box is drawn as well, so the check covers both an ellipse and a box, one after the
  // other on the same canvas.
  form.vykreslitorpedomark(*player, 1, 1, 1);
  EXPECT_EQ(c.Pen.Color, markpen);
  EXPECT_EQ(c.Pen.Width, 2);
  EXPECT_EQ(c.Brush.Color, 0u);
  EXPECT_EQ(c.Font.Color, 7u);
  // Without this the checks above would also pass for routines that draw nothing.
  EXPECT_GT(count(), 0);
}

namespace {

// One mark with a pixel to look for at each screen size. index is the emitter for beams and the
// launcher or cell group otherwise; bank and tube are not used for beams and stay 0 there. Unlike
// in TubeCase, the pixels count from the surface's corner, not the panel's.
struct GivenCase {
  const char* name;
  const char* classname;
  char weapon;  // 'b', 't' or 'p'
  int bank, index, tube;
  int x800, y800, x1024, y1024;  // a pixel of the mark, within one pixel
};

class GivenMarks : public Marks, public ::testing::WithParamInterface<GivenCase> {
 protected:
  // True when any pixel of the 3 x 3 block around the point is lit. The margin lets a case name a
  // point on a slanted line, a curve or inside a box without knowing how it is rounded.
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
    // Comes before the draw call, since it moves the panel and wipes the mark of the first size.
    screen(width);
    if (k.weapon == 'b') form.vykreslibeammark(*player, k.index);
    if (k.weapon == 't') form.vykreslitorpedomark(*player, k.bank, k.index, k.tube);
    if (k.weapon == 'p') form.vykreslipulsemark(*player, k.bank, k.index, k.tube);
    EXPECT_TRUE(litnear(x, y)) << width;
  }
}

// Othrani's 4:2 starts at 290,61 with step 8,0, so tube 2 is at 306,61 on the panel: (306, 487)
// and (418, 655). Talvaskar's 1:1 is screen-absolute with shift 111,167: tube 1 at 362,512 moves
// to 473,679. Valdrith's cell 1 is at 316,102 + 9 = 111, so x moves by 112 and y becomes 426 + 111
// = 537 or 594 + 111 = 705.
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
