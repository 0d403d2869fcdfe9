/*
 * Maps an emblem position to a span of ship types. factionrange reads one bound and answers 0 for
 * an index outside the table.
 */
#include "frontend/factions.h"

// Row 7 must stay the special faction, which the carousel finds by index.
const MenuFaction menufactions[menufactioncount] = {
    {"Aldemar", 0, 21, "\\data\\menu\\aldemar\\aldemar.txt"},
    {"Vashtani", 41, 50, "\\data\\menu\\vashtani\\vashtani.txt"},
    {"Essarid", 55, 64, "\\data\\menu\\essarid\\essarid.txt"},
    {"Obrenti", 29, 37, "\\data\\menu\\obrenti\\obrenti.txt"},
    {"Xyloth", 22, 28, "\\data\\menu\\xyloth\\xyloth.txt"},
    {"Hesperane", 38, 40, "\\data\\menu\\hesperane\\hesperane.txt"},
    {"others", 51, 54, nullptr},
    {"special", 65, 80, nullptr},
};

int factionrange(int faction, int which) {
  if (faction < 0 || faction >= menufactioncount) return 0;
  return which == 0 ? menufactions[faction].first : menufactions[faction].last;
}
