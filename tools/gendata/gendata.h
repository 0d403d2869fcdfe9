#pragma once
// The data generator: every picture, sound, ship file and text of the game,
// made by the project and written deterministically.
#include <filesystem>

namespace gendata {

// Each writes its part of the data folder below root.
void genfolders(const std::filesystem::path& root);
void genpictures(const std::filesystem::path& root);
void genships(const std::filesystem::path& root);
void gensounds(const std::filesystem::path& root);
void gentexts(const std::filesystem::path& root);
// After genships: the missions' prices come from the ship files.
void genmissions(const std::filesystem::path& root);

}  // namespace gendata
