// The faction descriptions shown when an emblem of the battle editor is chosen.
#include "texts.h"

namespace gendata {

namespace {

// Lays out one text as title, blank line, wrapped description, blank line, wrapped fighting style
// and the closing "#". The file pointer is stored as it is, so it must outlive the result; the
// string literals passed below do.
FactionText faction(const char* file, const char* title, const char* text, const char* style) {
  // The title is not wrapped, so it has to fit the panel by itself.
  FactionText f{file, {title, ""}};
  // The 50 matches panelwidth in texts.cpp and has to change together with it. The Aldemar text
  // breaks first after "charter and a", at 43 characters, because "younger" would make it 51.
  for (const std::string& l : wrap(text, 50)) f.lines.push_back(l);
  f.lines.push_back("");
  for (const std::string& l : wrap(style, 50)) f.lines.push_back(l);
  f.lines.push_back("#");
  return f;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<FactionText>& factiontexts() {
  // Each entry becomes one file below the menu folder, so the paths must differ, while the order
  // of entries has no effect on the output. Adjacent literals are joined without a gap: a piece
  // that continues on the next row needs its trailing space, or two words fuse. Line breaks need
  // no care here, as wrap sets them.
  static const std::vector<FactionText> texts = {
      faction("Aldemar/aldemar.txt", "THE ALDEMAR COMMONWEALTH",
              "Twelve worlds bound by an old charter and a younger fleet. The Aldemar build many kinds of ships "
              "and keep them long: frigates, carriers, torpedo cruisers and great battleships that serve for "
              "generations. Their captains ask before they retreat, and they do retreat when the fight is lost.",
              "In battle: strong shields, many beam emitters with wide arcs, Quantum and Photon torpedoes, "
              "interceptors on the command cruisers. Red beams, grey hull smoke."),
      faction("Vashtani/vashtani.txt", "THE VASHTANI HOSTS",
              "Clan fleets sworn to the war-banner of their eldest house. A Vashtani crew counts flight as "
              "the worst of shames: they do not retreat, and they do not follow a coward into warp. Most of "
              "their raiders fight from under a cloak.",
              "In battle: cloaking devices, heavy bow shields and weak sterns, green disruptor beams that "
              "empty in a burst, Ion torpedoes, wing-tip disruptor cannons."),
      faction("Essarid/essarid.txt", "THE ESSARID CONCORD",
              "Scholars, surveyors and patient strategists. The Essarid see farther than anyone else and "
              "prefer to end a battle before the enemy is close enough to answer.",
              "In battle: the best sensors, fast Plasma torpedoes with a long reach, light hulls, ring-hulled "
              "cruisers carrying lancer fighters. Bright green beams, blue leaks."),
      faction("Obrenti/obrenti.txt", "THE OBRENTI FOUNDRIES",
              "Miners and shipwrights from the heavy worlds. Obrenti ships are blunt, cheap and tougher than "
              "they look; what their shields lack, their armour makes up for.",
              "In battle: thick armour, thin shields, many yellow beam emitters, defence turrets and armoured "
              "freighters. Good value for a small purse."),
      faction("Xyloth/xyloth.txt", "THE XYLOTH CHORUS",
              "A hive of crystal minds that grows its ships instead of building them. A damaged Xyloth hull "
              "mends itself three times faster than any other, and their tractor beams drain the shields "
              "they hold. They do not flee, and they say little.",
              "In battle: slow, heavily armoured crystal ships, drone carriers, Plasma torpedoes, green beams "
              "in short bursts, fast repairs."),
      faction("Hesperane/hesperane.txt", "THE HESPERANE",
              "A small, proud people of crescent ships. They meet every enemy bow first and will rather die "
              "for their banner than leave the field; their attack craft ram when all else fails.",
              "In battle: very strong bow shields, speed, Polaron torpedoes, blue beams. Few ships, none of "
              "them cheap."),
  };
  return texts;
}

}  // namespace gendata
