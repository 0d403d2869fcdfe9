/*
 * Writes ship files into a temporary folder, lets the form read them, and compares the resulting
 * ship or price with what the text should give. One fixture loads whole ships through nactilod and
 * checks number conversion, text, truncation, limits and error positions; the other prices ship
 * types through nactiprestige. Tests name only the lines they care about and leave the rest of the
 * file to makeshipfile. Bad input is expected to surface as a FileError that carries the file and
 * the line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/shipfile.h"
#include "battle/shiptypes.h"
#include "platform/fileerror.h"
#include "shipfiles.h"
#include "testfolder.h"

namespace {

// The folder is written in lower case while the tests load "Special\\Test" or "special\\test", so
// they also depend on a lookup that ignores case and accepts backslashes.
const char* const testfile = "data/game/special/Test.dat";

// The ship belongs to the fixture, so several loads in one test read over the same object and
// values from an earlier load may still be there.
class ShipFile : public TempFolder {
 protected:
  TForm1 form;
  Tlod ship{0, 255, 0, 0};

  void load(const std::map<int, std::string>& lines, const std::vector<std::string>& pool = {}, int length = 508) {
    put(testfile, makeshipfile(lines, pool, length));
    form.nactilod(ship, "Special\\Test");
  }
  // The line that the file error names, 0 when there was none.
  int faultline(const std::map<int, std::string>& lines) {
    // What was read before the fault stays in the fixture's ship, so a caller can still inspect it
    // afterwards.
    try {
      load(lines);
    } catch (const FileError& e) {
      // The file member keeps the backslash form with a leading separator; what() shows the same
      // path with forward slashes and without it.
      EXPECT_EQ(e.file, "\\data\\game\\Special\\Test.dat");
      return e.line;
    }
    return 0;
  }
};

// Bool lines are not a plain nonzero test: "2" gives 0 and "257" gives 1. Byte fields wrap modulo
// 256, so -64 becomes 192, 300 becomes 44 and -1 becomes 255, while an integer field such as
// energy keeps -7. Blanks before a number and words after it are accepted.
TEST_F(ShipFile, LineKinds) {
  struct Case {
    int line;
    const char* text;
    std::function<double(const Tlod&)> field;
    double expected;
  };
  const Case cases[] = {
      {6, "2", [](const Tlod& s) { return s.haspulse; }, 0},
      {6, "257", [](const Tlod& s) { return s.haspulse; }, 1},
      {6, "1 trailing words", [](const Tlod& s) { return s.haspulse; }, 1},
      {pulseline(1, 10), "-64", [](const Tlod& s) { return s.pulsebanks[1].mountangle[1]; }, 192},
      {torpedoline(2, 20), "-64", [](const Tlod& s) { return s.torpedobanks[2].mountangle[3]; }, 192},
      {beamline(20, 3), "-64", [](const Tlod& s) { return s.beamangle[20]; }, 192},
      {2, "  300", [](const Tlod& s) { return s.turnrate; }, 44},
      {3, "2.75", [](const Tlod& s) { return s.maxspeed; }, 2.75},
      {torpedoline(4, 6), "-0.5", [](const Tlod& s) { return s.torpedobanks[4].torpedospeed; }, -0.5},
      {489, "1234.5", [](const Tlod& s) { return s.hull; }, 1234.5},
      {491, "-7", [](const Tlod& s) { return s.energy; }, -7},
      {beamline(7, 4), "90", [](const Tlod& s) { return s.beamradius[7]; }, 90},
      {503, "-1", [](const Tlod& s) { return s.trailangle[3]; }, 255},
  };
  for (const Case& c : cases) {
    // A new ship for each row keeps a value left by an earlier row from satisfying the check.
    Tlod fresh(0, 255, 0, 0);
    put(testfile, makeshipfile({{c.line, c.text}}));
    form.nactilod(fresh, "special\\test");
    EXPECT_DOUBLE_EQ(c.field(fresh), c.expected) << "line " << c.line << " \"" << c.text << "\"";
  }
}

// Blanks at both ends and the byte B4 must survive, so text lines are neither trimmed nor
// converted.
TEST_F(ShipFile, TextLinesAreKeptWhole) {
  load({{506, "wing"}, {508, " Kethrys class WD-FS\xB4 "}});
  EXPECT_EQ(ship.fightertype, "wing");
  EXPECT_EQ(ship.classname, " Kethrys class WD-FS\xB4 ");
}

TEST_F(ShipFile, ATruncatedFileGivesZerosFromItsEnd) {
  load({{3, "4.5"}, {190, "19"}, {beamline(1, 1), "50"}, {489, "900"}, {508, "Lost"}}, {}, 300);
  EXPECT_DOUBLE_EQ(ship.maxspeed, 4.5);
  EXPECT_EQ(ship.torpedoimage[2], 19);
  EXPECT_EQ(ship.beamcapacity[1], 0);
  EXPECT_EQ(ship.hull, 0);
  EXPECT_EQ(ship.classname, "");
  EXPECT_EQ(ship.name, "");
}

TEST_F(ShipFile, ANonNumberIsAFileErrorAtItsLineAndKeepsWhatWasRead) {
  EXPECT_EQ(faultline({{3, "4.5"}, {300, "abc"}}), 300);
  EXPECT_DOUBLE_EQ(ship.maxspeed, 4.5);
  try {
    load({{300, "abc"}});
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "data/game/Special/Test.dat, line 300: not a number: \"abc\"");
  }
  EXPECT_EQ(faultline({{4, ""}}), 4);  // an empty line is no number either
  EXPECT_THROW(form.nactilod(ship, "Special\\Missing"), FileError);
}

TEST_F(ShipFile, StartValuesAreCopiedIntoTheTubesAndCellsInUse) {
  load({
      // Torpedo bank 1: 2 launchers with 3 and 0 tubes; bank 2: none.
      {torpedoline(1, 4), "2"}, {torpedoline(1, 8), "1"}, {torpedoline(1, 9), "7"},
      {torpedoline(1, 10), "30.5"}, {torpedoline(1, 11), "40"}, {torpedoline(1, 12), "1"},
      {torpedoline(1, 13), "3"}, {torpedoline(1, 16), "0"}, {torpedoline(1, 19), "5"},
      {torpedoline(2, 8), "1"}, {torpedoline(2, 13), "4"},
      // Torpedo bank 3: 3 launchers, the last one with 2 tubes.
      {torpedoline(3, 4), "3"}, {torpedoline(3, 12), "1"}, {torpedoline(3, 19), "2"},
      // Pulse bank 3: 2 emitters with 1 and 5 cells.
      {pulseline(3, 4), "2"}, {pulseline(3, 6), "257"}, {pulseline(3, 7), "2.5"},
      {pulseline(3, 8), "60"}, {pulseline(3, 9), "1"}, {pulseline(3, 12), "5"},
  });
  const torpedobank& t = ship.torpedobanks[1];
  for (int r = 1; r <= 5; ++r) {
    bool used = r <= 3;
    EXPECT_EQ(t.ready[1][r], used) << r;
    EXPECT_EQ(t.reloadtimer[1][r], used ? 7 : 0) << r;
    EXPECT_EQ(t.reloadtime[1][1][r], used ? 30.5 : 0) << r;
    EXPECT_EQ(t.reloadtime[2][1][r], used ? 40 : 0) << r;
    EXPECT_EQ(t.hadammo[1][r], used) << r;
    EXPECT_EQ(t.ready[2][r], 0) << r;  // launcher 2 has no tubes
    EXPECT_EQ(t.ready[3][r], 0) << r;  // launcher 3 has tubes but is not in use
  }
  const torpedobank& last = ship.torpedobanks[3];
  EXPECT_EQ(last.hadammo[3][2], 1);
  EXPECT_EQ(last.hadammo[3][3], 0);
  EXPECT_EQ(last.hadammo[2][1], 0);
  const torpedobank& none = ship.torpedobanks[2];
  EXPECT_EQ(none.ready[1][1], 1);  // tube [1, 1] holds its start values in any case
  EXPECT_EQ(none.ready[1][2], 0);

  const pulsebank& p = ship.pulsebanks[3];
  EXPECT_EQ(p.ready[1][1], 1);
  EXPECT_EQ(p.ready[1][2], 0);
  // Emitter 2 has 5 cells, the most a row holds, so the copy must reach the last one. Emitter 3 is
  // past the count of 2 and stays empty.
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(p.ready[2][r], 1) << r;
    EXPECT_EQ(p.reload[2][r], 2.5) << r;
    EXPECT_EQ(p.reloadtime[2][r], 60) << r;
    EXPECT_EQ(p.ready[3][r], 0) << r;
  }
}

TEST(NamePick, LineOfThePool) {
  struct Case {
    int counter, offset, line;
  };
  for (Case c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{1, 8, 10}, Case{9, 0, 10}, Case{10, 0, 1}, Case{10, 8, 9},
                 Case{18, 8, 17}, Case{250, 8, 3}, Case{255, 255, 245}})
    EXPECT_EQ(namepick(c.counter, c.offset), c.line) << c.counter << " + " << c.offset;
}

// A pool shorter than the picked line gives an empty name, and that also replaces the "Eve" of the
// first load.
TEST_F(ShipFile, TheNameIsTheLastPoolLineRead) {
  const std::vector<std::string> pool = {"Ann", "Bea", "Cid", "Dot", "Eve"};
  form.namecounter = 3;
  form.nameoffset = 1;  // line 5
  load({}, pool);
  EXPECT_EQ(ship.name, "Eve");
  form.namecounter = 6;
  form.nameoffset = 0;  // line 7 of a pool of 5
  load({}, pool);
  EXPECT_EQ(ship.name, "");
}

// Each row switches the bank or weapon on first, because the same counts are only clamped when it
// is absent. Arrays hold 12 emitters or launchers, 5 cells or tubes each, and 20 beams. Offset 33
// is 3 * 11, the mount triple of number 12.
TEST_F(ShipFile, OutsideInputThatWouldOverrunAnArrayIsAFileError) {
  const std::string on = "1";
  struct Case {
    const char* row;
    std::map<int, std::string> lines;
    int faultline;
  };
  const Case faults[] = {
      {"emitters", {{pulseline(1, 1), on}, {pulseline(1, 4), "13"}}, pulseline(1, 4)},
      {"emitters as a byte: -1 is 255", {{pulseline(4, 1), on}, {pulseline(4, 4), "-1"}}, pulseline(4, 4)},
      {"cells of emitter 12", {{pulseline(3, 1), on}, {pulseline(3, 9 + 33), "6"}}, pulseline(3, 9 + 33)},
      {"launchers", {{torpedoline(4, 1), on}, {torpedoline(4, 4), "13"}}, torpedoline(4, 4)},
      {"tubes", {{torpedoline(1, 1), on}, {torpedoline(1, 13), "6"}}, torpedoline(1, 13)},
      {"beam emitters", {{383, on}, {384, "21"}}, 384},
      {"torpedo type 0", {{184, on}, {188, "0"}}, 188},
      {"torpedo type 3", {{184, on}, {188, "3"}}, 188},
  };
  for (const Case& c : faults) EXPECT_EQ(faultline(c.lines), c.faultline) << c.row;

  // The limits themselves are fine.
  EXPECT_EQ(faultline({{pulseline(1, 1), on}, {pulseline(1, 4), "12"}, {pulseline(1, 9), "5"},
                       {torpedoline(1, 1), on}, {torpedoline(1, 4), "12"}, {torpedoline(1, 13), "5"}, {383, on},
                       {384, "20"}, {184, on}, {188, "258"}}),
            0);
  EXPECT_EQ(ship.torpedotype, 2);
}

// Without the line that switches a weapon on, oversized counts are cut to the array limit instead
// of refused: 200 emitters become 12 and 9 cells become 5.
TEST_F(ShipFile, WhatTheShipDoesNotHaveIsNotRefusedButKeptInsideTheArrays) {
  load({{pulseline(2, 4), "200"}, {pulseline(2, 9 + 3), "9"}, {torpedoline(3, 4), "13"},
        {torpedoline(3, 13 + 33), "255"}, {384, "1000"}, {188, "0"}});
  EXPECT_EQ(ship.pulsebanks[2].emitters, 12);
  EXPECT_EQ(ship.pulsebanks[2].cells[2], 5);
  EXPECT_EQ(ship.torpedobanks[3].launchers, 12);
  EXPECT_EQ(ship.torpedobanks[3].tubes[12], 5);
  EXPECT_EQ(ship.beamcount, 20);
  EXPECT_EQ(ship.torpedotype, 1);  // the stocks are indexed by it
}

TEST_F(ShipFile, EveryShotPictureNumberIsTaken) {
  // 49, 50, 51, 56 and 59 fly turned along their heading; the rest is drawn
  // from the particle list, or skipped when it lacks the item.
  for (const char* picture : {"49", "50", "51", "56", "59", "7", "48", "1000", "-1"}) {
    // Torpedo pictures are kept as whole integers, pulse pictures as bytes: 1000 stays 1000 for a
    // torpedo but becomes 232 for a pulse bank, and -1 becomes 255.
    load({{189, picture}, {190, picture}, {pulseline(1, 2), picture}, {pulseline(4, 2), picture}});
    int n = std::stoi(picture);
    EXPECT_EQ(ship.torpedoimage[1], n);
    EXPECT_EQ(ship.torpedoimage[2], n);
    EXPECT_EQ(ship.pulsebanks[1].image, n & 255);
    EXPECT_EQ(ship.pulsebanks[4].image, n & 255);
  }
}

TEST_F(ShipFile, AFighterTypeMustBeAPlainFileName) {
  EXPECT_EQ(faultline({{505, "1"}, {506, "..\\..\\profiles\\x"}}), 506);
  EXPECT_EQ(faultline({{505, "1"}, {506, ""}}), 506);  // a carrier needs one
  EXPECT_EQ(faultline({{505, "0"}, {506, "a/b"}}), 506);
  EXPECT_EQ(faultline({{505, "1"}, {506, "interceptors"}}), 0);
  EXPECT_EQ(ship.fightertype, "interceptors");
  EXPECT_EQ(faultline({{505, "0"}, {506, ""}}), 0);
}

class Prices : public TempFolder {
 protected:
  TForm1 form;
  void putdefence(int typlode, std::vector<std::string> values) {
    std::map<int, std::string> lines;
    for (int i = 0; i < 6; ++i) lines[485 + i] = values[i];
    std::string path = "data/game/" + typlodefile(typlode) + ".dat";
    // typlodefile gives a game path with backslashes; the test folder needs forward slashes to
    // create the directories.
    std::replace(path.begin(), path.end(), '\\', '/');
    put(path, makeshipfile(lines));
  }
};

// Halves round to the even number at each addition: 100.5 becomes 100, then 200.5 becomes 200, and
// so on up to 400. In the second file 100 + 500.5 gives 600, and 600 + 1.5 gives 602.
TEST_F(Prices, TheRunningSumIsRoundedAtEveryStep) {
  putdefence(0, {"100.5", "100.5", "100.5", "100.5", "0", "0"});
  EXPECT_EQ(form.nactiprestige(0), 400);  // one rounding of the plain sum would give 402
  putdefence(62, {"10", "20", "30", "40", "500.5", "1.5"});
  EXPECT_EQ(form.nactiprestige(62), 602);
}

TEST_F(Prices, FixedPrices) {
  // These files would add up to 21, so a result of 40 or more shows that the fixed price wins over
  // the file. Types 95, 96 and 101 get no file at all.
  for (int t : {21, 36, 49, 61, 65, 67, 73, 74}) putdefence(t, {"1", "2", "3", "4", "5", "6"});
  struct Case {
    int typlode, price;
  };
  for (Case c : {Case{21, 40}, Case{36, 40}, Case{49, 40}, Case{61, 40}, Case{65, 250000}, Case{67, 2000000},
                 Case{73, 120000}, Case{74, 4000000}, Case{95, 160}, Case{96, 1000}, Case{101, 40}})
    EXPECT_EQ(form.nactiprestige(c.typlode), c.price) << c.typlode;
}

// The numbers include direct neighbours of 95, 96 and 101, so a range check that is too wide
// around the fixed prices would show.
TEST_F(Prices, ATypeWithoutAFileIsAnErrorNamingTheType) {
  for (int t : {-1, 81, 82, 94, 97, 100, 102, 1000}) {
    try {
      form.nactiprestige(t);
      ADD_FAILURE() << t << " has a price";
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), ("ship type " + std::to_string(t) + " has no ship file (types run 0..80)").c_str());
    }
  }
}

// A successful price is cached by type, so the later file with a sum of 54 is ignored. A missing
// or unreadable file leaves no cache entry, and the next call reads again.
TEST_F(Prices, APriceIsReadOnceButAFailureIsNotKept) {
  EXPECT_THROW(form.nactiprestige(5), FileError);  // no file yet
  putdefence(5, {"1", "1", "1", "1", "1", "1"});
  EXPECT_EQ(form.nactiprestige(5), 6);
  putdefence(5, {"9", "9", "9", "9", "9", "9"});
  EXPECT_EQ(form.nactiprestige(5), 6);
  putdefence(6, {"1", "x", "1", "1", "1", "1"});
  EXPECT_THROW(form.nactiprestige(6), FileError);
  putdefence(6, {"2", "2", "2", "2", "2", "2"});
  EXPECT_EQ(form.nactiprestige(6), 12);
}

}  // namespace
