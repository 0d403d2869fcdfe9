// The target strip across the top of the screen and the ship list below it:
// name, class, armour, hull and shield facings of the target and of every
// living ship. The list also runs the ships' distress-blink timers.
#include <algorithm>
#include <string>

#include "app/form.h"
#include "combat/weaponarcs.h"
#include "battle/lod.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

constexpr TColor black = 0, white = rgbcolor(255, 255, 255), grey = rgbcolor(128, 128, 128);
constexpr TColor red = rgbcolor(255, 0, 0), yellow = rgbcolor(255, 255, 0), green = rgbcolor(0, 128, 0);
constexpr TColor orange = rgbcolor(255, 128, 64), azure = rgbcolor(0, 128, 255);
constexpr TColor magenta = rgbcolor(168, 0, 168);

// Column x positions shared by the strip and the list.
constexpr int labelx = 10, namex = 80, classx = 230, shieldsx = 370, armourlabelx = 520, armourpctx = 590;
constexpr int hulllabelx = 650, hullpctx = 705, subsystemx = 770, subsystemnamex = 860;
constexpr const char* facingletters[5] = {"", "F", "S", "P", "A"};
int letterx(int s) { return 430 + 20 * (s - 1); }

void text(int x, int y, TColor colour, const std::string& s) {
  surfacecanvas().Font.Color = colour;
  canvastextout(x, y, s);
}

TColor pctcolour(int v) { return v >= 70 ? orange : v > 25 ? yellow : red; }

// A facing without a shield is black, unseen on the band; one whose shield
// is down to nothing is grey like the weakest.
TColor shieldcolour(const Tlod& s, int f) {
  if (s.shieldpct[f] <= 0) return black;
  const double p = s.shields[f] / s.shieldpct[f];
  return p < 10 ? grey : p < 40 ? red : p < 80 ? yellow : green;
}

bool visible(const Tlod& s) { return s.alpha > 50 || s.revealed == 1; }

// Armour and hull in per cent, each in its band colour.
void percents(const Tlod& s, int y) {
  const int armour = Round(armourpercent(s)), hull = Round(hullpercent(s));
  text(armourpctx, y, pctcolour(armour), std::to_string(armour) + " %");
  text(hullpctx, y, pctcolour(hull), std::to_string(hull) + " %");
}

// The facing of TARGET turned towards the player, or 0 on a boundary.
int facingtowards(const Tlod& player, const Tlod& target) {
  double c = bearingsin(player.x, player.y, target.x, target.y) - target.heading + 128;
  while (c < 0) c += 256;
  while (c >= 256) c -= 256;
  if (c < 32 || c > 224) return 1;
  if (32 < c && c < 96) return 2;
  if (96 < c && c < 160) return 4;
  if (160 < c && c < 224) return 3;
  return 0;
}

// The subsystem name's colour: worse states override milder ones.
TColor subsystemcolour(const Tlod& t, uint8_t system) {
  auto damaged = [](int state) { return state > 3 ? grey : state > 2 ? red : state > 1 ? yellow : orange; };
  switch (system) {
    case 4: return damaged(t.enginedamage);
    case 5: return t.corepower < 2 ? grey : t.corepower < 5 ? red : t.corepower < 8 ? yellow : orange;
    case 7: return damaged(t.tractordamage);
    case 8: return damaged(t.sensordamage);
    case 9: return damaged(t.cloakdamage);
    default: return orange;
  }
}

}  // namespace

void TForm1::targetstrip(Tlod& ship) {
  TCanvas& c = surfacecanvas();
  const int sw = surfacewidth();
  c.Pen.Color = magenta;
  c.Brush.Color = magenta;
  canvasrectangle(10, 14, sw - 10, 18);
  c.Pen.Color = black;
  c.Brush.Color = black;
  canvasrectangle(0, 0, sw, 14);
  text(labelx, 0, azure, "TARGET");
  text(shieldsx, 0, azure, "SHIELDS");
  text(armourlabelx, 0, azure, "ARMOUR");
  text(hulllabelx, 0, azure, "HULL");
  if (screenwidth != 800) text(subsystemx, 0, azure, "SUBSYSTEM");
  c.Font.Color = orange;
  const Tlod* t = targetship(ship);
  if (!t || t->hull <= 0) return;
  if (screenwidth != 800 && ship.sensordamage < 4)
    text(subsystemnamex, 0, subsystemcolour(*t, ship.targetsystem), ship.targetsystemname);
  text(namex, 0, orange, t->name);
  text(classx, 0, orange, t->classname);
  if (!visible(*t) || ship.sensordamage >= 4) return;
  percents(*t, 0);
  const int towards = facingtowards(ship, *t);
  for (int s = 1; s <= 4; ++s) {
    const TColor band = shieldcolour(*t, s);
    c.Brush.Color = black;
    if (t->alpha > 250) text(letterx(s), 0, band, facingletters[s]);
    const bool up = t->shieldpct[s] > 0 && t->shields[s] > 0;
    c.Brush.Color = up ? band : black;
    c.Font.Color = black;
    if (t->alpha > 250 && s == towards) canvastextout(letterx(s), 0, facingletters[s]);
  }
  c.Brush.Color = black;
}

void TForm1::drawshiplist(Tlod& ship) {
  TCanvas& c = surfacecanvas();
  const int n = lodecount > 0 ? std::min(16, Round(500.0 / lodecount)) : 16;
  c.Font.Name = "default";
  c.Font.Size = n - 8;
  if (shiplist != 1) return;
  int row = 0;
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    if (s->hull > 0) ++row;
    if (s->distresstimer > 0) --s->distresstimer;
    if (hullpercent(ship) < 10 && ship.distresstimer == 0) ship.distresstimer = 400;
    if (s->hull <= 0) continue;
    const int y = 20 + row * n;
    c.Brush.Color = black;
    text(labelx, y, orange, "SHIP " + std::to_string(i));
    if (i == 1) text(labelx, y, orange, "PLAYER");
    text(shieldsx, y, orange, "SHIELDS");
    text(armourlabelx, y, orange, "ARMOUR");
    text(hulllabelx, y, orange, "HULL");
    TColor side = s->side == 1 ? azure : s->side == 2 ? red : orange;
    if (s->side == 1 && s->distresstimer != 0) side = Round(s->distresstimer / 20.0) % 2 == 0 ? white : azure;
    text(namex, y, side, s->name);
    text(classx, y, side, s->classname);
    if (!visible(*s) || ship.sensordamage >= 4) continue;
    percents(*s, y);
    if (s->alpha > 250)
      for (int f = 1; f <= 4; ++f) text(letterx(f), y, shieldcolour(*s, f), facingletters[f]);
  }
}
