#pragma once
// The eight menu factions in emblem order, each with its range of ship types.
struct MenuFaction {
  const char* name;
  int first, last;        // ship types, inclusive
  const char* textfile;   // description file, or nullptr
};
constexpr int menufactioncount = 8;
extern const MenuFaction menufactions[menufactioncount];
// First (which = 0) or last (which = 1) ship type of a menu faction.
int factionrange(int faction, int which);
