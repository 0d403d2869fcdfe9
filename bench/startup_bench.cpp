// From program start to the first login frame: the platform's start, the
// form's resources and FormCreate, and the menu tick whose SPACE skips the
// splash. The splash's holds run on the virtual clock, so only the work counts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/programrunner.h"
#include "bench/largestbattle.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/sound.h"

namespace {

void StartToLoginFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  largestbattle::ProgramFolder folder(std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data");
  const KeyScript keys = KeyScript::parse("1 KEY SPACE\n");
  bool atlogin = true;
  for (auto _ : state) {
    app::init("bench");
    std::optional<ProgramRunner> program(std::in_place, ProgramOptions{});
    program->step(keys);
    atlogin = atlogin && program->form().menustate == 2;
    state.PauseTiming();
    // A later start must not find the fonts' texts and the sounds ready.
    program.reset();
    soundclear();
    textcacheclear();
    app::shutdown();
    state.ResumeTiming();
  }
  if (!atlogin) state.SkipWithError("the first tick did not reach the login screen");
}
BENCHMARK(StartToLoginFrame)->Unit(benchmark::kMillisecond);

}  // namespace
