// Ship names, invented for each maker; every type draws its pool from its
// maker's list at its own offset, so neighbouring types differ.
#include <string>
#include <vector>

#include "ships_files.h"

namespace gendata {

namespace {

using List = std::vector<const char*>;

// Returns a reference to a list built on the first call and kept for the whole run. Each list has
// at least 18 names, the pool size; with fewer, take would wrap and repeat names within one pool.
// Order counts too, since pools are cut from consecutive entries: inserting a name shifts the
// pools of that maker's types.
const List& makernames(Look look) {
  static const List aldemar = {
      "Calverine", "Astrelle", "Moriven", "Tessaly", "Orlanthe", "Veyrant", "Sundale", "Harrowmere", "Elsquith",
      "Corvanne", "Brightwater", "Isolvance", "Merrow", "Thalassine", "Caradoc Reach", "Aubrille", "Wyncrest",
      "Pellamy", "Ardent Lyre", "Silverfen", "Ostreval", "Fennimar", "Gallowmoor", "Quennery", "Larkspire",
      "Dawnhollow", "Verelan", "Hestimor", "Cindral", "Rowanmere", "Sablecourt", "Evenholt"};
  static const List xyloth = {
      "Qel Vashiri", "Ossith Arn", "Thruun Kael", "Xilvaar", "Omm Teceth", "Ilqoraz", "Shaavek Un", "Vyrr Tolam",
      "Keth Ossarin", "Zuul Nemeth", "Arroq Vinn", "Tzeqa Lor", "Imvesh", "Qorrath Dal", "Ulvisk", "Sshael Tum",
      "Pyrqon", "Oxxun Var", "Lethquor", "Vaashen Ri", "Nuumaq", "Xeth Orrun", "Talquess", "Ithvaal"};
  static const List obrenti = {
      "Durn Hallek", "Brasko", "Gorrum Vell", "Ketteldrum", "Marrak Ost", "Hobrenne", "Tusk of Vell", "Sarrowin",
      "Olvek", "Grindle Moor", "Pannock", "Varrow Deep", "Stubb Kerran", "Hallow Forge", "Brunnak", "Ferrigan",
      "Cobblerun", "Ostrum Vey", "Magdrun", "Tollek Spire", "Rask Anvil", "Dunmorrow", "Heddrick", "Gallerane"};
  static const List hesperane = {
      "Sirel Anthe", "Iaveth", "Luminar Ke", "Oressa", "Thenne Vail", "Ciraveth", "Aulisse", "Yth Marenne",
      "Soraquel", "Vaelith", "Nimraseth", "Eloquen", "Iridane", "Quessaly", "Phaelon", "Avrisse", "Tirevanne",
      "Selvaquin", "Oriane Tal", "Meliqueth"};
  // 0xB4 is a single byte within these names. A hex escape swallows every hex digit that follows,
  // so a part starting with a letter from A to F needs its literal split, as before "Dal"; in the
  // other names the next letter is no hex digit.
  static const List vashtani = {
      "Khar\xB4Vesh", "Drogh Ulrak", "Zhar\xB4Kett", "Morrak Tai", "Vrenn\xB4" "Dal", "Skarr Uleth", "Gorvash",
      "Taz\xB4Khorin", "Ulkhar", "Brakk Mordath", "Yeshk\xB4Tor", "Kurrath", "Vol\xB4Zhenn", "Rakhesh",
      "Dur Kessak", "Oshrakk", "Thrazh\xB4Il", "Mokhtar Vei", "Zerrikhan", "Ghul\xB4Varra", "Harrak Dun",
      "Keshvar", "Arrukh", "Vozh\xB4Tarn"};
  static const List essarid = {
      "Aelith Sorn", "Inquiry", "Vael Morrow", "Serethi", "Ondessa", "Quiet Reason", "Ythrelle", "Caenor",
      "Lissavane", "Merethil", "Patient Light", "Aurovael", "Thessaine", "Nivrelle", "Osmarae", "Far Counsel",
      "Elvathir", "Sidrenne", "Ilumae", "Corathe", "Vennisal", "Tirathe Sol", "Maurelle", "Quillenne"};
  static const List grelk = {
      "Gnashmaw", "Rusty Kettle", "Grubbo's Luck", "Skrag", "Bent Nail", "Snaggle", "Krunk", "Old Drubber",
      "Mudgrin", "Sharp Rikk", "Blatterhull", "Gorgo's Pride", "Wreckrat", "Slapjaw", "Bilgeboss", "Krakkle",
      "Stinkwake", "Dent", "Grubnose", "Boomwhit"};
  static const List trazzik = {
      "Xe-7", "Hollow Sign", "Vashquith", "Null Herald", "Zzeth", "Ikrossa", "Unlit", "Thrennox", "Q'vor",
      "Mute Wake", "Ossarax", "Sable Omen", "Irrex", "Kaal-Sur", "Veil Wanderer", "Nythrax", "Sunken Bell",
      "Oxaddi"};
  static const List velua = {
      "Vel Amaranth", "Auric Tide", "Soleth Vana", "Gilded Patience", "Ivelua Re", "Amberlance", "Oru Velat",
      "Sunwise", "Chalice of Tem", "Vahrena", "Lumeq", "Golden Accord", "Esseveth", "Orra Maleth", "Dawnward",
      "Helivane", "Tamesque", "Raenith"};
  static const List special = {
      "Last Verdict", "Nightfall Reach", "Ashen Crown", "Vigil", "Cold Harbour", "Threnody", "Gravemark",
      "Silent Oath", "Emberfall", "Sovereign Dusk", "Tidewarden", "Obsidian Hymn", "Eventide", "Farthest Shore",
      "Starless", "Ironveil", "Morningbane", "Pale Herald", "Quietus", "Umbral Gate"};
  switch (look) {
    case Look::aldemar: return aldemar;
    case Look::xyloth: return xyloth;
    case Look::obrenti: return obrenti;
    case Look::hesperane: return hesperane;
    case Look::vashtani: return vashtani;
    case Look::essarid: return essarid;
    case Look::grelk: return grelk;
    case Look::trazzik: return trazzik;
    case Look::velua: return velua;
    // Look::ulveth has no case of its own and lands here, which is how namepool sends types 65 and
    // up to this list.
    default: return special;
  }
}

// namepool writes to entry 13, so this must stay above 13.
constexpr int poolsize = 18;

// Stations that the game recognises by name carry that name whatever line of
// the pool a battle picks.
const List* stationnames(int t) {
  static const List ostrakar = {"Ostrakar Station"};
  static const List kelmorra = {"Starbase Kelmorra"};
  // Order matters: typemounts looks up fixed marks by pool entry 0, so only the first name of a
  // list is matched against marks keyed by name. take alternates the two names through the pool.
  static const List orrim = {"Gaveth Orrim", "Sulleth Orrim"};
  static const List battlestations = {"Ixtaval class Battlestation", "Qormeth class Battlestation"};
  switch (t) {
    case 4: return &ostrakar;
    case 19: return &kelmorra;
    case 34: return &orrim;
    case 48: return &battlestations;
    default: return nullptr;
  }
}

std::vector<std::string> take(const List& list, int offset) {
  std::vector<std::string> out;
  // The index wraps: offset 70 in a list of 24 gives entries 22 and 23, then goes on from 0. The
  // list must not be empty, nor the offset negative, as the sum turns unsigned in the remainder.
  for (int i = 0; i < poolsize; ++i) out.push_back(list[(offset + i) % list.size()]);
  return out;
}

}  // namespace

std::vector<std::string> namepool(int t) {
  const ShipDesign& d = shipdesigns[t];
  // Station names return at once, so they override both the maker's list and the type's offset.
  if (const List* s = stationnames(t)) return take(*s, 0);
  Look look = t >= 65 ? Look::ulveth : d.look;  // the special ships share one list
  // Types 10 and 11 of one maker start at 70 and 77, so entry 0 differs although their pools
  // overlap in a 24-name list.
  std::vector<std::string> names = take(makernames(look), t * 7);
  // Two freighters carry the convoy names that battles value highly.
  if (t == 36) names[13] = "Tavrik";
  // Replaces one of the 18 drawn names, so a battle that picks another line still gets an ordinary
  // name.
  if (t == 61) names[13] = "Tavrik wing";
  return names;
}

std::vector<std::string> fighternames(const ShipDesign& d) {
  static const List wings = {"Red flight", "Blue flight", "Gold flight", "Grey flight", "Ember flight",
                             "Frost flight", "Arrow flight", "Lance flight", "Spark flight", "Shade flight",
                             "Hawk flight", "Wasp flight", "Comet flight", "Dart flight", "Ash flight",
                             "Storm flight", "Needle flight", "Ghost flight"};
  // The list holds exactly 18 names, so each pool has all of them and race only sets which comes
  // first: race 1 starts at Grey flight, race 6 at Red flight again.
  return take(wings, d.race * 3);
}

}  // namespace gendata
