#pragma once
// The pictures and sizes of the battle effects, by faction code and ship
// radius. Items are indices into the particle list as the start-up loads it.

// Faction codes 2, 3 and 5 have green flashes and explosions.
inline bool greenfaction(int race) { return race == 2 || race == 3 || race == 5; }

// The flash picture of hit kind 2 (shield), 3 (armour) or 4 (hull), or -1:
// faction code 0 has no shield flash of its own.
int flashpicture(int hitkind, int race);
inline int explosionpicture(int race) { return greenfaction(race) ? 17 : 7; }

// The simple smoke of a ship's radius: the step into the picture series, the
// frame size and the offset of a frame's corner from its point; step -1 for
// a ship too small to smoke.
struct SmokeStep {
  int step, size, offset;
};
SmokeStep smokestep(int radius);
// The first item of the simple smoke series of trail kind 1 blue, 2 grey or
// 3 green, or -1; the complex smoke's one item of that kind, or -1.
int smokeseries(int trailkind);
int complexsmoke(int trailkind);
