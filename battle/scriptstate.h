#pragma once
// State of the battle-file script: the map origin its positions count from.
#include <cstdint>

struct ScriptState {
  double originx = 0, originy = 0;
};
