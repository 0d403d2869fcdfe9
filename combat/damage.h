#pragma once
// Damage to shields, armour, hull and subsystems. Every weapon decides when
// it hits and hands the hit to one of the cascades here; nothing else writes
// a ship's shields, armour, hull or damage states on a hit. A torpedo or
// pulse hit is first worked out (planshothit, which reads the ship and draws
// nothing) and then applied (applyshothit, which draws the subsystem and
// trail rolls in their fixed order), so a hit can be tested on its own.
#include <cstdint>

#include "battle/classnames.h"
#include "battle/lod.h"

// Shield facing 1..4 of an impact r byte-angle units from the ship's heading
// towards the source; 0 for the four boundary directions, which deal nothing.
int shieldfacing(double r);

// The impact direction r of each weapon, relative to V's heading.
// c: the unrounded bearingcos from the torpedo to the ship it homed on.
int torpedoimpact(const Tlod& v, double c);
int pulseimpact(const Tlod& v, double shotx, double shoty);
double beamimpact(const Tlod& v, const Tlod& s);  // beams and the energy bolt

// A torpedo or pulse hit worked out: the values V is left with and what the
// hit shows and rolls.
struct ShotHit {
  int facing = 0;  // 0: nothing happens at all
  double shield = 0, armour = 0, hull = 0;
  bool flash = false;  // the hit flash record and the sound change
  uint8_t hitkind = 0;
  int32_t hitdistance = 0, hitbearing = 0, hitx = 0, hity = 0;
  int rolls = 0;  // subsystem rolls, each followed by a trail restart
};

enum class ShotWeapon { torpedo, pulse };

// d: the warhead or shot damage (the cascade deals three times it); type: the
// torpedo's warhead type (pulse: unused); r: the impact direction.
ShotHit planshothit(const Tlod& s, const Tlod& v, ShotWeapon weapon, double d, int type, double r, double shotx,
                    double shoty);
// Writes the hit into V. A trail restarts after each roll when effectslevel
// is above 1 and S is not at warp.
void applyshothit(const Tlod& s, Tlod& v, const ShotHit& hit, int effectslevel);
// The sound of a flash of this kind, or nullptr.
const char* hitsound(uint8_t hitkind);

// Beam cascade for one firing emitter of capacity c, already drained by c/40
// for this pass. lastpass: the drain has spent the charge, so the shot ends
// now; an aimed beam rolls for subsystems on that pass only, once a shot.
void beamhit(const Tlod& s, Tlod& v, double c, bool lastpass, double r);
// Energy bolt: 400 off the first layer still up. True when it took the hull
// below 0 (left at 0), which ends the bolt.
bool bolthit(const Tlod& s, Tlod& v, double r);
// A ramming ship's damage on its target; the rammer's own end is the AI's.
void ramhit(Tlod& v, double damage, double r);

// The subsystem roll after hull damage: S's aimed subsystem, V's hull%.
void damagesubsystems(const Tlod& s, Tlod& v);
