// The generated ship files, ship pictures and description texts, checked
// against the design table they come from and the rules the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "battle/shiptypes.h"
#include "platform/files.h"
#include "tools/gendata/ships_art.h"
#include "tools/gendata/ships_designs.h"
#include "tools/gendata/ships_marks.h"

namespace {

using gendata::bankcount;
using gendata::shipdesigns;
using gendata::spritesource;
using gendata::wireframesource;

// One ship file, every value read by its line kind.
struct ShipFile {
  struct Mount {
    int count, angle;
    double radius;
  };
  // Pulse and torpedo banks share this type although their lines differ: a pulse bank has an image
  // and one damage value, a torpedo bank two damage values and no image. The constructor puts 0 in
  // the field that a kind lacks.
  struct Bank {
    bool present;
    int image, damage1, damage2, count;
    std::vector<Mount> mounts;
  };
  std::vector<std::string> lines;
  std::vector<std::string> errors;  // lines not of their kind
  size_t at = 0;
  Bank pulse[4], torpedo[4];
  bool haspulse, hastorpedoes, hasbeams, cloak;
  int turnrate, torpedotype, torpedoimage[2], beamcount, energy, maxenergy, race, launchbay, capacity, sensor;
  int beamarc[20], beamangle[20], beamradius[20], beamcapacity[20], traildist[3];
  double maxspeed, shields[4], hull, armour;
  std::string fightertype, classname;
  std::vector<std::string> names;

  // Gives empty text once the lines run out, so i() and r() report a short file line by line and
  // the read still reaches its end. Since at has already moved on, it is the 1-based number of the
  // line returned, which is what the error messages print.
  const std::string& next() {
    static const std::string empty;
    return at < lines.size() ? lines[at++] : (++at, empty);
  }
  // Notes a line that is not a whole number and reads on, so one run lists several bad lines. The
  // text must match in full: "12a" is an error although atoi would make 12 of it.
  int i() {
    static const std::regex integer("-?[0-9]+");
    const std::string& l = next();
    if (!std::regex_match(l, integer)) errors.push_back("line " + std::to_string(at) + " int: \"" + l + "\"");
    return std::atoi(l.c_str());
  }
  // Text without digits is noted once, by i(), because atoi turns it into 0. A "2" passes i(), is
  // noted here and then reads as false.
  bool b() {
    int v = i();
    if (v != 0 && v != 1) errors.push_back("line " + std::to_string(at) + " bool");
    return v == 1;
  }
  // A decimal point needs digits on both sides, so ".5", "1." and "1e3" are errors; a whole number
  // such as "40" passes.
  double r() {
    static const std::regex real("-?[0-9]+(\\.[0-9]+)?");
    const std::string& l = next();
    if (!std::regex_match(l, real)) errors.push_back("line " + std::to_string(at) + " real: \"" + l + "\"");
    return std::atof(l.c_str());
  }
  // A bank holds twelve mounts of three lines, whatever its count says. All 36 lines have to be
  // read, or the values after them would come from the wrong lines. The twenty beam slots of five
  // lines work the same way.
  void mounts(Bank& bank) {
    for (int j = 0; j < 12; ++j) {
      Mount m;
      m.count = i();
      m.angle = i();
      m.radius = r();
      bank.mounts.push_back(m);
    }
  }

  // A value is known only by its position, so the reads follow the order of the lines exactly.
  // Calls whose result is dropped still check the line's kind and move on; removing one would
  // shift everything after it.
  explicit ShipFile(const std::string& relative) {
    files::TextReader in(relative);
    while (!in.eof()) lines.push_back(in.readline());
    i();
    turnrate = i();
    maxspeed = r();
    r();
    r();
    haspulse = b();
    b();
    for (Bank& p : pulse) {
      p.present = b();
      p.image = i();
      p.damage1 = i();
      p.damage2 = 0;
      p.count = i();
      // The comma operator runs these from left to right, which keeps each on its line; as
      // arguments of one call their order would not be fixed.
      r(), b(), r(), r();
      mounts(p);
    }
    hastorpedoes = b();
    i(), i(), i();
    torpedotype = i();
    torpedoimage[0] = i();
    torpedoimage[1] = i();
    for (Bank& t : torpedo) {
      t.present = b();
      t.image = 0;
      t.damage1 = i();
      t.damage2 = i();
      t.count = i();
      i(), r(), r(), b(), i(), r(), r(), b();
      mounts(t);
    }
    hasbeams = b();
    beamcount = i();
    for (int k = 0; k < 20; ++k) {
      beamcapacity[k] = i();
      beamarc[k] = i();
      beamangle[k] = i();
      beamradius[k] = i();
      b();
    }
    for (double& s : shields) s = r();
    hull = r();
    armour = r();
    energy = i();
    maxenergy = i();
    race = i();
    cloak = b();
    for (int& d : traildist) {
      i();
      d = i();
      i();
    }
    sensor = i();
    launchbay = i();
    fightertype = next();
    capacity = i();
    classname = next();
    while (at < lines.size()) names.push_back(next());
  }
};

std::string shipfile(int t) { return "data\\game\\" + typlodefile(t) + ".dat"; }
std::string picture(int t, const char* suffix) { return "data\\game\\" + typlodefile(t) + suffix + ".bmp"; }

// Width and height of a BMP file.
std::pair<int, int> bmpsize(const std::string& relative) {
  // 26 bytes reach just to the end of the height field. Width is at 18 and height at 22, low byte
  // first: the bytes 32 3 0 0 give 32 + 3 * 256 = 800.
  std::ifstream f(files::resolve(relative), std::ios::binary);
  unsigned char h[26] = {};
  f.read(reinterpret_cast<char*>(h), sizeof h);
  // A missing file, a short one or one without the BM signature gives 0, 0, so a caller that
  // expects a positive size fails without a separate check.
  if (!f || h[0] != 'B' || h[1] != 'M') return {0, 0};
  auto v = [&](int at) { return h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24; };
  return {v(18), v(22)};
}

class GeneratedShips : public ::testing::Test {
 protected:
  // The program folder outlives a single test, so the suite points it at the build folder once and
  // puts the old one back at the end. The data paths used by the helpers and tests here depend on
  // it.
  static void SetUpTestSuite() {
    saved = new std::filesystem::path(files::programfolder());
    files::setprogramfolder(VOIDFRONT_BUILD_DIR);
  }
  static void TearDownTestSuite() {
    files::setprogramfolder(*saved);
    delete saved;
  }
  static inline std::filesystem::path* saved = nullptr;
};

// An unused pulse bank has to keep to these numbers as well, since the layout test checks the
// picture of all four.
bool shotpicture(int i) { return (i >= 0 && i <= 6) || i == 19 || i == 21; }

TEST_F(GeneratedShips, EveryShipFileHasTheFullLayoutItsDesignAndTheGameLimits) {
  for (int t = 0; t < shiptypecount; ++t) {
    SCOPED_TRACE(shipfile(t));
    const gendata::ShipDesign& d = shipdesigns[t];
    ShipFile f(shipfile(t));
    EXPECT_EQ(f.errors, std::vector<std::string>{});
    // 7 lines, four pulse banks of 44, 7 lines, four torpedo banks of 48, 2 + 20 * 5 beam lines
    // and 24 closing values make 508; at least 17 names follow.
    EXPECT_GE(f.lines.size(), 508u + 17u);
    EXPECT_GE(f.names.size(), 17u);
    EXPECT_EQ(f.classname, d.classname);
    EXPECT_EQ(f.race, d.race);
    EXPECT_TRUE(f.torpedotype == 1 || f.torpedotype == 2);
    EXPECT_TRUE(shotpicture(f.torpedoimage[0]) && shotpicture(f.torpedoimage[1]));
    for (double s : f.shields) EXPECT_GT(s, 0);
    EXPECT_GT(f.hull, 0);
    EXPECT_GT(f.armour, 0);
    EXPECT_GT(f.energy, 0);
    EXPECT_LE(f.energy, f.maxenergy);
    // Every type can be flown by the player: its faction code needs a skin.
    EXPECT_TRUE((f.race >= 1 && f.race <= 6) || f.race == 8 || f.race == 9 || f.race == 10 || f.race == 13);
    // The sprite may belong to another type, hence spritesource. Half its diagonal is the farthest
    // a mount can lie from the centre and still be over the picture: 60 by 80 gives 50. Without a
    // readable picture reach is 0 and a positive radius fails.
    auto [w, h] = bmpsize(picture(spritesource(t), ""));
    double reach = std::hypot(w, h) / 2;
    bool anypulse = false, anytorpedo = false;
    for (int k = 0; k < 4; ++k) {
      const ShipFile::Bank &p = f.pulse[k], &q = f.torpedo[k];
      EXPECT_TRUE(shotpicture(p.image));
      EXPECT_EQ(p.count, bankcount(d.pulses, k + 1));
      EXPECT_EQ(q.count, bankcount(d.torpedoes, k + 1));
      EXPECT_EQ(p.present, p.count > 0);
      EXPECT_EQ(q.present, q.count > 0);
      EXPECT_LE(p.count, 12);
      EXPECT_LE(q.count, 12);
      anypulse |= p.present;
      anytorpedo |= q.present;
      // Looks at the used mounts only; the slots after them need no more than values of the right
      // kind.
      for (const ShipFile::Bank* bank : {&p, &q})
        for (int j = 0; j < bank->count; ++j) {
          const ShipFile::Mount& m = bank->mounts[j];
          EXPECT_GE(m.count, 1);
          EXPECT_LE(m.count, 5);
          EXPECT_TRUE(m.angle >= 0 && m.angle <= 255);
          EXPECT_LE(m.radius, reach);
        }
    }
    EXPECT_EQ(f.haspulse, anypulse);
    EXPECT_EQ(f.hastorpedoes, anytorpedo);
    EXPECT_EQ(f.beamcount, d.beams);
    EXPECT_LE(f.beamcount, 20);
    EXPECT_EQ(f.hasbeams, f.beamcount > 0);
    for (int i = 0; i < f.beamcount; ++i) {
      EXPECT_TRUE(f.beamarc[i] >= 1 && f.beamarc[i] <= 26);
      EXPECT_GT(f.beamcapacity[i], 0);
      EXPECT_LE(f.beamradius[i], reach);
    }
    for (int r : f.traildist) EXPECT_LE(r, reach);
    EXPECT_EQ(f.launchbay, d.fighters > 0 ? 1 : 0);
    // Capacity and fighter name count only with a launch bay. The name is joined into a path, so
    // it has to be a plain file name, and the fighter file it leads to has to exist.
    if (f.launchbay == 1) {
      EXPECT_GE(f.capacity, 1);
      EXPECT_TRUE(files::isplainname(f.fightertype));
      EXPECT_TRUE(files::fileexists("data\\game\\Special\\" + f.fightertype + ".dat"));
    }
  }
}

// Fighter files have the same line layout as ships, so ShipFile reads them too. They must not have
// a launch bay of their own.
TEST_F(GeneratedShips, FighterFilesAreReadableAndOfTheFighterClass) {
  for (const gendata::FighterDesign& fd : gendata::fighterdesigns) {
    SCOPED_TRACE(fd.file);
    ShipFile f(std::string("data\\game\\Special\\") + fd.file + ".dat");
    EXPECT_EQ(f.errors, std::vector<std::string>{});
    EXPECT_EQ(f.classname, "fighters");
    EXPECT_EQ(f.launchbay, 0);
    EXPECT_GE(f.names.size(), 17u);
    EXPECT_TRUE(f.torpedotype == 1 || f.torpedotype == 2);
    for (double s : f.shields) EXPECT_GT(s, 0);
  }
  EXPECT_GT(bmpsize("data\\game\\special\\interceptors.bmp").first, 0);
}

// Types can share a sprite or a schematic, so those are looked up through their source type, while
// the menu preview and the description text are required under the type's own file name.
TEST_F(GeneratedShips, EveryTypeHasItsPicturesWhereTheGameLoadsThem) {
  for (int t = 0; t < shiptypecount; ++t) {
    SCOPED_TRACE(typlodefile(t));
    auto sprite = bmpsize(picture(spritesource(t), ""));
    auto wire = bmpsize(picture(wireframesource(t), "w"));
    auto preview = bmpsize("data\\menu\\" + typlodefile(t) + ".bmp");
    EXPECT_GT(sprite.first, 0);
    EXPECT_EQ(wire, std::make_pair(gendata::wireframewidth, gendata::wireframeheight));
    EXPECT_EQ(preview, std::make_pair(gendata::previewsize, gendata::previewsize));
    // The sizes the battle view is made for: escorts small, stations large.
    EXPECT_LE(std::max(sprite.first, sprite.second), 240);
    EXPECT_TRUE(files::fileexists("data\\game\\" + typlodefile(t) + ".txt"));
  }
}

// The schematics of the classes whose panel marks are given in screen pixels
// line up only on a panel of the size they were placed for.
TEST_F(GeneratedShips, InterfacePanelHasTheSizeTheSchematicMarksAssume) {
  const char* panel = "data\\game\\interface\\general.bmp";
  // Without the skip a missing panel would be reported as a wrong size, because bmpsize gives 0, 0
  // for it.
  if (!files::fileexists(panel)) GTEST_SKIP() << "no interface panel generated yet";
  EXPECT_EQ(bmpsize(panel), std::make_pair(gendata::panelwidth, gendata::panelheight));
}

TEST_F(GeneratedShips, EveryClassAndNameRuleOfTheGameMeetsSomeShip) {
  // The class names that the game compares, and the ship names it compares.
  const char* classes[] = {
      "SB", "TU", "TR", "fighters", "Tesmarin class BB-TS", "Ysvandel class BB-TS", "Morthessk class BB-WS",
      "Quellox class BB-CC", "Tactical Quellox class BB-WS", "Species Ulveth Bioship", "Endgame Sellamyr",
      "Warship Sellamyr BB-WS", "Dholvanek mothership with eyes", "CALDRIN class FF-EX", "Kethrys class WD-FS",
      "Fighter class DD-ES", "Othrani Destroyer", "Unknown class", "Vel\xB4ua DD", "Vel\xB4ua BB",
      "Mollarak class BC-WS", "Grelk FF-WS", "Z\xB4Mirra class CA-CC", "Nocthar class CL-SC",
      "Lissarn class BB-WS", "Carvindel class CA-SC", "Interceptor class WD-EX", "Glomarre class BC-CC",
      "Glomarre class BB-WS", "Glomarre class CA-EX", "Cassovar class BB-WS", "Ordessan class BC-WS",
      "Sundrevar R class BB-WS", "Sevrallo class FF-SC", "Gaskirran class BC-FS", "Imbraxis class BC-WS",
      "Mekkot class BC-WS", "Drusca class WD-FS", "Pellik class DD-ES", "Weskarn class DD-EX",
      "Skaldrin class CL-EX", "Zok\xB4Hrat class CA-SC", "Quessalin class FF-ES", "Pyrrin R class DD-ES",
      "Harnvold class CL-ES", "Pyrrin class FF-SC", "Sorvel class CA-WS", "M\xB4Revka class CL-WS",
      "Dekhar class CA-WS", "Ruskeno class FF-EX", "Pelgrath class BC-WS", "Zhe\xB4Morrin class CA-CC",
      "Zhe\xB4Morrin V class BC-CC", "Zhe\xB4Morrin R class DN-WS", "Estrevin class DD-CC",
      "Kresh\xB4Ta class BC-WS", "Durg\xB4Hal class BB-WS", "Durg\xB4Hal V class BB-WS", "Halvenor R class BC-WS",
      "Halvenor class CL-CC", "Zerrault class DD-ES", "Sundrevar class BC-CC", "Kolmareth class CL-CC",
      "Valdrith class BC-WS", "Tiranthe class CA-FS", "Tiranthe class CA-SC", "Tervasse class CA-FS",
      "Talvaskar class BB-WS", "Talvaskar R class BB-WS", "Ferrolan class CL-EX", "Orsanvik class CL-WS",
      "V\xB4Rask class DD-ES", "V\xB4Rask class FF-EX", "G\xB4Orzhun class CL-WS", "Vireske class FF-ES"};
  std::set<std::string> found, names;
  for (int t = 0; t < shiptypecount; ++t) {
    ShipFile f(shipfile(t));
    found.insert(f.classname);
    names.insert(f.names.begin(), f.names.end());
  }
  // The loop above covers the ship types only; the class "fighters" comes from these files.
  for (const gendata::FighterDesign& fd : gendata::fighterdesigns)
    found.insert(ShipFile(std::string("data\\game\\Special\\") + fd.file + ".dat").classname);
  for (const char* c : classes) EXPECT_TRUE(found.count(c)) << c;
  for (const char* n : {"Ostrakar Station", "Starbase Kelmorra", "Gaveth Orrim", "Sulleth Orrim",
                        "Ixtaval class Battlestation", "Qormeth class Battlestation", "Tavrik", "Tavrik wing"})
    EXPECT_TRUE(names.count(n)) << n;
  // The class rules that also need a faction code.
  auto race = [](const char* c) {
    // The first design of that class decides. An unknown class gives 0, which matches none of the
    // codes expected below.
    for (const gendata::ShipDesign& d : shipdesigns)
      if (std::string(d.classname) == c) return int(d.race);
    return 0;
  };
  EXPECT_EQ(race("Kethrys class WD-FS"), 3);
  EXPECT_EQ(race("Fighter class DD-ES"), 6);
  EXPECT_EQ(race("Endgame Sellamyr"), 1);
  EXPECT_EQ(race("Tesmarin class BB-TS"), 1);
}

TEST_F(GeneratedShips, FactionTextsEndWithTheMarker) {
  for (const char* f : {"aldemar\\aldemar", "vashtani\\vashtani", "essarid\\essarid", "obrenti\\obrenti",
                        "xyloth\\xyloth", "hesperane\\hesperane"}) {
    files::TextReader in(std::string("data\\menu\\") + f + ".txt");
    std::string last;
    int lines = 0;
    while (!in.eof()) last = in.readline(), ++lines;
    // The marker has to be the very last line, as any further line would replace it in last. The
    // limit of 60 counts the marker too.
    EXPECT_EQ(last, "#") << f;
    EXPECT_LE(lines, 60) << f;
  }
}

}  // namespace
