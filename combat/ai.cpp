// The ship AI of every computer ship and fighter, once per tick: the
// decisions first, then the manoeuvre of the state they leave. Later
// decisions in a call override earlier ones.
#include "combat/ai.h"

#include "app/form.h"
#include "battle/lod.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"

void TForm1::lodai(Tlod& ship, int32_t index) {
  AiCall call;
  call.index = index;
  aidecisions(ship, call);
  aimanoeuvre(ship, call);
}

double relativeangle(const Tlod& from, double px, double py) {
  double a = bearingsin(from.x, from.y, px, py) - from.heading;
  if (a < 0) a += 256;
  if (a > 256) a -= 256;
  return a;
}

bool oneof(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (v == s) return true;
  return false;
}

bool classin(const Tlod& ship, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (ship.classname == n) return true;
  return false;
}

void startpursuit(Tlod& ship, const Tlod& t, double beta, int32_t countdown) {
  ship.warpcourse = byteangle(Round(ship.heading + beta));
  ship.pursuit = 1;
  ship.pursuitcountdown = countdown;
  ship.warpx = Round(t.x);
  ship.warpy = Round(t.y);
  ship.aistate = 8;
  ship.aitimer = 10000;
}
