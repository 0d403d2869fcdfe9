#pragma once
// Ship definition files and the ship-name pools.
#include <string>
#include <vector>

#include "ships_layout.h"

namespace gendata {

// The lines of a ship file: 508 values, then the name pool.
std::vector<std::string> lodfilelines(const ShipDesign& d, const Mounts& m, const std::vector<std::string>& names);

// The name pool of type t (0..80), at least 17 names.
std::vector<std::string> namepool(int t);
std::vector<std::string> fighternames(const ShipDesign& d);

}  // namespace gendata
