#pragma once
// Ship types: one number 0..81 names a ship type across all factions.
#include <string>

constexpr int shiptypecount = 81;  // 0..80 can be bought and placed
constexpr int fightertyplode = 81;

// The ship-type name table: file base name of each type (rows 0..81).
extern const char* const typlodenames[82];

// Folder of a type's block under data\game\ (and data\menu\ for previews);
// empty for a type outside 0..80.
std::string typlodefolder(int typlode);
// Relative name of a type's ship file below data\game\, without ".dat":
// block folder + "\" + table name. Empty outside 0..80.
std::string typlodefile(int typlode);
