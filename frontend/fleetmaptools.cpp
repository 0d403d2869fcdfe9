// The editor's fleet map: the four tools and RESET, the map area where ships
// are placed, targeted and removed, and the two fleets drawn in columns.
// The TARGET and REMOVE tools hit-test the positions of the previous drawn
// tick, so the ships must be drawn after the mouse is handled.
#include <algorithm>
#include <string>

#include "app/form.h"
#include "battle/view.h"
#include "frontend/editorlayout.h"
#include "platform/cp1250.h"
#include "platform/surface.h"

namespace {
// The values follow the editorbutton order, so add + tool - 1 is the tool's button.
constexpr int addtool = 1, targettool = 2, removetool = 3, autotargettool = 4;

// A battle file or a player file may hold a value near the 32-bit limit.
int32_t plus(int32_t a, int32_t b) {
  // The 64-bit sum is clamped, so INT32_MAX plus 5 stays INT32_MAX.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}
}  // namespace

void TForm1::maptools() {
  using namespace editorbutton;
  // The right button steps 1, 2, 3, 4 and back to 1; a value outside that range also becomes 1.
  if (mouseright == 1) maptool = maptool >= autotargettool || maptool < addtool ? addtool : maptool + 1;
  if (maptool >= addtool && maptool <= autotargettool) drawlit(ImageListPomObr, add + maptool - 1);
  for (int tool = addtool; tool <= autotargettool; ++tool) {
    const int button = add + tool - 1;
    if (!inbutton(button, mousex, mousey)) continue;
    drawlit(ImageListPomObr, button);
    if (mouseleft == 1) {
      maptool = tool;
      playersound("beep", 0);
    }
  }
  if (inbutton(reset, mousex, mousey)) {
    drawlit(ImageListPomObr, reset);
    if (mouseleft == 1) resetmap();
  }
  // An empty map allows nothing but adding, whatever was clicked above. This also clears
  // basechosen after resetmap, which does not touch it.
  if (shipsonmap == 0) {
    maptool = addtool;
    basechosen = 0;
  }
}

// rankprestige is copied after rereadprestige, so both are equal and editorrank shows a fleet
// rating of 0.
void TForm1::resetmap() {
  playersound("back", 0);
  rereadprestige();
  rankprestige = prestige;
  enemyrating = 0;
  fleetcost = 0;
  nazevbitvy.clear();
  replacename.clear();
  fleetcount[1] = fleetcount[2] = 0;
  shipsonmap = 0;
  std::fill(std::begin(fleettargets), std::end(fleettargets), 0);
  targetingship = 0;
  panelclear(textcount);
  textcount = 1;
  textlines[1] = utf8tocp1250("Vložte lodě na mapu");
  textfirst = 0;
  maptool = addtool;
}

void TForm1::drawfleetmap() {
  const int W = surfacewidth(), H = surfaceheight();
  // Despite its name, this is the edge below the carousel where the map area begins.
  const double mapbottom = 1.2 * slotwidth + slotrowy;
  const bool inmap = within(mousex, 170, 500) && mapbottom + 60 < mousey && mousey < H - 1.2 * slotwidth - 60;
  if (inmap) {
    // At a width of 1024 the border is 341.3: the player's side takes mouse x 171 to 341, the
    // enemy's 342 to 499, where inmap ends.
    const int side = mousex < W / 3.0 ? 1 : W / 3.0 < mousex && mousex < 2 * W / 3.0 ? 2 : 0;
    if (maptool == autotargettool && mouseleft == 1 && fleetcount[2] > 0) {
      playersound("confirm", 0);
      autotarget(*this);
    }
    // Up to 9 ships on the map leaves room for a tenth; a fleetcount up to 8 leaves room for a
    // side's ninth, the last index of the arrays.
    if (maptool == addtool && shipsonmap <= 9 && side != 0) {
      spritedrawrotated(imageitem(ImageListPreviewShips, selectedtyplode), mousex, mousey, slotwidth, slotheight, 0,
                        0.5, 0.5, side == 1 ? 0 : 128);
      if (mouseleft == 1 && fleetcount[side] <= 8) placeship(side);
    }
    if (maptool == targettool || maptool == removetool)
      for (int s = 1; s <= 2; ++s)
        for (int j = 1; j <= std::min(fleetcount[s], 9); ++j) {
          const int x = fleetpos[s][j][0], y = fleetpos[s][j][1];
          // Half of the 0.65 scale the ships are drawn at, around their centre. Rows lie 0.7 slot
          // heights apart, so boxes in a column do not overlap.
          if (mouseleft == 1 && within(mousex, Round(x - 0.325 * slotwidth), Round(x + 0.325 * slotwidth)) &&
              within(mousey, Round(y - 0.325 * slotheight), Round(y + 0.325 * slotheight))) {
            if (maptool == removetool) removeship(s, j);
            else picktarget(s, j);
          }
        }
    if (maptool == targettool && targetingship > 0 && targetingship <= fleetcount[1]) {
      surfacecanvas().Pen.Color = rgbcolor(255, 255, 0);
      canvasmoveto(fleetpos[1][targetingship][0], fleetpos[1][targetingship][1]);
      canvaslineto(mousex, mousey);
    }
  }
  surfacecanvas().Pen.Color = rgbcolor(255, 0, 0);
  for (int i = 1; i <= std::min(fleetcount[1], 9); ++i) {
    const int t = fleettargets[i];
    if (t < 1 || t > std::min(fleetcount[2], 9)) continue;
    canvasmoveto(fleetpos[1][i][0], fleetpos[1][i][1]);
    canvaslineto(fleetpos[2][t][0], fleetpos[2][t][1]);
  }
  canvasrelease();
  if (shipsonmap == 0) return;
  for (int s = 1; s <= 2; ++s) {
    const int n = std::clamp(fleetcount[s], 0, 9);
    // Centres a column of n rows, each 0.7 slot heights, in the map area.
    const int top = Round(mapbottom + (H - 1.2 * slotwidth - mapbottom - 0.7 * n * slotheight) / 2);
    const int x = (s == 1 ? Round(W / 2.0 - W / 8.0) : Round(W / 2.0 + W / 8.0)) - 150;
    for (int k = 1; k <= n; ++k) {
      const int y = Round((k - 0.7) * 0.7 * slotheight + top) + 8;
      fleetpos[s][k][0] = x;
      fleetpos[s][k][1] = y;
      spritedrawrotated(imageitem(ImageListPreviewShips, fleettypes[s][k]), x, y, Round(0.65 * slotwidth),
                        Round(0.65 * slotheight), 0, 0.5, 0.5, (s - 1) * 128);
    }
  }
}

// A change of the map leaves the battle file it came from; its description
// leaves the panel with it.
static void leavebattlefile(TForm1& f) {
  // Without a battle file the panel is left alone, so a chosen ship's description stays.
  if (!f.nazevbitvy.empty()) {
    f.panelclear(59);
    f.textcount = 1;
    f.textfirst = 0;
  }
  f.nazevbitvy.clear();
  f.replacename.clear();
}

// Both refusals return before any count, price or type changes, though leavebattlefile has already
// run. Only the player's side pays prestige; an enemy ship adds its price to enemyrating.
void TForm1::placeship(int side) {
  leavebattlefile(*this);
  if (basechosen == 1 && isbasetype(selectedtyplode)) {
    panelstatus(refusal::secondbase());
    playersound("notavailable", 0);
    return;
  }
  const int32_t price = nactiprestige(selectedtyplode);
  if (side == 1 && prestige < price) {
    panelstatus(refusal::shipprestige(), refusal::requiredprestige() + std::to_string(price));
    textfirst = 0;
    playersound("notavailable", 0);
    return;
  }
  if (isbasetype(selectedtyplode)) basechosen = 1;
  if (side == 1) {
    prestige -= price;
    fleetcost = plus(fleetcost, price);
  } else {
    enemyrating = plus(enemyrating, price);
  }
  const int n = ++fleetcount[side];
  ++shipsonmap;
  fleettypes[side][n] = selectedtyplode;
  if (side == 1) fleettargets[n] = 0;
  playersound("beep", 0);
}

// Undoes placeship: the price goes back, later ships move down one, and the indexes into the fleet
// follow. Removing ship 2 of 4 moves 3 to 2 and 4 to 3, then empties 4.
void TForm1::removeship(int side, int j) {
  const int n = fleetcount[side];
  if (j < 1 || j > n || n > 9) return;
  leavebattlefile(*this);
  const int32_t type = fleettypes[side][j], price = nactiprestige(type);
  if (side == 1) {
    prestige = plus(prestige, price);
    fleetcost = plus(fleetcost, -price);
  } else {
    enemyrating = plus(enemyrating, -price);
    // After a clamped sum, taking full prices off can end below 0; an emptied enemy fleet is not
    // left with a negative rating.
    if (n == 1 && enemyrating < 0) enemyrating = 0;
  }
  // The map holds one base at most, so removing it frees the place.
  if (isbasetype(type)) basechosen = 0;
  playersound("beep", 0);
  for (int k = j; k < n; ++k) {
    fleettypes[side][k] = fleettypes[side][k + 1];
    if (side == 1) fleettargets[k] = fleettargets[k + 1];
  }
  fleettypes[side][n] = 0;
  if (side == 1) fleettargets[n] = 0;
  --fleetcount[side];
  --shipsonmap;
  // The ship waiting for its target moves with its fleet, or goes with it.
  if (side == 1 && targetingship == j) targetingship = 0;
  if (side == 1 && targetingship > j) --targetingship;
  if (side == 2)
    for (int i = 1; i <= 9; ++i) {
      // Removing enemy 2 turns targets 1, 2, 3 into 1, 0, 2.
      if (fleettargets[i] == j) fleettargets[i] = 0;
      else if (fleettargets[i] > j) --fleettargets[i];
    }
}

// Two clicks make a target: a player ship, which loses its old target and waits, then an enemy. An
// enemy clicked with no ship waiting changes nothing.
void TForm1::picktarget(int side, int j) {
  if (side == 1) {
    targetingship = j;
    fleettargets[j] = 0;
  } else if (targetingship > 0 && targetingship <= fleetcount[1]) {
    fleettargets[targetingship] = static_cast<uint8_t>(j);
    targetingship = 0;
  }
}
