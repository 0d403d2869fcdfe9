#pragma once
// State of the fighter launch kept in the form.
#include <set>
#include <string>

struct FighterLaunchState {
  // Fighter files already reported as missing or bad: a standing launch order
  // retries every 81 ticks and must not report each time.
  std::set<std::string> badfighterfiles;
};
