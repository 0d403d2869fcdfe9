/*
 * Gathers the target groups into one list, looks a target up by name and runs it on one input,
 * turning a FileError into false. preparefolder has to come before the first feed, because the
 * targets' files are resolved against the program folder it sets.
 */
#include "tests/fuzz/entries.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>

#include "app/form.h"
#include "platform/fileerror.h"
#include "platform/files.h"

namespace fuzz {

const std::vector<Target>& targets() {
  // Filled on the first call rather than as a global, since the groups are globals of other source
  // files and might not be constructed yet during static initialisation.
  static const std::vector<Target> all = [] {
    std::vector<Target> t;
    for (const auto* group : {&gamefiletargets, &playerfiletargets, &mediatargets, &battletargets})
      t.insert(t.end(), group->begin(), group->end());
    return t;
  }();
  return all;
}

const Target* find(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return &t;
  return nullptr;
}

void preparefolder(const std::filesystem::path& root) {
  const char* other = std::getenv("VOIDFRONT_FUZZ_DATA");
  const std::filesystem::path data = other ? std::filesystem::path(other) : std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data";
  std::filesystem::create_directories(root);
  std::filesystem::copy(data, root / "data",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  files::setprogramfolder(root);
}

bool feed(const Target& target, std::string_view bytes) {
  try {
    target.run(bytes);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

// Not the game's synced write: the targets write a file per input.
void writefile(const std::string& relative, std::string_view bytes) {
  std::ofstream out(files::resolve(relative), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream reports a failed open or write only through its state. The runtime_error is no
  // FileError, so feed lets it out instead of counting it as a refusal.
  if (!out.flush()) throw std::runtime_error("cannot write " + relative);
}

void steps(std::initializer_list<std::function<void()>> all) {
  std::exception_ptr first;
  for (const auto& s : all) {
    try {
      s();
    } catch (const FileError&) {
      // Later refusals are dropped; an exception of another type leaves at once and skips the
      // remaining steps.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

TForm1& form() {
  static TForm1* f = new TForm1;  // never destroyed: the targets run until the process ends
  return *f;
}

}  // namespace fuzz
