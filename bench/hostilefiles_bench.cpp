// The peak memory that small hostile files cost the readers that meet them:
// sounds of a rate the mixer would blow up to gigabytes, and text files of
// millions of empty lines. Each is read in a child process of its own, so
// its peak resident memory is its own; a child that reads nothing gives the
// floor. A refused file shows as refused 1.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "frontend/battlefiles.h"
#include "frontend/profiles.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;

void put16(std::string& s, uint32_t v) { s += char(v & 255), s += char((v >> 8) & 255); }
void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

// A mono WAV of silence at 1 Hz: PCM, or IMA ADPCM (tag 0x11, 256-byte blocks).
std::string wavat1hz(bool adpcm, uint32_t databytes) {
  const uint32_t align = adpcm ? 256 : 2, bits = adpcm ? 4 : 16;
  std::string s = "RIFF";
  put32(s, (adpcm ? 40 : 36) + databytes);
  s += "WAVEfmt ";
  put32(s, adpcm ? 20 : 16), put16(s, adpcm ? 0x11 : 1), put16(s, 1), put32(s, 1), put32(s, align),
      put16(s, align), put16(s, bits);
  if (adpcm) put16(s, 2), put16(s, 505);
  s += "data";
  put32(s, databytes);
  return s + std::string(databytes, '\0');
}

struct Hostile {
  const char* name;
  const char* file;  // in the program folder
  std::string (*bytes)();
  void (*read)();    // throws FileError when the file is refused
};

std::string emptylines() { return std::string(40u << 20, '\n'); }

const Hostile cases[] = {
    {"nothing read", nullptr, nullptr, [] {}},
    {"PCM sound at 1 Hz, 20 KB", "data/x.wav", [] { return wavat1hz(false, 20000); },
     [] { soundadd("x", "data\\x.wav", false, 0); }},
    {"IMA ADPCM sound at 1 Hz, 4 KB", "data/x.wav", [] { return wavat1hz(true, 4096); },
     [] { soundadd("x", "data\\x.wav", false, 0); }},
    {"last.dt of 40 MB of empty lines", "data/profiles/last.dt", emptylines,
     [] {
       files::TextReader f("data\\profiles\\last.dt", fileformat::lastuser);
       auto form = std::make_unique<TForm1>();
       form->readlastuser(f);
     }},
    {"battle file of 40 MB of empty lines", "data/scenarios/x.dat", emptylines, [] { readbattleheader("x.dat"); }},
    {"profile of 40 MB of empty lines", "data/profiles/x.dat", emptylines,
     [] {
       files::TextReader f("data\\profiles\\x.dat", fileformat::profile);
       readprofile(f);
     }},
};

void HostileFile(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Hostile& c = cases[state.range(0)];
  state.SetLabel(c.name);
  const fs::path root = fs::temp_directory_path() / ("voidfront-hostile-" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const char* folder : {"data/profiles", "data/scenarios"}) fs::create_directories(root / folder);
  if (c.file) std::ofstream(root / c.file, std::ios::binary) << c.bytes();
  const fs::path saved = files::programfolder();
  files::setprogramfolder(root);
  double peakmb = 0, refused = 0;
  for (auto _ : state) {
    pid_t pid = ::fork();
    if (pid == 0) {
      int status = 0;
      try {
        c.read();
      } catch (const FileError&) {
        status = 1;
      } catch (...) {
        status = 2;
      }
      ::_exit(status);
    }
    int status = 0;
    struct rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) {
      state.SkipWithError("the reader failed otherwise than with a file error");
      break;
    }
    peakmb = usage.ru_maxrss / 1024.0;
    refused = WEXITSTATUS(status) == 1;
  }
  files::setprogramfolder(saved);
  fs::remove_all(root);
  state.counters["peak_rss_MB"] = peakmb;
  state.counters["refused"] = refused;
}
BENCHMARK(HostileFile)->DenseRange(0, std::size(cases) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
