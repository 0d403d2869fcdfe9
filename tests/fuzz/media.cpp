// Pictures, sounds and the path resolver.
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/imagelist.h"
#include "platform/sound.h"
#include "tests/fuzz/entries.h"

namespace {

void bmp(std::string_view bytes) { bmpdecode(bytes, "\\data\\fuzz.bmp"); }

void jpeg(std::string_view bytes) { jpegdecode(bytes, "\\data\\fuzz.jpg"); }

void wav(std::string_view bytes) {
  fuzz::writefile("\\data\\fuzz.wav", bytes);
  struct Cleared {
    ~Cleared() { soundclear(); }
  } cleared;
  soundadd("fuzz", "\\data\\fuzz.wav", false, 0);
}

// Names from outside (a typed user name, a battle file's picture) pass the
// plain-name check before they become paths: such a name must stay in its
// folder, whatever the letter case of the entries there.
void path(std::string_view bytes) {
  const std::string p(bytes);
  files::resolve(p);
  files::shownpath(p);
  const size_t half = p.size() / 2;
  files::comparefilenames(p.substr(0, half), p.substr(half));
  if (!files::isplainname(p)) return;
  for (const char* folder : {"\\data\\profiles", "\\data\\GAME\\special", "\\data\\scenarios\\"}) {
    const auto inside = files::resolve(std::string(folder) + "\\" + p);
    if (inside.parent_path() != files::resolve(folder))
      throw std::logic_error("a plain name left its folder: " + p);
  }
}

}  // namespace

const std::vector<fuzz::Target> fuzz::mediatargets = {{"bmp", bmp}, {"jpeg", jpeg}, {"wav", wav}, {"path", path}};
