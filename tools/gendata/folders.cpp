#include "gendata.h"

namespace gendata {

// The folders the game writes into start empty: no profile, no last.dt.
void genfolders(const std::filesystem::path& root) {
  for (const char* f : {"profiles", "settings", "scenarios", "scenarios/mission"})
    std::filesystem::create_directories(root / f);
}

}  // namespace gendata
