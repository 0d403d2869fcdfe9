// libFuzzer's entry for one target, named at build time.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fuzz/entries.h"

namespace {

std::filesystem::path root;
const fuzz::Target* target = nullptr;

// The error_code overload keeps a failed removal from throwing, which would terminate the process
// inside the exit handler.
void removeroot() {
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The last argument, 0, keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  target = fuzz::find(VOIDFRONT_FUZZ_TARGET);
  if (!target) std::abort();
  // The process id keeps parallel fuzzers out of each other's folders.
  root = std::filesystem::temp_directory_path() / ("voidfront-fuzz-" + std::to_string(::getpid()));
  removeroot();
  fuzz::preparefolder(root);
  std::atexit(removeroot);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::feed(*target, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
