// The panel's radar: the world around the player's ship, radarscale world
// pixels to a radar pixel, 60 radar pixels in radius (58 for map objects).
#include <cmath>

#include "app/form.h"
#include "display/sightings.h"
#include "platform/surface.h"

namespace {

constexpr TColor black = 0, white = rgbcolor(255, 255, 255), grey = rgbcolor(128, 128, 128);
constexpr TColor blue = rgbcolor(0, 0, 255), red = rgbcolor(255, 0, 0), purple = rgbcolor(128, 0, 128);

// The map objects' pens by kind 1..21: five nebulae, then the bodies.
constexpr TColor mapobjectpens[mlhovinykinds + 1] = {
    black, rgbcolor(255, 255, 0), red, rgbcolor(0, 128, 0), blue, purple, grey, grey, grey, grey, grey,
    grey,  grey,                  grey, grey,                grey, grey,   grey, grey, grey, grey, grey};

struct Projection {
  double px, py;
  int cx, cy;

  bool within(double wx, double wy, double radius) const {
    if (radarscale <= 0) return false;
    double dx = (wx - px) / radarscale, dy = (wy - py) / radarscale;
    return std::sqrt(dx * dx + dy * dy) < radius;
  }
  bool onradar(const Tlod& s) const { return within(s.x, s.y, 60); }
  int x(double wx) const { return cx + idiv(Round(wx - px), radarscale); }
  int y(double wy) const { return cy + idiv(Round(wy - py), radarscale); }
};

// The radar colour of a ship, or black for one the radar does not show.
TColor shipcolour(const Tlod& s) {
  if (s.hull <= 0) return black;
  if (s.side == 1) return blue;
  if (s.side == 2 && enemyseen(s)) return red;
  return black;
}

void dot(int x, int y, TColor c) {
  canvaspixel(x, y, c);
  canvaspixel(x + 1, y, c);
  canvaspixel(x, y + 1, c);
  canvaspixel(x + 1, y + 1, c);
}

void fighterdots(const Tlod& carrier, const Projection& p) {
  for (int j = 1; j <= 20; ++j) {
    const Tlod* f = carrier.fighters[j];
    if (carrier.fighterused[j] != 1 || !f || !p.onradar(*f) || f->hull <= 0) continue;
    if (f->side == 1)
      canvaspixel(p.x(f->x), p.y(f->y), blue);
    else if (f->side == 2 && enemyseen(*f))
      canvaspixel(p.x(f->x), p.y(f->y), red);
  }
}

}  // namespace

void TForm1::radar(Tlod& ship) {
  if (ship.hull < 0) return;
  TCanvas& c = surfacecanvas();
  const Projection p{ship.x, ship.y, panelx + radarx, panely + radary};

  const Tlod* target = targetship(ship);
  if (target && target->detecttime > 1 && target->revealed == 0 && target->hull > 0 && target->side == 2 &&
      ship.sensordamage == 1 && ship.hull > 0) {
    const int r = ship.radarping;
    c.Pen.Color = blue;
    canvasellipse(p.cx - r, p.cy - r, p.cx + r, p.cy + r);
    ship.radarping = ship.radarping + 1 > 58 ? 0 : ship.radarping + 1;
  }
  if (ship.hull == 0) {
    c.Brush.Color = black;
    c.Pen.Color = grey;
    canvasellipse(p.cx - 60, p.cy - 60, p.cx + 60, p.cy + 60);
  }
  dot(p.cx, p.cy, white);

  if (waypointgoal == 1 && p.within(waypointx, waypointy, 60)) {
    const int x = p.x(waypointx), y = p.y(waypointy);
    c.Pen.Color = purple;
    canvasrectangle(x - 1, y - 1, x + 3, y + 3);
  }

  for (int i = 2; i <= lodecount; ++i) {
    const Tlod* s = lode[i];
    if (!s) continue;
    // A carrier beyond the radar's reach takes its fighters with it, however
    // close they have come.
    if (!p.onradar(*s)) continue;
    const int x = p.x(s->x), y = p.y(s->y);
    const TColor colour = shipcolour(*s);
    if (colour != black) dot(x, y, colour);
    if (ship.target == &lode[i]) {
      if (s->side == 1) c.Pen.Color = blue;
      if (s->side == 2) c.Pen.Color = red;
      // The box's black fill hollows out the dot.
      if (colour != black) canvasrectangle(x - 1, y - 1, x + 3, y + 3);
    }
    fighterdots(*s, p);
  }
  fighterdots(ship, p);

  if (effectslevel == 0) return;
  for (int m = 1; m <= mlhovinykinds; ++m) {
    if (!p.within(mlhovinyx[m], mlhovinyy[m], 58)) continue;
    c.Pen.Color = mapobjectpens[m];
    if (mlhovinypresent[m] != 1) continue;
    const int x = p.x(mlhovinyx[m]), y = p.y(mlhovinyy[m]);
    const int r = m <= 5 ? 4 : 2;
    canvasellipse(x - r, y - r, x + r, y + r);
  }
}
