// Sprite drawing, the hot path of every battle frame. Scaled and turned
// sprites map each destination pixel back into the frame (nearest pixel) in
// 16.16 fixed point; each row is clipped to the frame beforehand, so the inner
// loop has no tests but the colour key.
#include <algorithm>
#include <cmath>

#include "platform/spritedata.h"
#include "platform/surface.h"

namespace {

struct Frame {
  const uint32_t* base = nullptr;  // top-left pixel of the frame
  int stride = 0;
  int w = 0, h = 0;
};

bool frameof(TPictureCollectionItem* item, int frame, Frame& f) {
  if (!item || frame < 0 || frame >= framecount(item)) return false;
  const SpriteData& d = spritedata(*item);
  f.w = itemwidth(item);
  f.h = itemheight(item);
  f.stride = d.width;
  int cols = d.width / f.w;
  f.base = d.px.data() + static_cast<size_t>(frame / cols) * f.h * d.width + static_cast<size_t>(frame % cols) * f.w;
  return true;
}

// 565 with its channels apart, with room for an 8-bit factor each.
inline uint64_t spread(uint32_t p) {
  return (p & 0x1F) | (static_cast<uint64_t>(p & 0x7E0) << 16) | (static_cast<uint64_t>(p & 0xF800) << 32);
}

inline uint16_t blend(uint16_t dst, uint32_t src, uint32_t a) {
  uint64_t m = spread(src) * a + spread(dst) * (256 - a);
  return static_cast<uint16_t>(((m >> 8) & 0x1F) | ((m >> 24) & 0x7E0) | ((m >> 40) & 0xF800));
}

int64_t floordiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceildiv(int64_t a, int64_t b) { return -floordiv(-a, b); }

// Steps i with 0 <= start + i * step < limit, narrowed into [lo, hi].
void clipsteps(int64_t start, int64_t step, int64_t limit, int64_t& lo, int64_t& hi) {
  if (step == 0) {
    if (start < 0 || start >= limit) hi = lo - 1;
    return;
  }
  int64_t a = step > 0 ? ceildiv(-start, step) : ceildiv(limit - 1 - start, step);
  int64_t b = step > 0 ? floordiv(limit - 1 - start, step) : floordiv(-start, step);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

int64_t fixed(double v) { return static_cast<int64_t>(std::floor(v * 65536.0 + 0.5)); }

template <bool Blend>
void maprow(uint16_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Frame& f, uint32_t a) {
  auto uu = static_cast<uint32_t>(u), vv = static_cast<uint32_t>(v);
  auto duu = static_cast<uint32_t>(du), dvv = static_cast<uint32_t>(dv);
  const uint32_t* base = f.base;
  const size_t stride = f.stride;
  for (int i = 0; i < n; ++i, uu += duu, vv += dvv) {
    uint32_t p = base[(vv >> 16) * stride + (uu >> 16)];
    if (p & SpriteData::skip) continue;
    out[i] = Blend ? blend(out[i], p, a) : static_cast<uint16_t>(p);
  }
}

// The frame scaled to w x h, the point at fractions (cx, cy) of it on (x, y),
// turned by a byte angle clockwise on screen.
void drawmapped(const Frame& f, int x, int y, int w, int h, double cx, double cy, int angle, int alpha) {
  if (w <= 0 || h <= 0 || alpha <= 0) return;
  // Cosine and sine in 16.16, so that quarter turns are exact.
  double c = static_cast<double>(fixed(bytecos(angle))) / 65536.0;
  double s = static_cast<double>(fixed(bytesin(angle))) / 65536.0;
  double left = -cx * w, top = -cy * h, right = left + w, bottom = top + h;
  double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
  for (double lx : {left, right})
    for (double ly : {top, bottom}) {
      double X = lx * c - ly * s, Y = lx * s + ly * c;
      minx = std::min(minx, X), maxx = std::max(maxx, X);
      miny = std::min(miny, Y), maxy = std::max(maxy, Y);
    }
  int sw = surfacewidth(), sh = surfaceheight();
  auto clampi = [](double v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
  };
  int x0 = clampi(std::floor(x + minx) - 1, 0, sw), x1 = clampi(std::ceil(x + maxx) + 1, -1, sw - 1);
  int y0 = clampi(std::floor(y + miny) - 1, 0, sh), y1 = clampi(std::ceil(y + maxy) + 1, -1, sh - 1);
  if (x0 > x1 || y0 > y1) return;
  double kx = static_cast<double>(f.w) / w, ky = static_cast<double>(f.h) / h;
  int64_t du = fixed(c * kx), dv = fixed(-s * ky);
  int64_t ulimit = static_cast<int64_t>(f.w) << 16, vlimit = static_cast<int64_t>(f.h) << 16;
  bool opaque = alpha >= 255;
  uint16_t* pixels = surfacepixels();
  for (int py = y0; py <= y1; ++py) {
    double X = x0 + 0.5 - x, Y = py + 0.5 - y;
    int64_t u = fixed(((X * c + Y * s) - left) * kx);
    int64_t v = fixed(((Y * c - X * s) - top) * ky);
    int64_t lo = 0, hi = x1 - x0;
    clipsteps(u, du, ulimit, lo, hi);
    clipsteps(v, dv, vlimit, lo, hi);
    if (lo > hi) continue;
    uint16_t* out = pixels + static_cast<size_t>(py) * sw + x0 + lo;
    int n = static_cast<int>(hi - lo + 1);
    if (opaque) maprow<false>(out, n, u + lo * du, v + lo * dv, du, dv, f, 256);
    else maprow<true>(out, n, u + lo * du, v + lo * dv, du, dv, f, static_cast<uint32_t>(alpha));
  }
}

}  // namespace

void spritedraw(TPictureCollectionItem* item, int x, int y, int frame) {
  Frame f;
  if (!frameof(item, frame, f)) return;
  int sw = surfacewidth(), sh = surfaceheight();
  int x0 = std::max(x, 0), x1 = std::min(x + f.w, sw);
  int y0 = std::max(y, 0), y1 = std::min(y + f.h, sh);
  if (x0 >= x1) return;
  uint16_t* pixels = surfacepixels();
  for (int py = y0; py < y1; ++py) {
    const uint32_t* src = f.base + static_cast<size_t>(py - y) * f.stride + (x0 - x);
    uint16_t* out = pixels + static_cast<size_t>(py) * sw + x0;
    for (int i = 0; i < x1 - x0; ++i)
      if (!(src[i] & SpriteData::skip)) out[i] = static_cast<uint16_t>(src[i]);
  }
}

void spritedrawalpha(TPictureCollectionItem* item, int left, int top, int right, int bottom, int frame, int alpha) {
  Frame f;
  if (frameof(item, frame, f)) drawmapped(f, left, top, right - left, bottom - top, 0, 0, 0, alpha);
}

void spritedrawrotated(TPictureCollectionItem* item, int x, int y, int w, int h, int frame, double cx, double cy,
                       int angle) {
  spritedrawrotatedalpha(item, x, y, w, h, frame, cx, cy, angle, 255);
}

void spritedrawrotatedalpha(TPictureCollectionItem* item, int x, int y, int w, int h, int frame, double cx,
                            double cy, int angle, int alpha) {
  Frame f;
  if (frameof(item, frame, f)) drawmapped(f, x, y, w, h, cx, cy, angle, alpha);
}
