// The back surface's canvas: integer pixel loops with the semantics of the
// Windows canvas the game's drawing was made for. Shapes are built from row
// spans: the outline is the shape less its interior eroded by the pen width,
// the interior takes the brush. Wider pens centre on the shape's edge.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/fonts.h"
#include "platform/surface.h"

namespace {

struct CanvasState {
  TCanvas canvas;
  int penx = 0, peny = 0;
};

CanvasState& cs() {
  static CanvasState s;
  return s;
}

int penwidth() { return std::max(1, cs().canvas.Pen.Width); }

// The back surface as one drawing call finds it, taken once per call: the
// pixel loops would otherwise ask the surface for it at every pixel.
struct Target {
  uint16_t* pixels = surfacepixels();
  int width = surfacewidth(), height = surfaceheight();
};

void plot(const Target& t, int x, int y, uint16_t c) {
  if (static_cast<unsigned>(x) < static_cast<unsigned>(t.width) && static_cast<unsigned>(y) < static_cast<unsigned>(t.height))
    t.pixels[static_cast<size_t>(y) * t.width + x] = c;
}

// Inclusive span x0..x1 of row y.
void span(const Target& t, int y, int x0, int x1, uint16_t c) {
  if (y < 0 || y >= t.height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, t.width - 1);
  if (x0 > x1) return;
  uint16_t* row = t.pixels + static_cast<size_t>(y) * t.width;
  std::fill(row + x0, row + x1 + 1, c);
}

// The pen's dot: one pixel, or a round dot of the pen's diameter.
void dot(const Target& t, int x, int y, uint16_t c, int w) {
  if (w <= 1) {
    plot(t, x, y, c);
    return;
  }
  int lo = -(w - 1) / 2;
  for (int j = 0; j < w; ++j)
    for (int i = 0; i < w; ++i) {
      int dx = 2 * i - w + 1, dy = 2 * j - w + 1;
      if (dx * dx + dy * dy <= w * w) plot(t, x + lo + i, y + lo + j, c);
    }
}

// Bresenham; the end point is drawn only when asked.
void line(int x0, int y0, int x1, int y1, bool withend) {
  const Target t;
  uint16_t c = to565(cs().canvas.Pen.Color);
  int w = penwidth();
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    dot(t, x0, y0, c, w);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  if (withend) dot(t, x1, y1, c, w);
}

// A shape as one inclusive span per row from top; an empty row has l > r.
struct Spans {
  int top = 0;
  std::vector<int> l, r;
  int rows() const { return static_cast<int>(l.size()); }
  bool has(int i) const { return i >= 0 && i < rows() && l[i] <= r[i]; }
};

// The box of a shape drawn with pen width w: the pen straddles the edge.
struct Box {
  int x0, y0, x1, y1;  // inclusive
};
Box penbox(int x1, int y1, int x2, int y2, int w) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int e = w / 2;
  return {x1 - e, y1 - e, x2 - 1 + e, y2 - 1 + e};
}

Spans rectspans(const Box& b) {
  Spans s;
  s.top = b.y0;
  int n = std::max(0, b.y1 - b.y0 + 1);
  s.l.assign(n, b.x0);
  s.r.assign(n, b.x1);
  return s;
}

// Pixels whose centres lie inside the ellipse touching the box's outer edges.
Spans ellipsespans(const Box& b) {
  Spans s;
  s.top = b.y0;
  int64_t W = b.x1 - b.x0 + 1, H = b.y1 - b.y0 + 1;
  if (W <= 0 || H <= 0) return s;
  int64_t csum = b.x0 + b.x1;
  for (int y = b.y0; y <= b.y1; ++y) {
    int64_t dy = 2 * y - b.y0 - b.y1;  // doubled distance from the centre
    int64_t rhs = W * W * (H * H - dy * dy);
    // Largest doubled horizontal distance m with m^2 H^2 <= rhs.
    auto m = static_cast<int64_t>(std::sqrt(static_cast<double>(rhs) / static_cast<double>(H * H)));
    while (m > 0 && m * m * H * H > rhs) --m;
    while ((m + 1) * (m + 1) * H * H <= rhs) ++m;
    // 2x - csum in [-m, m]
    int64_t lo = csum - m, hi = csum + m;
    int l = static_cast<int>(lo >= 0 ? (lo + 1) / 2 : -((-lo) / 2));
    int r = static_cast<int>(hi >= 0 ? hi / 2 : -((-hi + 1) / 2));
    s.l.push_back(l);
    s.r.push_back(r);
  }
  return s;
}

// Interior of a convex shape eroded by a diamond of radius w.
Spans erode(const Spans& s, int w) {
  Spans in;
  in.top = s.top;
  in.l.assign(s.rows(), 1);
  in.r.assign(s.rows(), 0);
  for (int i = 0; i < s.rows(); ++i) {
    int lo = INT32_MIN, hi = INT32_MAX;
    bool ok = true;
    for (int d = -w; d <= w && ok; ++d) {
      if (!s.has(i + d)) {
        ok = false;
        break;
      }
      int k = w - std::abs(d);
      lo = std::max(lo, s.l[i + d] + k);
      hi = std::min(hi, s.r[i + d] - k);
    }
    if (ok) {
      in.l[i] = lo;
      in.r[i] = hi;
    }
  }
  return in;
}

// Which side of the counter-clockwise sweep from ray s to ray e a point lies
// on; vectors in doubled pixel units, y pointing up.
struct Sweep {
  int64_t sx = 1, sy = 0, ex = 1, ey = 0;
  bool all = true;
  static int64_t cross(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; }
  bool contains(int64_t px, int64_t py) const {
    if (all) return true;
    int64_t se = cross(sx, sy, ex, ey);
    bool afters = cross(sx, sy, px, py) >= 0, beforee = cross(px, py, ex, ey) >= 0;
    if (se > 0) return afters && beforee;
    if (se < 0) return afters || beforee;
    return afters;  // a half turn
  }
};

// The rays run from the centre (in doubled coordinates, so that pixel x's
// centre is 2x + 1) through the given points.
Sweep makesweep(int64_t cx, int64_t cy, int x3, int y3, int x4, int y4) {
  Sweep sw;
  sw.sx = 2 * int64_t(x3) - cx;
  sw.sy = cy - 2 * int64_t(y3);
  sw.ex = 2 * int64_t(x4) - cx;
  sw.ey = cy - 2 * int64_t(y4);
  if (sw.sx == 0 && sw.sy == 0) sw.sx = 1;
  if (sw.ex == 0 && sw.ey == 0) sw.ex = 1;
  // Equal rays make the whole ellipse, as on a Windows canvas.
  sw.all = Sweep::cross(sw.sx, sw.sy, sw.ex, sw.ey) == 0 && sw.sx * sw.ex + sw.sy * sw.ey > 0;
  return sw;
}

enum class Fill { none, brush };

// A shape's spans and its interior's.
struct Shape {
  Spans outer, inner;
};

Shape rectangleshape(const Box& b, int w) {
  Shape s{rectspans(b), {}};
  s.inner = erode(s.outer, w);
  return s;
}

// Kept for the next call: a ship's shield is five arcs on one box.
const Shape& ellipseshape(const Box& b, int w) {
  static Box lastbox{0, 0, -1, -1};
  static int lastw = 0;
  static Shape last;
  if (w != lastw || b.x0 != lastbox.x0 || b.y0 != lastbox.y0 || b.x1 != lastbox.x1 || b.y1 != lastbox.y1) {
    last.outer = ellipsespans(b);
    last.inner = erode(last.outer, w);
    lastbox = b;
    lastw = w;
  }
  return last;
}

// Paints outline and interior of a shape, both limited to a sweep.
void paint(const Shape& shape, Fill fill, const Sweep& sweep, int64_t cx, int64_t cy) {
  const Target t;
  uint16_t pen = to565(cs().canvas.Pen.Color), brush = to565(cs().canvas.Brush.Color);
  const Spans &outer = shape.outer, &inner = shape.inner;
  for (int i = 0; i < outer.rows(); ++i) {
    if (!outer.has(i)) continue;
    int y = outer.top + i;
    bool hasin = inner.has(i);
    if (sweep.all) {
      if (!hasin) {
        span(t, y, outer.l[i], outer.r[i], pen);
        continue;
      }
      span(t, y, outer.l[i], inner.l[i] - 1, pen);
      span(t, y, inner.r[i] + 1, outer.r[i], pen);
      if (fill == Fill::brush) span(t, y, inner.l[i], inner.r[i], brush);
      continue;
    }
    if (y < 0 || y >= t.height) continue;
    int64_t py = cy - (2 * y + 1);
    auto sweepspan = [&](int x0, int x1, uint16_t c) {
      for (int x = std::max(x0, 0); x <= std::min(x1, t.width - 1); ++x)
        if (sweep.contains(2 * x + 1 - cx, py)) plot(t, x, y, c);
    };
    if (!hasin) {
      sweepspan(outer.l[i], outer.r[i], pen);
      continue;
    }
    // An arc's interior takes nothing, so only its outline is swept.
    sweepspan(outer.l[i], inner.l[i] - 1, pen);
    if (fill == Fill::brush) sweepspan(inner.l[i], inner.r[i], brush);
    sweepspan(inner.r[i] + 1, outer.r[i], pen);
  }
}

// Where a ray from the box's centre towards (px, py) leaves the ellipse.
void rayend(int x1, int y1, int x2, int y2, int px, int py, int& ox, int& oy) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double a = std::abs(x2 - x1) / 2.0, b = std::abs(y2 - y1) / 2.0;
  double dx = px - cx, dy = py - cy;
  double q = (a > 0 ? dx * dx / (a * a) : 0) + (b > 0 ? dy * dy / (b * b) : 0);
  double t = q > 0 ? 1.0 / std::sqrt(q) : 0;
  ox = static_cast<int>(std::floor(cx + dx * t));
  oy = static_cast<int>(std::floor(cy + dy * t));
  ox = std::clamp(ox, std::min(x1, x2), std::max(x1, x2) - 1);
  oy = std::clamp(oy, std::min(y1, y2), std::max(y1, y2) - 1);
}

}  // namespace

TCanvas& surfacecanvas() { return cs().canvas; }

// The drawing is direct, so there is no device context to give back; the
// call only marks where the game lets go of the canvas before sprites.
void canvasrelease() {}

void canvasmoveto(int x, int y) {
  cs().penx = x;
  cs().peny = y;
}

void canvaslineto(int x, int y) {
  // Wide pens have round caps, so they cover their end point.
  if (surfacedrawingon()) line(cs().penx, cs().peny, x, y, penwidth() > 1);
  canvasmoveto(x, y);
}

void canvasrectangle(int x1, int y1, int x2, int y2) {
  if (!surfacedrawingon() || x1 == x2 || y1 == y2) return;
  int w = penwidth();
  paint(rectangleshape(penbox(x1, y1, x2, y2, w), w), Fill::brush, Sweep{}, 0, 0);
}

void canvasellipse(int x1, int y1, int x2, int y2) {
  if (!surfacedrawingon() || x1 == x2 || y1 == y2) return;
  int w = penwidth();
  paint(ellipseshape(penbox(x1, y1, x2, y2, w), w), Fill::brush, Sweep{}, 0, 0);
}

void canvasarc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!surfacedrawingon() || x1 == x2 || y1 == y2) return;
  int w = penwidth();
  Sweep sw = makesweep(x1 + x2, y1 + y2, x3, y3, x4, y4);
  paint(ellipseshape(penbox(x1, y1, x2, y2, w), w), Fill::none, sw, x1 + x2, y1 + y2);
}

void canvaspie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!surfacedrawingon() || x1 == x2 || y1 == y2) return;
  int w = penwidth();
  // The fill's sector and the two radius lines share one apex pixel, so the
  // brush never shows outside the radii.
  int cx = (std::min(x1, x2) + std::max(x1, x2) - 1) / 2, cy = (std::min(y1, y2) + std::max(y1, y2) - 1) / 2;
  Sweep sw = makesweep(2 * cx + 1, 2 * cy + 1, x3, y3, x4, y4);
  paint(ellipseshape(penbox(x1, y1, x2, y2, w), w), Fill::brush, sw, 2 * cx + 1, 2 * cy + 1);
  if (sw.all) return;
  int ex, ey;
  rayend(x1, y1, x2, y2, x3, y3, ex, ey);
  line(cx, cy, ex, ey, true);
  rayend(x1, y1, x2, y2, x4, y4, ex, ey);
  line(cx, cy, ex, ey, true);
}

void canvaspixel(int x, int y, TColor color) {
  if (surfacedrawingon()) plot(Target{}, x, y, to565(color));
}

void canvastextout(int x, int y, const std::string& text) {
  const TCanvas& c = cs().canvas;
  if (!surfacedrawingon()) return;
  auto img = textimage(c.Font, c.Brush.Color, text);
  int w = img->width, h = img->height;
  int x0 = std::max(x, 0), x1 = std::min(x + w, surfacewidth());
  for (int j = std::max(y, 0); j < std::min(y + h, surfaceheight()) && x0 < x1; ++j) {
    const uint16_t* src = &img->pixels[static_cast<size_t>(j - y) * w + (x0 - x)];
    std::copy(src, src + (x1 - x0), surfacepixels() + static_cast<size_t>(j) * surfacewidth() + x0);
  }
  canvasmoveto(x + w, y);  // a Windows canvas leaves its pen after the text
}

int canvastextwidth(const std::string& text) { return textwidth(cs().canvas.Font, text); }
int canvastextheight(const std::string&) { return textheight(cs().canvas.Font); }
