// The largest battle the game holds, tick by tick through the runner, beside
// the frame floor of the same machine: filling and presenting one back
// surface. Ticks alternate between drawn and undrawn, so both halves sample
// the same moments of the one battle; the drawn tick is the time reported,
// in processor time of the one thread the game runs on.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/runner.h"
#include "battle/view.h"
#include "bench/largestbattle.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace {

// The thread's own processor time: on one core, and steady on a machine
// that other work shares.
double cpums() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double peakresidentmb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// One fill and present of the back surface, the least any frame costs.
double framefloorms(int frames) {
  const double start = cpums();
  for (int k = 0; k < frames; ++k) {
    surfacefill(k & 1 ? 0 : rgbcolor(0, 0, 80));
    pageflip();
  }
  return (cpums() - start) / frames;
}

void LargestBattle(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  largestbattle::ProgramFolder folder(std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data");
  app::init("bench");
  {
    RunnerOptions o;
    o.battle = largestbattle::name;
    o.seed = 27;
    o.effectslevel = 3;
    BattleRunner runner(o);
    const KeyScript script = KeyScript::parse(largestbattle::keys);
    for (int t = 0; t < largestbattle::warmupticks; ++t) runner.step(script);
    const double floor = framefloorms(200);

    double drawn = 0, undrawn = 0;
    largestbattle::Action sum;
    for (auto _ : state) {
      const double start = cpums();
      runner.step(script);
      const double mid = cpums();
      surfacedrawing(false);
      runner.step(script);
      surfacedrawing(true);
      const double end = cpums();
      state.SetIterationTime((mid - start) / 1e3);
      drawn += mid - start;
      undrawn += end - mid;
      largestbattle::Action a = largestbattle::action(runner.form());
      sum.ships += a.ships;
      sum.fighters += a.fighters;
      sum.torpedoes += a.torpedoes;
      sum.pulses += a.pulses;
      sum.beams += a.beams;
    }
    const double n = static_cast<double>(state.iterations());
    const double tick = drawn / n;
    state.counters["tick_ms"] = tick;
    state.counters["sim_ms"] = undrawn / n;
    state.counters["draw_ms"] = (drawn - undrawn) / n;
    state.counters["floor_ms"] = floor;
    state.counters["tick_per_floor"] = floor > 0 ? tick / floor : 0;
    state.counters["peak_rss_MB"] = peakresidentmb();
    state.counters["ships"] = sum.ships / n;
    state.counters["fighters"] = sum.fighters / n;
    state.counters["torpedoes"] = sum.torpedoes / n;
    state.counters["pulses"] = sum.pulses / n;
    state.counters["beams"] = sum.beams / n;
    state.counters["zoom"] = meritko;
    state.SetLabel(std::to_string(surfacewidth()) + " x " + std::to_string(surfaceheight()) + ", effects " +
                   std::to_string(runner.form().effectslevel));
  }
  app::shutdown();
}
// A fixed count: every run measures the same ticks of the battle.
BENCHMARK(LargestBattle)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
