/*
 * Reads and writes the header of a battle file and lists the battle folder. The reader and the
 * writer share one line order, so a change to either needs the same change in the other. Both open
 * files through the path function, which throws on a name that is not plain. A count or type out
 * of range stops the load with an error, while a cost or rating that disagrees with its check
 * value only becomes 0.
 */
#include "frontend/battlefiles.h"

#include <utility>

#include "app/fileformats.h"
#include "battle/commandlanguage.h"
#include "frontend/menustate.h"
#include "frontend/playerfiles.h"
#include "platform/fileerror.h"
#include "platform/files.h"

namespace {

// The script after the header takes its numbers whole-line and strict, and so
// does the header: "12abc" or a missing line is a fault, not 12 or 0.
int32_t readvalue(CommandLines& lines, int32_t lo, int32_t hi, const std::string& what) {
  int32_t v = lines.value();
  if (v < lo || v > hi)
    throw lines.fault(what + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

// No int32_t exceeds this, so readvalue then enforces only the lower bound.
constexpr int32_t anyvalue = INT32_MAX;

}  // namespace

std::string battlefile(const std::string& nazevbitvy) {
  // A name from a list or a file must not lead out of the folder.
  if (!files::isplainname(nazevbitvy))
    throw FileError("data\\scenarios\\", 0, "\"" + nazevbitvy + "\" is not a plain file name");
  return "data\\scenarios\\" + nazevbitvy;
}

BattleHeader readbattleheader(files::TextReader& file) {
  CommandLines lines(file, "#");
  BattleHeader h;
  FleetState& f = h.fleets;
  // The total and both side counts come first because they fix how many lines follow: 3, 1, 2
  // means one player type with its target, then two enemy types.
  int32_t total = readvalue(lines, 0, 10, "the battle's ship count");
  f.fleetcount[1] = readvalue(lines, 0, 9, "the player side's ship count");
  f.fleetcount[2] = readvalue(lines, 0, 9, "the enemy side's ship count");
  if (total != f.fleetcount[1] + f.fleetcount[2])
    throw FileError(file.filename(), 1,
                    "the battle's ship count " + std::to_string(total) + " is not the two sides' " +
                        std::to_string(f.fleetcount[1]) + " + " + std::to_string(f.fleetcount[2]));
  f.shipsonmap = static_cast<uint8_t>(total);
  for (int i = 1; i <= f.fleetcount[1]; ++i) {
    f.fleettypes[1][i] = readvalue(lines, 0, 80, "ship type");
    // The enemy count is the upper bound, so with no enemy ships only 0 passes.
    f.fleettargets[i] = static_cast<uint8_t>(readvalue(lines, 0, f.fleetcount[2], "target"));
  }
  for (int i = 1; i <= f.fleetcount[2]; ++i) f.fleettypes[2][i] = readvalue(lines, 0, 80, "ship type");
  h.fleetcost = readvalue(lines, 0, anyvalue, "the cost");
  h.prestigecheck = lines.value();
  h.bitvarating = readvalue(lines, 0, anyvalue, "the rating");
  h.enemyratingcheck = lines.value();
  if (checkvalue(h.fleetcost) != h.prestigecheck) h.fleetcost = 0;
  if (checkvalue(h.bitvarating) != h.enemyratingcheck) h.bitvarating = 0;
  // The push precedes the test, so the closing "#" adds an entry too. A file without one is read
  // to its end.
  while (!file.eof()) {
    h.description.push_back(lines.next());
    if (lines.line() == "#") break;
  }
  return h;
}

BattleHeader readbattleheader(const std::string& nazevbitvy) {
  files::TextReader file(battlefile(nazevbitvy), fileformat::battlefile);
  BattleHeader h = readbattleheader(file);
  h.fleets.nazevbitvy = nazevbitvy;
  return h;
}

// shipsonmap must equal the sum of the two fleet counts, or readbattleheader rejects the file.
void writebattlefile(const std::string& nazevbitvy, const FleetState& f, int32_t enemyrating) {
  files::TextWriter file(battlefile(nazevbitvy));
  file.writeint(f.shipsonmap);
  file.writeint(f.fleetcount[1]);
  file.writeint(f.fleetcount[2]);
  for (int i = 1; i <= f.fleetcount[1]; ++i) {
    file.writeint(f.fleettypes[1][i]);
    file.writeint(f.fleettargets[i]);
  }
  for (int i = 1; i <= f.fleetcount[2]; ++i) file.writeint(f.fleettypes[2][i]);
  file.writeint(f.fleetcost);
  file.writeint(checkvalue(f.fleetcost));
  file.writeint(enemyrating);
  file.writeint(checkvalue(enemyrating));
  file.writeline("#");
  file.commit();
}

// bitvy is used from index 1, so it needs folderlistmax + 1 elements. The names end up ascending
// by comparefilenames: B, C, A becomes C, B, A after i = 1, B, C, A after i = 2 and A, B, C after
// i = 3.
int32_t buildbattlelist(std::string* bitvy) {
  for (int i = 1; i <= folderlistmax; ++i) bitvy[i].clear();
  const int32_t count = buildfolderlist("\\data\\scenarios\\", bitvy);
  // The exchange sort as the menu always did it: every i against every j.
  for (int i = 1; i <= count; ++i)
    for (int j = 1; j <= count; ++j)
      if (files::comparefilenames(bitvy[i], bitvy[j]) < 0) std::swap(bitvy[i], bitvy[j]);
  return count;
}
