/*
 * Text passes from a single pending slot into three visible lines, each with its own countdown.
 * Posting fills the slot, advancing shifts it into the lines, and drawing only reads them. All of
 * it is global state, so a post shows only once an advance has run.
 */
#include "combat/messagelog.h"

#include "platform/surface.h"

std::string message1, message2, message3;
std::string newmessage;
int32_t messagetime1 = 0, messagetime2 = 0, messagetime3 = 0;

bool postmessage(const std::string& text, MessageTest test) {
  bool pass = true;
  switch (test) {
    case MessageTest::full: pass = text != message1 && text != message2 && text != message3; break;
    case MessageTest::newest: pass = text != message1; break;
    case MessageTest::oldest: pass = text != message3; break;
    case MessageTest::none: break;
  }
  // The tests compare with the visible lines only, so a text equal to the one still pending
  // passes.
  if (pass) newmessage = text;
  return pass;
}

void clearmessages() {
  newmessage.clear();
  message1.clear();
  message2.clear();
  message3.clear();
}

void advancemessages() {
  if (!newmessage.empty()) {
    // Oldest first, so each line is copied down before it is overwritten.
    message3 = message2;
    message2 = message1;
    message1 = newmessage;
    messagetime3 = messagetime2;
    messagetime2 = messagetime1;
    // The countdown below already runs in this call: 200 becomes 199 now, and the 200th call
    // empties the line.
    messagetime1 = messagelife;
    newmessage.clear();
  }
  // Timers of empty lines run on below 0; only the exact 0 empties a line.
  if (--messagetime1 == 0) message1.clear();
  if (--messagetime2 == 0) message2.clear();
  if (--messagetime3 == 0) message3.clear();
}

void drawmessages(uint8_t hudmode, int32_t panely) {
  if (hudmode != 1 && hudmode != 2) return;
  const int x = hudmode == 1 ? 10 : 115;
  TCanvas& canvas = surfacecanvas();
  // One small fixed font, whatever the frame left on the canvas before.
  const TFont saved = canvas.Font;
  canvas.Font.Name = "default";
  canvas.Font.Size = 1;
  canvas.Font.Style = 0;
  canvas.Font.Color = 16777215;
  canvas.Brush.Color = 0;
  canvastextout(x, panely - 65, message3);
  canvastextout(x, panely - 45, message2);
  canvastextout(x, panely - 25, message1);
  // The font and brush colours are not put back.
  canvas.Font.Name = saved.Name;
  canvas.Font.Size = saved.Size;
  canvas.Font.Style = saved.Style;
  canvasrelease();
}
