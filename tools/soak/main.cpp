// The soak's command line. Plays the seeded battles for a number of ticks,
// writes the checkpoints to a file, and fails when the resident memory grew
// from the warm-up to the end by more than the bound.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "app/soak.h"
#include "platform/app.h"

#if defined(__SANITIZE_ADDRESS__)
// Freed memory held back to catch late uses would read as growth: a small
// hold-back keeps the memory check meaningful. The environment overrides it.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:detect_leaks=1"; }
// The sanitizer's own records (the stacks of allocations among them) grow
// on top of what the game holds.
constexpr long defaultgrowthmb = 64;
#else
constexpr long defaultgrowthmb = 16;
#endif

namespace {

const char usage[] =
    "usage: soak [--seed N] [--ticks N] [--every N] [--warmup N] [--growth-mb N] [--dump FILE]\n"
    "Plays seeded battles of two fleets of nine with random keys for N ticks (54000:\n"
    "half an hour), one battle after another; writes the state and a screen hash every\n"
    "--every ticks (500) to FILE, and fails when the resident memory grew by more\n"
    "than --growth-mb (16; 64 under AddressSanitizer) from tick --warmup (3000)\n"
    "to the end.\n";

bool number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == 0 && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions o;
  long growthmb = defaultgrowthmb;
  std::string dumpfile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    long v = 0;
    bool has = i + 1 < argc;
    if (a == "--help") {
      std::cout << usage;
      return 0;
    } else if (a == "--dump" && has) {
      dumpfile = argv[++i];
    } else if (has && number(argv[i + 1], 0, 100000000, v) &&
               (a == "--seed" || a == "--ticks" || a == "--every" || a == "--warmup" || a == "--growth-mb")) {
      ++i;
      if (a == "--seed") o.seed = static_cast<uint32_t>(v);
      else if (a == "--ticks") o.ticks = static_cast<int>(v);
      else if (a == "--every") o.every = static_cast<int>(v);
      else if (a == "--warmup") o.warmup = static_cast<int>(v);
      else growthmb = v;
    } else {
      std::cerr << "soak: bad argument \"" << a << "\"\n" << usage;
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!app::init("Voidfront soak")) return 1;
  std::ofstream file;
  if (!dumpfile.empty()) file.open(dumpfile, std::ios::binary | std::ios::trunc);
  std::ostream nowhere(nullptr);
  std::ostream& dump = dumpfile.empty() ? nowhere : file;
  int status = 0;
  try {
    SoakResult r = soak(o, dump);
    std::cout << "soak: " << r.ticks << " ticks in " << r.battles << " battles, resident memory " << r.warmupkb / 1024
              << " MB at tick " << o.warmup << ", " << r.endkb / 1024 << " MB at the end\n";
    if (r.warmupkb > 0 && r.endkb - r.warmupkb > growthmb * 1024) {
      std::cerr << "soak: resident memory grew by " << (r.endkb - r.warmupkb) / 1024 << " MB\n";
      status = 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "soak: " << e.what() << "\n";
    status = 1;
  }
  if (!dumpfile.empty() && !(file.flush())) {
    std::cerr << "soak: cannot write " << dumpfile << "\n";
    status = 1;
  }
  app::shutdown();
  return status;
}
