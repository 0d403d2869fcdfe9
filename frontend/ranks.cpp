/*
 * Holds the rank table and finds the rank for a prestige value. rankof climbs until the next
 * threshold is out of reach, so the rows must stay in ascending order of from.
 */
#include "frontend/ranks.h"

#include "app/catalogue.h"

const Rank ranks[rankcount] = {
    {"Ensign", INT32_MIN, panelitem::pecky1, 0, 56, 0},
    {"Lieutenant Jr. Grade", 20000, panelitem::pecky1, 1, 46, 0},
    {"Lieutenant", 30000, panelitem::pecky1, 2, 53, 0},
    {"Lieutenant Commander", 50000, panelitem::pecky1, 3, 44, 0},
    {"Commander", 80000, panelitem::pecky1, 4, 52, 0},
    {"Captain", 130000, panelitem::pecky1, 5, 55, 0},
    {"Commodore", 210000, panelitem::pecky2, 0, 52, 2},
    {"Rear Admiral", 500000, panelitem::pecky2, 1, 51, 0},
    {"Vice Admiral", 1000000, panelitem::pecky2, 2, 51, 0},
    {"Admiral", 2000000, panelitem::pecky2, 3, 54, 2},
    {"Fleet Admiral", 4000000, panelitem::pecky2, 4, 51, 0},
};

// 60000 passes 20000, 30000 and 50000 but not 80000, giving index 3, "Lieutenant Commander".
// Anything below 20000, negative values included, stays at index 0.
const Rank& rankof(int32_t rankprestige) {
  int r = 0;
  while (r + 1 < rankcount && rankprestige >= ranks[r + 1].from) ++r;
  return ranks[r];
}
