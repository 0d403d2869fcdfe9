// The mouse handlers of the display: they only latch what the menus read.
#include "app/form.h"
#include "platform/app.h"

// A battle reads no mouse: its moves, clicks and wheel turns are ignored, so
// the first menu tick after it sees the last position and no click from the
// menus. A click latched in a battle would be read by the editor at that
// position, which is START's.
void TForm1::DrawMouseMove(int x, int y) {
  if (Timer.Enabled) return;
  mousex = x;
  mousey = y;
}

void TForm1::DrawMouseDown(int button) {
  if (Timer.Enabled) return;
  if (button == 1) mouseleft = 1;
  if (button == 2) mouseright = 1;
}

void TForm1::DrawMouseWheel(int delta) {
  if (Timer.Enabled) return;
  mousewheel = delta;
}

void TForm1::forgetinput() {
  mouseleft = mouseright = 0;
  mousewheel = 0;
  app::discardinput();
}
