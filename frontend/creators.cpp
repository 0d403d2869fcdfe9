#include "frontend/creators.h"

#include "platform/cp1250.h"

namespace {

std::string folded(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(cp1250lower(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace

bool iscreatorname(const std::string& user) {
  for (const char* name : placeholdercreatornames)
    if (folded(user) == folded(name)) return true;
  return false;
}
