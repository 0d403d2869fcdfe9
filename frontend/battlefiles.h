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

// The battle file of a name that already carries its ".dat".
std::string battlefile(const std::string& nazevbitvy);

// Reads a header up to its "#". Throws FileError naming the file and the line
// for a line that is not a whole number and for a header the game cannot hold.
BattleHeader readbattleheader(files::TextReader& file);
// The same from the battle file of a name; `fleets.nazevbitvy` names it.
BattleHeader readbattleheader(const std::string& nazevbitvy);
