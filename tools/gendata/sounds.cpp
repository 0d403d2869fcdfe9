#include "gendata.h"

namespace gendata {

void gensounds(const std::filesystem::path&) {}

}  // namespace gendata
