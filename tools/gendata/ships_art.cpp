// Ship pictures: sprites, schematics, menu previews and the fighter sprite.
#include "ships_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/shiptypes.h"
#include "output.h"
#include "ships_paint.h"

namespace gendata {

namespace fs = std::filesystem;

namespace {

// Set GENDATA_PNG to a folder to get a PNG copy of every ship picture.
void debugpng(const Picture& pic, const std::string& name) {
  // Without the variable nothing is written, so a normal run leaves only the game's own files.
  const char* folder = std::getenv("GENDATA_PNG");
  if (!folder) return;
  fs::create_directories(folder);
  cairo_surface_write_to_png(pic.surface(), (fs::path(folder) / (name + ".png")).c_str());
}

// A bounding box that starts as the single point 0, 0 and only grows, so it includes the ship's
// origin even if all parts lie to one side.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  void add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
};

// A part without points is an ellipse given by centre and radii; a ring reaches half its band
// further out. Other parts count by their points. Engines extend 1.2 times their size towards
// negative x, so one of size 10 at x = -40 stretches the box to -52.
Box extent(const HullShape& h) {
  Box b;
  for (const Part& p : h.parts) {
    if (p.points.empty()) {
      double g = p.role == Role::ring ? p.band / 2 : 0;
      b.add(p.cx - p.rx - g, p.cy - p.ry - g);
      b.add(p.cx + p.rx + g, p.cy + p.ry + g);
    }
    for (Point q : p.points) b.add(q.x, q.y);
  }
  for (const Engine& e : h.engines) b.add(e.at.x - e.size * 1.2, e.at.y);
  return b;
}

// Adds an elliptical arc to the path. c0 and c1 are opposite corners of the ellipse's box and must
// differ in both x and y, as the radii are divisors. Start and end only give directions. With
// corners 0, 0 and 20, 10 the centre is 10, 5; start 20, 5 gives angle 0, end 10, 0 gives minus a
// quarter turn, and the arc runs through decreasing angles between them.
void drawarc(cairo_t* cr, Point c0, Point c1, Point start, Point end) {
  double mx = (c0.x + c1.x) / 2, my = (c0.y + c1.y) / 2, rx = (c1.x - c0.x) / 2, ry = (c1.y - c0.y) / 2;
  double a1 = std::atan2((start.y - my) / ry, (start.x - mx) / rx);
  double a2 = std::atan2((end.y - my) / ry, (end.x - mx) / rx);
  cairo_save(cr);
  cairo_translate(cr, mx, my);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path Cairo would join the arc to the end of the previous one with a straight
  // line.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 1, a1, a2);
  // The scaling is undone before the caller strokes, so the pen keeps an even width all round; the
  // path itself stays as placed.
  cairo_restore(cr);
}

// The strips under the fixed panel marks, so that the marks land on housings.
void drawmarks(cairo_t* cr, const std::vector<MarkShape>& marks) {
  cairo_set_source_rgb(cr, 0.22, 0.42, 0.58);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const MarkShape& m : marks) {
    cairo_new_path(cr);
    const auto& p = m.points;
    switch (m.kind) {
      case MarkShape::line:
        cairo_move_to(cr, p[0].x, p[0].y);
        for (Point q : p) cairo_line_to(cr, q.x, q.y);
        break;
      case MarkShape::arc:
        drawarc(cr, p[0], p[1], p[2], p[3]);
        // A mark with six points holds a second arc on the same ellipse, with its own start and
        // end.
        if (p.size() == 6) drawarc(cr, p[0], p[1], p[4], p[5]);
        break;
      case MarkShape::ellipse:
      case MarkShape::box:
        // Ellipses get a rectangle too, one unit larger on each side. The corners may come in any
        // order: 10, 5 and 4, 9 give a rectangle at 3, 4 that is 8 wide and 6 high.
        cairo_rectangle(cr, std::min(p[0].x, p[1].x) - 1, std::min(p[0].y, p[1].y) - 1,
                        std::abs(p[1].x - p[0].x) + 2, std::abs(p[1].y - p[0].y) + 2);
        break;
    }
    cairo_stroke(cr);
  }
}

}  // namespace

// The larger reach on either side of the origin is doubled, so the origin stays in the middle of
// the sprite even for a lopsided hull. The 4 leaves two pixels of margin per side: x from -30.2 to
// 25 gives 2 * 31 + 4 = 66.
SpriteSize spritesize(const HullShape& h) {
  Box b = extent(h);
  int w = 2 * static_cast<int>(std::ceil(std::max(-b.x0, b.x1))) + 4;
  int hh = 2 * static_cast<int>(std::ceil(std::max(-b.y0, b.y1))) + 4;
  return {w, hh};
}

void savesprite(const fs::path& file, const HullShape& h, const Mounts& m, Look look, const std::string& debug) {
  SpriteSize s = spritesize(h);
  Picture pic(s.width, s.height);
  // Hull coordinates are centred on 0, 0, so the origin moves to the middle, matching how
  // spritesize measured.
  cairo_translate(pic.cr(), s.width / 2.0, s.height / 2.0);
  paintship(pic.cr(), h, m, palette(look), 1);
  pic.savebmp(file, true);
  debugpng(pic, debug);
}

void savewireframe(const fs::path& file, int t, const std::string& debug) {
  Picture pic(wireframewidth, wireframeheight);
  cairo_t* cr = pic.cr();
  Schematic s = typeschematic(t);
  // One wireframe serves several types, so the mounts of all types sharing it are collected, one
  // entry per type.
  std::vector<Mounts> all;
  for (int u = 0; u <= 80; ++u)
    if (wireframesource(u) == wireframesource(t)) all.push_back(typemounts(u));
  // Placing, turning and scaling apply to the hull only. The marks drawn after the restore use the
  // panel's own coordinates.
  cairo_save(cr);
  cairo_translate(cr, s.cx, s.cy);
  // A quarter turn back makes the hull's positive x point up the picture.
  if (s.up) cairo_rotate(cr, -M_PI / 2);
  cairo_scale(cr, s.scale, s.scale);
  // The last argument is one picture pixel in hull units: at scale 2 it is 0.5.
  paintschematic(cr, finalhull(t), all, 1 / s.scale);
  cairo_restore(cr);
  drawmarks(cr, typemarkshapes(t));
  pic.savebmp(file, true);
  debugpng(pic, debug);
}

void savepreview(const fs::path& file, const HullShape& h, const Mounts& m, Look look, const std::string& debug) {
  constexpr int size = previewsize;
  Picture pic(size, size);
  cairo_t* cr = pic.cr();
  const Palette& p = palette(look);
  // A dark plate tinted by the maker, with a thin rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(size * 0.4, size * 0.35, 4, size / 2.0, size / 2.0, size * 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, p.accent.r * 0.22 + 0.04, p.accent.g * 0.22 + 0.04, p.accent.b * 0.22 + 0.06);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.02, 0.04);
  cairo_new_path(cr);
  double r = 8;
  // Four corner arcs of radius 8, one pixel in from the border; Cairo links each to the next with
  // a straight edge, so no lines are needed.
  cairo_arc(cr, size - 1 - r, 1 + r, r, -M_PI / 2, 0);
  cairo_arc(cr, size - 1 - r, size - 1 - r, r, 0, M_PI / 2);
  cairo_arc(cr, 1 + r, size - 1 - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, 1 + r, 1 + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  // The path is kept after filling because the rim is stroked along the same outline.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgb(cr, p.accent.r * 0.6 + 0.1, p.accent.g * 0.6 + 0.1, p.accent.b * 0.6 + 0.1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Box b = extent(h);
  // Measured symmetrically about the origin, as in spritesize, so the hull fits while its origin
  // sits at the centre of the plate.
  double extentx = 2 * std::max(-b.x0, b.x1), extenty = 2 * std::max(-b.y0, b.y1);
  // The tighter direction decides, so the ship fits 58 by 58 without distortion: 116 by 40 gives
  // min(0.5, 1.45) = 0.5. A hull smaller than that is enlarged.
  double scale = std::min(58 / extentx, 58 / extenty);
  cairo_translate(cr, size / 2.0, size / 2.0);
  cairo_scale(cr, scale, scale);
  paintship(cr, h, m, p, 1 / scale);
  pic.savebmp(file, true);
  debugpng(pic, debug);
}

}  // namespace gendata
