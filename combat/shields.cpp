// Shield arcs, shield/energy/hull regeneration, the repair timers and the
// warp-core breach countdown: what keeps a ship going between hits.
#include "app/form.h"
#include "battle/classnames.h"
#include "battle/shiparray.h"
#include "battle/view.h"
#include "combat/messagelog.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

struct ShieldBand {
  double above;  // the band holds shield% above this, up to the band before
  TColor colour;
  int width[3];  // at meritko 1, 2, 4
};

constexpr ShieldBand shieldbands[] = {
    {90, rgbcolor(1, 197, 26), {4, 2, 1}},   {80, rgbcolor(94, 197, 1), {3, 2, 1}},
    {70, rgbcolor(134, 198, 0), {3, 2, 1}},  {60, rgbcolor(205, 216, 1), {3, 2, 1}},
    {50, rgbcolor(214, 187, 3), {3, 2, 1}},  {40, rgbcolor(214, 146, 3), {3, 2, 1}},
    {30, rgbcolor(213, 87, 4), {3, 2, 1}},   {20, rgbcolor(213, 46, 3), {3, 2, 1}},
    {10, rgbcolor(255, 0, 0), {2, 1, 1}},
};
constexpr ShieldBand greyband = {0, rgbcolor(128, 128, 128), {1, 1, 1}};

const ShieldBand& bandof(double percent) {
  for (const ShieldBand& b : shieldbands)
    if (percent > b.above) return b;
  return greyband;
}

int zoomcolumn() { return meritko == 1 ? 0 : meritko == 2 ? 1 : 2; }

// The cloak-firing class stays in sight, and so keeps its arcs, far deeper
// into its fade than anyone else.
bool arcsvisible(const Tlod& s) { return s.alpha > 250 || (s.alpha > 100 && s.classname == cloakfirer); }

double facingpercent(const Tlod& s, int k) { return s.shieldpct[k] > 0 ? s.shields[k] / s.shieldpct[k] : 0; }

// A ray 100 pixels out at byte angle a, as the platform arc takes it.
int rayx(const Tlod& s, int a) { return Round(s.x + Round(100 * bytecos(a))); }
int rayy(const Tlod& s, int a) { return Round(s.y + Round(100 * bytesin(a))); }

// The arc runs counter-clockwise on screen, so from the larger angle back to
// the smaller one.
void shieldarc(const Tlod& s, int from, int to) {
  canvasarc(Round(s.x - s.radius), Round(s.y - s.radius), Round(s.x + s.radius), Round(s.y + s.radius),
            rayx(s, to), rayy(s, to), rayx(s, from), rayy(s, from));
}

void drawfacing(const Tlod& s, int k) {
  int h = s.heading;
  switch (k) {
    case 1:  // wider than one arc the platform draws cleanly: two halves
      shieldarc(s, h - 29, h);
      shieldarc(s, h, h + 29);
      break;
    case 2: shieldarc(s, h + 35, h + 93); break;
    case 3: shieldarc(s, h + 163, h + 221); break;
    default: shieldarc(s, h + 99, h + 157); break;
  }
}

// One tick of a repair timer; true when the state dropped by one. Intact and
// destroyed systems leave their counter alone.
bool repairstep(uint8_t& state, int32_t& counter, int period) {
  if (state != 2 && state != 3) return false;
  if (++counter <= period) return false;
  counter = 0;
  --state;
  return true;
}

// The one power byte the regrown unit goes to.
void givepowerunit(Tlod& s) {
  for (uint8_t* p : {&s.weaponpower, &s.shieldpower, &s.enginepower, &s.freepower})
    if (*p < 10) {
      ++*p;
      return;
    }
}

const char* breachmessage(int32_t countdown) {
  switch (countdown) {
    case 300: return "WARNING! WARP CORE BREACH IN 10 SECONDS!!";
    case 270: return "WARP CORE BREACH IN 9 SECONDS!!";
    case 240: return "WARP CORE BREACH IN 8 SECONDS!!";
    case 210: return "WARP CORE BREACH IN 7 SECONDS!!";
    case 180: return "WARP CORE BREACH IN 6 SECONDS!!";
    case 150: return "WARNING! WARP CORE BREACH IN 5 SECONDS!!";
    case 120: return "WARP CORE BREACH IN 4 SECONDS!!";
    case 90: return "WARP CORE BREACH IN 3 SECONDS!!";
    case 60: return "WARP CORE BREACH IN 2 SECONDS!!";
    case 30: return "WARP CORE BREACH IN 1 SECONDS!!";
    case 0: return "WARP CORE BREACH!!";
    default: return nullptr;
  }
}

}  // namespace

void TForm1::updateshields(Tlod& ship) {
  TCanvas& c = surfacecanvas();
  for (int k = 1; k <= 4; ++k) {
    if (ship.shieldpct[k] <= 0) continue;
    double percent = facingpercent(ship, k);
    const ShieldBand& band = bandof(percent);
    c.Pen.Color = band.colour;
    c.Pen.Width = band.width[zoomcolumn()];
    if (hudmode < 3 && percent > 0 && arcsvisible(ship)) drawfacing(ship, k);
  }
  canvasrelease();
  c.Pen.Width = 1;

  if (ship.shieldregencount >= ship.shieldregen && frozen == 0) {
    for (int k = 1; k <= 4; ++k)
      if (ship.shieldpct[k] > 0 && facingpercent(ship, k) < 100 && ship.shielddamage[k] < 3) ship.shields[k] += 5.0;
    ship.shieldregencount = 0;
  } else {
    ++ship.shieldregencount;
  }

  if (ship.energyregencount >= ship.energyregen && frozen == 0) {
    if (ship.energy < ship.maxenergy) ++ship.energy;
    ship.energyregencount = 0;
  } else {
    ++ship.energyregencount;
  }
}

void TForm1::damagecontrol(Tlod& ship) {
  const int period = ship.race == 5 ? 200 : 600;
  const bool player = &ship == lode[1];

  if (ship.corebreach == 1) {
    --ship.breachcountdown;
    if (player)
      if (const char* text = breachmessage(ship.breachcountdown)) postmessage(text, MessageTest::newest);
    if (ship.breachcountdown <= 0) {
      ship.hull = 0;
      return;  // hull regeneration must not bring a breached ship back
    }
  }

  if (ship.sensordamage > 3) ship.pulseaim = 1;

  if (ship.hullregencount >= ship.hullregen && frozen == 0) {
    // The player's ship can be lost earlier in its own tick (crippled away
    // from open space, or on a planet): five points must not bring it back.
    if (ship.hull > 0 && hullpercent(ship) < 100) ship.hull += 5.0;
    ship.hullregencount = 0;
  } else {
    ++ship.hullregencount;
  }

  for (int b = 1; b <= 4; ++b)
    for (int j = 1; j <= 12; ++j) repairstep(ship.torpedobanks[b].damage[j], ship.torpedobanks[b].repair[j], period);
  for (int b = 1; b <= 4; ++b)
    for (int j = 1; j <= 12; ++j) repairstep(ship.pulsebanks[b].damage[j], ship.pulsebanks[b].repair[j], period);
  for (int j = 1; j <= 20; ++j) repairstep(ship.beamdamage[j], ship.beamrepair[j], period);
  repairstep(ship.enginedamage, ship.enginerepair, period);

  // A core down to its last unit (or breached) is past regrowing.
  if (ship.corepower > 1 && ship.corepower < 10 && ++ship.corerepair > period) {
    ship.corerepair = 0;
    ++ship.corepower;
    givepowerunit(ship);
  }

  for (int k = 1; k <= 4; ++k) {
    bool wasdown = ship.shielddamage[k] == 3;
    if (repairstep(ship.shielddamage[k], ship.shieldrepair[k], period) && wasdown)
      ship.shields[k] = ship.parkedshields[k];
  }
  repairstep(ship.tractordamage, ship.enginerepair, period);  // shares the engines' counter
  if (repairstep(ship.sensordamage, ship.sensorrepair, period) && ship.sensordamage == 1)
    ship.sensorrating = ship.savedsensorrating;
  bool cloakwasdown = ship.cloakdamage == 3;
  if (repairstep(ship.cloakdamage, ship.cloakrepair, period) && cloakwasdown) {
    ship.cloakfailreported = 0;
    if (player) postmessage("Cloakig device is functional again.", MessageTest::full);
  }
}
