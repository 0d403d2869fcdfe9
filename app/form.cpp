#include "app/form.h"

#include "platform/input.h"
#include "platform/surface.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  menutimer.OnTimer = [this] { menutimerTimer(); };
  Timer.OnTimer = [this] { TimerTimer(); };
  Timer.needsactive = true;
  Timer.Enabled = true;  // the form stores it enabled; FormCreate turns it off
}

TForm1::~TForm1() { freeships(*this); }

// Until the front end stands, the menu is a plain screen that Esc leaves.
void TForm1::menutimerTimer() {
  if (!app::drawready()) return;
  surfacefill(0);
  spritedraw(imageitem(ImageListPanel, panelitem::title), 113, 200, 0);
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Color = rgbcolor(0, 160, 255);
  c.Font.Name = "TimesNewRoman";
  c.Font.Size = 14;
  canvastextout(300, 620, "The menus are not built yet: start a battle with the battle runner.");
  canvastextout(430, 650, "Press Esc to leave.");
  canvasrelease();
  pageflip();
  input::inputupdate();
  if (input::keydown(vk::ESCAPE)) app::terminate();
}

