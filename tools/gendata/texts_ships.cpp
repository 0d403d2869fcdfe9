// What the battle editor's text panel says about each ship type.
#include "texts.h"

namespace gendata {

// Looks the text up by position, so t is the ship type number and must lie in 0..80. The result is
// one unbroken string; lodtext wraps it to the panel and adds the figures from the ship's design
// below it. Numbers named in the prose are not derived from that design: type 0 speaks of eleven
// forward launchers, while its launcher line is summed from the torpedo counts. A change to a
// design may therefore need a matching change here.
const char* shipblurb(int t) {
  // The position is the only link to a ship, so a new text must go in at its type number. Most
  // rows of a group share a faction, but "special" also holds a Hesperane ship at 72 and an
  // Obrenti one at 73. A comma lost between two texts still compiles: it joins them, moves all
  // later ones up by one and leaves a null at 80. The escape \xB4 is a single byte, so wrap counts
  // it as one character. It takes in all hex digits that follow, so a name with a letter from A to
  // F after it needs the literal split there.
  static const char* const blurbs[81] = {
      // Aldemar
      "A heavy cruiser built around its torpedo magazines. Eleven forward launchers make it the fleet's hammer "
      "against stations and slow battleships.",
      "A light cruiser with a small hangar. It leads escort groups and keeps three interceptors ready for "
      "enemy bombers.",
      "A nimble frigate with a ring of light beam emitters. Cheap, quick and well liked by young captains.",
      "A light cruiser with a single dorsal beam dome and a bow lance, backed by four pulse cannons.",
      "Ostrakar Station anchors the Aldemar frontier: a ring of docks, eight beam batteries and torpedo pods "
      "on every side. It cannot move, and it does not need to.",
      "A command cruiser that carries a flight of interceptors and twelve beam emitters along its flanks.",
      "The Brisquel refit of the Halvenor: the hangar gave way to six more emitters and heavier plating.",
      "A battlecruiser and fleet carrier. Six interceptors, eleven beams and a deep magazine.",
      "An exploration cruiser with the sensor suite of a ship twice its size and beam arrays around its bow.",
      "A destroyer that carries two interceptors. Often the first ship to find the enemy.",
      "A heavy cruiser whose armoured bow holds five torpedo launchers. Slow to turn, hard to stop.",
      "The scout variant of the Tiranthe, lighter and faster, with a cloaking device in place of armour.",
      "A destroyer with a broad armoured bow. Its beam strips follow the curve of the hull.",
      "A scout frigate with a cloaking device and eleven light emitters. It strikes first and leaves.",
      "The escort refit of the Pyrrin: no cloak, more shields, the same sting.",
      "A battlecruiser of the line. Twelve beams, two torpedo banks and shields to match.",
      "A small, fast destroyer for picket duty. Three emitters and a pair of launchers.",
      "The Aldemar battleship. Twelve heavy beams and six torpedo launchers, and the crew to use them.",
      "The Talvaskar rebuilt with sixteen emitters. It costs a fortune and wins battles.",
      "Starbase Kelmorra guards the Aldemar core worlds. Its ring mounts beam batteries in every direction.",
      "An escort cruiser that stays close to the ships it protects.",
      "An unarmed freighter. Shields to the front, cargo in the pods and a prayer for the rest.",
      // Xyloth
      "The great crystal carrier of the Xyloth. It launches drone swarms and mends itself faster than any "
      "hull should.",
      "The Quellox cut for battle: no hangar, heavier plasma banks and thicker facets.",
      "A scout cruiser that hides behind its cloak until its plasma torpedoes are in range.",
      "A fast warship destroyer with four beam emitters, used to hunt enemy escorts.",
      "An exploration cruiser of the Glomarre family with torpedo tubes facing every way.",
      "The carrier of the Glomarre family, with five drones in its hold.",
      "The battleship of the Glomarre family: pulse cannons and torpedoes on all four sides.",
      // Obrenti
      "A rugged heavy cruiser. Thick armour and eight beams make up for thin shields.",
      "A small explorer frigate with two beam emitters and one launcher.",
      "An Obrenti battlecruiser of heavy plating and ten beam emitters.",
      "A heavy cruiser with ten emitters, built in great numbers in the Obrenti yards.",
      "A destroyer for escort work. Four emitters, one launcher and plenty of armour.",
      "An Obrenti starbase, home of the Orrim fleets. Heavy armour, eight beam batteries.",
      "A fire-support warship with a twin forward launcher.",
      "An Obrenti freighter, armoured like everything else they build.",
      "A defence turret. It cannot move, but its three beams cover every direction.",
      // Hesperane
      "A small attack ship with one beam and two launchers. Its crews ram when the fight turns bad.",
      "A battlecruiser shaped like a crescent. Its bow shields are the strongest of its size.",
      "The Hesperane battleship: strong at the bow, fast for its size and never in retreat.",
      // Vashtani
      "The explorer refit of the V\xB4Rask raider, with a cloak and twin wing-tip disruptor cannons.",
      "A cloaked raider with disruptor cannons on its wing tips. It decloaks close and fires first.",
      "A cloaked scout cruiser with four disruptor beams.",
      "A light cruiser with eight disruptor beams and a cloaking device.",
      "A light cruiser that relies on its wing-tip cannons and torpedoes, not beams.",
      "The Vashtani battleship. Its bow is nearly unbreakable, its stern less so.",
      "A Durg\xB4Hal rebuilt around pulse cannons, with a cloaking device.",
      "A Vashtani battlestation, heavily shielded at the front.",
      "A Vashtani freighter. Even their cargo ships carry a warrior crew.",
      "A battlecruiser that hunts from under its cloak with heavy disruptors.",
      // others
      "A pirate frigate of the Grelk clans, loaded with crude missiles.",
      "A marauder of unknown origin. It comes out of nowhere, cloaked, and leaves nothing behind.",
      "A battleship of the distant Vel\xB4ua empire, with long-reaching golden beams.",
      "A destroyer of the Vel\xB4ua empire.",
      // Essarid
      "An exploration cruiser with long-range plasma torpedoes and keen sensors.",
      "A wide battlecruiser that fights with pulse cannons and a single heavy beam.",
      "A warship destroyer that fires Melcorine torpedoes as its secondary load.",
      "A scout cruiser with the best sensors of any Essarid ship, and a cloak.",
      "A fast escort frigate with twin pulse cannons.",
      "An Essarid starbase, the eye of every system it watches.",
      "An Essarid freighter.",
      "A cruiser with a ring hull and a hangar of three lancers.",
      "The Zhe\xB4Morrin enlarged into a battlecruiser with five lancers.",
      "The Zhe\xB4Morrin rebuilt as a dreadnought. No hangar, heavier guns.",
      // special
      "A living ship. It has no beams; it hurls raw energy bolts at anything near it.",
      "A carrier cruiser of unknown allegiance with four raiders aboard.",
      "The last ship of Sellamyr. Its Nessonic torpedoes pass through any shield.",
      "A destroyer of the Othrani, with torpedo launchers along both sides.",
      "The Sundrevar rebuilt as a battleship with seventeen emitters.",
      "A frigate that puts almost all of its power into its weapons.",
      "A fast scout frigate with a cloaking device.",
      "A Hesperane battlecruiser with four forward pulse cannons.",
      "An Obrenti temporal ship. Its stasis field freezes whole fleets in time.",
      "The time ship. Its Vellaxon torpedoes ignore shields, and stasis cannot hold it.",
      "A fire-support battlecruiser of the Vashtani.",
      "A flying wing that fires while cloaked and is seen only when it wants to be.",
      "A battleship with a heavy bow dome of twin beam arrays.",
      "The warship of Sellamyr: eighteen beams and a torpedo ring.",
      "A battlecruiser of the Brakkhov yards, armed with pulse cannons and one heavy launcher.",
      "A mothership that watches with many eyes, launches raiders and throws energy bolts.",
  };
  // There is no range check, so the loop in gentexts relies on shiptypecount being at most 81. The
  // pointer refers to a literal that lasts as long as the program, and the caller must not free
  // it. It must not be null either, because lodtext turns it into a std::string; the array size
  // and the number of texts have to grow together when a ship type is added.
  return blurbs[t];
}

}  // namespace gendata
