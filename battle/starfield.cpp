// The star field and the background tiles. The stars do not zoom and scroll
// slower than the world (0.8 and 0.666666 of it), so they read as far away.
#include "battle/starfield.h"

#include <algorithm>

#include "app/form.h"
#include "battle/view.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

double hvezdyx[hvezdymax + 1], hvezdyy[hvezdymax + 1];
double hvezdy2x[hvezdymax + 1], hvezdy2y[hvezdymax + 1];
int32_t hvezdykind[hvezdymax + 1];

namespace {

constexpr TColor white = 16777215;
constexpr TColor nearcolour[5] = {6316128, 10518656, 10526880, 13680832, 15790320};
constexpr TColor streakcolour[5] = {13598816, 14704768, 15757472, 13668544, 16744448};  // races above 6
constexpr TColor farcolour[5] = {6316128, 8421504, 7381152, 12632256, 15790320};

// The tile grid is laid out for a 660 x 520 background picture.
constexpr double tilew = 660, tileh = 520;
constexpr double tilestartx[10] = {0, -660, 0, 660, -660, 0, 660, -660, 0, 660};
constexpr double tilestarty[10] = {0, -520, -520, -520, 0, 0, 0, 520, 520, 520};

int starcount(int32_t count) { return std::clamp<int32_t>(count, 0, hvezdymax); }
int kindof(int i) { return std::clamp<int32_t>(hvezdykind[i], 0, 4); }

void wrap(double& v, int size) {
  if (v < 0) v += size;
  if (v > size) v -= size;
}

}  // namespace

void TForm1::generujhvezdy() {
  hvezdycount = screenwidth == 800 ? 244 : 400;
  for (int i = 1; i <= starcount(hvezdycount); ++i) {
    hvezdyx[i] = Random(screenwidth);
    hvezdyy[i] = Random(screenheight);
    hvezdy2x[i] = Random(screenwidth);
    hvezdy2y[i] = Random(screenheight);
    hvezdykind[i] = Random(5);
  }
  TCanvas& canvas = surfacecanvas();
  canvas.Pen.Color = white;
  canvas.Brush.Color = 65535;
  for (int k = 1; k <= 9; ++k) {
    backgroundx[k] = tilestartx[k];
    backgroundy[k] = tilestarty[k];
  }
  canvasrelease();
}

void TForm1::vykreslihvezdy() {
  TCanvas& canvas = surfacecanvas();
  canvas.Pen.Color = white;
  Tlod* player = lodecount >= 1 ? lode[1] : nullptr;
  double vx = 0, vy = 0;
  if (frozen != 1 && player) {
    // The player's motion of this tick, reversed.
    int a = byteangle(player->course - 128);
    double divisor = enginedivisor(*player);
    vx = bytecos(a) * player->speed / divisor;
    vy = bytesin(a) * player->speed / divisor;
  }
  const double wx = 0.666666 * vx, wy = 0.666666 * vy;
  const double speed = player ? player->speed : 0;
  const bool fast = speed > 13.0 / meritko;
  if (background == "space") {
    for (int i = 1; i <= starcount(hvezdycount); ++i) {
      hvezdyx[i] += 0.8 * vx;
      hvezdyy[i] += 0.8 * vy;
      hvezdy2x[i] += wx;
      hvezdy2y[i] += wy;
      wrap(hvezdyx[i], screenwidth);
      wrap(hvezdyy[i], screenheight);
      wrap(hvezdy2x[i], screenwidth);
      wrap(hvezdy2y[i], screenheight);
      const double x = hvezdyx[i], y = hvezdyy[i];
      canvas.Pen.Color = nearcolour[kindof(i)];
      if (!fast) canvasrectangle(R(x - 1), R(y - 1), R(x + 1), R(y + 1));
      // Only the streaks show this palette: the dot above is already drawn.
      if (player && player->race > 6) canvas.Pen.Color = streakcolour[kindof(i)];
      if (fast && i % 3 == 0) {
        canvasmoveto(R(x), R(y));
        canvaslineto(R(x - bytecos(player->course) * speed * meritko / 2),
                     R(y - bytesin(player->course) * speed * meritko / 2));
      }
      canvaspixel(R(hvezdy2x[i]), R(hvezdy2y[i]), farcolour[kindof(i)]);
    }
    canvasrelease();
  } else {
    canvasrelease();
    for (int k = 1; k <= 9; ++k) {
      backgroundx[k] += vx;
      backgroundy[k] += vy;
      // A tile that jumps ahead too early jumps straight back and waits out of
      // sight until the other two of its row have moved on.
      if (backgroundx[k] + tilew < 0) backgroundx[k] += 3 * tilew;
      if (backgroundx[k] > screenwidth) backgroundx[k] -= 3 * tilew;
      if (backgroundy[k] + tileh < 0) backgroundy[k] += 3 * tileh;
      if (backgroundy[k] > screenheight) backgroundy[k] -= 3 * tileh;
      spritedraw(imageitem(ImageListBackground, 0), R(backgroundx[k]), R(backgroundy[k]), 0);
    }
  }
  scrollx = vx;
  scrolly = vy;
}
