// The panel's schematic marks land on the housings the generator drew for
// them: table and pictures come from one source.
#include <string>

#include "battle/shiptypes.h"
#include "generateddata.h"
#include "panelfixture.h"
#include "platform/imagelist.h"
#include "tools/gendata/ships_designs.h"

namespace {

using gendata::bankcount;
using gendata::shipdesigns;

constexpr TColor markpen = rgbcolor(255, 255, 0);

// The stations the tables know by name, by type.
const char* stationname(int t) {
  switch (t) {
    case 4: return "Ostrakar Station";
    case 19: return "Starbase Kelmorra";
    case 34: return "Gaveth Orrim";
    case 48: return "Ixtaval class Battlestation";
    default: return "";
  }
}

class MarksOnSchematics : public PanelFixture {
 protected:
  std::filesystem::path saved;
  void SetUp() override {
    PanelFixture::SetUp();
    saved = files::programfolder();
    files::setprogramfolder(VOIDFRONT_BUILD_DIR);
    form.screenwidth = 1024, form.panelx = 112, form.panely = 594;
  }
  void TearDown() override {
    files::setprogramfolder(saved);
    PanelFixture::TearDown();
  }
  // Every mount of type T's design marked with a one-pixel pen.
  void markall(int t) {
    const gendata::ShipDesign& d = shipdesigns[t];
    player->classname = d.classname;
    player->name = stationname(t);
    clear();
    surfacecanvas().Pen.Color = markpen;
    for (int i = 1; i <= d.beams; ++i) form.vykreslibeammark(*player, i);
    for (int k = 1; k <= 4; ++k) {
      for (int j = 1; j <= bankcount(d.torpedoes, k); ++j)
        for (int r = 1; r <= d.tubes; ++r) form.vykreslitorpedomark(*player, k, j, r);
      for (int j = 1; j <= bankcount(d.pulses, k); ++j)
        for (int r = 1; r <= d.cells; ++r) form.vykreslipulsemark(*player, k, j, r);
    }
  }
};

}  // namespace

TEST_F(MarksOnSchematics, EveryMarkLiesOnTheShipsSchematic) {
  int marked = 0;
  for (int t = 0; t < shiptypecount; ++t) {
    SCOPED_TRACE(shipdesigns[t].classname);
    markall(t);
    const TPicture w = pictureload("data\\game\\" + typlodefile(gendata::wireframesource(t)) + "w.bmp");
    const int ox = form.panelx + 165, oy = form.panely + 32;
    int lit = 0, onhull = 0;
    for (int y = 0; y < surfaceheight(); ++y)
      for (int x = 0; x < surfacewidth(); ++x) {
        if (!is(x, y, markpen)) continue;
        ++lit;
        const int px = x - ox, py = y - oy;
        if (px >= 0 && py >= 0 && px < w.width && py < w.height && !w.black[py * w.width + px]) ++onhull;
      }
    if (lit == 0) continue;
    ++marked;
    // A mark's edge may spill a pixel past its housing; its body may not.
    EXPECT_GE(onhull * 10, lit * 9) << onhull << " of " << lit;
  }
  EXPECT_GE(marked, 70);
}
