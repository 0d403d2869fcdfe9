// One running battle tick, two fleets of nine, on the generated data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/runner.h"
#include "platform/app.h"
#include "platform/files.h"

// Times single steps of a nine-against-nine battle with a fixed seed; set-up and the first step
// stay outside the timed loop, the dummy drivers are set before app::init, and the inner block
// destroys the runner before app::shutdown.
static void RunningTickNineAgainstNine(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  files::setprogramfolder(VOIDFRONT_BUILD_DIR);
  app::init("bench");
  {
    RunnerOptions o;
    o.fleet1 = {0, 1, 2, 3, 5, 7, 8, 9, 10};
    o.fleet2 = {41, 42, 43, 44, 45, 46, 50, 55, 56};
    o.seed = 5;
    BattleRunner runner(o);
    KeyScript keys = KeyScript::parse("1 RETURN");
    runner.step(keys);
    for (auto _ : state) runner.step(keys);
  }
  app::shutdown();
}
BENCHMARK(RunningTickNineAgainstNine)->Unit(benchmark::kMillisecond);
