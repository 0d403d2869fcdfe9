// Every one of the 508 lines of a ship file lands in its own field: each line
// holds a value no other line holds, and the ship is read back field by field.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/form.h"
#include "battle/lod.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "shipfiles.h"
#include "testfolder.h"

namespace {

using Get = std::function<double(const Tlod&)>;

// What a line holds and where it goes. Ints are 1000 + line (a byte field keeps
// that modulo 256), reals line + 0.125; counts have their own small values.
// Bools can only differ in pairs, so their number in line order is spread over
// several files, one bit a file: any two bool lines differ in one of them.
struct Line {
  enum Kind { integer, byte, real, boolean, count } kind;
  Get get;  // empty for a line the game does not use
  int value = 0;  // of a count
};

class Layout {
 public:
  Layout() {
    add(1, Line::byte, [](const Tlod& s) { return s.imageindex; });
    add(2, Line::byte, [](const Tlod& s) { return s.turnrate; });
    add(3, Line::real, [](const Tlod& s) { return s.maxspeed; });
    add(4, Line::real, [](const Tlod& s) { return s.minspeed; });
    add(5, Line::real, [](const Tlod& s) { return s.acceleration; });
    add(6, Line::boolean, [](const Tlod& s) { return s.haspulse; });
    add(7, Line::boolean, {});
    for (int k = 1; k <= 4; ++k) pulsebank(k);
    add(184, Line::boolean, [](const Tlod& s) { return s.hastorpedoes; });
    add(185, Line::integer, [](const Tlod& s) { return s.torpedolife; });
    add(186, Line::integer, [](const Tlod& s) { return s.torpedoammo[1]; });
    add(187, Line::integer, [](const Tlod& s) { return s.torpedoammo[2]; });
    add(188, Line::count, [](const Tlod& s) { return s.torpedotype; }, 2);
    add(189, Line::integer, [](const Tlod& s) { return s.torpedoimage[1]; });
    add(190, Line::integer, [](const Tlod& s) { return s.torpedoimage[2]; });
    for (int k = 1; k <= 4; ++k) torpedobank(k);
    add(383, Line::boolean, [](const Tlod& s) { return s.hasbeams; });
    add(384, Line::count, [](const Tlod& s) { return s.beamcount; }, 17);
    for (int i = 1; i <= 20; ++i) beam(i);
    for (int f = 1; f <= 4; ++f) add(484 + f, Line::real, [f](const Tlod& s) { return s.shields[f]; });
    add(489, Line::real, [](const Tlod& s) { return s.hull; });
    add(490, Line::real, [](const Tlod& s) { return s.armour; });
    add(491, Line::integer, [](const Tlod& s) { return s.energy; });
    add(492, Line::integer, [](const Tlod& s) { return s.maxenergy; });
    add(493, Line::byte, [](const Tlod& s) { return s.race; });
    add(494, Line::boolean, [](const Tlod& s) { return s.hascloak; });
    for (int r = 1; r <= 3; ++r) {
      int at = 495 + 3 * (r - 1);
      add(at, Line::byte, [r](const Tlod& s) { return s.trailkind[r]; });
      add(at + 1, Line::byte, [r](const Tlod& s) { return s.traildist[r]; });
      add(at + 2, Line::byte, [r](const Tlod& s) { return s.trailangle[r]; });
    }
    add(504, Line::byte, [](const Tlod& s) { return s.sensorrating; });
    add(505, Line::byte, [](const Tlod& s) { return s.launchbay; });
    add(507, Line::integer, [](const Tlod& s) { return s.fightercapacity; });
  }

  // The file of one bit of the bool numbers.
  std::string file(int bit) const {
    std::map<int, std::string> text = {{506, "wing"}, {508, "Class of line 508"}};
    int booleans = 0;
    for (const auto& [n, line] : lines_) {
      int w = written(n, line, booleans, bit);
      text[n] = line.kind == Line::real ? std::to_string(n) + ".125" : std::to_string(w);
    }
    return makeshipfile(text, {"Name of line 509", "Name of line 510"});
  }
  static constexpr int bits = 6;  // 2^6 > the number of bool lines

  // Every field that differs from what the file of this bit holds.
  void expectread(const Tlod& s, int bit) const {
    int booleans = 0;
    for (const auto& [n, line] : lines_) {
      int w = written(n, line, booleans, bit);
      double want = line.kind == Line::real ? n + 0.125 : line.kind == Line::byte ? w % 256 : w;
      if (line.get) {
        EXPECT_DOUBLE_EQ(line.get(s), want) << "line " << n << ", bools of bit " << bit;
      }
    }
    EXPECT_EQ(s.fightertype, "wing");
    EXPECT_EQ(s.classname, "Class of line 508");
    EXPECT_EQ(s.name, "Name of line 509");
  }
  // Lines 1..508 each once: the two text lines and the others.
  bool complete() const { return lines_.size() + 2 == 508 && lines_.begin()->first == 1 && lines_.rbegin()->first == 507; }

  // Every field the file sets: for comparing two reads of one file.
  void expectsame(const Tlod& a, const Tlod& b) const {
    for (const auto& [n, line] : lines_) {
      if (line.get) {
        EXPECT_DOUBLE_EQ(line.get(a), line.get(b)) << "line " << n;
      }
    }
    EXPECT_EQ(a.fightertype, b.fightertype);
    EXPECT_EQ(a.classname, b.classname);
    EXPECT_EQ(a.name, b.name);
  }

 private:
  // The whole number a line holds; reals hold it + 0.125.
  static int written(int n, const Line& line, int& booleans, int bit) {
    switch (line.kind) {
      case Line::boolean: return (booleans++ >> bit) & 1;
      case Line::count: return line.value;
      default: return line.kind == Line::real ? n : 1000 + n;
    }
  }

  void add(int n, Line::Kind kind, Get get, int value = 0) {
    ASSERT_EQ(lines_.count(n), 0u) << "line " << n << " twice";
    lines_[n] = {kind, std::move(get), value};
  }

  // The twelve mount triples of bank k from line first; slots(bank, j) is the
  // bank's cells or tubes.
  template <class Bank, class Slots>
  void mounts(int k, int first, Bank bank, Slots slots) {
    for (int j = 1; j <= 12; ++j) {
      int at = first + 3 * (j - 1);
      add(at, Line::count, [=](const Tlod& s) { return slots(bank(s), j); }, (j + k) % 6);  // neighbours differ
      add(at + 1, Line::byte, [=](const Tlod& s) { return bank(s).mountangle[j]; });
      add(at + 2, Line::real, [=](const Tlod& s) { return bank(s).mountradius[j]; });
    }
  }

  void pulsebank(int k) {
    auto b = [k](const Tlod& s) -> const ::pulsebank& { return s.pulsebanks[k]; };
    add(pulseline(k, 1), Line::boolean, [=](const Tlod& s) { return b(s).present; });
    add(pulseline(k, 2), Line::byte, [=](const Tlod& s) { return b(s).image; });
    add(pulseline(k, 3), Line::byte, [=](const Tlod& s) { return b(s).shotdamage; });
    add(pulseline(k, 4), Line::count, [=](const Tlod& s) { return b(s).emitters; }, 8 + k);
    add(pulseline(k, 5), Line::real, [=](const Tlod& s) { return b(s).shotspeed; });
    add(pulseline(k, 6), Line::boolean, [=](const Tlod& s) { return b(s).ready[1][1]; });
    add(pulseline(k, 7), Line::real, [=](const Tlod& s) { return b(s).reload[1][1]; });
    add(pulseline(k, 8), Line::real, [=](const Tlod& s) { return b(s).reloadtime[1][1]; });
    mounts(k, pulseline(k, 9), b, [](const ::pulsebank& p, int j) { return p.cells[j]; });
  }

  void torpedobank(int k) {
    auto b = [k](const Tlod& s) -> const ::torpedobank& { return s.torpedobanks[k]; };
    add(torpedoline(k, 1), Line::boolean, [=](const Tlod& s) { return b(s).present; });
    add(torpedoline(k, 2), Line::integer, [=](const Tlod& s) { return b(s).warheaddamage[1]; });
    add(torpedoline(k, 3), Line::integer, [=](const Tlod& s) { return b(s).warheaddamage[2]; });
    add(torpedoline(k, 4), Line::count, [=](const Tlod& s) { return b(s).launchers; }, 4 + 2 * k);
    add(torpedoline(k, 5), Line::byte, [=](const Tlod& s) { return b(s).nextlauncher; });
    add(torpedoline(k, 6), Line::real, [=](const Tlod& s) { return b(s).torpedospeed; });
    add(torpedoline(k, 7), Line::real, {});
    add(torpedoline(k, 8), Line::boolean, [=](const Tlod& s) { return b(s).ready[1][1]; });
    add(torpedoline(k, 9), Line::integer, [=](const Tlod& s) { return b(s).reloadtimer[1][1]; });
    add(torpedoline(k, 10), Line::real, [=](const Tlod& s) { return b(s).reloadtime[1][1][1]; });
    add(torpedoline(k, 11), Line::real, [=](const Tlod& s) { return b(s).reloadtime[2][1][1]; });
    add(torpedoline(k, 12), Line::boolean, [=](const Tlod& s) { return b(s).hadammo[1][1]; });
    mounts(k, torpedoline(k, 13), b, [](const ::torpedobank& t, int j) { return t.tubes[j]; });
  }

  void beam(int i) {
    add(beamline(i, 1), Line::integer, [i](const Tlod& s) { return s.beamcapacity[i]; });
    add(beamline(i, 2), Line::byte, [i](const Tlod& s) { return s.beamarc[i]; });
    add(beamline(i, 3), Line::byte, [i](const Tlod& s) { return s.beamangle[i]; });
    add(beamline(i, 4), Line::integer, [i](const Tlod& s) { return s.beamradius[i]; });
    add(beamline(i, 5), Line::boolean, [i](const Tlod& s) { return s.beamsecondpass[i]; });
  }

  std::map<int, Line> lines_;
};

class ShipFileLayout : public TempFolder {
 protected:
  TForm1 form;
  Layout layout;
};

TEST_F(ShipFileLayout, EveryLineIsReadIntoItsOwnField) {
  ASSERT_TRUE(layout.complete());
  for (int bit = 0; bit < Layout::bits; ++bit) {
    put("data/game/special/All.dat", layout.file(bit));
    Tlod ship(0, 255, 0, 0);
    form.nactilod(ship, "Special\\All");
    layout.expectread(ship, bit);
  }
}

TEST_F(ShipFileLayout, FromMemoryTheShipIsTheSameAsFromItsFile) {
  std::string bytes = layout.file(0);
  put("data/game/special/All.dat", bytes);
  Tlod fromfile(0, 255, 0, 0), frommemory(0, 255, 0, 0);
  form.nactilod(fromfile, "Special\\All");
  files::TextReader reader("All.dat", bytes);
  form.nactilod(frommemory, reader);
  layout.expectsame(fromfile, frommemory);
  layout.expectread(frommemory, 0);

  // A fault names the name given with the bytes, at the same line.
  files::TextReader broken("fuzz/input 7", makeshipfile({{300, "abc"}}));
  try {
    form.nactilod(frommemory, broken);
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file, "fuzz/input 7");
    EXPECT_EQ(e.line, 300);
  }
}

TEST_F(ShipFileLayout, FromMemoryThePriceIsTheSameAsFromItsFile) {
  std::map<int, std::string> defence = {{485, "100.5"}, {486, "100.5"}, {487, "100.5"},
                                        {488, "100.5"}, {489, "3"},     {490, "7.25"}};
  std::string bytes = makeshipfile(defence);
  put("data/game/Aldemar/Tervasse.dat", bytes);
  files::TextReader reader("Tervasse.dat", bytes);
  EXPECT_EQ(defenceprice(reader), 410);
  EXPECT_EQ(form.nactiprestige(0), 410);
}

}  // namespace
