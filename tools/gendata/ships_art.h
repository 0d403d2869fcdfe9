#pragma once
// Ship pictures written as BMP with black as the transparent colour.
#include <filesystem>
#include <string>

#include "ships_layout.h"

namespace gendata {

struct SpriteSize {
  int width, height;
};
// A sprite's picture size: the hull with its glows, centred, plus a margin.
SpriteSize spritesize(const HullShape& h);

// debug names the optional PNG copy (see GENDATA_PNG).
void savesprite(const std::filesystem::path& file, const HullShape& h, const Mounts& m, Look look,
                const std::string& debug);
void savewireframe(const std::filesystem::path& file, int t, const std::string& debug);
// The size of a carousel slot of the battle editor.
constexpr int previewsize = 70;
void savepreview(const std::filesystem::path& file, const HullShape& h, const Mounts& m, Look look,
                 const std::string& debug);

}  // namespace gendata
