#include "platform/scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Viewport letterbox(int sw, int sh, int ww, int wh) {
  if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) return {0, 0, std::max(ww, 0), std::max(wh, 0), 0};
  // SDL's logical size works in floats; the same sums give the same edges.
  float want = static_cast<float>(sw) / sh, real = static_cast<float>(ww) / wh;
  if (std::fabs(want - real) < 0.0001f) return {0, 0, ww, wh, static_cast<float>(ww) / sw};
  if (want > real) {
    float scale = static_cast<float>(ww) / sw;
    int h = static_cast<int>(std::floor(sh * scale));
    return {0, (wh - h) / 2, ww, h, scale};
  }
  float scale = static_cast<float>(wh) / sh;
  int w = static_cast<int>(std::floor(sw * scale));
  return {(ww - w) / 2, 0, w, wh, scale};
}

namespace {

// A pixel with a channel in each 16 bits: one multiply weighs all three.
inline uint64_t spread565(uint16_t p) {
  uint64_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return ((r << 3 | r >> 2) << 32) | ((g << 2 | g >> 4) << 16) | (b << 3 | b >> 2);
}
// Half of the last place in each channel, so the weighing rounds.
constexpr uint64_t halves = 0x0000008000800080ull;
inline uint32_t pack(uint64_t v) { return uint32_t((v & 0xFF) | ((v >> 8) & 0xFF00) | ((v >> 16) & 0xFF0000)); }

}  // namespace

void Scaler::taps(std::vector<Tap>& out, int source, int target) {
  out.resize(target);
  for (int i = 0; i < target; ++i) {
    // The centre of target pixel i in source pixels, less half a pixel, in
    // 16.16 fixed point.
    int64_t u = ((2 * static_cast<int64_t>(i) + 1) * source * 65536) / (2 * static_cast<int64_t>(target)) - 32768;
    if (u < 0) u = 0;
    int first = static_cast<int>(u >> 16);
    uint32_t right = static_cast<uint32_t>(u >> 8) & 255;
    if (first >= source - 1) first = source - 1, right = 0;
    out[i] = {first, right};
  }
}

// Source row `row` converted and scaled to the target width, kept in a slot
// of the row cache.
const uint32_t* Scaler::horizontal(const uint16_t* src, int sw, int row, int slot) {
  std::vector<uint32_t>& out = cached_[slot];
  cachedrow_[slot] = row;
  const uint16_t* in = src + static_cast<size_t>(row) * sw;
  if (dw_ == sw) {
    for (int x = 0; x < sw; ++x) out[x] = xrgb(in[x]);
    return out.data();
  }
  uint64_t* c = converted_.data();
  for (int x = 0; x < sw; ++x) c[x] = spread565(in[x]);
  c[sw] = c[sw - 1];
  for (int x = 0; x < dw_; ++x) {
    const Tap t = columns_[x];
    const uint64_t sum = c[t.first] * (256 - t.right) + c[t.first + 1] * t.right + halves;
    out[x] = pack((sum >> 8) & 0xFF00FF00FFull);
  }
  return out.data();
}

void Scaler::scale(const uint16_t* src, int sw, int sh, uint32_t* dst, int pitch, int dw, int dh) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  if (sw != sw_ || sh != sh_ || dw != dw_ || dh != dh_) {
    sw_ = sw, sh_ = sh, dw_ = dw, dh_ = dh;
    taps(columns_, sw, dw);
    taps(rows_, sh, dh);
    converted_.assign(static_cast<size_t>(sw) + 1, 0);
    for (auto& row : cached_) row.assign(dw, 0);
  }
  // The picture changes between frames: nothing cached survives one.
  cachedrow_[0] = cachedrow_[1] = -1;
  auto row = [&](int wanted) -> const uint32_t* {
    for (int s = 0; s < 2; ++s)
      if (cachedrow_[s] == wanted) return cached_[s].data();
    // Rows are wanted top to bottom: the upper one of the two is done with.
    return horizontal(src, sw, wanted, cachedrow_[0] < cachedrow_[1] ? 0 : 1);
  };
  for (int y = 0; y < dh; ++y) {
    const Tap t = rows_[y];
    uint32_t* out = dst + static_cast<size_t>(y) * pitch;
    const uint32_t* upper = row(t.first);
    if (!t.right) {
      std::memcpy(out, upper, static_cast<size_t>(dw) * 4);
      continue;
    }
    const uint32_t* lower = row(t.first + 1);
    // Byte by byte in 16 bits: the form the compiler turns into vector code.
    const auto* a = reinterpret_cast<const uint8_t*>(upper);
    const auto* b = reinterpret_cast<const uint8_t*>(lower);
    auto* o = reinterpret_cast<uint8_t*>(out);
    const uint16_t wb = static_cast<uint16_t>(t.right), wa = static_cast<uint16_t>(256 - t.right);
    for (int i = 0; i < dw * 4; ++i) o[i] = static_cast<uint8_t>((a[i] * wa + b[i] * wb + 128) >> 8);
  }
}
