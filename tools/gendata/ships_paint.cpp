/*
 * Paints one hull from its parts, engines and weapon mounts, either shaded in palette colours or
 * as a blueprint of outlines over a grid. Both painters turn each part into the context's current
 * path with the same helper and then fill, clip or stroke it, so the steps depend on which calls
 * keep the path and which consume it. Later drawing covers earlier drawing, which makes the order
 * of the calls, and of the parts in the hull, the depth order. The caller's source, line width,
 * fill rule and clip are restored on return, but its current path may be lost.
 */
#include "ships_paint.h"

#include <algorithm>
#include <cmath>

namespace gendata {

// The value of look is the row number, so the rows must stay in the order of the enumerators and
// look must lie in 0..14. The six colours of a row fill Palette in member order: hull, wing, pod,
// accent, glow, lights.
const Palette& palette(Look look) {
  static const Palette p[] = {
      {{.72, .76, .82}, {.55, .60, .68}, {.45, .50, .60}, {.78, .20, .18}, {.35, .65, 1.0}, {1.0, .95, .70}},  // aldemar
      {{.25, .55, .45}, {.18, .42, .38}, {.20, .35, .30}, {.60, .95, .60}, {.40, 1.0, .50}, {.80, 1.0, .80}},  // xyloth
      {{.62, .50, .32}, {.50, .40, .26}, {.42, .36, .30}, {.90, .75, .20}, {1.0, .85, .30}, {1.0, .90, .50}},  // obrenti
      {{.88, .90, .94}, {.70, .76, .86}, {.55, .62, .78}, {.20, .45, .90}, {.30, .60, 1.0}, {.70, .90, 1.0}},  // hesperane
      {{.46, .32, .27}, {.36, .39, .28}, {.30, .25, .22}, {.78, .16, .10}, {.30, 1.0, .40}, {1.0, .60, .40}},  // vashtani
      {{.55, .45, .72}, {.42, .34, .60}, {.35, .30, .50}, {.85, .80, 1.0}, {.60, 1.0, .80}, {.90, 1.0, .90}},  // essarid
      {{.55, .38, .28}, {.40, .35, .30}, {.35, .30, .28}, {.90, .55, .10}, {1.0, .50, .20}, {1.0, .80, .40}},  // grelk
      {{.30, .24, .32}, {.22, .18, .26}, {.26, .20, .30}, {.80, .20, .80}, {.90, .30, 1.0}, {1.0, .50, 1.0}},  // trazzik
      {{.78, .65, .35}, {.65, .52, .30}, {.55, .45, .30}, {.95, .90, .60}, {1.0, .95, .60}, {1.0, 1.0, .80}},  // velua
      {{.45, .58, .35}, {.50, .42, .30}, {.38, .45, .28}, {.90, .80, .30}, {.90, 1.0, .40}, {1.0, 1.0, .60}},  // ulveth
      {{.38, .40, .47}, {.28, .30, .36}, {.30, .30, .34}, {.95, .60, .15}, {1.0, .50, .25}, {1.0, .80, .50}},  // sellamyr
      {{.30, .45, .70}, {.24, .36, .58}, {.22, .30, .50}, {.60, .85, 1.0}, {.30, .70, 1.0}, {.80, .95, 1.0}},  // othrani
      {{.70, .62, .82}, {.55, .48, .70}, {.48, .40, .62}, {.82, .30, 1.0}, {.85, .40, 1.0}, {1.0, .85, 1.0}},  // tesmarin
      {{.70, .66, .55}, {.50, .30, .30}, {.45, .35, .32}, {1.0, .30, .20}, {1.0, .40, .30}, {1.0, .50, .40}},  // dholvanek
      {{.45, .50, .50}, {.34, .40, .42}, {.30, .36, .38}, {.20, .90, .80}, {.30, 1.0, .90}, {.70, 1.0, .95}},  // zmirra
  };
  return p[static_cast<int>(look)];
}

namespace {

// Only the upper end is clamped: a blue of 0.82 times 1.3 gives 1.066 and becomes 1.0, while the
// other channels keep their ratio, so strong brightening drifts towards white.
Rgb shade(Rgb c, double f) { return {std::min(1.0, c.r * f), std::min(1.0, c.g * f), std::min(1.0, c.b * f)}; }

void setrgb(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Closed curve through the points (Catmull-Rom as cubic Beziers).
void smoothpath(cairo_t* cr, const std::vector<Point>& p) {
  // p must not be empty, as p[0] is read at once. Adding n before subtracting 1 keeps the unsigned
  // index from wrapping below zero: with n = 4 and i = 0 the neighbours are points 3, 0, 1 and 2.
  size_t n = p.size();
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    Point p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

// Appends an ellipse by drawing a unit circle in scaled space. The scale is undone before anyone
// strokes, so the pen keeps an even width; the path itself survives the restore. Neither radius
// may be zero, because Cairo rejects a singular matrix and the context stays in error.
void ellipsepath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a new subpath the arc would be joined by a line to the previous ellipse, which matters
  // for the two outlines of a ring.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Replaces the current path with the part's outline and sets the fill rule that the following fill
// or clip relies on. A part without points is an ellipse or a ring.
void partpath(cairo_t* cr, const Part& part) {
  cairo_new_path(cr);
  if (part.points.empty()) {
    if (part.role == Role::ring) {
      // With rx 20 and band 6 the outlines have radii 23 and 17. Both run the same way round, so
      // only the even-odd rule leaves the hole open.
      ellipsepath(cr, part.cx, part.cy, part.rx + part.band / 2, part.ry + part.band / 2);
      ellipsepath(cr, part.cx, part.cy, std::max(0.5, part.rx - part.band / 2), std::max(0.5, part.ry - part.band / 2));
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    } else {
      ellipsepath(cr, part.cx, part.cy, part.rx, part.ry);
    }
    return;
  }
  // Undoes the even-odd rule of an earlier ring, which would punch holes where an outline crosses
  // itself.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (part.smooth) {
    smoothpath(cr, part.points);
  } else {
    cairo_move_to(cr, part.points[0].x, part.points[0].y);
    for (const Point& q : part.points) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
  }
}

Rgb rolecolour(const Palette& p, Role r) {
  switch (r) {
    case Role::body: return p.hull;
    case Role::wing: return p.wing;
    case Role::pod: return p.pod;
    case Role::superstructure: return shade(p.hull, 1.15);
    case Role::ring: return p.pod;
  }
  return p.hull;
}

// Lit from the port side: bright towards -y, dark towards +y.
void litfill(cairo_t* cr, const HullShape& h, Rgb c) {
  // The gradient spans the whole ship, not the part, so a pod far to starboard is darker than one
  // to port. For a width of 40 it runs from -21 to 21 and the plain colour sits at y = -2.1.
  double b = h.width / 2 + 1;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -b, 0, b);
  Rgb hi = shade(c, 1.3), lo = shade(c, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  // The path is kept because paintship strokes the same outline next.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// Draws seams, accent, spine and lights clipped to the body, so lines may overshoot the hull
// freely. The closing restore lifts the clip for the parts that follow.
void bodydetail(cairo_t* cr, const HullShape& h, const Part& part, const Palette& p, double pixel) {
  const double a = h.length / 2;
  cairo_save(cr);
  partpath(cr, part);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.8 * pixel);
  // Plating seams across the hull.
  setrgb(cr, shade(p.hull, 0.62), 0.9);
  // A length of 100 gives 7 seams spaced 12.5 apart, from 37.5 to -37.5; dividing by seams + 1
  // keeps them off bow and stern.
  int seams = std::clamp(static_cast<int>(h.length / 14), 2, 10);
  for (int i = 1; i <= seams; ++i) {
    double x = a - 2 * a * i / (seams + 1);
    cairo_move_to(cr, x, -h.width / 2);
    cairo_line_to(cr, x, h.width / 2);
  }
  cairo_stroke(cr);
  // Spine catching the light, and an accent band along it.
  setrgb(cr, p.accent, 0.85);
  cairo_set_line_width(cr, std::max(pixel, h.width * 0.05));
  cairo_move_to(cr, a * 0.9, -h.width * 0.08);
  cairo_line_to(cr, -a * 0.6, -h.width * 0.08);
  cairo_stroke(cr);
  setrgb(cr, shade(p.hull, 1.45), 0.8);
  cairo_set_line_width(cr, 0.8 * pixel);
  cairo_move_to(cr, a, 0);
  cairo_line_to(cr, -a, 0);
  cairo_stroke(cr);
  // Window lights on larger hulls.
  if (h.length >= 70) {
    setrgb(cr, p.lights);
    // At length 70 the step is 4 and x runs from 21 to -23, giving 12 pairs of lights; above
    // length 72 the spacing grows with the hull.
    for (double x = a * 0.6; x > -a * 0.7; x -= std::max(4.0, h.length / 18)) {
      double w = halfwidth(h, x) * 0.55;
      for (double s : {1.0, -1.0}) cairo_rectangle(cr, x - 0.5 * pixel, s * w - 0.5 * pixel, pixel, pixel);
    }
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The ellipse is shifted aft, towards -x, but the gradient stays centred on the engine and is
// transparent beyond r. With size 5 the glow therefore reaches 11 units aft and only 8 forward.
void engineglow(cairo_t* cr, const Engine& e, const Palette& p) {
  double r = e.size * 2.2;
  cairo_pattern_t* g = cairo_pattern_create_radial(e.at.x, e.at.y, 0, e.at.x, e.at.y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.3, p.glow.r, p.glow.g, p.glow.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.6, p.glow.r, p.glow.g, p.glow.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, p.glow.r, p.glow.g, p.glow.b, 0);
  cairo_set_source(cr, g);
  cairo_new_path(cr);
  ellipsepath(cr, e.at.x - e.size * 0.6, e.at.y, r, r * 0.75);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void mountglyphs(cairo_t* cr, const Mounts& m, const Palette& p, double size, double pixel) {
  cairo_set_line_width(cr, 0.7 * pixel);
  for (const BeamMount& b : m.beams) {
    cairo_new_path(cr);
    cairo_arc(cr, b.at.x, b.at.y, size, 0, 2 * M_PI);
    setrgb(cr, shade(p.pod, 0.6));
    cairo_fill_preserve(cr);
    setrgb(cr, shade(p.accent, 1.2));
    cairo_stroke(cr);
  }
  for (int k = 0; k < 4; ++k) {
    for (Point t : m.torpedo[k]) {
      cairo_rectangle(cr, t.x - size, t.y - size * 0.7, 2 * size, 1.4 * size);
      setrgb(cr, {0.08, 0.08, 0.1});
      cairo_fill(cr);
    }
    for (Point q : m.pulse[k]) {
      cairo_new_path(cr);
      cairo_move_to(cr, q.x + size, q.y);
      cairo_line_to(cr, q.x, q.y + size);
      cairo_line_to(cr, q.x - size, q.y);
      cairo_line_to(cr, q.x, q.y - size);
      cairo_close_path(cr);
      setrgb(cr, p.glow);
      cairo_fill(cr);
    }
  }
}

}  // namespace

// Glows come first so that the hull hides their forward part. A body's details are drawn right
// after it, so parts later in the list cover them.
void paintship(cairo_t* cr, const HullShape& h, const Mounts& m, const Palette& p, double pixel) {
  cairo_save(cr);
  for (const Engine& e : h.engines) engineglow(cr, e, p);
  for (const Part& part : h.parts) {
    partpath(cr, part);
    litfill(cr, h, rolecolour(p, part.role));
    setrgb(cr, shade(rolecolour(p, part.role), 0.4));
    cairo_set_line_width(cr, 0.9 * pixel);
    cairo_stroke(cr);
    if (part.role == Role::body && part.points.size() > 2) bodydetail(cr, h, part, p, pixel);
  }
  // Exhaust throats over the hull.
  for (const Engine& e : h.engines) {
    cairo_new_path(cr);
    ellipsepath(cr, e.at.x, e.at.y, e.size * 0.5, e.size * 0.8);
    setrgb(cr, shade(p.glow, 1.2));
    cairo_fill(cr);
  }
  // A 100 by 40 hull gets glyphs of size 1.2; the limits keep them visible on fighters and modest
  // on stations.
  double size = std::clamp(std::min(h.length, h.width) * 0.03, 0.9, 3.0);
  mountglyphs(cr, m, p, size, pixel);
  cairo_restore(cr);
}

// The pixel size must be above zero, since it is the step of the grid loops.
void paintschematic(cairo_t* cr, const HullShape& h, const std::vector<Mounts>& mounts, double pixel) {
  cairo_save(cr);
  const Rgb fill{0.03, 0.07, 0.13}, hatch{0.10, 0.22, 0.34}, line{0.38, 0.66, 0.92};
  for (const Part& part : h.parts) {
    partpath(cr, part);
    setrgb(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    setrgb(cr, hatch);
    cairo_set_line_width(cr, pixel);
    double stepx = 5 * pixel;
    // Every part starts its grid at the same corner, so the lines run on unbroken from one part to
    // the next. The range is twice the hull's extent and the clip trims it.
    for (double x = -h.length; x < h.length; x += stepx) {
      cairo_move_to(cr, x, -h.width);
      cairo_line_to(cr, x, h.width);
    }
    for (double y = -h.width; y < h.width; y += stepx) {
      cairo_move_to(cr, -h.length, y);
      cairo_line_to(cr, h.length, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Outlines over every fill, so that overlapping parts stay readable.
  for (const Part& part : h.parts) {
    partpath(cr, part);
    setrgb(cr, part.role == Role::superstructure ? Rgb{0.6, 0.85, 1.0} : line);
    cairo_set_line_width(cr, pixel);
    cairo_stroke(cr);
  }
  for (const Engine& e : h.engines) {
    cairo_new_path(cr);
    // The floor of 1.5 pixels keeps the box at least 3 device pixels wide and high.
    double w = std::max(e.size * 0.35, 1.5 * pixel), hh = std::max(e.size * 0.6, 1.5 * pixel);
    cairo_rectangle(cr, e.at.x - w, e.at.y - hh, 2 * w, 2 * hh);
    setrgb(cr, {0.95, 0.6, 0.25});
    cairo_set_line_width(cr, pixel);
    cairo_stroke(cr);
  }
  // Weapon housings where the panel marks the mounts.
  const double r = 2.5 * pixel;
  setrgb(cr, {0.55, 0.78, 0.95});
  cairo_set_line_width(cr, pixel);
  for (const Mounts& m : mounts) {
    for (const BeamMount& b : m.beams) {
      cairo_new_path(cr);
      cairo_arc(cr, b.at.x, b.at.y, r, 0, 2 * M_PI);
      cairo_stroke(cr);
    }
    for (int k = 0; k < 4; ++k) {
      for (Point t : m.torpedo[k]) {
        cairo_rectangle(cr, t.x - r, t.y - r, 2 * r, 2 * r);
        cairo_stroke(cr);
      }
      for (Point q : m.pulse[k]) {
        cairo_move_to(cr, q.x + r, q.y);
        cairo_line_to(cr, q.x, q.y + r);
        cairo_line_to(cr, q.x - r, q.y);
        cairo_line_to(cr, q.x, q.y - r);
        cairo_close_path(cr);
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

}  // namespace gendata
