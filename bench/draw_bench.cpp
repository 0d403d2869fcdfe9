// The drawing hot paths at the battle's display size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/app.h"
#include "platform/fonts.h"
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
      // The edge itself is outside: at y 32, x 2 gives 900, which is not below 900, while x 3
      // gives 841 and is drawn.
      bool in = dx * dx + dy * dy < 30 * 30;
      p.pixels.push_back(in ? to565(rgbcolor(x * 4, y * 4, 128)) : 0);
      p.black.push_back(!in);
    }
  return item;
}

void FillAndPresent(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment, so the benchmark can also be run
  // against another one.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  bool window = app::init("bench");
  drawinitialize(1024, 768);
  int k = 0;
  for (auto _ : state) {
    // Odd frames are black and even ones blue, so each flip presents a changed picture.
    surfacefill(++k & 1 ? 0 : rgbcolor(0, 0, 80));
    pageflip();
    benchmark::ClobberMemory();
  }
  state.SetLabel(window ? "software renderer, dummy video" : "no window");
  app::shutdown();
}
BENCHMARK(FillAndPresent)->Unit(benchmark::kMillisecond);

void RotatedAlphaSprites1000(benchmark::State& state) {
  drawinitialize(1024, 768);
  TPictureCollectionItem item = roundsprite();
  bool opaque = state.range(0) == 1;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      int x = (i * 97) % 1024, y = (i * 61) % 768;
      // The blended case uses alpha 64 to 253 and so never reaches the 255 of the opaque case.
      // Position and angle vary with i but repeat in every pass, which keeps passes comparable.
      spritedrawrotatedalpha(&item, x, y, 64, 64, 0, 0.5, 0.5, i * 7, opaque ? 255 : 64 + i % 190);
    }
    benchmark::ClobberMemory();
  }
  // Counts sprites, not passes, so the reported rate is per sprite.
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
    // Clearing inside the timed loop makes all 200 different texts render again; the cost of
    // clearing is measured too.
    if (cold) textcacheclear();
    // Eight columns and 25 rows; the last text starts at 840, 360, well inside the surface.
    for (int i = 0; i < 200; ++i) canvastextout((i % 8) * 120, (i / 8) * 15, "Hull " + std::to_string(i) + "%");
    benchmark::ClobberMemory();
  }
  state.SetLabel(cold ? "rendered every time" : "from the cache");
}
BENCHMARK(Texts200)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
