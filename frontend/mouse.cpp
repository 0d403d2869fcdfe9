// The mouse handlers of the display: they only latch what the menus read.
#include "app/form.h"

void TForm1::DrawMouseMove(int x, int y) {
  // Moves during a battle are ignored: the menus keep the last position.
  if (Timer.Enabled) return;
  mousex = x;
  mousey = y;
}

void TForm1::DrawMouseDown(int button) {
  if (button == 1) mouseleft = 1;
  if (button == 2) mouseright = 1;
}

void TForm1::DrawMouseWheel(int delta) { mousewheel = delta; }
