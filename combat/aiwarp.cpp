// The AI's three warp states: warping out of the battle (6), following a
// target into warp (7) and the pursuit warp to where the target was (8).
// Each counts its spin-up down once per call: the sound at 60 left, the
// acceleration over the last 19, warp at 1. The warp chases turn without the
// hit flash.
#include <cstdlib>
#include <string>

#include "app/form.h"
#include "combat/aimanoeuvre.h"
#include "combat/messagelog.h"
#include "platform/gamemath.h"

namespace {

// The pace of a ship whose damaged engines divide the distance it moves.
double realpace(const Tlod& s) { return s.speed / enginedivisor(s); }

}  // namespace

void Manoeuvre::arrivalsound() {
  const double d = toplayer();
  if (form.soundon != 1 || d < 0) return;
  form.sounddistance = Round(d * meritko);
  if (form.sounddistance > 6000) form.sounddistance = 8000;
  form.playersound("warpin", -form.soundattenuation - form.sounddistance);
}

bool Manoeuvre::spinup(int32_t left, double warpspeed) {
  if (left == 60 && spinning()) arrivalsound();
  if (left > 0 && left < 20 && spinning()) ship.speed += 1.0;
  if (left != 1 || ship.atwarp != 0 || !spinning()) return false;
  ship.speed = warpspeed;
  ship.atwarp = 1;
  ship.arrival = 80;
  return true;
}

void Manoeuvre::crippledatwarp(bool crippled, uint8_t& latch) {
  if (!crippled || ship.atwarp != 1) return;
  ship.heading = byteangle(ship.heading + 2);
  ship.speed -= 1.0 / meritko;
  if (ship.speed >= 0) return;
  ship.speed = 0;
  latch = 0;
  ship.atwarp = 0;
  ship.aistate = 3;
  ship.aitimer = 300;
}

void Manoeuvre::dropout(int timer) {
  ship.speed = ship.maxspeed;
  ship.atwarp = 0;
  ship.pursuit = 0;
  ship.aistate = 3;
  ship.aitimer = timer;
}

void Manoeuvre::warpout() {
  if (ship.warpcountdown > 0) --ship.warpcountdown;
  if (ship.atwarp == 0 && ship.warpcountdown > 3 && hullround > 10) {
    if (ship.aifixed == 0) {
      if (target) turnaway(call.beta);
    } else {
      // A scripted course, compared as plain bytes: it may turn the long way.
      if (ship.heading > ship.warpcourse) turn(-1);
      if (ship.heading < ship.warpcourse) turn(1);
    }
  }
  if (spinup(ship.warpcountdown, 80.0 / meritko)) {
    ship.warpcourse = ship.heading;
    postmessage("They have entered warp, course " + std::to_string(int{ship.warpcourse}), MessageTest::full);
  }
  if (ship.atwarp == 1 && spinning()) ship.speed = 80.0 / meritko;
  if (ship.hull <= 0) {
    ship.atwarp = 0;
    ship.speed = 0;
  }
  crippledatwarp(hullround <= 10 || ship.enginedamage == 4, ship.warpengaging);
  if (toplayer() > 50000.0 / meritko) {
    ship.warpengaging = 0;
    ship.atwarp = 0;
    ship.aistate = 5;
    ship.aitimer = 10000;
    ship.escaped = 1;
    // An ally ordered out of the battle is no enemy that got away.
    if (ship.side == 2) form.enemyescaped = 1;
    postmessage("We have lost them.", MessageTest::full);
  }
}

void Manoeuvre::followwarp() {
  if (ship.pursuitcountdown > 0) --ship.pursuitcountdown;
  if (ship.heading > ship.warpcourse) turn(-1, false);
  if (ship.heading < ship.warpcourse) turn(1, false);
  if (std::abs(ship.heading - ship.warpcourse) < ship.turnrate) ship.heading = ship.warpcourse;
  if (spinup(ship.pursuitcountdown, 100.0 / meritko) && target && target == lode[1])
    postmessage("They are following us", MessageTest::full);
  Tlod* t = target;
  const double d = call.distance;
  if (t && ship.atwarp == 1 && spinning() && d > 1000.0 / meritko) ship.speed = 100.0 / meritko;
  if (t && t->hull <= 0) {
    ship.atwarp = 0;
    ship.speed = ship.maxspeed;
    ship.aistate = 3;
    ship.aitimer = 150;
  }
  crippledatwarp(hullround < 10 || ship.enginedamage == 4, ship.pursuit);
  if (t && ship.atwarp == 1 && d < 1000.0 / meritko) ship.speed = realpace(*t);
  if (t && t->atwarp == 0) dropout(150);
  if (t && ship.atwarp == 1 && ship.pursuit == 1 && call.beta > 32 && call.beta < 224) {
    // The target turned off its warp course: chase it to where it is now.
    dropout(150);
    if (d < 40000.0 / meritko && !classin(ship, {"SB", "TR", "TU"}) &&
        ship.enginedamage < 4 && hullpercent(ship) > 10) {
      startpursuit(ship, *t, call.beta, 70);
    }
  }
  if (t && t->atwarp == 0 && ship.atwarp == 1 && ship.pursuit == 1) dropout(150);
}

void Manoeuvre::warppursuit() {
  if (ship.atwarp == 0) ship.speed = ship.maxspeed;
  if (ship.pursuitcountdown > 0) --ship.pursuitcountdown;
  // The shorter way round; above a turn rate of 4 the two turns can cancel
  // short of the course, and the snap needs a difference under 4.
  if (ship.warpcourse > ship.heading) turn(ship.warpcourse - ship.heading > 128 ? -1 : 1, false);
  if (ship.warpcourse < ship.heading) turn(ship.heading - ship.warpcourse > 128 ? 1 : -1, false);
  if (std::abs(ship.heading - ship.warpcourse) < 4) ship.heading = ship.warpcourse;
  spinup(ship.pursuitcountdown, 80.0 / meritko);
  if (target && target->hull <= 0) dropout(150);
  crippledatwarp(hullround < 10 || ship.enginedamage == 4, ship.pursuit);
  if (!target || ship.atwarp != 1) return;
  const double d = call.distance;
  const double point = pointdistance(ship.x, ship.y, ship.warpx, ship.warpy);
  if (d < 500.0 / meritko || (point < 2500.0 / meritko && target->atwarp == 0) ||
      (point < 500.0 / meritko && target->atwarp == 1))
    dropout(100);
  if (ship.atwarp == 1 && ship.pursuit == 1 && d > 30000.0 / meritko) dropout(150);
}
