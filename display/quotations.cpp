// The quotations of the quote screen. The highest ranks also draw from 28 to
// 31; 32 is never drawn.
#include "display/quote.h"

namespace {

// An entry's place in this list is its number: the first is 1 and the last 32, so inserting,
// removing or reordering one renumbers all that follow and changes which ones fall in the range
// kept for the highest ranks. Each entry has four strings: two for the words quoted, then two for
// the attribution. A long quotation runs on into the second string, as in numbers 9, 11 and 22,
// and an unused second or fourth string is empty. The array size comes from quotationcount: more
// entries than that do not compile, while fewer do, leaving value-initialised entries at the end
// that still pass the range check in quotation().
const Quotation table[quotationcount] = {
    {"\"Shields hold only as long as the hand on the helm stays steady.\"", "",
     "Fleet Admiral Oren Castell, Aldemar Home Fleet", ""},
    {"\"A torpedo launched in anger is a torpedo wasted.\"", "",
     "Captain Ilse Marvaine of the cruiser Dawnward", ""},
    {"\"We did not choose the war. We chose only to be ready when it came to our door.\"", "",
     "Premier Tavo Renquist, addressing the Aldemar Assembly", "on the first day of the Border Campaign"},
    {"\"The void forgives nothing, and it remembers even less.\" ", "", "Vashtani proverb", ""},
    {"\"Every ship that leaves the yard is a promise; every ship that returns is a miracle.\"", "",
     "Yard Master Hollis Vane of the Obrenti Orbital Foundries,",
     "at the launch of the foundries' hundredth hull"},
    {"\"Fire at the shields until they fall. Then fire at whatever is left.\"", "",
     "Gunnery Chief Dara Quell", ""},
    {"\"An Essarid captain counts his victories in the ships he did not lose.\"", "",
     "Essarid naval maxim", ""},
    {"\"Speed is armour that never needs repair.\"", "", "Commodore Rell Ashford, Xyloth Raider Wing", ""},
    {"\"Give me a fleet that obeys, and I will win battles. Give me a fleet that thinks,",
     "and I will win the war itself.\" ", "Grand Admiral Seren Okonkwe-Lhar, in a letter to the Hesperane War Council,",
     "later read aloud at her funeral"},
    {"\"The stars do not take sides. They only watch.\"", "", "Hesperane astronomer Ivo Telleran", ""},
    {"\"When the Morthessk cloak, do not look for the ship. Look for the stars",
     "that have suddenly gone missing.\"", "Sensor Officer Pell Darrow, survivor of the Kessel Reach ambush", ""},
    {"\"A beam weapon is a conversation; a torpedo is the last word.\"", "",
     "Lieutenant Mara Senn, tactical instructor", ""},
    {"\"Hold the line. Hold it until there is no line left to hold.\"", "",
     "Captain Aurel Brandt, last signal from the frigate Steadfast,",
     "at the Battle of the Twin Gates on the Obrenti frontier"},
    {"\"Fighters are the fleet's fingers. Lose them and you can still punch, but never grasp.\"", "",
     "Carrier Commander Juno Halvard", ""},
    {"\"No plan survives first contact, but every good captain survives the plan.\"", "",
     "Saying of the Aldemar Fleet College", ""},
    {"\"The Quellox build their ships like their oaths: slow, heavy and unbreakable.\"", "",
     "Vashtani trade envoy Sarai Moune", ""},
    {"\"Warp is a door. Make sure you know who waits on the other side.\" ", "", "Navigator Teodor Lisk", ""},
    {"\"I have seen a single frigate turn a rout into a retreat, and a retreat into a victory.\"", "",
     "Vice Admiral Ruan Iveson", ""},
    {"\"Prestige is paid for in courage and spent in ships.\"", "", "Quartermaster General Aniko Farr", ""},
    {"\"Never trust a quiet sensor screen.\"", "", "Captain Lio Marsh of the Essarid pickets", ""},
    {"\"The Ulveth do not build their ships. They raise them, and they mourn them when they die.\"", "",
     "Xenobiologist Hana Korsgaard", ""},
    {"\"In the end the war was not won by the largest guns, but by the crews who kept",
     "the small ones firing.\"", "Historian Edvin Marlow, A History of the Long Watch", ""},
    {"\"Target the engines and the ship is yours to take. Target the bridge and it is yours to bury.\"", "",
     "Boarding Marshal Kel Varos", ""},
    {"\"We are the wall between the worlds and the dark.\"", "", "Oath of the Aldemar Home Fleet,",
     "sworn by every officer on the day of commission"},
    {"\"A damaged ship that retreats can fight tomorrow. A proud one cannot.\"", "",
     "Fleet Surgeon Ilka Brenn", ""},
    {"\"The enemy has the same stars to steer by. Steer better.\"", "", "Admiral Cato Venn", ""},
    {"\"Victory belongs to the side that reloads first.\"", "", "Weapons Master Tamsin Orr", ""},
    {"\"Rank is only the weight of every crew you have ever sent into the dark.\"", "",
     "Fleet Admiral Oren Castell, in his memoirs,", "written after the treaty of Hesper Station"},
    {"\"When you command a hundred ships, every mistake has a hundred names.\"", "",
     "Grand Admiral Seren Okonkwe-Lhar", ""},
    {"\"An admiral's true battlefield is the moment before the first shot.\"", "",
     "Strategist Quinn Adebayo-Rask", ""},
    {"\"The Tesmarin can stop time around a ship. They have never learned to stop a war.\"", "",
     "Ambassador Liane Corvo to the Ysvandel delegation,", "during the failed stasis accords"},
    {"\"History remembers the admirals. The void remembers everyone.\"", "",
     "Inscription on the Memorial of the Lost Fleets,",
     "in orbit above New Aldemar, raised after the Long Watch"},
};

// Stands in for a number outside the table, with all four strings empty. It is an object with
// static lifetime because quotation() returns a reference, and a temporary built in the return
// statement would be gone before the caller could read it.
const Quotation none{"", "", "", ""};

}  // namespace

// Takes any number, counted from 1, and does not fail: one outside the table yields the blank
// entry. The reference points into constant data that lasts for the whole program, so the caller
// has nothing to free.
const Quotation& quotation(int32_t number) {
  // The range is tested before the subtraction, so the index stays within 0 to quotationcount - 1:
  // number 1 reads table[0] and 28 reads table[27], while 0 or a negative number fails the first
  // test and gives none. Both branches are const lvalues of the same type, so the conditional
  // yields the object itself and not a copy, which the returned reference depends on.
  return number >= 1 && number <= quotationcount ? table[number - 1] : none;
}
