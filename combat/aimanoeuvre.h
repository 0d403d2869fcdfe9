#pragma once
// The manoeuvre half of one AI call, shared by its two files: the state
// blocks read the target view the decisions left in the call and write only
// the flying ship, its target (a ram) and its carrier (docking). Nothing here
// draws a random number.
#include <cstdint>

#include "battle/lod.h"
#include "combat/ai.h"

struct TForm1;

struct Manoeuvre {
  TForm1& form;
  Tlod& ship;
  AiCall& call;
  Tlod* target;  // T, or nullptr: every test of T fails and no turn is made towards it
  int hullround;  // R, the hull per cent rounded

  Manoeuvre(TForm1& form, Tlod& ship, AiCall& call);

  // heading += dir x turnrate; flash turns the hit flash with the ship (every
  // state but the two warp chases).
  void turn(int dir, bool flash = true);
  // The one steering rule: a dead band of 4 each side of dead ahead and none
  // exactly astern.
  void steer(double alpha);
  // Turns until the target is astern, leaving it alone within 124..132.
  void turnaway(double beta);
  double gamma() const;  // this ship as seen from T; T must be there
  // Distance to the player's ship, or -1 when its slot is empty.
  double toplayer() const;
  // The warp drive can spin up: hull above 10 % and engines working.
  bool spinning() const { return hullround > 10 && ship.enginedamage < 4; }
  void arrivalsound();

  void attack();
  void breakaway();
  void strongestshield();
  void search();
  void gone();
  void warpout();
  void followwarp();
  void warppursuit();
  void ram();
  void boltattack();
  void avoidobstacle();
  void fleetwaypoint();
  void returntocarrier();
  void finalsteps();

 private:
  // One call of a spin-up with `left` calls to go; true on the call that
  // enters warp.
  bool spinup(int32_t left, double warpspeed);
  // Too damaged to hold warp: spin down, and at a stop clear latch and fall
  // back to the strongest shield.
  void crippledatwarp(bool crippled, uint8_t& latch);
  // Out of warp and the chase given up, strongest shield to the target.
  void dropout(int timer);
};
