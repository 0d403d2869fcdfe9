/*
 * Turns a hull family and a size in pixels into a list of parts and engine points, centred on the
 * origin with the bow towards positive x. hullshape writes each outline in fractions of the half
 * length and half width, and the helpers scale it and add the port side. typehull does the same
 * for a type number after resolving borrowed geometry. halfwidth and insidehull then answer
 * questions about the finished shape. A part with no points is an ellipse, and the measuring code
 * relies on that.
 */
#include "ships_hull.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace gendata {

namespace {

// Outline from an upper-half profile (x, y >= 0, bow to stern, in halves of
// length and width), mirrored to the port side.
Part mirrored(Role role, bool smooth, double a, double b, std::initializer_list<Point> profile) {
  Part p{role, smooth, {}};
  for (Point q : profile) p.points.push_back({q.x * a, q.y * b});
  // Walks back from stern to bow for the port side and skips points on the centreline, which would
  // otherwise appear twice. The dart body has six points, two of them at y = 0, so its outline
  // gets 6 + 4 = 10.
  for (auto it = std::rbegin(profile); it != std::rend(profile); ++it)
    if (it->y != 0) p.points.push_back({it->x * a, -it->y * b});
  return p;
}

// One outline on the starboard side and its mirror image to port.
void pair(std::vector<Part>& parts, Role role, bool smooth, double a, double b,
          std::initializer_list<Point> outline) {
  Part s{role, smooth, {}}, p{role, smooth, {}};
  for (Point q : outline) {
    s.points.push_back({q.x * a, q.y * b});
    p.points.push_back({q.x * a, -q.y * b});
  }
  // Mirroring turns the winding round, and reversing the points makes both outlines run the same
  // way again.
  std::reverse(p.points.begin(), p.points.end());
  parts.push_back(s);
  parts.push_back(p);
}

// Leaves points empty, which is how partwidth and insidepart recognise an ellipse. band is the
// full thickness of a ring, centred on the given radii.
Part ellipse(Role role, double cx, double cy, double rx, double ry, double band = 0) {
  Part p{role, true, {}};
  p.band = band;
  p.cx = cx;
  p.cy = cy;
  p.rx = rx;
  p.ry = ry;
  return p;
}

void podpair(HullShape& h, double a, double b, double u, double v, double du, double dv) {
  for (double side : {1.0, -1.0}) {
    h.parts.push_back(ellipse(Role::pod, u * a, side * v * b, du * a, dv * b));
    h.engines.push_back({{(u - du * 0.92) * a, side * v * b}, std::max(1.5, dv * b * 1.1)});
  }
}

// Takes pixels, unlike podpair, so callers multiply by a and b themselves.
void enginepair(HullShape& h, double x, double y, double size) {
  h.engines.push_back({{x, y}, size});
  h.engines.push_back({{x, -y}, size});
}

}  // namespace

// A family without a case would return a hull with no parts, so a new Hull value needs its own
// case here.
HullShape hullshape(Hull hull, double length, double width) {
  HullShape h{length, width, {}, {}};
  const double a = length / 2, b = width / 2;
  auto& P = h.parts;
  switch (hull) {
    case Hull::dart:
      pair(P, Role::wing, false, a, b, {{0.15, 0.3}, {-0.62, 0.98}, {-0.86, 0.98}, {-0.72, 0.35}});
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.98, 0}, {0.45, 0.2}, {-0.2, 0.42}, {-0.9, 0.38}, {-0.98, 0.2}, {-0.98, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.12 * a, 0, 0.22 * a, 0.14 * b));
      enginepair(h, -0.98 * a, 0.2 * b, std::max(2.0, 0.12 * width));
      break;
    case Hull::cruiser:
      pair(P, Role::wing, false, a, b, {{0.3, 0.2}, {-0.15, 0.7}, {-0.45, 0.7}, {-0.5, 0.2}});
      podpair(h, a, b, -0.42, 0.76, 0.5, 0.2);
      P.push_back(mirrored(Role::body, true, a, b,
                           {{0.98, 0}, {0.78, 0.24}, {0.3, 0.36}, {-0.3, 0.3}, {-0.8, 0.22}, {-0.9, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.35 * a, 0, 0.25 * a, 0.2 * b));
      enginepair(h, -0.9 * a, 0.1 * b, std::max(2.0, 0.1 * width));
      break;
    case Hull::heavy:
      pair(P, Role::wing, false, a, b, {{0.1, 0.3}, {-0.35, 0.95}, {-0.62, 0.95}, {-0.6, 0.3}});
      podpair(h, a, b, -0.5, 0.56, 0.42, 0.13);
      podpair(h, a, b, -0.62, 0.86, 0.32, 0.1);
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.99, 0}, {0.82, 0.14}, {0.5, 0.3}, {0.05, 0.38}, {-0.6, 0.36}, {-0.92, 0.24},
                            {-0.92, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.1 * a, 0, 0.3 * a, 0.18 * b));
      enginepair(h, -0.92 * a, 0.12 * b, std::max(2.0, 0.1 * width));
      break;
    case Hull::bow:
      podpair(h, a, b, -0.62, 0.55, 0.36, 0.16);
      P.push_back(mirrored(Role::body, true, a, b,
                           {{0.2, 0.3}, {-0.5, 0.34}, {-0.95, 0.26}, {-0.95, 0}}));
      P.push_back(ellipse(Role::body, 0.38 * a, 0, 0.6 * a, 0.98 * b));
      P.push_back(ellipse(Role::superstructure, 0.4 * a, 0, 0.22 * a, 0.3 * b));
      enginepair(h, -0.95 * a, 0.12 * b, std::max(2.0, 0.09 * width));
      break;
    case Hull::wing:
      P.push_back(mirrored(Role::body, true, a, b,
                           {{0.98, 0}, {0.7, 0.18}, {0.25, 0.62}, {0.05, 0.98}, {-0.45, 0.95}, {-0.3, 0.62},
                            {-0.7, 0.38}, {-0.95, 0.22}, {-0.8, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.2 * a, 0, 0.4 * a, 0.14 * b));
      enginepair(h, -0.9 * a, 0.14 * b, std::max(2.0, 0.05 * width));
      enginepair(h, -0.4 * a, 0.75 * b, std::max(1.5, 0.035 * width));
      break;
    case Hull::blade:
      pair(P, Role::wing, false, a, b, {{-0.6, 0.12}, {0.45, 0.85}, {0.58, 0.98}, {0.05, 0.98}, {-0.75, 0.4}});
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.99, 0}, {0.65, 0.14}, {0.1, 0.2}, {-0.7, 0.22}, {-0.98, 0.12}, {-0.98, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.55 * a, 0, 0.22 * a, 0.1 * b));
      enginepair(h, -0.98 * a, 0.08 * b, std::max(2.0, 0.06 * width));
      break;
    case Hull::crescent:
      // The outline folds back on itself between spine and horn. halfwidth reports the outer edge
      // there: at x = 0.6 it gives about 0.925 of the half width, although the space between spine
      // and horn is empty.
      P.push_back(mirrored(Role::body, true, a, b,
                           {{0.98, 0}, {0.5, 0.16}, {0.35, 0.45}, {0.72, 0.86}, {0.5, 0.98}, {-0.2, 0.78},
                            {-0.7, 0.42}, {-0.98, 0.14}, {-0.98, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.1 * a, 0, 0.3 * a, 0.12 * b));
      enginepair(h, -0.95 * a, 0.1 * b, std::max(2.0, 0.06 * width));
      break;
    case Hull::crystal:
      pair(P, Role::wing, false, a, b, {{0.35, 0.5}, {0.0, 0.98}, {-0.25, 0.5}});
      pair(P, Role::wing, false, a, b, {{-0.35, 0.45}, {-0.8, 0.85}, {-0.75, 0.35}});
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.99, 0}, {0.35, 0.55}, {-0.4, 0.55}, {-0.95, 0.25}, {-0.95, 0}}));
      P.push_back(mirrored(Role::superstructure, false, a, b, {{0.5, 0}, {0.05, 0.25}, {-0.4, 0.2}, {-0.5, 0}}));
      enginepair(h, -0.95 * a, 0.15 * b, std::max(2.0, 0.07 * width));
      break;
    case Hull::block:
      pair(P, Role::pod, false, a, b, {{0.45, 0.5}, {0.4, 0.98}, {-0.45, 0.98}, {-0.5, 0.5}});
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.98, 0}, {0.98, 0.2}, {0.8, 0.38}, {-0.75, 0.38}, {-0.9, 0.3}, {-0.9, 0}}));
      P.push_back(mirrored(Role::superstructure, false, a, b, {{0.1, 0}, {0.1, 0.2}, {-0.4, 0.2}, {-0.4, 0}}));
      enginepair(h, -0.9 * a, 0.16 * b, std::max(2.0, 0.08 * width));
      enginepair(h, -0.45 * a, 0.75 * b, std::max(1.5, 0.06 * width));
      break;
    case Hull::needle:
      pair(P, Role::wing, false, a, b, {{-0.55, 0.2}, {-0.95, 0.95}, {-0.98, 0.2}});
      P.push_back(ellipse(Role::ring, -0.15 * a, 0, 0.12 * a, 0.86 * b, 0.1 * b));
      P.push_back(mirrored(Role::body, true, a, b,
                           {{0.99, 0}, {0.6, 0.14}, {-0.1, 0.24}, {-0.85, 0.24}, {-0.98, 0.14}, {-0.98, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.3 * a, 0, 0.2 * a, 0.1 * b));
      enginepair(h, -0.98 * a, 0.1 * b, std::max(2.0, 0.08 * width));
      break;
    case Hull::organic:
      pair(P, Role::wing, true, a, b, {{-0.3, 0.55}, {-0.75, 0.98}, {-0.98, 0.9}, {-0.6, 0.5}});
      P.push_back(mirrored(Role::body, true, a, b,
                           {{0.98, 0}, {0.75, 0.45}, {0.2, 0.78}, {-0.45, 0.62}, {-0.85, 0.3}, {-0.98, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.45 * a, 0, 0.2 * a, 0.28 * b));
      enginepair(h, -0.95 * a, 0.12 * b, std::max(2.5, 0.05 * width));
      break;
    case Hull::deck:
      pair(P, Role::pod, false, a, b, {{0.3, 0.6}, {0.2, 0.98}, {-0.8, 0.98}, {-0.9, 0.6}});
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.98, 0.12}, {0.85, 0.5}, {-0.95, 0.5}, {-0.95, 0}}));
      // No profile point lies on the centreline, so mirrored keeps all eight points and closes
      // them into one block across the deck.
      P.push_back(mirrored(Role::superstructure, false, a, b, {{-0.1, 0.22}, {-0.1, 0.4}, {-0.5, 0.4}, {-0.5, 0.22}}));
      enginepair(h, -0.95 * a, 0.25 * b, std::max(2.0, 0.08 * width));
      enginepair(h, -0.9 * a, 0.8 * b, std::max(1.5, 0.06 * width));
      break;
    case Hull::station: {
      // For a length of 196, a is 98, so the band is 15.68 wide and runs from radius 76.44 to
      // 92.12.
      P.push_back(ellipse(Role::ring, 0, 0, 0.86 * a, 0.86 * a, 0.16 * a));
      for (int k = 0; k < 4; ++k) {
        // The arms lie on the diagonals at 45, 135, 225 and 315 degrees, while the engines below
        // sit on the axes between them. (c, s) points along the arm and (-s, c) across it, so each
        // arm is a rectangle 2 * w wide.
        double c = std::cos(k * M_PI / 2 + M_PI / 4), s = std::sin(k * M_PI / 2 + M_PI / 4);
        double w = 0.07 * a;
        P.push_back(Part{Role::wing, false,
                         {{-s * w, c * w}, {0.82 * a * c - s * w, 0.82 * a * s + c * w},
                          {0.82 * a * c + s * w, 0.82 * a * s - c * w}, {s * w, -c * w}}});
        P.push_back(ellipse(Role::pod, 0.75 * a * c, 0.75 * a * s, 0.12 * a, 0.12 * a));
      }
      P.push_back(ellipse(Role::body, 0, 0, 0.42 * a, 0.42 * a));
      P.push_back(ellipse(Role::superstructure, 0, 0, 0.2 * a, 0.2 * a));
      for (int k = 0; k < 4; ++k)
        h.engines.push_back({{0.88 * a * std::cos(k * M_PI / 2), 0.88 * a * std::sin(k * M_PI / 2)}, 0.05 * a});
      break;
    }
    case Hull::turret:
      P.push_back(Part{Role::body, false,
                       {{0.95 * a, -0.4 * b}, {0.95 * a, 0.4 * b}, {0.4 * a, 0.95 * b}, {-0.4 * a, 0.95 * b},
                        {-0.95 * a, 0.4 * b}, {-0.95 * a, -0.4 * b}, {-0.4 * a, -0.95 * b}, {0.4 * a, -0.95 * b}}});
      P.push_back(mirrored(Role::pod, false, a, b, {{0.98, 0.1}, {0.2, 0.12}, {0.2, 0}}));
      P.push_back(ellipse(Role::superstructure, 0, 0, 0.42 * a, 0.42 * b));
      break;
    case Hull::freighter:
      pair(P, Role::pod, false, a, b, {{0.45, 0.3}, {0.45, 0.95}, {0.02, 0.95}, {0.02, 0.3}});
      pair(P, Role::pod, false, a, b, {{-0.05, 0.3}, {-0.05, 0.95}, {-0.5, 0.95}, {-0.5, 0.3}});
      P.push_back(mirrored(Role::body, false, a, b,
                           {{0.98, 0}, {0.85, 0.3}, {-0.8, 0.3}, {-0.95, 0.2}, {-0.95, 0}}));
      P.push_back(ellipse(Role::superstructure, 0.72 * a, 0, 0.14 * a, 0.2 * b));
      enginepair(h, -0.95 * a, 0.12 * b, std::max(2.0, 0.1 * width));
      break;
  }
  return h;
}

// t must be 0 to 80, as the index is not checked. Anything that needs a type's size should go
// through here, because the type's own row may hold 0 0.
const ShipDesign& geometrydesign(int t) { return shipdesigns[wireframesource(t)]; }

HullShape typehull(int t) {
  const ShipDesign& d = geometrydesign(t);
  return hullshape(d.hull, d.length, d.width);
}

namespace {

// Largest |y| where the vertical line at x crosses the part.
double partwidth(const Part& p, double x) {
  if (p.points.empty()) {
    double u = (x - p.cx) / p.rx;
    if (std::abs(u) >= 1) return 0;
    // Adding |cy| gives the far edge of an ellipse that lies off the centreline.
    return std::abs(p.cy) + p.ry * std::sqrt(1 - u * u);
  }
  double best = 0;
  for (size_t i = 0; i < p.points.size(); ++i) {
    Point a = p.points[i], b = p.points[(i + 1) % p.points.size()];
    // The product is above 0 when both ends lie on the same side of x. It is 0 when x hits a
    // corner, so corners still count. Vertical edges are skipped to avoid dividing by zero, and
    // their neighbours supply the end points. Smooth parts are measured along the straight edges
    // too.
    if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
    double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    best = std::max(best, std::abs(y));
  }
  return best;
}

bool insidepart(const Part& p, Point q) {
  if (p.points.empty()) {
    auto in = [&](double grow) {
      double u = (q.x - p.cx) / (p.rx + grow), v = (q.y - p.cy) / (p.ry + grow);
      return u * u + v * v <= 1;
    };
    // A point is on the ring when it lies inside the outer rim but not inside the inner one. Half
    // the band must stay below both radii, or the inner ellipse has no meaning.
    if (p.role == Role::ring) return in(p.band / 2) && !in(-p.band / 2);
    return in(0);
  }
  bool in = false;
  for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++) {
    Point a = p.points[i], b = p.points[j];
    // Counts the edges crossed by a ray towards positive x; an odd number means inside. The
    // comparison is strict at one end only, so a shared corner is not counted twice, and level
    // edges drop out before the division.
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

// Wings, pods and rings are left out, so this is the width of the central hull. It returns 0 where
// neither body nor superstructure reaches x.
double halfwidth(const HullShape& h, double x) {
  double w = 0;
  for (const Part& p : h.parts)
    if (p.role == Role::body || p.role == Role::superstructure) w = std::max(w, partwidth(p, x));
  return w;
}

// Counts parts of all roles, but not the engines. Gaps stay outside, such as the space between a
// station's core and its ring away from the arms.
bool insidehull(const HullShape& h, Point p) {
  for (const Part& part : h.parts)
    if (insidepart(part, p)) return true;
  return false;
}

}  // namespace gendata
