// Planets as obstacles: the line of fire to the target, the collision course
// the AI steers away from (and the player is warned of), and the crash.
#include <string>

#include "app/form.h"
#include "battle/mapobjects.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

const std::string collisionwarning = "WE ARE ON COLLISION COURSE WITH THIS PLANET, SIR!";

}  // namespace

void TForm1::checkplanets(Tlod& ship) {
  const double z = meritko;

  ship.blocked = 0;
  if (const Tlod* t = targetship(ship)) {
    const double d = pointdistance(ship.x, ship.y, t->x, t->y);
    ship.bearing = byteangle(Round(bearingcos(ship.x, ship.y, t->x, t->y)));
    const double reached = 25 / z + t->radius;
    // The march goes at most one step past d + reached, so a planet farther
    // than that and its own reach cannot block it.
    if (d < 4000 / z && planetwithin(ship.x, ship.y, d + reached + 512 / z + 20)) {
      // The rounded bearing can miss the target, so the march also ends
      // once it has gone past it.
      double x = ship.x, y = ship.y;
      for (double gone = 10; ship.blocked == 0; gone += 10) {
        x += 10 * bytecos(ship.bearing);
        y += 10 * bytesin(ship.bearing);
        if (planetwithin(x, y, 512 / z)) ship.blocked = 1;
        if (Round(pointdistance(x, y, t->x, t->y)) <= reached || gone >= d + reached) break;
      }
    }
  }

  if (ship.atwarp != 0) return;
  const bool player = &ship == lode[1];
  const int steps = 100 / meritko + 1;
  auto ahead = [&](int s, double& x, double& y) {
    x = ship.x + 10 * s * bytecos(ship.course);
    y = ship.y + 10 * s * bytesin(ship.course);
  };
  // The red circle round the planet and the course line into it, under the
  // map objects drawn again over them.
  auto warn = [&](int k) {
    TCanvas& c = surfacecanvas();
    c.Pen.Color = 255;
    c.Brush.Color = 0;
    if (hudmode != 3) {
      const double r = 512 / z, kx = mlhovinyx[k], ky = mlhovinyy[k];
      canvasarc(Round(kx - r), Round(ky - r), Round(kx + r), Round(ky + r), Round(kx + r), Round(ky), Round(kx + r),
                Round(ky));
      for (int s = 1; s <= steps; ++s) {
        double x, y;
        ahead(s, x, y);
        canvaspixel(Round(x), Round(y), 255);
      }
    }
    canvasrelease();
    drawmapobjects();
  };
  ship.collision = 0;
  bool warned[mlhovinykinds + 1] = {};
  // The look ahead reaches 10 x steps; a planet farther than that and its
  // reach cannot be met on the way.
  const bool nearplanet = planetwithin(ship.x, ship.y, 10 * steps + 512 / z + ship.radius + 20);
  for (int s = 1; s <= steps && nearplanet; ++s) {
    double x, y;
    ahead(s, x, y);
    for (int k = 1; k <= mlhovinykinds; ++k) {
      if (!mlhovinysolid(k) || mlhovinypresent[k] != 1 ||
          Round(pointdistance(x, y, mlhovinyx[k], mlhovinyy[k])) > 512 / z + ship.radius)
        continue;
      ship.collision = 1;
      ship.planetx = Round(mlhovinyx[k]);
      ship.planety = Round(mlhovinyy[k]);
      // Once per planet: the circle and line drawn again would not change.
      if (player && !warned[k]) {
        warned[k] = true;
        warn(k);
      }
    }
  }
  if (planetwithin(ship.x, ship.y, 392 / z + ship.radius)) {
    ship.hull = 0;
    if (!player && ship.arrival > 0)
      postmessage("Sir! " + ship.name + " came out off hyperspace too close to the planet and WAS DESTROYED!",
                  MessageTest::newest);
  }
  if (!player) return;
  if (ship.collision == 0 && message1 == collisionwarning) postmessage("Collision avoided...", MessageTest::none);
  if (ship.collision == 1 && message1 != collisionwarning) postmessage(collisionwarning, MessageTest::none);
}
