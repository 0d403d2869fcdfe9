#pragma once
// A hand-made pair for the manoeuvre half of the ship AI: the player's ship in
// the middle and an AI ship 200 pixels to its right that targets it. Each call
// gets the target view the decisions would leave (target, distance, bearing).
#include <gtest/gtest.h>

#include <cstdint>

#include "combat/aimanoeuvre.h"
#include "commandfixture.h"
#include "platform/gamemath.h"

class AiStates : public Commands {
 protected:
  Tlod* ai = nullptr;

  void SetUp() override {
    Commands::SetUp();
    prepare();
  }
  void prepare() {
    ai = enemy;
    for (Tlod* s : {player, enemy}) {
      s->radius = 20;
      s->maxspeed = 6;
      s->basemaxspeed = 5;
    }
    ai->turnrate = 4;
    ai->target = &lode[1];
    ai->aitimer = 10000;
  }
  void again() {
    restart();
    prepare();
  }
  // What the decisions leave in the call for this ship.
  static AiCall view(Tlod& s) {
    AiCall c;
    c.target = targetship(s);
    if (c.target) {
      c.distance = pointdistance(s.x, s.y, c.target->x, c.target->y);
      c.beta = relativeangle(s, c.target->x, c.target->y);
    }
    c.crippled = Round(hullpercent(s)) <= 10;
    c.enginesgone = s.enginedamage == 4;
    return c;
  }
  void fly(Tlod& s) {
    AiCall c = view(s);
    form.aimanoeuvre(s, c);
  }
  void fly() { fly(*ai); }
  // One call with the target at relative bearing beta; returns the turn made.
  int turnat(int state, double beta, uint8_t heading = 100) {
    ai->aistate = state;
    ai->heading = heading;
    AiCall c = view(*ai);
    c.beta = beta;
    form.aimanoeuvre(*ai, c);
    return static_cast<int8_t>(static_cast<uint8_t>(ai->heading - heading));
  }
  // Places the AI ship at distance d and byte angle a (bearingsin) from p.
  void place(Tlod& s, const Tlod& p, double d, double a) {
    s.x = p.x + bytecos(static_cast<int>(a)) * d;
    s.y = p.y + bytesin(static_cast<int>(a)) * d;
  }
};
