// The bearing to the target and the four weapon arcs. prepoctitarget runs for
// every living object before its torpedoes, pulses and AI, which read the
// marks it leaves; it writes nothing else.
#include "combat/weaponarcs.h"

#include <cmath>
#include <numbers>

#include "app/form.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

double bearingcosof(double dx, double dy, double d) {
  // The decimal factor, not 128/pi: bearings must replay to the last bit.
  double a = safeacos(dx / d);
  if (dy / d > 0) return a * 40.74366543;
  return (std::numbers::pi - a) * 40.74366543 + 128;
}

double bearingcos(double px, double py, double qx, double qy) {
  double dx = qx - px, dy = qy - py;
  double d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return 0;
  return bearingcosof(dx, dy, d);
}

double bearingsin(double px, double py, double qx, double qy) {
  double d = pointdistance(px, py, qx, qy);
  if (d == 0) return 0;
  double b = safeasin((py - qy) / d) * 100 / 2.453125;
  if (qx >= px && qy >= py) return -b;
  if (qx < px) return b + 128;
  return 256 - b;
}

Sighting sighting(const Tlod& ship, const Tlod& target) {
  Sighting s;
  s.report = (target.alpha > 50 && ship.alpha > 50) || (target.revealed == 1 && ship.alpha > 50) ||
             (ship.alpha > 50 && target.classname == cloakfirer);
  s.fire = s.report || (target.alpha > 50 && ship.classname == cloakfirer);
  return s;
}

void TForm1::prepoctitarget(Tlod& ship) {
  for (int k = 1; k <= 4; ++k) ship.inarc[k] = ship.arcdiffa[k] = ship.arcdiffb[k] = 0;
  if (const Tlod* t = targetship(ship)) {
    ship.bearing = byteangle(Round(bearingcos(ship.x, ship.y, t->x, t->y)));
    for (int k = 1; k <= 4; ++k) {
      uint8_t axis = byteangle(ship.heading + 64 * (k - 1));
      ship.arcdiffa[k] = byteangle(axis - ship.bearing);
      ship.arcdiffb[k] = byteangle(ship.bearing - axis);
      ship.inarc[k] = ship.arcdiffa[k] < 32 || ship.arcdiffb[k] < 32 ? 1 : 0;
    }
  }
  canvasrelease();
}
