// Program start and the picture catalogue: the fixed append order of every
// picture, the sound list, and the build of the front end.
#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/lod.h"
#include "battle/shiptypes.h"
#include "frontend/battlefiles.h"
#include "frontend/factions.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

// The pictures that come with the form: ImageListPanel 0-37.
struct BuiltinPicture {
  // File name without folder or extension; loadformresources adds both.
  const char* name;
  bool transparent;
};
// A picture's place here is its index in ImageListPanel, so a new entry in the middle would shift
// the ones behind it. startbattle draws the loading sign as number 37, the last entry.
const BuiltinPicture builtinpanel[38] = {
    {"qnzv2", false}, {"skarvel", false}, {"pointer3", true}, {"wbar", false}, {"sbar", false},
    {"ebar", false}, {"bbar", false}, {"bbbar", false}, {"targetrectangle", false},
    {"targetrectangle2", false}, {"targetrectangle3", false}, {"Pointer", true}, {"EtargetRT", true},
    {"EtargetLT", true}, {"EtargetLB", true}, {"EtargetRB", true}, {"EtargetRT2", true},
    {"EtargetLT2", true}, {"EtargetLB2", true}, {"EtargetRB2", true}, {"EtargetRT3", true},
    {"EtargetLT3", true}, {"EtargetLB3", true}, {"EtargetRB3", true}, {"BEtargetRT", true},
    {"BEtargetLT", true}, {"BEtargetLB", true}, {"BEtargetRB", true}, {"BEtargetRT2", true},
    {"BEtargetLT2", true}, {"BEtargetLB2", true}, {"BEtargetRB2", true}, {"BEtargetRT3", true},
    {"BEtargetLT3", true}, {"BEtargetLB3", true}, {"BEtargetRB3", true}, {"Pointer2", true},
    {"LOADING", true}};

// The sound list: name, looped, most copies playing (0 = no limit).
struct BuiltinSound {
  // Serves both as the name the sound is registered under and as its .wav file name.
  const char* name;
  bool looped;
  int maxplaying;
};
const BuiltinSound builtinsounds[22] = {
    {"Photonsnd", false, 0}, {"Stralor", false, 3},     {"Edisruptor", false, 0},  {"Vdisruptor", false, 0},
    {"Obeam", false, 0},     {"Xbeam", false, 0},       {"Hbeam", false, 0},       {"Pulse", false, 0},
    {"HitShield", false, 0}, {"HitArmour", false, 0},   {"HitHull", false, 0},     {"tractor", true, 0},
    {"Exploze", false, 0},   {"Beep", false, 0},        {"Notavailable", false, 0}, {"Confirm", false, 0},
    {"Back", false, 0},      {"CloakEngaged", false, 0}, {"CloakDisengaged", false, 0}, {"WarpIn", false, 2},
    {"WarpOut", false, 1},   {"SensorSweep", false, 1}};

struct Particle {
  const char* name;
  int frame;  // square frame size, or 0 for the whole picture; -1 for 95 x 112
};
// The place in this table is the index in ImageListParticles (0-21): predspustmenutimer loads the
// pictures in this order and then sets the frame sizes by the same index.
const Particle particles[22] = {
    {"quantum", 0},   {"photon", 0},    {"plasma", 0},     {"ion", 0},
    {"polaron", 0},   {"pulsep", 0},    {"pulsed", 0},     {"explosion", -1},
    {"smoke", 32},    {"shieldhit", 32}, {"shieldhitg", 32}, {"shieldhitgy", 32},
    {"bluesmoke", 32}, {"greensmoke", 32}, {"particles", 32}, {"smallexplosion", 32},
    {"smallexplosiongreen", 32}, {"explosiongreen", -1}, {"particlesgreen", 32}, {"nessonic", 0},
    {"glow", 0},      {"vellaxon", 0}};
// Frame sizes of the nine pictures of a smoke series; all three series share them.
const int smokesizes[9] = {32, 27, 21, 16, 13, 11, 8, 7, 5};
// Each name is joined with 1 to 9 to give the file names, smoke1 to greensmoke9.
const char* const smokeseries[3] = {"smoke", "bluesmoke", "greensmoke"};

const char* const pomobrnames[44] = {
    "s1", "s2", "lefttopup", "topline", "lefttopdown", "topline2", "lefttopdown2", "topline3", "leftbottomup",
    "bottomline", "textleft", "texttop", "textright", "textbottom", "mapaleft", "mapa", "maparight", "add",
    "add2", "target", "target2", "remove", "remove2", "autotarget", "autotarget2", "reset", "reset2", "start",
    "start2", "exit", "exit2", "bar", "effects", "effects2", "sounds", "sounds2", "prev", "prev2", "next",
    "next2", "savebattle", "savebattle2", "stats", "stats2"};

const char* const menufolders[8] = {"aldemar", "Xyloth", "Obrenti", "Hesperane", "Vashtani", "others", "Essarid",
                                    "special"};
// Picks the folder of a ship type's preview picture: the last block that starts at or below the
// type wins. Type 40 passes 0, 22, 29 and 38 but not 41, so it falls in block 3, Hesperane.
std::string menufolder(int typlode) {
  // First type of each folder. The values must stay ascending and in step with menufolders, since
  // the loop keeps the last match.
  static const int firsts[8] = {0, 22, 29, 38, 41, 51, 55, 65};
  int block = 0;
  for (int b = 0; b < 8; ++b)
    if (typlode >= firsts[b]) block = b;
  return menufolders[block];
}

const char* const loadingpictures[19] = {
    "aliedfleet", "obrentifleet", "ostrakar", "halvenor", "fighters", "fleet", "durghal",
    "hardhit", "kesvarrin", "kesvarrinblow", "vashtani", "dessaro", "quantum", "shipyard2",
    "shipyard", "Orvellomire2", "Orvellomire", "kreshta", "imbraxis"};

}  // namespace

// Turns the list codes passed to nactizesoub into lists. Code 9 has no list and gives null like
// any unknown code, which nactizesoub passes over without loading anything.
TDXImageList* PictureLists::listbycode(int code) {
  switch (code) {
    case 0: return &ImageListZnaky;
    case 1: return &ImageListPreviewShips;
    case 2: return &ImageListPomObr;
    case 3: return &ImageListShips;
    case 4: return &ImageListWireframes;
    case 5: return &ImageListLogin;
    case 6: return &ImageListParticles;
    case 7: return &ImageListPanel;
    case 8: return &ImageListFighters;
    case 10: return &ImageListBriefing;
    case 11: return &ImageListInterfaces;
    default: return nullptr;
  }
}

// Has to run before FormCreate, whose first load appends more pictures to ImageListPanel; the
// other way round, the built-in ones would not start at 0.
void TForm1::loadformresources() {
  for (const BuiltinPicture& p : builtinpanel) {
    // The entry's index, taken from its address in the table: the first two pictures are .jpg, the
    // rest .bmp.
    std::string ext = (&p - builtinpanel) < 2 ? ".jpg" : ".bmp";
    TPicture picture = pictureload(std::string("\\data\\game\\builtin\\") + p.name + ext);
    TPictureCollectionItem& item = ImageListPanel.add();
    item.Picture = std::move(picture);
    item.Transparent = p.transparent;
  }
  soundclear();
  for (const BuiltinSound& s : builtinsounds)
    soundadd(s.name, std::string("\\data\\sounds\\") + s.name + ".wav", s.looped, s.maxplaying);
}

// Appends name + ".bmp" to the list with the given code. Pictures are found later by index, so the
// order of the calls decides which number each one gets.
void TForm1::nactizesoub(const std::string& name, int list) {
  TDXImageList* target = listbycode(list);
  if (!target) return;
  // Read first: a failed read appends nothing.
  TPicture picture = pictureload(name + ".bmp");
  target->add().Picture = std::move(picture);
}

// Adds an item but puts the picture in item 0, the one startbattle draws and missionexit removes.
// An index outside 0-18 loads no picture.
void TForm1::nactiloading(int index) {
  TPictureCollectionItem& item = ImageListLoading.add();
  if (index >= 0 && index <= 18)
    ImageListLoading[0].Picture = pictureload(std::string("data\\loading\\") + loadingpictures[index] + ".jpg");
  (void)item;
  imagerestore(ImageListLoading);
}

void TForm1::nactizvuk(const std::string& name) { soundadd(name, name + ".wav", false, 0); }

void TForm1::FormCreate() {
  // Writes killed midway leave their temporary files behind.
  for (const char* folder : {"\\data\\profiles", "\\data\\settings", "\\data\\scenarios", "\\data\\scenarios\\mission"})
    files::removestaletemps(folder);
  Timer.Enabled = false;
  app::showcursor(false);
  // Must be set before the call below, which tests it to load the effects, panel and login
  // pictures and the profile list.
  firstload = 1;
  predspustmenutimer(0);
  Randomize();
  hudmode = 1;
}

// Builds the menu and editor: after is 0 at program start and 1 when coming back from a battle.
// The battle's data is freed first, then the pictures are loaded, the screen mode set and the
// editor's choices reset.
void TForm1::predspustmenutimer(uint8_t after) {
  frozen = 0;
  Timer.Enabled = false;

  if (after == 1) {
    if (ImageListWireframes.count() > 0) ImageListWireframes.remove(0);
    if (ImageListInterfaces.count() > 0) ImageListInterfaces.remove(0);
    if (mlhovinyimages > 0) smazmlhoviny();
    // There is a picture here only if the battle had a background other than "space", hence the
    // test.
    if (ImageListBackground.count() > 0) ImageListBackground.remove(0);
    textfirst = 0;
    for (int n = 1; n <= 100; ++n) files::deletefile(goalfilename(n));
    freeships(*this);
    // One sprite was appended per ship that got one: free exactly those.
    ImageListShips.clear();
    app::releasefreememory();
  }

  if (firstload == 1) {
    // Stands for no background picture: for any other name startbattle loads a .jpg.
    background = "space";
    nactizesoub("\\data\\game\\special\\interceptors", 8);
    // Becomes item 0 and stays loaded; missionexit removes only item 1 of this list.
    nactizesoub("\\data\\game\\interface\\briefing", 10);
    ImageListBriefing[0].Transparent = false;
    for (const Particle& p : particles) nactizesoub(std::string("\\data\\game\\effects\\") + p.name, 6);
    // These 27 follow the 22 particles, so picture s of series c is item 22 + 9 * c + s. The size
    // loops below count on that order.
    for (int c = 0; c < 3; ++c)
      for (int s = 0; s < 9; ++s)
        nactizesoub(std::string("\\data\\game\\effects\\smoke\\") + smokeseries[c] + std::to_string(s + 1), 6);
    for (int i = 0; i < 22; ++i) {
      TPictureCollectionItem& item = ImageListParticles[i];
      int f = particles[i].frame;
      item.PatternWidth = f < 0 ? 95 : f;
      item.PatternHeight = f < 0 ? 112 : f;
    }
    // For i = 13 this is item 35, bluesmoke5, with frames of 13 x 13.
    for (int i = 0; i < 27; ++i) {
      TPictureCollectionItem& item = ImageListParticles[22 + i];
      item.PatternWidth = item.PatternHeight = smokesizes[i % 9];
    }
    for (const char* n : {"general", "leftbar", "rightbar", "paused"})
      nactizesoub(std::string("\\data\\game\\interface\\") + n, 7);
    nactizesoub("\\data\\menu\\pavrel\\pecky1", 7);
    nactizesoub("\\data\\menu\\pavrel\\pecky2", 7);
    // Works as one run of indexes because the four interface pictures were appended one after
    // another.
    for (int i = panelitem::general; i <= panelitem::paused; ++i) ImageListPanel[i].Transparent = false;
    ImageListPanel[panelitem::pecky1].PatternHeight = 26;
    // Frames as wide as the whole picture, so it is cut into rows. The width is known only once
    // the picture is loaded.
    ImageListPanel[panelitem::pecky1].PatternWidth = ImageListPanel[panelitem::pecky1].Picture.width;
    ImageListPanel[panelitem::pecky2].PatternHeight = 35;
    ImageListPanel[panelitem::pecky2].PatternWidth = ImageListPanel[panelitem::pecky2].Picture.width;
    for (const char* n : {"loginleft", "logintop", "loginright", "loginbottom"})
      nactizesoub(std::string("\\data\\menu\\pavrel\\") + n, 5);
    // Not 3, so the first start takes the 1024 x 768 branch below and skips readsettings.
    menustate = 1;
    // A fresh install has no last.dt: no user name yet. A bad one only
    // forgets the last user.
    UserEdit.Text.clear();
    creditsorder = 0;
    if (files::fileexists("\\data\\profiles\\last.dt")) {
      try {
        files::TextReader last("\\data\\profiles\\last.dt", fileformat::lastuser);
        readlastuser(last);
      } catch (const FileError& e) {
        reporterror(e);
      }
    }
    profilycount = buildfolderlist("\\data\\profiles\\", profily);
  }

  // The three lists filled from here on are loaded at every call and must be empty by then, or the
  // new pictures would land behind the old ones. freemenupictures empties them.
  for (int k = 1; k <= 8; ++k) nactizesoub("\\data\\menu\\znak" + std::to_string(k), 0);
  for (const char* n : pomobrnames) nactizesoub(std::string("\\data\\menu\\pavrel\\") + n, 2);
  // The preview's index equals the ship type, 0-80.
  for (int t = 0; t <= 80; ++t)
    nactizesoub("\\data\\menu\\" + menufolder(t) + "\\" + typlodenames[t], 1);

  // Back from a battle the current screen size is kept; missionexit has already changed an 800
  // wide screen to 1024 x 768.
  if (after == 1 && menustate == 3) {
    fullscreen(surfacewidth(), surfaceheight(), 1);
    // startbattle writes this file near its end, so a start that failed earlier has not written
    // it.
    if (startfailed != 1) readprestigetemp();
  } else {
    fullscreen(1024, 768, 1);
  }

  for (int i = 0; i < 8; ++i) {
    znakalpha[i] = 95;
    znakselected[i] = 0;
  }
  // The loop has cleared all eight, so exactly one is selected, in step with selectedfaction.
  znakselected[0] = 1;
  selectedfaction = 0;
  selectedtyplode = factionrange(0, 0);
  maptool = 1;

  if (menustate == 3) readsettings();

  app::showcursor(true);
  surfacecanvas().Pen.Color = 16777215;
  Edit1.Visible = true;
  Edit1.FontColor = 11161680;

  bitvycount = buildbattlelist(bitvy);
  // A question to replace a file, asked before the battle, is no longer on screen.
  replacename.clear();
  // Clicks made while the battle's last screen stood, or while this loaded,
  // are not the editor's.
  if (after == 1) forgetinput();

  // Comes last, when the lists and selections are in place; startbattle turns it off again.
  menutimer.Enabled = true;
}
