/*
 * Places the weapons and trails of a ship type on its hull and converts points between sprite and
 * schematic picture. typemounts sizes one layout for the largest weapon counts among the types
 * that share a schematic, gives the ship the first slots of each bank, then moves those with a
 * fixed mark to where the mark lies. finalhull gathers these mounts for the whole group and adds
 * pods where one lies off the hull. designmounts places a single design by its own counts, without
 * marks.
 */
#include "ships_layout.h"

#include <algorithm>
#include <cmath>

#include "ships_files.h"
#include "ships_marks.h"

namespace gendata {

Point Schematic::tocanvas(Point p) const {
  // With the bow up, +x becomes a falling picture y and starboard points right: with centre (138,
  // 56) and scale 2, (10, 5) lands at (148, 36).
  if (up) return {cx + scale * p.y, cy - scale * p.x};
  return {cx + scale * p.x, cy + scale * p.y};
}

Point Schematic::tosprite(Point c) const {
  if (up) return {-(c.y - cy) / scale, (c.x - cx) / scale};
  return {(c.x - cx) / scale, (c.y - cy) / scale};
}

uint8_t byteangle(Point p) {
  double a = std::atan2(p.y, p.x) * 128 / M_PI;
  // A full turn is 256 steps: 0 bow, 64 starboard, 128 stern. The mask wraps negative angles, so
  // port, -64, becomes 192.
  return static_cast<uint8_t>(static_cast<int>(std::lround(a)) & 255);
}

double distance(Point p) { return std::hypot(p.x, p.y); }

namespace {

bool radial(Hull h) { return h == Hull::station || h == Hull::turret; }

// Bow-most and stern-most x at which the hull is wider than |y|.
double xfront(const HullShape& h, double y) {
  for (double x = h.length / 2; x > -h.length / 2; x -= 0.5)
    if (halfwidth(h, x) >= std::abs(y) + 1) return x;
  return 0;
}

double xback(const HullShape& h, double y) {
  for (double x = -h.length / 2; x < h.length / 2; x += 0.5)
    if (halfwidth(h, x) >= std::abs(y) + 1) return x;
  return 0;
}

// Offsets of n slots about a centre, nearest first: 0, 1, -1, 2, -2 ... or
// 0.5, -0.5, 1.5 ... for an even count.
std::vector<double> offsets(int n) {
  std::vector<double> o;
  double start = n % 2 ? 0 : 0.5;
  for (int k = 0; static_cast<int>(o.size()) < n; ++k) {
    double v = start + k;
    o.push_back(v);
    if (v != 0 && static_cast<int>(o.size()) < n) o.push_back(-v);
  }
  return o;
}

// Slots of one bank, the first n of a layout made for m.
std::vector<Point> bank(const HullShape& h, int arc, int m, int n, bool pulse) {
  std::vector<Point> out;
  const double a = h.length / 2, L = h.length, W = h.width;
  for (double o : offsets(m)) {
    // Slots are spaced for m, so a ship with fewer weapons leaves the later ones empty instead of
    // shifting the rest; n must not exceed m.
    if (static_cast<int>(out.size()) == n) break;
    Point p;
    if (arc == 1 || arc == 3) {
      // At width 50 pulse slots stand 10 apart and torpedo slots 6; at width 100 the upper limits
      // cut this to 12 and 8.
      double sp = std::clamp(W * (pulse ? 0.2 : 0.12), pulse ? 4.0 : 3.0, pulse ? 12.0 : 8.0);
      p.y = o * sp;
      double inset = 2 + (pulse ? 0.12 : 0.03) * L;
      p.x = arc == 1 ? xfront(h, p.y) - inset : xback(h, p.y) + inset;
    } else {
      p.x = (pulse ? 0.15 * L : 0) + o * 0.1 * L;
      p.x = std::clamp(p.x, -0.8 * a, 0.8 * a);
      // Two pixels inside the edge, but at least 1 off the centreline, so arcs 2 and 4 stay on
      // opposite sides even where the hull is absent.
      double w = std::max(1.0, halfwidth(h, p.x) - 2);
      p.y = arc == 2 ? w : -w;
    }
    out.push_back(p);
  }
  return out;
}

std::vector<Point> radialbank(const HullShape& h, int arc, int m, int n, bool pulse) {
  std::vector<Point> out;
  const double a = h.length / 2;
  double r = (pulse ? 0.6 : 0.72) * a;
  for (double o : offsets(m)) {
    if (static_cast<int>(out.size()) == n) break;
    // Arcs centre on 0, 90, 180 and 270 degrees, and slots step by about 12: arc 2 with offset 1
    // sits at 102.
    double th = (arc - 1) * M_PI / 2 + o * 0.21;
    out.push_back({r * std::cos(th), r * std::sin(th)});
  }
  return out;
}

uint8_t beamarc(Point p) {
  double th = std::atan2(p.y, p.x) * 180 / M_PI;
  if (std::abs(th) <= 30) return 16;
  if (th > 0) return th <= 80 ? 9 : th <= 140 ? 10 : 13;
  return th >= -80 ? 12 : th >= -140 ? 11 : 13;
}

std::vector<BeamMount> beams(const HullShape& h, bool round, int m, int n) {
  std::vector<BeamMount> out;
  const double a = h.length / 2;
  if (round) {
    for (int i = 0; i < n; ++i) {
      double th = 2 * M_PI * i / m + M_PI / 8;
      out.push_back({{0.86 * a * std::cos(th), 0.86 * a * std::sin(th)}, 25});
    }
    return out;
  }
  if (m % 2) out.push_back({{xfront(h, 0) - 0.06 * h.length, 0}, 16});
  int pairs = m / 2;
  for (int i = 0; i < pairs; ++i) {
    // Three pairs stand at 0.5a, -0.1a and -0.7a; a lone pair is handled apart because pairs - 1
    // would be a zero divisor.
    double x = pairs > 1 ? a * (0.5 - 1.2 * i / (pairs - 1)) : 0.1 * a;
    double w = halfwidth(h, x);
    double y = w > 0 ? 0.8 * w : 0.3 * h.width / 2;
    for (double side : {1.0, -1.0}) out.push_back({{x, side * y}, beamarc({x, side * y})});
  }
  // Mounts were made for all m; the cut keeps the first n, bow mount first, then starboard before
  // port in each pair.
  out.resize(n);
  return out;
}

// Weapon counts per bank (index 0..3 for arcs 1..4).
struct Counts {
  int pulses[4], torpedoes[4], beams;
};

Counts counts(const ShipDesign& d) {
  Counts c{};
  for (int k = 0; k < 4; ++k) {
    c.pulses[k] = bankcount(d.pulses, k + 1);
    c.torpedoes[k] = bankcount(d.torpedoes, k + 1);
  }
  c.beams = d.beams;
  return c;
}

Mounts automounts(const ShipDesign& d, const HullShape& h, const Counts& most) {
  Mounts m;
  bool round = radial(d.hull);
  Counts own = counts(d);
  for (int k = 0; k < 4; ++k) {
    m.pulse[k] = round ? radialbank(h, k + 1, most.pulses[k], own.pulses[k], true)
                       : bank(h, k + 1, most.pulses[k], own.pulses[k], true);
    m.torpedo[k] = round ? radialbank(h, k + 1, most.torpedoes[k], own.torpedoes[k], false)
                         : bank(h, k + 1, most.torpedoes[k], own.torpedoes[k], false);
  }
  m.beams = beams(h, round, most.beams, own.beams);
  const double a = h.length / 2;
  m.trails = {Point{0.25 * a, 0.5 * halfwidth(h, 0.25 * a)}, Point{-0.2 * a, -0.6 * halfwidth(h, -0.2 * a)},
              Point{-0.55 * a, 0.4 * halfwidth(h, -0.55 * a)}};
  return m;
}

// The most weapons of each kind and bank among the types sharing t's hull,
// so that every one of them takes the first mounts of one layout.
Counts groupmost(int t) {
  Counts most{};
  // t itself is in the loop, so no maximum is below its own count, which bank and beams rely on.
  for (int u = 0; u <= 80; ++u) {
    if (wireframesource(u) != wireframesource(t)) continue;
    Counts c = counts(shipdesigns[u]);
    for (int k = 0; k < 4; ++k) {
      most.pulses[k] = std::max(most.pulses[k], c.pulses[k]);
      most.torpedoes[k] = std::max(most.torpedoes[k], c.torpedoes[k]);
    }
    most.beams = std::max(most.beams, c.beams);
  }
  return most;
}

}  // namespace

Schematic typeschematic(int t) {
  int g = wireframesource(t);
  Schematic s;
  if (fixedschematic(g, &s)) return s;
  const ShipDesign& d = shipdesigns[g];
  s.cx = wireframewidth / 2.0;
  s.cy = wireframeheight / 2.0;
  // Six pixels stay free on each side and the tighter direction wins: a 244 by 50 hull gets min(1,
  // 2) = 1.
  s.scale = std::min((wireframewidth - 12.0) / d.length, (wireframeheight - 12.0) / d.width);
  return s;
}

Mounts designmounts(const ShipDesign& d, const HullShape& h) { return automounts(d, h, counts(d)); }

Mounts typemounts(int t) {
  const ShipDesign& d = shipdesigns[t];
  HullShape h = typehull(t);
  Mounts m = automounts(d, h, groupmost(t));
  Schematic s = typeschematic(t);
  for (const FixedMark& f : fixedmarks(d.classname, namepool(t)[0], d.tubes, d.cells)) {
    Point p = s.tosprite(f.at);
    // Marks beyond the ship's own count are ignored, so they move weapons but never add one. The
    // arc code follows the new position.
    if (f.weapon == 'b' && f.index <= static_cast<int>(m.beams.size()))
      m.beams[f.index - 1] = {p, radial(d.hull) ? uint8_t(25) : beamarc(p)};
    auto& banks = f.weapon == 't' ? m.torpedo : m.pulse;
    // Beams carry bank 0, so the weapon test must come first to keep bank - 1 from indexing below
    // the array.
    if (f.weapon != 'b' && f.index <= static_cast<int>(banks[f.bank - 1].size())) banks[f.bank - 1][f.index - 1] = p;
  }
  return m;
}

std::vector<MarkShape> typemarkshapes(int t) {
  std::vector<MarkShape> out;
  for (int u = 0; u <= 80; ++u) {
    if (wireframesource(u) != wireframesource(t)) continue;
    const ShipDesign& d = shipdesigns[u];
    for (const FixedMark& f : fixedmarks(d.classname, namepool(u)[0], d.tubes, d.cells)) out.push_back(f.shape);
  }
  return out;
}

HullShape withsponsons(HullShape h, const std::vector<Mounts>& mounts) {
  // Tests use this untouched copy, so pods already added do not count as hull for later mounts.
  const HullShape base = h;
  double r = std::max(1.6, 0.035 * (h.length + h.width) / 2);
  auto add = [&](Point p) {
    if (insidehull(base, p)) return;
    Point q = p;
    // Walks towards the centre in fortieths of the way until inside; the strut runs from there to
    // the mount.
    for (int i = 1; i <= 40 && !insidehull(base, q); ++i) q = {p.x * (1 - i / 40.0), p.y * (1 - i / 40.0)};
    double dx = q.x - p.x, dy = q.y - p.y, l = std::max(0.01, std::hypot(dx, dy));
    double nx = -dy / l * r * 0.75, ny = dx / l * r * 0.75;
    h.parts.push_back(Part{Role::pod, false, {{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny},
                                              {p.x - nx, p.y - ny}}});
    Part pod{Role::pod, true, {}};
    pod.cx = p.x;
    pod.cy = p.y;
    pod.rx = pod.ry = r;
    h.parts.push_back(pod);
  };
  for (const Mounts& m : mounts) {
    for (int k = 0; k < 4; ++k) {
      for (Point p : m.pulse[k]) add(p);
      for (Point p : m.torpedo[k]) add(p);
    }
    for (const BeamMount& b : m.beams) add(b.at);
  }
  return h;
}

HullShape finalhull(int t) {
  std::vector<Mounts> all;
  for (int u = 0; u <= 80; ++u)
    if (wireframesource(u) == wireframesource(t)) all.push_back(typemounts(u));
  return withsponsons(typehull(t), all);
}

}  // namespace gendata
