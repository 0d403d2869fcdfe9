// Sprite drawing, the hot path of every battle frame. Scaled and turned
// sprites map each destination pixel back into the frame (nearest pixel) in
// 16.16 fixed point; each row is clipped to the sprite beforehand, so the inner
// loop has no tests but the colour key.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/spritedata.h"
#include "platform/surface.h"

namespace {

struct Frame {
  const uint32_t* base = nullptr;  // top-left pixel of the frame
  int stride = 0;
  int w = 0, h = 0;
  const SpriteData::Shape* shape = nullptr;
};

bool frameof(TPictureCollectionItem* item, int frame, Frame& f) {
  if (!item || frame < 0 || frame >= framecount(item)) return false;
  const SpriteData& d = spritedata(*item);
  f.w = d.framewidth;
  f.h = d.frameheight;
  f.stride = d.width;
  f.base = d.framepixels(frame);
  f.shape = &d.shapes[frame];
  return true;
}

// Blends with a 5-bit factor (0..32): the spread channels have room for it in
// one 32-bit word, as 16-bit colour has no finer steps to show anyway.
inline uint16_t blend(uint16_t dst, uint32_t src, uint32_t a) {
  uint32_t m = ((src & SpriteData::channels) * a + SpriteData::spread(dst) * (32 - a)) >> 5;
  return SpriteData::pack(m);
}

int64_t fixed(double v) {
  double t = v * 65536.0 + 0.5;
  auto i = static_cast<int64_t>(t);
  return i - (static_cast<double>(i) > t);  // floor, without a library call
}

// One axis of the sprite's own rectangle along a destination row, in
// destination pixels: a pixel is covered while start + i * step lies in
// 0 .. limit (limit excluded). The turn's cosine and sine are whole 16.16
// steps, so these sums are exact and a w x h sprite covers w x h pixels.
struct Axis {
  double step, limit;
  double inverse = step != 0 ? 1 / step : 0;  // for a first guess of the range
  bool inside(double start, int64_t i) const {
    double p = start + static_cast<double>(i) * step;
    return p >= 0 && p < limit;
  }
  // Narrows [lo, hi] to a close guess; the caller settles the ends exactly.
  void guess(double start, int64_t& lo, int64_t& hi) const {
    if (step == 0) {
      if (start < 0 || start >= limit) hi = lo - 1;
      return;
    }
    double a = -start * inverse, b = (limit - start) * inverse;
    if (a > b) std::swap(a, b);
    if (a > static_cast<double>(lo)) lo = static_cast<int64_t>(std::min(a, static_cast<double>(hi + 1)));
    if (b < static_cast<double>(hi)) hi = b < static_cast<double>(lo) ? lo - 1 : static_cast<int64_t>(b) + 1;
  }
};

// The frame position of a row's first pixel and its step, for n pixels: the
// rounded steps may carry a covered pixel's source a hair past the frame's
// edge, so then the row is moved back in, or, should it overhang both edges,
// its step is spread between them.
void fitrow(int64_t& start, int64_t& step, int64_t n, int64_t limit) {
  int64_t end = start + (n - 1) * step;
  const int64_t low = std::min(start, end), high = std::max(start, end);
  if (low >= 0 && high < limit) return;
  const int64_t shift = low < 0 ? -low : limit - 1 - high;
  if (low + shift >= 0 && high + shift < limit) {
    start += shift;
    return;
  }
  start = std::clamp<int64_t>(start, 0, limit - 1);
  end = std::clamp<int64_t>(end, 0, limit - 1);
  step = (end - start) / (n - 1);
}

// The frame's outline against a row's frame positions (u, v) + i * (du, dv)
// in 16.16: each direction's reach bounds i from one side, as a product with
// the reciprocal of its slope, taken once per sprite. Pixels outside fall on
// keyed-out ones and would leave the surface as it is; the reach is widened
// a little and the bounds by a pixel, so rounding never cuts a drawn one.
struct Cuts {
  int64_t du = 0, dv = 0;
  int upper = 0, lower = 0;  // directions bounding i from above, then from below
  std::array<std::array<double, 4>, SpriteData::directions> c{};  // x, y, reach, 1 / slope

  Cuts(const SpriteData::Shape& shape, int64_t du_, int64_t dv_) : du(du_), dv(dv_) {
    const auto& dirs = SpriteData::outline();
    const double dU = du / 65536.0, dV = dv / 65536.0;
    std::array<std::array<double, 4>, SpriteData::directions> below{};
    for (int k = 0; k < SpriteData::directions; ++k) {
      const double slope = dirs[k][0] * dU + dirs[k][1] * dV;
      // A level direction bounds nothing, or all: its reciprocal is +infinity
      // (never the -infinity of a -0 slope).
      const double inverse = slope != 0 ? 1 / slope : std::numeric_limits<double>::infinity();
      const std::array<double, 4> e{dirs[k][0], dirs[k][1], shape.reach[k] + 1e-3, inverse};
      if (inverse > 0) c[upper++] = e;
      else below[lower++] = e;
    }
    for (int k = 0; k < lower; ++k) c[upper + k] = below[k];
  }

  // Narrows [lo, hi] to the pixels inside the outline.
  void narrow(int64_t u, int64_t v, int64_t& lo, int64_t& hi) const {
    const double U = u / 65536.0, V = v / 65536.0;
    double a = static_cast<double>(lo), b = static_cast<double>(hi);
    for (int k = 0; k < upper; ++k) b = std::min(b, (c[k][2] - (c[k][0] * U + c[k][1] * V)) * c[k][3] + 1);
    for (int k = upper; k < upper + lower; ++k)
      a = std::max(a, (c[k][2] - (c[k][0] * U + c[k][1] * V)) * c[k][3] - 1);
    // A NaN (nought times infinity) leaves a bound as it was.
    if (a > b) {
      hi = lo - 1;
      return;
    }
    lo = std::max(lo, static_cast<int64_t>(a));
    hi = std::min(hi, static_cast<int64_t>(b));
  }
};

template <bool Blend>
void maprow(uint16_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Frame& f, uint32_t a) {
  auto uu = static_cast<uint32_t>(u), vv = static_cast<uint32_t>(v);
  auto duu = static_cast<uint32_t>(du), dvv = static_cast<uint32_t>(dv);
  const uint32_t* base = f.base;
  const size_t stride = f.stride;
  for (int i = 0; i < n; ++i, uu += duu, vv += dvv) {
    uint32_t p = base[(vv >> 16) * stride + (uu >> 16)];
    uint16_t d = out[i];
    uint16_t s = Blend ? blend(d, p, a) : SpriteData::pack(p);
    out[i] = (p & SpriteData::skip) ? d : s;
  }
}

// The frame scaled to w x h, the point at fractions (cx, cy) of it on (x, y),
// turned by a byte angle clockwise on screen.
void drawmapped(const Frame& f, int x, int y, int w, int h, double cx, double cy, int angle, int alpha) {
  int a = (std::min(alpha, 255) + 4) >> 3;
  if (w <= 0 || h <= 0 || a <= 0) return;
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
  // Steps along a row and from row to row; the rows start from the first
  // one in whole steps, so nothing but the first start is rounded.
  int64_t du = fixed(c * kx), dv = fixed(-s * ky), dudy = fixed(s * kx), dvdy = fixed(c * ky);
  const int64_t ulimit = static_cast<int64_t>(f.w) << 16, vlimit = static_cast<int64_t>(f.h) << 16;
  Axis ua{c, static_cast<double>(w)}, va{-s, static_cast<double>(h)};
  double X = x0 + 0.5 - x, Y = y0 + 0.5 - y;
  int64_t ufirst = fixed(((X * c + Y * s) - left) * kx), vfirst = fixed(((Y * c - X * s) - top) * ky);
  bool opaque = a >= 32;
  uint16_t* pixels = surfacepixels();
  const int64_t last = x1 - x0;
  Cuts cuts(*f.shape, du, dv);
  for (int py = y0; py <= y1; ++py) {
    const double Yrow = py + 0.5 - y;
    const double ul = (X * c + Yrow * s) - left, vl = (Yrow * c - X * s) - top;
    int64_t lo = 0, hi = last;
    ua.guess(ul, lo, hi);
    va.guess(vl, lo, hi);
    auto inside = [&](int64_t i) { return ua.inside(ul, i) && va.inside(vl, i); };
    while (lo <= hi && !inside(lo)) ++lo;
    while (lo <= hi && !inside(hi)) --hi;
    if (lo > hi) continue;
    while (lo > 0 && inside(lo - 1)) --lo;
    while (hi < last && inside(hi + 1)) ++hi;
    const int64_t n = hi - lo + 1;
    int64_t u = ufirst + (py - y0) * dudy + lo * du, v = vfirst + (py - y0) * dvdy + lo * dv;
    int64_t rowdu = du, rowdv = dv;
    fitrow(u, rowdu, n, ulimit);
    fitrow(v, rowdv, n, vlimit);
    int64_t from = 0, to = n - 1;
    if (!f.shape->full) {
      if (rowdu != cuts.du || rowdv != cuts.dv) cuts = Cuts(*f.shape, rowdu, rowdv);
      cuts.narrow(u, v, from, to);
    }
    if (from > to) continue;
    u += from * rowdu, v += from * rowdv;
    const int m = static_cast<int>(to - from + 1);
    uint16_t* out = pixels + static_cast<size_t>(py) * sw + x0 + lo + from;
    if (opaque) maprow<false>(out, m, u, v, rowdu, rowdv, f, 32);
    else maprow<true>(out, m, u, v, rowdu, rowdv, f, static_cast<uint32_t>(a));
  }
}

}  // namespace

void spritedraw(TPictureCollectionItem* item, int x, int y, int frame) {
  Frame f;
  if (!surfacedrawingon() || !frameof(item, frame, f)) return;
  int sw = surfacewidth(), sh = surfaceheight();
  int x0 = std::max(x, 0), x1 = std::min(x + f.w, sw);
  int y0 = std::max(y, 0), y1 = std::min(y + f.h, sh);
  if (x0 >= x1) return;
  uint16_t* pixels = surfacepixels();
  for (int py = y0; py < y1; ++py) {
    // Only the row's drawn columns; those around them are keyed out.
    const int row = py - y;
    const int c0 = std::max(x0 - x, f.shape->first[row]), c1 = std::min(x1 - x - 1, f.shape->last[row]);
    const uint32_t* src = f.base + static_cast<size_t>(row) * f.stride;
    uint16_t* out = pixels + static_cast<size_t>(py) * sw;
    for (int c = c0; c <= c1; ++c)
      if (!(src[c] & SpriteData::skip)) out[x + c] = SpriteData::pack(src[c]);
  }
}

void spritedrawalpha(TPictureCollectionItem* item, int left, int top, int right, int bottom, int frame, int alpha) {
  Frame f;
  if (surfacedrawingon() && frameof(item, frame, f)) drawmapped(f, left, top, right - left, bottom - top, 0, 0, 0, alpha);
}

void spritedrawrotated(TPictureCollectionItem* item, int x, int y, int w, int h, int frame, double cx, double cy,
                       int angle) {
  spritedrawrotatedalpha(item, x, y, w, h, frame, cx, cy, angle, 255);
}

void spritedrawrotatedalpha(TPictureCollectionItem* item, int x, int y, int w, int h, int frame, double cx,
                            double cy, int angle, int alpha) {
  Frame f;
  if (surfacedrawingon() && frameof(item, frame, f)) drawmapped(f, x, y, w, h, cx, cy, angle, alpha);
}
