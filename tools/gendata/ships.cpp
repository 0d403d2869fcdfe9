#include "gendata.h"

namespace gendata {

void genships(const std::filesystem::path&) {}

}  // namespace gendata
