/*
 * Draws the game's pictures group by group, after beginsaving has taken the root and before
 * checkallsaved closes the run.
 */
#include "art.h"
#include "gendata.h"

namespace gendata {

void genpictures(const std::filesystem::path& root) {
  beginsaving(root);
  drawbuiltin();
  drawinterface();
  draweffects();
  drawmenu();
  drawemblems();
  drawmapobjects();
  drawloading();
  checkallsaved();
}

}  // namespace gendata
