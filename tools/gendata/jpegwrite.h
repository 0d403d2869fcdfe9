#pragma once
// JPEG writing, plain or for pictures whose exact black is the game's colour key.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace gendata {

// rgb: width x height pixels, three bytes each, row by row. Keyed: every pure
// black pixel decodes as pure black again, also beside a bright edge, where
// plain JPEG blocks ring into near-black values the game would draw.
void savejpeg(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgb, int quality,
              bool keyed);

}  // namespace gendata
