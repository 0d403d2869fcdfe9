#include "gendata.h"

namespace gendata {

void gentexts(const std::filesystem::path&) {}

}  // namespace gendata
