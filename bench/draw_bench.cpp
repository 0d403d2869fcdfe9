// The drawing hot paths at the battle's display size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/present.h"
#include "platform/scale.h"
#include "platform/surface.h"

namespace {

// A 64 x 64 round sprite on black, as ship and smoke pictures are.
TPictureCollectionItem roundsprite() {
  TPictureCollectionItem item;
  TPicture& p = item.Picture;
  p.width = p.height = 64;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int dx = x - 32, dy = y - 32;
      // The comparison is strict, so the disc spans x 3 to 61 on the middle row: at x = 2, dx is
      // -30 and 900 < 900 fails, leaving that pixel black.
      bool in = dx * dx + dy * dy < 30 * 30;
      p.pixels.push_back(in ? to565(rgbcolor(x * 4, y * 4, 128)) : 0);
      p.black.push_back(!in);
    }
  return item;
}

void FillAndPresent(benchmark::State& state) {
  // The last argument 0 keeps a driver already set in the environment, so the run can be pointed
  // at another one.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  bool window = app::init("bench");
  drawinitialize(1024, 768);
  int k = 0;
  for (auto _ : state) {
    // k is raised before the test, so frames alternate black, blue, black, and each differs from
    // the one before.
    surfacefill(++k & 1 ? 0 : rgbcolor(0, 0, 80));
    pageflip();
    benchmark::ClobberMemory();
  }
  state.SetLabel(window ? std::string(present::name(present::path())) + " path, dummy video" : "no window");
  app::shutdown();
}
BENCHMARK(FillAndPresent)->Unit(benchmark::kMillisecond);

// The window's scaler alone: the frame of the back surface into a window of
// the size given, as the surface path presents it (0 x 0: 990 x 743, the
// window openbox leaves on a 1366 x 768 screen).
void ScaleToWindow(benchmark::State& state) {
  const int ww = state.range(0) ? static_cast<int>(state.range(0)) : 990;
  const int wh = state.range(1) ? static_cast<int>(state.range(1)) : 743;
  std::vector<uint16_t> frame(1024 * 768);
  // The product is shifted and cut to 16 bits, so neighbouring pixels differ: entry 0 is 0, entry
  // 1 is 28403.
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  const Viewport v = letterbox(1024, 768, ww, wh);
  std::vector<uint32_t> window(static_cast<size_t>(ww) * wh);
  Scaler scaler;
  for (auto _ : state) {
    // The target starts at the viewport's corner while the stride stays the full window width:
    // with ww 1920, v.x 240 and v.y 0, rows start at elements 240, 2160 and so on.
    scaler.scale(frame.data(), 1024, 768, window.data() + v.y * ww + v.x, ww, v.width, v.height);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(v.width) + " x " + std::to_string(v.height));
}
BENCHMARK(ScaleToWindow)->Args({0, 0})->Args({1366, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void RotatedAlphaSprites1000(benchmark::State& state) {
  drawinitialize(1024, 768);
  TPictureCollectionItem item = roundsprite();
  bool opaque = state.range(0) == 1;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      int x = (i * 97) % 1024, y = (i * 61) % 768;
      // The blended alpha runs from 64 to 253, so no sprite of that run is fully opaque or fully
      // transparent.
      spritedrawrotatedalpha(&item, x, y, 64, 64, 0, 0.5, 0.5, i * 7, opaque ? 255 : 64 + i % 190);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.SetLabel(opaque ? "alpha 255" : "blended");
}
BENCHMARK(RotatedAlphaSprites1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Texts200(benchmark::State& state) {
  drawinitialize(1024, 768);
  TCanvas& c = surfacecanvas();
  c.Font.Name = "default";
  c.Font.Size = 1;
  c.Font.Color = rgbcolor(0, 160, 255);
  c.Brush.Color = 0;
  bool cold = state.range(0) == 1;
  for (auto _ : state) {
    // Clearing lies inside the timed loop, so its own cost counts too. Without it only the first
    // pass would meet uncached texts.
    if (cold) textcacheclear();
    // All 200 strings differ, so none repeats within a pass. They fill 8 columns and 25 rows, the
    // last at (840, 360).
    for (int i = 0; i < 200; ++i) canvastextout((i % 8) * 120, (i / 8) * 15, "Hull " + std::to_string(i) + "%");
    benchmark::ClobberMemory();
  }
  state.SetLabel(cold ? "rendered every time" : "from the cache");
}
BENCHMARK(Texts200)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
