// The second half of the ship AI: flies the state the decisions left. The
// blocks run in the order of their state numbers, each for the state as it
// stands when reached, so a switch to a higher state acts in the same call
// and a switch to a lower one waits for the next. The warp states are in
// combat/aiwarp.cpp.
#include <string>

#include "app/form.h"
#include "combat/aimanoeuvre.h"
#include "combat/damage.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"

Manoeuvre::Manoeuvre(TForm1& form, Tlod& ship, AiCall& call)
    : form(form), ship(ship), call(call), target(call.target), hullround(Round(hullpercent(ship))) {}

void Manoeuvre::turn(int dir, bool flash) {
  ship.heading = byteangle(ship.heading + dir * ship.turnrate);
  if (flash) ship.hitbearing += dir * ship.turnrate;
}

void Manoeuvre::steer(double alpha) {
  if (alpha > 4 && alpha < 128) turn(1);
  if (alpha > 128 && alpha < 252) turn(-1);
}

void Manoeuvre::turnaway(double beta) {
  if (beta > 0 && beta < 124) turn(-1);
  if (beta > 132 && beta < 256) turn(1);
}

double Manoeuvre::gamma() const { return relativeangle(*target, ship.x, ship.y); }

double Manoeuvre::toplayer() const {
  const Tlod* p = lode[1];
  return p ? pointdistance(ship.x, ship.y, p->x, p->y) : -1;
}

void Manoeuvre::attack() {
  ship.speed = ship.maxspeed;
  if (!target) return;
  steer(call.beta);
  // Sitting before a moving target's bow: show it the strongest shield.
  const double g = gamma();
  if ((target->speed > 0 && g < 32) || (target->speed > 0 && g > 224 && ship.aifixed == 0)) {
    ship.aistate = 3;
    ship.aitimer = 100;
  }
}

void Manoeuvre::breakaway() {
  ship.speed = ship.maxspeed;
  if (target) turnaway(call.beta);
}

void Manoeuvre::strongestshield() {
  ship.speed = ship.maxspeed;
  if (!target) return;
  const double b = call.beta;
  double m = ship.shields[1];
  for (int s = 2; s <= 4; ++s)
    if (ship.shields[s] > m) m = ship.shields[s];
  // Ties go to the first facing of this order.
  for (int s : {1, 4, 3, 2}) {
    if (ship.shields[s] != m) continue;
    const bool port = b > 68 && b < 188, starboard = b > 196 || b < 60;
    if (s == 1) steer(b);
    if (s == 4) turnaway(b);
    if (s == 3 && port) turn(-1);
    if (s == 3 && starboard) turn(1);
    if (s == 2 && starboard) turn(-1);
    if (s == 2 && port) turn(1);
    return;
  }
}

void Manoeuvre::search() {
  ship.speed = ship.maxspeed;
  if (pointdistance(ship.x, ship.y, ship.lasttargetx, ship.lasttargety) > 1000.0 / meritko)
    steer(relativeangle(ship, ship.lasttargetx, ship.lasttargety));
}

void Manoeuvre::gone() {
  ship.speed -= 0.05;
  if (ship.speed <= 0.1) ship.speed = 0;
}

void Manoeuvre::ram() {
  ship.speed = ship.basemaxspeed + 2.0 / meritko;
  if (!target) return;
  steer(call.beta);
  if (call.distance >= target->radius + ship.radius) return;
  if (target->hull > 0) {
    // Without type-1 torpedoes aboard the rammer does no harm but still dies.
    ramhit(*target, ship.torpedoammo[1] * 270.0, gamma());
    ship.hull = 0;
  } else {
    ship.aistate = 4;
    ship.aitimer = 200;
  }
}

void Manoeuvre::boltattack() {
  ship.speed = ship.basemaxspeed;
  if (target) steer(call.beta);
}

void Manoeuvre::avoidobstacle() {
  ship.speed = ship.maxspeed;
  const double p = relativeangle(ship, ship.planetx, ship.planety);
  if (ship.collision != 1) return;
  if (p > 0 && p < 64) turn(-1);
  if (p > 192 && p < 255) turn(1);
}

void Manoeuvre::fleetwaypoint() {
  const double w = relativeangle(ship, form.fleetwaypointx, form.fleetwaypointy);
  ship.speed = ship.maxspeed;
  if (pointdistance(ship.x, ship.y, form.fleetwaypointx, form.fleetwaypointy) > 1000.0 / meritko) steer(w);
  call.beta = w;
}

void Manoeuvre::returntocarrier() {
  ship.speed = ship.basemaxspeed + 2.0 / meritko;
  Tlod* carrier = targetship(lodeslot(ship.mothership));
  if (!carrier) return;
  steer(relativeangle(ship, carrier->x, carrier->y));
  if (pointdistance(ship.x, ship.y, carrier->x, carrier->y) >= carrier->radius + ship.radius) return;
  if (carrier->hull > 0) {
    // Docked: the carrier's slot is free for a new launch, and no ship may
    // keep this object as a target.
    if (ship.fighterslot >= 1 && ship.fighterslot <= maxfighters) carrier->fighterused[ship.fighterslot] = 0;
    ship.docked = 1;
  } else {
    ship.aistate = 4;
    ship.aitimer = 500;
  }
}

void Manoeuvre::finalsteps() {
  Tlod* p = lode[1];
  if (p && toplayer() > 40000.0 / meritko && hullpercent(ship) > 10 && ship.enginedamage < 4 && ship.side == 2 &&
      p->emergencywarp == 1) {
    ship.pursuit = 0;
    ship.atwarp = 0;
    ship.aistate = 5;
    ship.aitimer = 10000;
    p->escaped = 1;
    if (form.noenemyships == 0) form.playerescaped = 1;
    postmessage("They are not following us.", MessageTest::full);
  }
  if (ship.held == 1) ship.speed = 0;
}

void TForm1::aimanoeuvre(Tlod& ship, AiCall& call) {
  Manoeuvre m(*this, ship, call);
  const bool fighting = !call.crippled;
  const bool steering = fighting && !call.enginesgone;
  if (steering && ship.aistate == 1) m.attack();
  if (steering && ship.aistate == 2) m.breakaway();
  if (steering && ship.aistate == 3) m.strongestshield();
  if (steering && ship.aistate == 4) m.search();
  if (fighting && ship.aistate == 5) m.gone();
  if (ship.aistate == 6) m.warpout();
  if (ship.aistate == 7) m.followwarp();
  if (ship.aistate == 8) m.warppursuit();
  if (ship.aistate == 9) m.ram();
  if (ship.aistate == 10) m.boltattack();
  if (ship.aistate == 11) m.avoidobstacle();
  if (ship.aistate == 12) m.fleetwaypoint();
  if (ship.aistate == 13) m.returntocarrier();
  m.finalsteps();
}
