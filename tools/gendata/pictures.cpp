#include "gendata.h"

namespace gendata {

void genpictures(const std::filesystem::path&) {}

}  // namespace gendata
