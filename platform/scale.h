#pragma once
// Scaling the 16-bit back surface into a 32-bit window picture without a
// graphics card. The filter is the one a graphics card applies to a texture
// drawn at another size (bilinear, sampled at pixel centres, edges clamped),
// so a window shows the same picture whichever way it is presented.
#include <cstdint>
#include <vector>

// Where the picture stands in a window: the largest rectangle of its shape,
// centred, by the rule of SDL's logical size (so the mouse maps the same way
// on both present paths).
struct Viewport {
  int x, y, width, height;
  float scale;  // window pixels per source pixel
};
Viewport letterbox(int sourcewidth, int sourceheight, int windowwidth, int windowheight);

// Back-surface pixel to 0x00RRGGBB, the low bits filled from the high ones.
inline uint32_t xrgb(uint16_t p) {
  uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Keeps its tables and rows between frames: a frame allocates nothing once
// the sizes stand.
class Scaler {
 public:
  // Writes dw x dh pixels at dst, pitch counted in pixels.
  void scale(const uint16_t* src, int sw, int sh, uint32_t* dst, int pitch, int dw, int dh);

 private:
  struct Tap {
    int first;       // the left (upper) source pixel; the other is the next one
    uint32_t right;  // weight of the other, 0..255 of 256
  };
  void taps(std::vector<Tap>& out, int source, int target);
  const uint32_t* horizontal(const uint16_t* src, int sw, int row, int slot);

  int sw_ = 0, sh_ = 0, dw_ = 0, dh_ = 0;
  std::vector<Tap> columns_, rows_;
  std::vector<uint64_t> converted_;  // a source row, a channel in each 16 bits
  std::vector<uint32_t> cached_[2];  // two scaled source rows
  int cachedrow_[2] = {-1, -1};
};
