/*
 * Maps a ship type number to the folder and file name its data and pictures are stored under.
 * typlodefolder picks the folder from the number's range, and typlodefile joins it to the table
 * entry.
 */
#include "battle/shiptypes.h"

// The index is the type number, so the order must match the ranges in typlodefolder; a name
// inserted in the middle would shift every later type.
const char* const typlodenames[82] = {
    // Aldemar 0..21
    "Tervasse", "Kolmareth", "Quessalin", "Orsanvik", "Ostrakar", "Halvenor", "HalvenorBrisquel", "Sundrevar",
    "Ferrolan", "Estrevin", "Tiranthe", "TirantheSC", "Weskarn", "Pyrrin", "Pyrrinr", "Imbraxis", "Zerrault",
    "Talvaskar", "Talvaskarr", "Starbase", "Harnvold", "Transport",
    // Xyloth 22..28
    "Quellox", "Quelloxt", "Carvindel", "Interceptor", "GlomarreEX", "Glomarre", "GlomarreWS",
    // Obrenti 29..37
    "Dekhar", "Ruskeno", "Mekkot", "Sorvel", "Pellik", "Starbase", "Drusca", "Transport", "Turret",
    // Hesperane 38..40
    "kvattack", "kvbc", "kvbb",
    // Vashtani 41..50
    "VraskEX", "Vrask", "Zokhrat", "Mrevka", "Gorzhun", "Durghal", "Durghalv", "Starbase", "Transport", "Kreshta",
    // others 51..54
    "GrelkFF", "TrazzikMarauder", "VeluaBB", "VeluaDD",
    // Essarid 55..64
    "Skaldrin", "Valdrith", "Kethrys", "Nocthar", "Vireske", "Starbase", "Transport", "Corvessan", "Corvessanv",
    "Corvessanr",
    // special 65..80
    "UlvethBioship", "Orsanvik", "Endgamesellamyr", "AurevanthJ", "Sundrevarrefit", "Caldrin", "Sevrallo",
    "Ordessan", "Ysvandel", "Isquelle", "Gaskirran", "Morthessk", "Cassovar", "Sellamyrwarship",
    "BrakkhovBattlecruiser", "Carrier",
    // the fighter type
    "interceptors"};

std::string typlodefolder(int t) {
  if (t < 0 || t > 80) return {};
  if (t <= 21) return "Aldemar";
  if (t <= 28) return "Xyloth";
  if (t <= 37) return "Obrenti";
  if (t <= 40) return "Hesperane";
  if (t <= 50) return "Vashtani";
  if (t <= 54) return "others";
  if (t <= 64) return "Essarid";
  return "special";
}

// Type 22 gives Xyloth\Quellox. Outside 0..80 the result is empty and the table is not read; that
// includes 81, which has a name but no folder.
std::string typlodefile(int t) {
  std::string folder = typlodefolder(t);
  return folder.empty() ? folder : folder + "\\" + typlodenames[t];
}
