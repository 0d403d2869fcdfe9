// The readers of the game's small text files take their bytes from memory as
// well as from their files, with the same result. (Ship files: see
// ship_file_layout_test.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/form.h"
#include "frontend/playerfiles.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "testfolder.h"

namespace {

using TextReaders = TempFolder;

// Each row is read twice, from disk and from memory, into separate forms. Both are held against
// written-out values and not against each other, so two readers that go wrong alike still fail.
TEST_F(TextReaders, FromMemoryAsFromTheFile) {
  struct Case {
    const char* row;
    const char* path;
    std::string bytes;
    std::function<void(TForm1&)> fromfile;
    std::function<void(TForm1&, files::TextReader&)> frommemory;
    std::function<std::vector<double>(const TForm1&)> fields;
    std::vector<double> expected;
  };
  // The check that belongs to a prestige of 500. The edited row puts it under 501, and the
  // mismatch must leave both prestige and enemy rating at 0.
  const std::string check = std::to_string(checkvalue(500));
  // The bytes use CRLF line ends. In the settings row the second number, 258, is expected back as
  // 2, which is 258 - 256.
  const Case cases[] = {
      {"panel layout", "data/game/interface/panel.txt",
       "radar\r\n11\r\n\r\n12\r\narmour\r\n13\r\n\r\n14\r\nhull\r\n15\r\n\r\n16\r\nhelm\r\n17\r\n\r\n18\r\n",
       [](TForm1& f) { f.readpanellayout(); },
       [](TForm1& f, files::TextReader& r) { f.readpanellayout(r); },
       [](const TForm1& f) {
         // In the panel file a label comes before each pair, and a blank line stands between x and
         // y; eight different numbers show up a swapped pair.
         return std::vector<double>{double(f.radarx), double(f.radary), double(f.armourx), double(f.armoury),
                                    double(f.hullx),  double(f.hully),  double(f.helmx),   double(f.helmy)};
       },
       {11, 12, 13, 14, 15, 16, 17, 18}},
      {"prestige of the battle in progress", "data/settings/Annprestigetemp.dat", "500\r\n" + check + "\r\n7\r\n9\r\n",
       [](TForm1& f) { f.readprestigetemp(); },
       [](TForm1& f, files::TextReader& r) { f.readprestigetemp(r); },
       [](const TForm1& f) {
         return std::vector<double>{double(f.prestige), double(f.prestigecheck), double(f.enemyrating),
                                    double(f.enemyratingcheck)};
       },
       {500, double(checkvalue(500)), 7, 9}},
      {"edited prestige", "data/settings/Annprestigetemp.dat", "501\r\n" + check + "\r\n",
       [](TForm1& f) { f.readprestigetemp(); },
       [](TForm1& f, files::TextReader& r) { f.readprestigetemp(r); },
       [](const TForm1& f) { return std::vector<double>{double(f.prestige), double(f.enemyrating)}; },
       {0, 0}},
      {"settings", "data/settings/Annsettings.dat", "3\r\n258\r\n",
       [](TForm1& f) { f.readsettings(); },
       [](TForm1& f, files::TextReader& r) { f.readsettings(r); },
       [](const TForm1& f) { return std::vector<double>{double(f.soundslevel), double(f.effectslevel)}; },
       {3, 2}},
      {"last user", "data/profiles/last.dt", "Ann Lee\r\n1\r\n",
       [](TForm1& f) {
         // The path has backslashes and a leading one, yet it must reach the file that put wrote
         // under data/profiles in the program folder.
         files::TextReader r("\\data\\profiles\\last.dt");
         f.readlastuser(r);
       },
       [](TForm1& f, files::TextReader& r) { f.readlastuser(r); },
       [](const TForm1& f) {
         // The user name lands in the global UserEdit and not in the form, so the comparison is
         // folded into a number to fit the vector.
         return std::vector<double>{UserEdit.Text == "Ann Lee" ? 1.0 : 0.0, double(f.creditsorder)};
       },
       {1, 1}},
  };
  for (const Case& c : cases) {
    // Two rows share the prestige path; writing the file inside the loop gives each row its own
    // bytes.
    put(c.path, c.bytes);
    TForm1 fromfile, frommemory;
    UserEdit.Text = "Ann";  // the user box is one for the whole program
    // The player's name is part of the settings and prestige file names. The form read from memory
    // gets its bytes directly and needs no name.
    fromfile.playername = "Ann";
    c.fromfile(fromfile);
    EXPECT_EQ(c.fields(fromfile), c.expected) << c.row;
    // The file read may have left "Ann Lee" in the box; without this reset the last user row could
    // pass although the memory read set nothing.
    UserEdit.Text = "Ann";
    files::TextReader reader(c.path, c.bytes);
    c.frommemory(frommemory, reader);
    EXPECT_EQ(c.fields(frommemory), c.expected) << c.row;
  }
  // The box outlives this test, so it is emptied for whichever test runs next in the process.
  UserEdit.Text.clear();
}

}  // namespace

namespace {

// A line that is no number must throw and keep the old values, unlike a well-formed check that
// does not match, which sets prestige to 0.
TEST(PrestigeReaders, ABadLineLeavesEveryValueAsItWas) {
  // The number on line 1 would count unchecked if it were taken before the
  // read of line 2 failed.
  const std::string bytes = "9999999\r\nnot a check\r\n7\r\n9\r\n";
  const std::function<void(TForm1&, files::TextReader&)> readers[] = {
      [](TForm1& f, files::TextReader& r) { f.readprestigetemp(r); },
      [](TForm1& f, files::TextReader& r) { f.readprestige(r); },
  };
  for (const auto& read : readers) {
    TForm1 f;
    // Values other than 0, so that a reader which resets the fields before throwing is told apart
    // from one that leaves them alone.
    f.prestige = f.rankprestige = 1234;
    f.enemyrating = 5;
    files::TextReader reader("prestige", bytes);
    EXPECT_THROW(read(f, reader), FileError);
    EXPECT_EQ(f.prestige, 1234);
    EXPECT_EQ(f.rankprestige, 1234);
    EXPECT_EQ(f.enemyrating, 5);
  }
}

}  // namespace
