#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/shiptypes.h"
#include "datafiles.h"
#include "editevents.h"
#include "killedwrite.h"
#include "platform/app.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/sound.h"
#include "testfolder.h"

namespace {

// A program folder in which every file the start asks for exists, found by
// starting the program until it stops asking: the test learns the catalogue
// from the game instead of restating it.
class StartUp : public TempFolder {
 protected:
  // File names in the order the start asked for them, as the game spells them, with backslashes.
  // Entry n - 1 belongs to the picture n pixels wide, so the order must stay as it is once files
  // are written.
  std::vector<std::string> asked;

  // Each round makes a fresh form and runs the start until it throws on a missing file, then
  // writes that one file and tries again. The limit of 400 ends the loop if the same file keeps
  // being refused. Only FileError is caught here; another exception goes on to the test framework.
  void SetUp() override {
    TempFolder::SetUp();
    soundclear();
    for (int attempt = 0; attempt < 400; ++attempt) {
      TForm1 form;
      try {
        form.loadformresources();
        form.FormCreate();
        return;
      } catch (const FileError& e) {
        asked.push_back(e.file);
        std::string path = files::resolve(e.file).string();
        // The last four characters choose the kind of file: a JPEG, a sound, or a bitmap for all
        // the rest.
        std::string ext = path.substr(path.size() - 4);
        std::string rel = std::filesystem::relative(path, root).string();
        // Each picture as wide as its place in the list of asked files, so
        // that an item tells which file it was loaded from.
        const int w = static_cast<int>(asked.size());
        // The third file asked for becomes 3 pixels wide. Sounds take a place in the list too, so
        // the widths of the pictures may skip numbers.
        put(rel, ext == ".jpg"   ? jpegpicture(w, 8, [](int, int) { return TColor(16777215); })
                 : ext == ".wav" ? wav(10)
                                 : plainbmp(w, 2, 200, 100, 50));
      }
      // The sound table outlives the form, so what a broken-off start loaded is dropped before the
      // next one.
      soundclear();
    }
    // A fatal failure in SetUp keeps the test body from running on a half-filled folder.
    FAIL() << "the start kept asking for files";
  }
  void TearDown() override {
    soundclear();
    TempFolder::TearDown();
  }
  // The file an item was loaded from.
  std::string fileof(TPictureCollectionItem& item) const {
    // Width 1 gives asked[0] and width 3 gives asked[2]. A width outside the list, such as 0,
    // gives a text that matches no expected path.
    const int w = item.Picture.width;
    return w >= 1 && w <= static_cast<int>(asked.size()) ? asked[w - 1] : "(no file)";
  }
};

}  // namespace

// The panel's 44 are 38 form pictures, 4 interface pictures and 2 framed ones; the particles' 49
// are 22 named pictures and 3 series of 9; the previews have one for each ship type from 0 to 80.
// The setup has already run a complete start, and 22 sounds is what must stand after this further
// one.
TEST_F(StartUp, FillsEveryListInCatalogueOrderAndRunsTheMenu) {
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  EXPECT_EQ(form.ImageListPanel.count(), 44);
  EXPECT_EQ(form.ImageListParticles.count(), 49);
  EXPECT_EQ(form.ImageListLogin.count(), 4);
  EXPECT_EQ(form.ImageListFighters.count(), 1);
  EXPECT_EQ(form.ImageListBriefing.count(), 1);
  EXPECT_EQ(form.ImageListZnaky.count(), 8);
  EXPECT_EQ(form.ImageListPomObr.count(), 44);
  EXPECT_EQ(form.ImageListPreviewShips.count(), 81);
  EXPECT_EQ(soundcount(), 22);
  EXPECT_EQ(soundfind("exploze"), 12);
  EXPECT_EQ(form.ImageListParticles[7].PatternWidth, 95);
  // Index 35 is past the 22 named pictures and the 9 of the first series, then 4 steps into the
  // second, whose sizes run 32, 27, 21, 16, 13.
  EXPECT_EQ(form.ImageListParticles[22 + 9 + 4].PatternHeight, 13);  // blue smoke, fifth size
  EXPECT_FALSE(form.ImageListPanel[0].Transparent);
  EXPECT_TRUE(form.ImageListPanel[2].Transparent);
  EXPECT_FALSE(form.ImageListPanel[41].Transparent);
  EXPECT_EQ(form.ImageListPanel[43].PatternHeight, 35);
  EXPECT_EQ(form.menustate, 1);
  EXPECT_TRUE(form.menutimer.Enabled);
  EXPECT_FALSE(form.Timer.Enabled);
  EXPECT_EQ(form.hudmode, 1);
  // The first pictures asked for are the form's own, in their order.
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[0], "\\data\\game\\builtin\\qnzv2.jpg");
  EXPECT_EQ(asked[2], "\\data\\game\\builtin\\pointer3.bmp");
}

namespace {

// The catalogue as the game's index table: every item's file, transparency
// and frame size. A frame width of -1 stands for the picture's full width.
struct CatalogueItem {
  std::string file;
  bool transparent;
  // Both are 0 for a picture without frames, and the game's item is expected to hold the same
  // zeros.
  int framewidth, frameheight;
};

// The place in the returned list is the item's index in ImageListPanel: 0 to 37 from the form, 38
// to 41 from the interface folder, 42 and 43 the two framed pictures. Adding or moving a name
// shifts the indices after it.
std::vector<CatalogueItem> expectedpanel() {
  // Items 0-37 come with the form; the form keeps them under data\game\builtin.
  const char* const formpictures[38] = {
      "qnzv2", "skarvel", "pointer3", "wbar", "sbar", "ebar", "bbar", "bbbar", "targetrectangle",
      "targetrectangle2", "targetrectangle3", "Pointer", "EtargetRT", "EtargetLT", "EtargetLB", "EtargetRB",
      "EtargetRT2", "EtargetLT2", "EtargetLB2", "EtargetRB2", "EtargetRT3", "EtargetLT3", "EtargetLB3",
      "EtargetRB3", "BEtargetRT", "BEtargetLT", "BEtargetLB", "BEtargetRB", "BEtargetRT2", "BEtargetLT2",
      "BEtargetLB2", "BEtargetRB2", "BEtargetRT3", "BEtargetLT3", "BEtargetLB3", "BEtargetRB3", "Pointer2",
      "LOADING"};
  std::vector<CatalogueItem> items;
  for (int i = 0; i < 38; ++i) {
    // Item 2, a pointer, lies between the two opaque runs and is transparent, as is each form
    // picture from 11 on.
    const bool opaque = i <= 1 || (i >= 3 && i <= 10);  // title pictures, power bars, bracket ticks
    items.push_back({std::string("\\data\\game\\builtin\\") + formpictures[i] + (i <= 1 ? ".jpg" : ".bmp"), !opaque,
                     0, 0});
  }
  for (const char* n : {"general", "leftbar", "rightbar", "paused"})
    items.push_back({std::string("\\data\\game\\interface\\") + n + ".bmp", false, 0, 0});
  // The test fills in the -1 from the loaded picture, because the setup gives pictures made-up
  // widths that depend on the order of asking.
  items.push_back({"\\data\\menu\\pavrel\\pecky1.bmp", true, -1, 26});
  items.push_back({"\\data\\menu\\pavrel\\pecky2.bmp", true, -1, 35});
  return items;
}

// The named effects come first, then three series of nine sizes, so size s of series k stands at
// 22 + 9 * k + s, all counted from 0.
std::vector<CatalogueItem> expectedparticles() {
  // Here -1 is shorthand for the one frame size that is not square. It is replaced below and must
  // not reach CatalogueItem, where -1 means the full width.
  const std::pair<const char*, int> named[22] = {
      {"quantum", 0},      {"photon", 0},         {"plasma", 0},
      {"ion", 0},          {"polaron", 0},        {"pulsep", 0},
      {"pulsed", 0},       {"explosion", -1},     {"smoke", 32},
      {"shieldhit", 32},   {"shieldhitg", 32},    {"shieldhitgy", 32},
      {"bluesmoke", 32},   {"greensmoke", 32},    {"particles", 32},
      {"smallexplosion", 32}, {"smallexplosiongreen", 32}, {"explosiongreen", -1},
      {"particlesgreen", 32}, {"nessonic", 0},    {"glow", 0},
      {"vellaxon", 0}};  // -1: 95 x 112
  std::vector<CatalogueItem> items;
  for (const auto& [name, frame] : named)
    items.push_back({std::string("\\data\\game\\effects\\") + name + ".bmp", true, frame < 0 ? 95 : frame,
                     frame < 0 ? 112 : frame});
  // File numbers start at 1 but this array at 0: smoke1.bmp has frames of 32 pixels, smoke9.bmp of
  // 5.
  const int sizes[9] = {32, 27, 21, 16, 13, 11, 8, 7, 5};
  for (const char* series : {"smoke", "bluesmoke", "greensmoke"})
    for (int s = 0; s < 9; ++s)
      items.push_back({std::string("\\data\\game\\effects\\smoke\\") + series + std::to_string(s + 1) + ".bmp", true,
                       sizes[s], sizes[s]});
  return items;
}

std::vector<CatalogueItem> plain(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<CatalogueItem> items;
  for (const std::string& n : names) items.push_back({folder + n + ".bmp", true, 0, 0});
  return items;
}

// The folder of type t is that of the last block whose first type is not above t, so the blocks
// must stay sorted. Type 40 passes 0, 22, 29 and 38 but not 41 and ends in Hesperane. File names
// come from the game's own typlodenames, so this list tests the folders and the order, not the
// spelling of that table.
std::vector<CatalogueItem> expectedpreviews() {
  const std::pair<int, const char*> blocks[8] = {{0, "aldemar"},    {22, "Xyloth"},  {29, "Obrenti"},
                                                 {38, "Hesperane"}, {41, "Vashtani"}, {51, "others"},
                                                 {55, "Essarid"},   {65, "special"}};
  std::vector<CatalogueItem> items;
  for (int t = 0; t <= 80; ++t) {
    const char* folder = "";
    for (const auto& [first, name] : blocks)
      if (t >= first) folder = name;
    items.push_back({std::string("\\data\\menu\\") + folder + "\\" + typlodenames[t] + ".bmp", true, 0, 0});
  }
  return items;
}

}  // namespace

TEST_F(StartUp, EveryPictureStandsAtItsIndexWithItsFileTransparencyAndFrames) {
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  std::vector<std::string> znaky;
  for (int k = 1; k <= 8; ++k) znaky.push_back("znak" + std::to_string(k));
  std::vector<CatalogueItem> briefing = {{"\\data\\game\\interface\\briefing.bmp", false, 0, 0}};
  const struct {
    // A reference to the form's own list, so the form must outlive the table.
    TDXImageList& list;
    std::vector<CatalogueItem> items;
  } lists[] = {
      {form.ImageListPanel, expectedpanel()},
      {form.ImageListParticles, expectedparticles()},
      {form.ImageListLogin,
       plain("\\data\\menu\\pavrel\\", {"loginleft", "logintop", "loginright", "loginbottom"})},
      {form.ImageListFighters, plain("\\data\\game\\special\\", {"interceptors"})},
      {form.ImageListBriefing, briefing},
      {form.ImageListZnaky, plain("\\data\\menu\\", znaky)},
      {form.ImageListPomObr,
       plain("\\data\\menu\\pavrel\\",
             {"s1",          "s2",          "lefttopup", "topline",   "lefttopdown", "topline2",   "lefttopdown2",
              "topline3",    "leftbottomup", "bottomline", "textleft", "texttop",     "textright",  "textbottom",
              "mapaleft",    "mapa",        "maparight", "add",       "add2",        "target",     "target2",
              "remove",      "remove2",     "autotarget", "autotarget2", "reset",    "reset2",     "start",
              "start2",      "exit",        "exit2",     "bar",       "effects",     "effects2",   "sounds",
              "sounds2",     "prev",        "prev2",     "next",      "next2",       "savebattle", "savebattle2",
              "stats",       "stats2"})},
      {form.ImageListPreviewShips, expectedpreviews()},
  };
  for (const auto& l : lists) {
    // A wrong count ends the test here, since the loop below uses one index for both lists and
    // would run past the shorter one.
    ASSERT_EQ(l.list.count(), static_cast<int>(l.items.size())) << l.list.name();
    for (int i = 0; i < l.list.count(); ++i) {
      TPictureCollectionItem& item = l.list[i];
      const CatalogueItem& want = l.items[i];
      const std::string where = l.list.name() + " " + std::to_string(i);
      EXPECT_EQ(fileof(item), want.file) << where;
      EXPECT_EQ(item.Transparent, want.transparent) << where;
      EXPECT_EQ(item.PatternWidth, want.framewidth < 0 ? item.Picture.width : want.framewidth) << where;
      EXPECT_EQ(item.PatternHeight, want.frameheight) << where;
    }
  }
}

// UserEdit is shared by all forms, so the stale text shows whether the start really empties the
// box. Later last.dt gives the user on its first line and creditsorder on its second, and a second
// form is started to read it.
TEST_F(StartUp, AFreshInstallWithoutLastDtStartsWithNoUser) {
  UserEdit.Text = "stale";
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  EXPECT_EQ(UserEdit.Text, "");
  EXPECT_EQ(form.creditsorder, 0);
  put("data/profiles/last.dt", "ann\r\n1\r\n");
  TForm1 again;
  again.loadformresources();
  again.FormCreate();
  EXPECT_EQ(UserEdit.Text, "ann");
  EXPECT_EQ(again.creditsorder, 1);
}

// Puts the form into the state a battle leaves and has predspustmenutimer build the menu again.
// The menu's lists must come back to their counts from the start without doubling, and the
// battle's lists must end empty. The player's two files are read on the way and replace the values
// in the form.
TEST_F(StartUp, ARebuildAfterABattleAppendsNothingTwiceAndFreesTheBattle) {
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  // What a battle leaves: menu pictures freed, ships with and without sprites,
  // battle pictures, goal files.
  form.freemenupictures();
  form.lodecount = 3;
  // Slots count from 1. The ships are handed over as raw pointers, and the rebuild has to delete
  // them.
  for (int i = 1; i <= 3; ++i) lode[i] = new Tlod(0, 255, 0, 0);
  placefighter(*lode[2], 1, new Tlod(0, 255, 0, 0));
  form.ImageListShips.add();
  form.ImageListShips.add();
  form.ImageListWireframes.add();
  form.ImageListInterfaces.add();
  form.ImageListBackground.add();
  // Scripted map objects load their pictures whatever the effects level.
  form.effectslevel = 0;
  for (int i = 0; i < 6; ++i) form.ImageListNebulae.add();
  form.mlhovinyimages = 6;
  put("data/scenarios/mission/goal1.dat", "x");
  put("data/scenarios/mission/goal100.dat", "x");
  // Counted after three ships and one fighter were made, so the rebuild must lower the number by
  // exactly 4.
  int before = tlodlive();
  form.firstload = 0;  // the login cleared it
  form.menustate = 3;
  form.playername = "ann";
  // The second line is the check value of the first; the third ends up in enemyrating.
  put("data/settings/annprestigetemp.dat", "500\r\n" + std::to_string(checkvalue(500)) + "\r\n7\r\n0\r\n");
  put("data/settings/annsettings.dat", "3\r\n2\r\n");
  form.predspustmenutimer(1);
  EXPECT_EQ(tlodlive(), before - 4);
  EXPECT_EQ(form.lodecount, 0);
  EXPECT_EQ(form.ImageListPanel.count(), 44);
  EXPECT_EQ(form.ImageListParticles.count(), 49);
  EXPECT_EQ(form.ImageListPreviewShips.count(), 81);
  EXPECT_EQ(form.ImageListZnaky.count(), 8);
  for (TDXImageList* l : {&form.ImageListShips, &form.ImageListWireframes, &form.ImageListInterfaces,
                          &form.ImageListNebulae, &form.ImageListBackground})
    EXPECT_EQ(l->count(), 0) << l->name();
  EXPECT_EQ(form.mlhovinyimages, 0);
  EXPECT_FALSE(files::fileexists("data\\scenarios\\mission\\goal1.dat"));
  EXPECT_FALSE(files::fileexists("data\\scenarios\\mission\\goal100.dat"));
  EXPECT_EQ(form.prestige, 500);
  EXPECT_EQ(form.enemyrating, 7);
  EXPECT_EQ(form.soundslevel, 3);
  EXPECT_EQ(form.effectslevel, 2);
  // The box outlives the form, so it is left empty for the next test.
  UserEdit.Text.clear();
}

// The files hold 500, 7, 3 and 2 while the form holds 40, 1, 1 and 1, so reading either file would
// show. The check value fits its number, so a bad one cannot be what keeps the prestige unread.
TEST_F(StartUp, WithoutAUserARebuildReadsNoPlayerFile) {
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  ASSERT_EQ(UserEdit.Text, "");
  // Files of the empty name, which must stay unread.
  put("data/settings/prestigetemp.dat", "500\r\n" + std::to_string(checkvalue(500)) + "\r\n7\r\n0\r\n");
  put("data/settings/settings.dat", "3\r\n2\r\n");
  form.freemenupictures();
  form.firstload = 0;
  form.menustate = 3;
  form.prestige = 40, form.enemyrating = 1, form.soundslevel = 1, form.effectslevel = 1;
  form.predspustmenutimer(1);
  EXPECT_EQ(form.prestige, 40);
  EXPECT_EQ(form.enemyrating, 1);
  EXPECT_EQ(form.soundslevel, 1);
  EXPECT_EQ(form.effectslevel, 1);
}

// playerfile joins the user straight to the file name, so a slash, backslash or colon in it would
// change which folder the path means. Such a name is refused with FileError, as is an empty one.
// Letter case is kept.
TEST(PlayerFiles, AFileNeedsAUserWithAPlainName) {
  EXPECT_EQ(playerfile("Ann", "settings.dat"), "data\\settings\\Annsettings.dat");
  for (const char* user : {"", "a/b", "a\\b", "c:"}) {
    SCOPED_TRACE(user);
    EXPECT_THROW(playerfile(user, "prestigetemp.dat"), FileError);
  }
}

TEST_F(StartUp, BattleFilesAreListedByTheFolderRuleAndSorted) {
  put("data/scenarios/b.dat", "x");
  put("data/scenarios/A.dat", "x");
  put("data/scenarios/c.dat", "x");
  put("data/scenarios/abcdefghijklmnopqrstu.dat", "x");  // 25 characters
  put("data/scenarios/huge.dat", std::string(50001, 'x'));
  put("data/scenarios/full.dat", std::string(50000, 'x'));  // the largest listed
  put("data/scenarios/notes.txt", "x");
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  ASSERT_EQ(form.bitvycount, 5);
  EXPECT_EQ(form.bitvy[1], "A.dat");
  EXPECT_EQ(form.bitvy[2], "abcdefghijklmnopqrst");
  EXPECT_EQ(form.bitvy[3], "b.dat");
  EXPECT_EQ(form.bitvy[4], "c.dat");
  EXPECT_EQ(form.bitvy[5], "full.dat");
}

TEST_F(StartUp, TheStartRemovesWhatKilledWritesLeftAndListsNoneOfARunningOne) {
  put("data/scenarios/keep.dat", "x");
  for (const char* f : {"data/profiles/ann.dat", "data/settings/annsettings.dat", "data/scenarios/battle.dat",
                        "data/scenarios/mission/goal1.dat"}) {
    // The folder must exist before the write. The start empties mission but does not remove it,
    // hence its place in the expected listing.
    std::filesystem::create_directories((root / f).parent_path());
    killedwrite(f);
  }
  pid_t killed = killedwrite("data/scenarios/other.dat");
  std::string running;
  // The leftover file has the writer's process number in its name. asrunning turns it into one
  // that belongs to a running process, which the start must keep but not list as a battle. If none
  // were found, running would stay empty and the folder comparison below would fail.
  for (const std::string& name : folderentries(root / "data/scenarios"))
    if (name.find(std::to_string(killed)) != std::string::npos)
      running = asrunning(root / "data/scenarios" / name, killed);
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  EXPECT_TRUE(folderentries(root / "data/profiles").empty());
  EXPECT_TRUE(folderentries(root / "data/settings").empty());
  EXPECT_TRUE(folderentries(root / "data/scenarios/mission").empty());
  EXPECT_EQ(folderentries(root / "data/scenarios"), (std::vector<std::string>{"keep.dat", "mission", running}));
  EXPECT_EQ(form.profilycount, 0);
  ASSERT_EQ(form.bitvycount, 1);
  EXPECT_EQ(form.bitvy[1], "keep.dat");
}

// A plain byte comparison would put B2.dat, C.dat and Zeta.dat ahead of a.dat. With case ignored,
// b.dat still precedes B2.dat, as a full stop sorts before the digit 2.
TEST_F(StartUp, TheBattleListIgnoresLetterCase) {
  for (const char* name : {"b.dat", "C.dat", "a.dat", "B2.dat", "Zeta.dat", "alpha.dat"})
    put(std::string("data/scenarios/") + name, "x");
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  // Names fill slots 1 to bitvycount, hence the offset of one at both ends.
  std::vector<std::string> listed(form.bitvy + 1, form.bitvy + 1 + form.bitvycount);
  EXPECT_EQ(listed, (std::vector<std::string>{"a.dat", "alpha.dat", "b.dat", "B2.dat", "C.dat", "Zeta.dat"}));
}

// The files run from p100 to p154. The fiftieth is p149, and the five after it are dropped. Names
// start at slot 1, so the array needs one slot more than the limit.
TEST_F(StartUp, FolderListsStopAtFifty) {
  for (int i = 0; i < 55; ++i) put("data/profiles/p" + std::to_string(100 + i) + ".dat", "x");
  std::string list[folderlistmax + 1];
  EXPECT_EQ(buildfolderlist("\\data\\profiles\\", list), 50);
  EXPECT_EQ(list[1], "p100.dat");
  EXPECT_EQ(list[50], "p149.dat");
}

TEST_F(StartUp, AMissingPictureIsReportedAndTheProgramStops) {
  // The real program, copied into a folder whose data lacks one picture.
  std::filesystem::remove(files::resolve("\\data\\menu\\pavrel\\start2.bmp"));
  std::filesystem::copy_file(VOIDFRONT_BUILD_DIR "/voidfront", root / "voidfront");
  // Starting from / means the working folder is no help, so the copy has to find its data from its
  // own location. The dummy drivers let SDL run without a screen or a sound device.
  std::string cmd = "cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + (root / "voidfront").string() + " 2>" +
                    (root / "err.txt").string();
  // This is the shell's wait status, which carries the program's exit code. A non-zero code could
  // have other causes, so the error text must also name the missing picture.
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(get("err.txt").find("start2.bmp"), std::string::npos) << get("err.txt");
}

// Needs no program folder, since no picture is loaded for such an index. An item is added all the
// same, so item 0 can still be read.
TEST(LoadingPictures, AnIndexOutsideTheTableLeavesOneEmptyItem) {
  TForm1 form;
  form.nactiloading(19);
  ASSERT_EQ(form.ImageListLoading.count(), 1);
  EXPECT_TRUE(form.ImageListLoading[0].Picture.empty());
}

namespace {
// True when an edit box took the click, false when it is left to the game.
bool clickat(int x, int y) { return editevent(leftclick(x, y)); }
}  // namespace

// The menu build shows the battle-name box where the editor has it; the
// login that follows the splash shows its own two boxes and hides that one.
TEST_F(StartUp, TheBattleNameBoxStandsAtTheEditorsPlaceAndTheLoginShowsOnlyItsBoxes) {
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  EXPECT_FALSE(UserEdit.Visible);
  EXPECT_FALSE(PasswordEdit.Visible);
  ASSERT_TRUE(Edit1.Visible);
  EXPECT_EQ(Edit1.FontColor, 11161680u);
  EXPECT_EQ(Edit1.MaxLength, 8);
  EXPECT_EQ(Edit1.Text, "Zadej nazev bitvy");
  EXPECT_FALSE(clickat(5, 5));
  EXPECT_TRUE(clickat(877, 734));
  EXPECT_TRUE(clickat(877 + 120, 734 + 20));
  EXPECT_FALSE(clickat(877 + 121, 734 + 20));
  EXPECT_FALSE(clickat(877 + 120, 734 + 21));
  EXPECT_EQ(editfocused(), &Edit1);
  EXPECT_EQ(UserEdit.Left, 340);
  EXPECT_EQ(PasswordEdit.Top, 412);
  EXPECT_EQ(PasswordEdit.PasswordChar, '*');

  app::setvirtualclock(true);
  form.menutimerTimer();  // the splash, then the login in the same tick
  app::setvirtualclock(false);
  EXPECT_EQ(form.menustate, 2);
  EXPECT_TRUE(UserEdit.Visible);
  EXPECT_TRUE(PasswordEdit.Visible);
  EXPECT_FALSE(Edit1.Visible);
  for (auto [x, y] : {std::pair{5, 5}, {880, 740}}) EXPECT_FALSE(clickat(x, y)) << x << "," << y;
  EXPECT_EQ(editfocused(), &UserEdit);  // the login's box has the keyboard, not the hidden one clicked before
  EXPECT_TRUE(clickat(345, 340));
  EXPECT_EQ(editfocused(), &UserEdit);
  EXPECT_TRUE(clickat(345, 420));
  EXPECT_EQ(editfocused(), &PasswordEdit);
  editfocus(nullptr);
}
