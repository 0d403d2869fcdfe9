// The middle of the panel: the warp core's state, every weapon mount's
// readiness on the schematic, the pointer towards a distant target and the
// alert frame around the battle view.
#include <algorithm>
#include <string>

#include "app/catalogue.h"
#include "app/form.h"
#include "combat/beamarcs.h"
#include "combat/weaponarcs.h"
#include "display/sightings.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

// These colours and the pen, brush and font settings act on the one shared canvas, so a setting
// made by one method stays in force until another changes it.
constexpr TColor black = 0, grey = rgbcolor(128, 128, 128), red = rgbcolor(255, 0, 0);
constexpr TColor yellow = rgbcolor(255, 255, 0), green = rgbcolor(0, 128, 0), brightgreen = rgbcolor(0, 239, 0);

void pen(TColor colour, int width) {
  TCanvas& c = surfacecanvas();
  c.Pen.Color = colour;
  c.Pen.Width = width;
}

void largefont(TCanvas& c, int size) {
  c.Font.Name = "haettenschweiler";
  c.Font.Size = size;
}

void smallfont(TCanvas& c) {
  c.Font.Name = "default";
  c.Font.Size = 1;
}

enum class Kind { beam, torpedo, pulse };

// A mount without a charge to wait for (a zero capacity or reload time in
// its ship file) is ready at once.
double readiness(double value, double full) { return full > 0 ? 100 * value / full : 100; }

// The pen of one mount by its readiness, then by its damage state.
void readinesspen(Kind kind, double v, uint8_t damage, bool hits) {
  // A beam counts as ready above 95 per cent, the other kinds only above 99: a charge of 48 out of
  // 50 is 96, which is green for a beam but still yellow for a pulse mount.
  const double nearly = kind == Kind::beam ? 95 : 99;
  // A torpedo tube at 1 per cent or less gets a wide grey pen, which sets it apart from one that
  // has begun to reload.
  if (kind == Kind::torpedo && v <= 1)
    pen(grey, 3);
  else if (v <= 30)
    pen(grey, 1);
  else if (v <= 60)
    pen(red, 1);
  else if (v <= nearly)
    pen(yellow, 2);
  else
    pen(hits ? brightgreen : green, 3);
  // Damage is tested last because it overrides the readiness colour: state 3 is red and state 4
  // black, however full the mount is.
  if (damage == 3) pen(red, 3);
  if (damage == 4) pen(black, 3);
}

// Whether relative bearing b lies in the arc of torpedo or pulse bank k.
bool inbankarc(int k, double b) {
  // A full turn is 256 units. Bank 1 spans the zero point, so 250 and 10 both lie in it. The
  // comparisons are strict, so a bearing of exactly 32, 96, 160 or 224 belongs to no bank.
  switch (k) {
    case 1: return b < 32 || b > 224;
    case 2: return 32 < b && b < 96;
    case 3: return 96 < b && b < 160;
    case 4: return 160 < b && b < 224;
    default: return false;
  }
}

bool inbeamarc(uint8_t code, double b) {
  // One sector that both holds the bearing and is allowed by the arc code is enough.
  for (int sector = 1; sector <= 8; ++sector)
    if (beaminsector(b, sector) && beamarcallows(code, sector)) return true;
  return false;
}

// The target as the hit test sees it: in reach of both kinds, and where.
struct Aim {
  bool beamreach = false, torpedoreach = false;
  double bearing = 0;
};

Aim aimat(const Tlod& ship, const Tlod* target) {
  Aim a;
  // Without a living target of alpha above 50 both reaches stay false, so no mount gets the bright
  // green pen and the bearing of 0 is not used.
  if (!target || target->hull <= 0 || target->alpha <= 50) return a;
  const double d = pointdistance(ship.x, ship.y, target->x, target->y);
  // The floor of 1 keeps a zero meritko from dividing the ranges by zero. At meritko 2 the reaches
  // are 1000 and 2000.
  const int zoom = std::max<int>(1, meritko);
  a.beamreach = d <= 2000.0 / zoom;
  a.torpedoreach = d <= 4000.0 / zoom;
  a.bearing = bearingsin(ship.x, ship.y, target->x, target->y) - ship.heading;
  // Brings a negative difference back into the circle: bearing 10 with heading 200 gives -190,
  // which becomes 66.
  if (a.bearing < 0) a.bearing += 256;
  return a;
}

}  // namespace

void TForm1::warpcoretext(Tlod& ship) {
  if (ship.corepower >= 10) return;
  TCanvas& c = surfacecanvas();
  c.Brush.Color = black;
  c.Font.Color = red;
  largefont(c, 18);
  canvastextout(panelx + 470, panely + 30, "WARP CORE");
  canvastextout(panelx + 472, panely + 60, " DAMAGED");
  // Below 1 these texts are drawn after the DAMAGED pair and over it, so this test has to come
  // second.
  if (ship.corepower < 1) {
    canvastextout(panelx + 470, panely + 30, "WARP CORE");
    canvastextout(panelx + 475, panely + 60, " BREACH");
  }
  // Later text on the shared canvas would otherwise inherit the large font.
  smallfont(c);
}

// For each mount the pen is chosen first and its mark drawn straight after, so the two calls must
// stay paired. The aim is worked out once and shared by all mounts.
void TForm1::weaponreadiness(Tlod& ship) {
  surfacecanvas().Brush.Color = black;
  const Aim aim = aimat(ship, targetship(ship));
  // The caps here and in the loops below bound the indexes even if a ship's counts are larger.
  for (int i = 1; i <= std::min<int>(ship.beamcount, 20); ++i) {
    const uint8_t damage = ship.beamdamage[i];
    const bool hits = aim.beamreach && damage != 3 && damage != 4 && inbeamarc(ship.beamarc[i], aim.bearing);
    readinesspen(Kind::beam, readiness(ship.beamcharge[i], ship.beamcapacity[i]), damage, hits);
    vykreslibeammark(ship, i);
  }
  // The reload times are kept per warhead type 1 or 2; any other type has
  // no row and shows no torpedo marks.
  const int type = ship.torpedotype;
  for (int k = 1; k <= 4 && type >= 1 && type <= 2; ++k) {
    const torpedobank& b = ship.torpedobanks[k];
    if (b.present != 1) continue;
    const bool hits = aim.torpedoreach && inbankarc(k, aim.bearing);
    for (int j = 1; j <= std::min<int>(b.launchers, 12); ++j)
      for (int r = 1; r <= std::min<int>(b.tubes[j], 5); ++r) {
        readinesspen(Kind::torpedo, readiness(b.reloadtimer[j][r], b.reloadtime[type][j][r]), b.damage[j], hits);
        vykreslitorpedomark(ship, k, j, r);
      }
  }
  for (int k = 1; k <= 4; ++k) {
    const pulsebank& b = ship.pulsebanks[k];
    if (b.present != 1) continue;
    // Pulse banks use the torpedo banks' arcs but the shorter beam reach.
    const bool hits = aim.beamreach && inbankarc(k, aim.bearing);
    for (int j = 1; j <= std::min<int>(b.emitters, 12); ++j)
      for (int r = 1; r <= std::min<int>(b.cells[j], 5); ++r) {
        readinesspen(Kind::pulse, readiness(b.reload[j][r], b.reloadtime[j][r]), b.damage[j], hits);
        vykreslipulsemark(ship, k, j, r);
      }
  }
  // The last mount may have left a pen 3 wide, which would thicken outlines drawn later.
  surfacecanvas().Pen.Width = 1;
  surfacecanvas().Font.Color = black;
}

void TForm1::targetpointer(Tlod& ship) {
  const Tlod* target = targetship(ship);
  if (!target || target->hull <= 0 || playerescaped != 0 || enemyescaped != 0) return;
  const double d = pointdistance(ship.x, ship.y, target->x, target->y);
  if (d <= 300) return;
  // The pointer fades in with distance: 301 gives 51, 400 gives 150, and anything rounding to more
  // than 500 is fully opaque at 255.
  const int opacity = Round(d) - 250 > 250 ? 255 : Round(d) - 250;
  // The remainder of a negative number is negative in C++, so 256 is added and the remainder taken
  // again: -10 becomes 246, and 256 becomes 0.
  const int a = ((Round(bearingsin(centerx, centery, target->x, target->y)) % 256) + 256) % 256;
  // Stays null for an enemy the sensors do not show and for a ship of neither side, and then no
  // pointer is drawn.
  TPictureCollectionItem* picture = nullptr;
  if (target->side == 2 && enemyseen(*target) && ship.sensordamage == 1)
    picture = imageitem(ImageListPanel, panelitem::pointer);
  else if (target->side == 1)
    picture = imageitem(ImageListPanel, panelitem::pointer2);
  if (picture) {
    // The canvas is released before the sprite is drawn and fetched anew for the text below.
    canvasrelease();
    spritedrawrotatedalpha(picture, Round(ship.x + bytecos(a) * 200), Round(ship.y + bytesin(a) * 200),
                           itemwidth(picture), itemheight(picture), 0, 0.5, 0.5, a, opacity);
  }
  TCanvas& c = surfacecanvas();
  // This test is separate from the pointer's: an enemy seen only because it is revealed gets a
  // pointer but no distance. At distance 500 and meritko 2 the text is "4000 m".
  if (target->alpha > 50 && ship.sensordamage == 1) {
    c.Brush.Color = black;
    c.Font.Color = rgbcolor(255, 255, 255);
    canvastextout(Round(ship.x + bytecos(a) * 160), Round(ship.y + bytesin(a) * 160),
                  target->atwarp == 1 ? std::string("WARP") : std::to_string(Round(d * meritko * 4)) + " m");
  }
  c.Font.Color = black;
}

void TForm1::alertbar(Tlod& ship) {
  if (ship.hull <= 0) return;
  // One flag at 0 is enough for red, while green needs both at 1. Any other pair of values draws
  // no frame at all.
  const bool red_alert = noenemyships == 0 || noenemyfighters == 0;
  if (!red_alert && !(noenemyships == 1 && noenemyfighters == 1)) return;
  TCanvas& c = surfacecanvas();
  const int sw = surfacewidth(), py = panely, mid = Round(sw / 2.0);
  const TColor frame = red_alert ? rgbcolor(168, 0, 0) : rgbcolor(0, 168, 0);
  c.Pen.Color = frame;
  c.Brush.Color = frame;
  canvasrectangle(5, py - 8, sw - 5, py - 3);
  canvasrectangle(0, 10, 5, py - 13);
  canvasrectangle(sw - 5, 10, sw, py - 13);
  c.Brush.Color = black;
  if (red_alert) {
    c.Font.Color = red;
    canvastextout(mid - 35, py - 13, " RED ALERT ");
    // The longer warning starts 40 pixels further left and is drawn over RED ALERT, so it has to
    // follow it.
    if (hullpercent(ship) <= 10) canvastextout(mid - 75, py - 13, " CRITICAL SYSTEM FAILURE ");
  } else {
    c.Font.Color = green;
    canvastextout(mid - 55, py - 13, " CONDITION GREEN ");
  }
  c.Font.Color = black;
}
