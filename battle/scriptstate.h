#pragma once
// State of the battle-file script: the map origin its positions count from.
#include <cstdint>

// A script's SETTARGET on a ship: checked once the script has added all its
// ships, so the error names the line that set it.
struct ScriptTarget {
  int32_t value = 0;
  int32_t line = 0;  // 0: the script set no target on this ship
};

struct ScriptState {
  double originx = 0, originy = 0;
  ScriptTarget scripttargets[41];  // by ship number 1..40
};
