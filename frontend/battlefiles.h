#pragma once
// Battle files in data\scenarios\: the header that the editor's LOAD and the
// runner's --battle share. A header may be made or edited by hand, so it is
// read as outside input: a fault refuses the whole file.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/fleetmap.h"

namespace files {
class TextReader;
}

struct BattleHeader {
  FleetState fleets;  // counts, types and targets (0: no target)
  int32_t fleetcost = 0;    // 0 when its check value does not fit
  int32_t prestigecheck = 0;
  int32_t bitvarating = 0;  // 0 when its check value does not fit
  int32_t enemyratingcheck = 0;
  // The description up to and including its "#" line; without a "#" the end
  // of the file ends it.
  std::vector<std::string> description;
};

// The battle-name box's text until the player types a name.
inline constexpr const char* battlenameprompt = "Zadej nazev bitvy";
// The longest name the list can hold: 20 characters with its ".dat".
constexpr std::size_t battlenamemax = 16;

// The battle file of a name that already carries its ".dat"; FileError for a
// name that is no plain file name.
std::string battlefile(const std::string& nazevbitvy);

// Reads a header up to its "#". Throws FileError naming the file and the line
// for a line that is not a whole number and for a header the game cannot hold.
BattleHeader readbattleheader(files::TextReader& file);
// The same from the battle file of a name; `fleets.nazevbitvy` names it.
BattleHeader readbattleheader(const std::string& nazevbitvy);

// Writes the editor's battle file of a name that already carries its ".dat":
// the header of the fleets with their cost, the enemy rating, no description.
// Replaces an existing file atomically. Throws FileError.
void writebattlefile(const std::string& nazevbitvy, const FleetState& fleets, int32_t enemyrating);

// The list of the scenario folder, sorted as the editor shows it.
int32_t buildbattlelist(std::string* bitvy);
