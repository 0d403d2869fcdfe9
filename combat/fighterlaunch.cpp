// Fighter launch: one squad from a carrier's first free slot, set up like a
// ship of the battle and scaled to the zoom of the moment.
#include <algorithm>
#include <memory>

#include "app/form.h"
#include "battle/lod.h"
#include "combat/messagelog.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/gamemath.h"

namespace {

// The slot the next squad goes into, 0 when there is none. Slot 20 is never
// used, so a capacity below 1 or above 19 allows 19.
int freefighterslot(const Tlod& carrier) {
  for (int j = 1; j <= 19; ++j) {
    if (carrier.fighterused[j] == 0) return j;
    if (j == carrier.fightercapacity) break;
  }
  return 0;
}

}  // namespace

bool TForm1::readfighterfile(Tlod& fighter, const std::string& fightertype) {
  const std::string name = "Special\\" + fightertype;
  try {
    // The ship file reader refuses such a name; a ship made otherwise must not
    // reach outside the folder either.
    if (!files::isplainname(fightertype))
      throw FileError("\\data\\game\\" + name + ".dat", 0, "fighter type \"" + fightertype + "\" is not a plain file name");
    nactilod(fighter, name);
    return true;
  } catch (const FileError& e) {
    // The battle goes on without the squad.
    if (badfighterfiles.insert(name).second) reporterror(e);
    return false;
  }
}

void TForm1::launchfighters(Tlod& carrier, int32_t index) {
  if (carrier.launchbay != 1) return;
  const int j = freefighterslot(carrier);
  if (j == 0) return;
  // Read before the slot is marked or the launch announced: a bad file
  // launches nothing.
  auto made = std::make_unique<Tlod>(0, 255, carrier.x, carrier.y);
  if (!readfighterfile(*made, carrier.fightertype)) return;
  Tlod& f = *made;
  placefighter(carrier, j, made.release());
  f.mothership = index;
  f.fighterslot = j;
  carrier.fighterused[j] = 1;
  if (&carrier == lode[1]) postmessage("Launching fighter squad", MessageTest::oldest);

  const int z = meritko;
  // Every other object has its trail emitters at the zoom's distance; the
  // first trail points are placed from it.
  for (int r = 1; r <= 3; ++r) f.traildist[r] = static_cast<uint8_t>(Round(f.traildist[r] / double(z)));
  shipdefaults(f, 0);
  f.weaponpower = 4;
  f.shieldpower = 3;
  f.enginepower = 3;
  f.escort = 0;
  f.rechargeperiod = 900;
  f.shieldregen = 40;
  f.launchcountdown = 0;
  f.arrival = 0;
  f.aisaved = 0;
  f.targetfighter = 0;

  f.side = carrier.side;
  f.targetindex = carrier.targetindex;
  f.target = carrier.target;

  // Scaled as a zoom change from 1 would, except that the file's top and
  // lowest speeds stand until the AI's power posture sets them.
  const double maxspeed = f.maxspeed, minspeed = f.minspeed;
  rescaleobject(f, 1.0 / z, z, true);
  f.maxspeed = maxspeed;
  f.minspeed = minspeed;
  TPictureCollectionItem* sprite = imageitem(ImageListFighters, f.imageindex);
  const int w = sprite ? sprite->Picture.width : 0, h = sprite ? sprite->Picture.height : 0;
  f.radius = (std::max(w, h) / 2 + 10) / z;
}
