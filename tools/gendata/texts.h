#pragma once
// Description texts of the battle editor: one per ship type, one per faction.
#include <string>
#include <vector>

namespace gendata {

const char* shipblurb(int t);
// The faction texts: file below data\menu\ and its lines, "#" last.
struct FactionText {
  const char* file;
  std::vector<std::string> lines;
};
const std::vector<FactionText>& factiontexts();

// Words wrapped into lines of at most width characters.
std::vector<std::string> wrap(const std::string& text, size_t width);

}  // namespace gendata
