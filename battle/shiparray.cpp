/*
 * Defines the global ship slots and deletes the used ones, nulling each.
 */
#include "battle/shiparray.h"

Tlod* lode[maxlode + 1] = {};

void freeships(ShipArrayState& state) {
  for (int k = 1; k <= state.lodecount && k <= maxlode; ++k) {
    delete lode[k];
    lode[k] = nullptr;
  }
  state.lodecount = 0;
}
