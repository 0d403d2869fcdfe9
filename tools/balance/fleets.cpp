// The classes a faction fights with, and fleets of them of one cost.
#include <cmath>

#include "app/fileformats.h"
#include "app/form.h"
#include "app/soak.h"
#include "balance.h"
#include "battle/lod.h"
#include "battle/shipfile.h"
#include "battle/shiptypes.h"
#include "frontend/factions.h"
#include "platform/cp1250.h"
#include "platform/files.h"

namespace balance {

std::vector<Faction> readfactions() {
  std::vector<Faction> out;
  TForm1 form;
  for (int k = 0; k < factioncount; ++k) {
    Faction f{menufactions[k].name, {}};
    for (int t = menufactions[k].first; t <= menufactions[k].last; ++t) {
      Tlod ship(0, 255, 0, 0);
      form.nactilod(ship, typlodefile(t));
      if (ship.classname == "SB" || ship.classname == "TR" || ship.classname == "TU") continue;
      files::TextReader file("\\data\\game\\" + typlodefile(t) + ".dat", fileformat::shipfile);
      f.classes.push_back({t, cp1250toutf8(ship.classname), typeprice(t, file)});
    }
    out.push_back(f);
  }
  return out;
}

std::vector<int> pickfleet(const Faction& f, uint64_t seed, int32_t low, int32_t high, int most) {
  SoakRandom random(seed);  // the soak's draws: apart from the game's own generator
  // Classes are drawn alike whatever their price; a draw past the top
  // starts the fleet again.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::vector<int> fleet;
    int32_t cost = 0;
    while (cost < low && static_cast<int>(fleet.size()) < most) {
      const ShipClass& c = f.classes[static_cast<size_t>(random.below(static_cast<int>(f.classes.size())))];
      if (cost + c.price > high) break;
      fleet.push_back(c.type);
      cost += c.price;
    }
    if (cost >= low && cost <= high) return fleet;
  }
  return {};
}

const ShipClass* nearestinprice(const Faction& f, int32_t price, double share) {
  const ShipClass* best = nullptr;
  for (const ShipClass& c : f.classes)
    if (!best || std::abs(c.price - price) < std::abs(best->price - price)) best = &c;
  if (best && std::abs(best->price - price) > share * price) return nullptr;
  return best;
}

}  // namespace balance
