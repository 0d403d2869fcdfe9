#include "app/form.h"

#include "platform/input.h"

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
  input::inputupdate();
  if (input::keydown(vk::ESCAPE)) app::terminate();
}

