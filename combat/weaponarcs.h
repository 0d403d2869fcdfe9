#pragma once
// The two bearing computations of the game, in byte-angle units from point
// (px, py) to point (qx, qy). They differ slightly for the same points, and
// each rule keeps the one it was built with.
double bearingcos(double px, double py, double qx, double qy);  // 0..256; straight right just under 256
double bearingsin(double px, double py, double qx, double qy);  // straight down about 64.03, up about 191.97
// The same from the offset (dx, dy) of length d, which must not be 0.
double bearingcosof(double dx, double dy, double d);

struct Tlod;
// How well a ship sees its target for a shot. report: the sightings in which
// the player is told that the target is out of range; fire adds a visible
// target of a cloaked ship of the cloak-firing class, which is told nothing.
struct Sighting {
  bool report = false, fire = false;
};
Sighting sighting(const Tlod& ship, const Tlod& target);
