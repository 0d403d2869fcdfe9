// The editor's text panel: nineteen of its sixty lines at a time, scrolled by
// clicks and the wheel, filled from the faction and ship descriptions. Line 1
// doubles as the status line; a refusal there turns the panel red.
#include <algorithm>
#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/shiptypes.h"
#include "frontend/editorlayout.h"
#include "frontend/factions.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace {
// Lines count from 1 and textfirst from 0, so the rows show textfirst + 1 to textfirst + 19.
constexpr int panelrows = 19;
}

void TForm1::panelclear(int32_t last) {
  for (int n = 1; n <= std::min(last, 60); ++n) textlines[n].clear();
}

// The old lines are cleared while textcount still tells how many there are. textpanel draws its
// rows whatever textcount says, so leftovers would show under the status.
void TForm1::panelstatus(const std::string& line1, const std::string& line2) {
  panelclear(textcount);
  textcount = line2.empty() ? 1 : 2;
  textlines[1] = line1;
  if (!line2.empty()) textlines[2] = line2;
}

// The rows are drawn before the mouse is handled, so a scroll moves the text on the next call,
// while the bar below already uses the new position.
void TForm1::textpanel() {
  TCanvas& c = surfacecanvas();
  c.Font.Color = isrefusal(textlines[1]) ? refusalred : paneltext;
  c.Brush.Color = 0;
  // A page the battle end or a hand-made file left may reach past the panel.
  textcount = std::clamp(textcount, 0, 60);
  if (textfirst > 60 - panelrows) textfirst = 0;
  for (int row = 0; row < panelrows; ++row) {
    const std::string& line = textlines[textfirst + 1 + row];
    if (line != "#") canvastextout(610, 345 + 15 * row, line);
  }
  if (mousex > 600) {
    // Steps of three need at least 3 to stay out of the negative.
    if (within(mousey, 330, 500) && mouseleft == 1 && textfirst > 2) {
      textfirst -= 3;
      playersound("beep", 0);
    }
    if (within(mousey, 500, 630) && mouseleft == 1 && textfirst < 38 && textfirst + panelrows < textcount) {
      textfirst += 3;
      playersound("beep", 0);
    }
    if (within(mousey, 330, 630) && mousewheel != 0 && textcount > panelrows) {
      // A notch is 120, hence three lines. With 25 lines, a notch down from 6 gives 9, which is
      // pulled back to 25 - 19 = 6. Starts of 1 or 2 snap to 0, as the upward click could not
      // leave them.
      int first = textfirst - Round(mousewheel / 40.0);
      if (first < 0) first = 0;
      if (textcount < first + panelrows) first = textcount - panelrows;
      if (first > 38) first = 38;
      if (first < 3) first = 0;
      textfirst = static_cast<uint8_t>(first);
    }
  }
  if (textcount > 0) {
    // 200 pixels stand for the whole text: 40 lines from 10 give h = 95 and t = 50, a bar from 433
    // to 528. Once the last line is in view the bar ends at 586 instead.
    const int h = Round(double(panelrows) / textcount * 200), t = Round(double(textfirst) / textcount * 200);
    const TColor bar = rgbcolor(128, 32, 117), pen = c.Pen.Color;
    c.Brush.Color = c.Pen.Color = bar;
    canvasrectangle(973, 383 + t, 984, textfirst + panelrows < textcount ? 383 + t + h : 586);
    c.Brush.Color = 0;
    c.Pen.Color = pen;
  }
}

// A number out of range or a faction without a text leaves the panel as it was. The "#" line ends
// the reading and is counted in textcount.
void TForm1::readfactiontext(int faction) {
  if (faction < 0 || faction >= menufactioncount || !menufactions[faction].textfile) return;
  files::TextReader f(menufactions[faction].textfile, fileformat::description);
  panelclear(59);
  int n = 0;
  while (n < 60) {
    textlines[++n] = f.readline();
    if (textlines[n] == "#") break;
  }
  textcount = n;
  textfirst = 0;
}

void TForm1::readlodtext(int32_t typlode, int32_t price) {
  files::TextReader f("\\data\\game\\" + typlodefile(typlode) + ".txt", fileformat::description);
  for (int n = 1; n <= 60; ++n) textlines[n] = n == 3 ? "Prestige cost : " + std::to_string(price) : f.readline();
  textcount = 60;
  for (int n = 1; n <= 60; ++n)
    if (textlines[n] == "#") {
      textcount = n;
      break;
    }
  textfirst = 0;
}
