#include "platform/surface.h"

#include <algorithm>
#include <vector>

#include "platform/editbox.h"
#include "platform/present.h"

namespace {

struct Surface {
  int width = 1024;
  int height = 768;
  std::vector<uint16_t> pixels = std::vector<uint16_t>(1024 * 768, 0);
};

bool drawingon = true;

Surface& surf() {
  static Surface s;
  return s;
}

}  // namespace

void drawinitialize(int width, int height) {
  Surface& s = surf();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);
}

int surfacewidth() { return surf().width; }
int surfaceheight() { return surf().height; }
uint16_t* surfacepixels() { return surf().pixels.data(); }

uint16_t to565(TColor c) {
  return static_cast<uint16_t>(((colorred(c) >> 3) << 11) | ((colorgreen(c) >> 2) << 5) | (colorblue(c) >> 3));
}

TColor from565(uint16_t p) {
  // Spread the top bits into the low ones so that white stays 255, 255, 255.
  int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return rgbcolor((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

std::vector<uint16_t> presentedpixels() {
  Surface& s = surf();
  std::vector<uint16_t> frame = s.pixels;
  // The boxes go through the same drawing as on the window, onto a copy.
  editdrawonto(frame.data(), s.width, s.height);
  return frame;
}

void surfacedrawing(bool on) { drawingon = on; }
bool surfacedrawingon() { return drawingon; }

void surfacefill(TColor color) {
  if (!drawingon) return;
  Surface& s = surf();
  // One row pixel by pixel, the rest as block copies of it: a 16-bit fill
  // loop is not vectorised at -O2.
  uint16_t* first = s.pixels.data();
  std::fill(first, first + s.width, to565(color));
  for (int y = 1; y < s.height; ++y) std::copy(first, first + s.width, first + static_cast<size_t>(y) * s.width);
}

void pageflip() {
  if (!drawingon) return;
  Surface& s = surf();
  present::frame(s.pixels.data(), s.width, s.height);
}
