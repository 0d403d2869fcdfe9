// The menu tick: one state machine on menustate. The states are tested in
// the order 4, 1, 2, 3, so the end of the splash and a granted login run the
// next state in the same tick, while the credits begin a tick later.
#include <exception>

#include "app/form.h"
#include "battle/lod.h"
#include "frontend/editorlayout.h"
#include "frontend/soundlevel.h"
#include "platform/app.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/surface.h"

void TForm1::menutimerTimer() {
  if (menustate == 4 && !creditsscreen()) return;
  if (menustate == 1 && !splashscreen()) return;
  if (menustate == 2 && !loginscreen()) return;
  if (menustate == 3) editorscreen();
}

bool TForm1::loginscreen() {
  if (!app::drawready()) return false;
  firstload = 0;
  UserEdit.Visible = PasswordEdit.Visible = true;
  Edit1.Visible = false;
  // The player types at once, without a click first: the name, or the
  // password when the last login's name already stands in its box.
  if (editfocused() != &UserEdit && editfocused() != &PasswordEdit)
    editfocus(UserEdit.Text.empty() ? &UserEdit : &PasswordEdit);
  TCanvas& c = surfacecanvas();
  c.Font.Color = rgbcolor(255, 128, 64);
  c.Brush.Color = 0;
  c.Font.Size = 20;
  c.Font.Name = "haettenschweiler";
  prekreslilogin();
  UserEdit.FontColor = PasswordEdit.FontColor = rgbcolor(80, 80, 170);
  input::inputupdate();
  if (input::inputstate(input::keycancel)) {
    loginsound("confirm");
    menustate = 4;
  }
  if (input::inputstate(input::keyaccept) || (mouseleft == 1 && within(mousex, 690, 743) && within(mousey, 537, 560)))
    loginrequest();
  mouseleft = mouseright = 0;
  return true;
}

void TForm1::prekreslilogin() {
  canvastextout(340, 300, "USERNAME");
  canvastextout(340, 377, "PASSWORD");
  canvasrelease();
  static const int at[4][2] = {{196, 199}, {329, 199}, {762, 199}, {329, 539}};
  for (int i = 0; i < 4; ++i) spritedraw(imageitem(ImageListLogin, i), at[i][0], at[i][1], 0);
  pageflip();
}

void TForm1::editorscreen() {
  surfacecanvas().Pen.Width = 1;
  UserEdit.Visible = PasswordEdit.Visible = false;
  Edit1.Visible = true;
  if (!app::drawready()) return;
  input::inputupdate();
  derivesound(*this);
  soundstop(soundfind("tractor"));
  stasis1 = stasis2 = 0;
  surfacefill(0);
  try {
    editorframe();
    if (inbutton(editorbutton::start, mousex, mousey)) drawlit(ImageListPomObr, editorbutton::start);
    input::inputupdate();
    exitbutton();
    drawfleetmap();
    pageflip();
    startbutton();
    editorerror.clear();
  } catch (const FileError& e) {
    // The error ends the tick, but the click that caused it is spent: kept,
    // it would repeat the failing read or write every tick.
    if (editorerror != e.what()) reporterror(e);
    editorerror = e.what();
  }
  mouseleft = mouseright = 0;
  mousewheel = 0;
}

void TForm1::exitbutton() {
  bool escape = input::inputstate(input::keycancel);
  if (!escape && !inbutton(editorbutton::exit, mousex, mousey)) return;
  drawlit(ImageListPomObr, editorbutton::exit);
  if (mouseleft == 1 || escape) {
    playersound("confirm", 0);
    menustate = 4;
  }
}

void TForm1::startbutton() {
  if (mouseleft != 1 || !inbutton(editorbutton::start, mousex, mousey)) return;
  if (fleetcount[1] < 1 || fleetcount[2] < 1) return;
  const FleetState before = *this;
  const int32_t oldprestige = prestige, oldenemyrating = enemyrating;
  bool untargeted = false;
  for (int i = 1; i <= fleetcount[1] && i <= 9; ++i)
    if (fleettargets[i] == 0) untargeted = true;
  if (untargeted) autotarget(*this);
  try {
    freemenupictures();
    startbattle();
  } catch (const std::exception& e) {
    reporterror(e);
    failedstart(before, oldprestige, oldenemyrating);
  }
}

// A start that fails halfway frees what it loaded and goes back to the
// editor as it was before START, rather than leaving both timers off.
void TForm1::failedstart(const FleetState& fleets, int32_t oldprestige, int32_t oldenemyrating) {
  Timer.Enabled = false;
  ImageListLoading.clear();
  startfailed = 1;
  try {
    predspustmenutimer(1);
  } catch (const std::exception& e) {
    // The menu keeps running on what it has: EXIT still ends the program.
    reporterror(e);
    menutimer.Enabled = true;
  }
  startfailed = 0;
  static_cast<FleetState&>(*this) = fleets;
  prestige = oldprestige;
  enemyrating = oldenemyrating;
}
