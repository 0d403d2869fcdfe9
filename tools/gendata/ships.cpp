// The ship part of the data folder: ship files, fighter files and pictures.
#include <string>

#include "battle/shiptypes.h"
#include "gendata.h"
#include "output.h"
#include "ships_art.h"
#include "ships_files.h"

namespace gendata {

namespace fs = std::filesystem;

namespace {

// The mounts of every type drawn with t's sprite, so that each weapon has a housing.
Mounts spritemounts(int t) {
  // Types 0 to 80 are searched for those whose spritesource is t. The four pulse and torpedo
  // groups stay apart by index, while beams go into one list. For a t that is no type's source the
  // result is empty.
  Mounts all;
  for (int u = 0; u <= 80; ++u) {
    if (spritesource(u) != t) continue;
    Mounts m = typemounts(u);
    for (int k = 0; k < 4; ++k) {
      all.pulse[k].insert(all.pulse[k].end(), m.pulse[k].begin(), m.pulse[k].end());
      all.torpedo[k].insert(all.torpedo[k].end(), m.torpedo[k].begin(), m.torpedo[k].end());
    }
    all.beams.insert(all.beams.end(), m.beams.begin(), m.beams.end());
  }
  return all;
}

}  // namespace

// Each type gets its own data file and menu preview, but a sprite or wireframe only if it is its
// own source; types that borrow one get no such file here.
void genships(const fs::path& root) {
  for (int t = 0; t < shiptypecount; ++t) {
    const ShipDesign& d = shipdesigns[t];
    fs::path folder = root / "game" / typlodefolder(t);
    std::string name = typlodenames[t];
    writelines(folder / (name + ".dat"), lodfilelines(d, typemounts(t), namepool(t)));
    HullShape hull = finalhull(t);
    std::string debug = std::to_string(t) + "-" + name;
    if (spritesource(t) == t) savesprite(folder / (name + ".bmp"), hull, spritemounts(t), d.look, debug);
    if (wireframesource(t) == t) savewireframe(folder / (name + "w.bmp"), t, debug + "-w");
    // Mounts are looked up by the sprite's source, not by t, because spritemounts finds nothing
    // for a type that borrows its sprite. The preview thus carries the same housings as the shared
    // sprite.
    savepreview(root / "menu" / typlodefolder(t) / (name + ".bmp"), hull, spritemounts(spritesource(t)), d.look,
                debug + "-preview");
  }
  for (const FighterDesign& f : fighterdesigns) {
    // Fighters are not in the loop above, so their hull is built straight from the design; their
    // files share the folder of type 80.
    HullShape hull = hullshape(f.design.hull, f.design.length, f.design.width);
    writelines(root / "game" / typlodefolder(80) / (std::string(f.file) + ".dat"),
               lodfilelines(f.design, designmounts(f.design, hull), fighternames(f.design)));
  }
  // One sprite serves every fighter.
  const ShipDesign& fighter = fighterdesigns[0].design;
  // The first fighter design supplies the hull, mounts and look for all of them.
  HullShape hull = hullshape(fighter.hull, fighter.length, fighter.width);
  savesprite(root / "game" / typlodefolder(80) / (std::string(typlodenames[fightertyplode]) + ".bmp"), hull,
             designmounts(fighter, hull), fighter.look, "81-fighter");
}

}  // namespace gendata
