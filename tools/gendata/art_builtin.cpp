// The built-in panel pictures: title, studio logo, pointers, power-bar
// segments, target brackets and the loading caption.
#include <cmath>
#include <string>

#include "art.h"

namespace gendata {
namespace {

// Paints the fixed pictures under game/builtin/ with cairo. Everything but drawbuiltin is local to
// the unnamed namespace; drawbuiltin calls one painter per picture, or one shared painter several
// times with different names and colours. Each painter opens a canvas by path, draws on that
// canvas's own context and saves to the same path, so no line width, font or source carries over
// from one picture to the next. Width and height come from the canvas, but many positions in title
// and logo are fixed pixels and would not follow a change of canvas size.
const std::string builtin = "game/builtin/";

void title() {
  Picture p = canvas(builtin + "qnzv2.jpg");
  cairo_t* cr = p.cr();
  int w = p.width(), h = p.height();
  setcolour(cr, rgb(2, 3, 8));
  cairo_paint(cr);
  starfield(cr, w, h, 11, 420);
  glow(cr, w * 0.72, h * 0.32, 260, rgb(60, 40, 120), 0.55);
  glow(cr, w * 0.25, h * 0.55, 220, rgb(20, 70, 110), 0.5);
  // A planet's limb along the bottom, lit from the upper left.
  double px = w * 0.5, py = h + 560, pr = 640;
  // The planet's centre lies 560 below the bottom edge and its radius is 640, so only a cap 80
  // pixels high shows.
  cairo_pattern_t* g = cairo_pattern_create_radial(px - 200, py - 600, 40, px, py, pr);
  addstop(g, 0, rgb(70, 120, 160));
  addstop(g, 0.5, rgb(20, 40, 70));
  addstop(g, 1, rgb(4, 8, 14));
  cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 3);
  setcolour(cr, rgb(120, 210, 255), 0.55);
  // Cairo angles grow clockwise because y points down, so 1.5 pi is the top of the disc. This arc
  // runs from left of the top to a little right of it, which leaves the rest of the limb unlit.
  cairo_arc(cr, px, py, pr, M_PI * 1.3, M_PI * 1.62);
  cairo_stroke(cr);

  usefont(cr, Face::condensedbold, 118);
  const char* name = "VOIDFRONT";
  // textwidth depends on the current font, so usefont has to come first.
  double tw = textwidth(cr, name);
  double x = (w - tw) / 2, y = 170;
  // The strokes go from 18 pixels wide down to 3, each at 5% opacity. Next to the letters all six
  // overlap and add up to about 26% (1 - 0.95^6), while the outermost band gets a single layer,
  // which makes the soft falloff. cairo_stroke clears the path, so each pass builds the text
  // again.
  for (int i = 6; i >= 1; --i) {  // soft cyan halo
    cairo_move_to(cr, x, y + 42);
    cairo_text_path(cr, name);
    cairo_set_line_width(cr, i * 3.0);
    setcolour(cr, style::cyan, 0.05);
    cairo_stroke(cr);
  }
  // The gradient spans y 125 to 215, around the letters on their baseline at 212. The stops at 0.5
  // and 0.52 are under 2 pixels apart, so the tone breaks sharply there like a reflected horizon
  // in metal.
  cairo_pattern_t* metal = cairo_pattern_create_linear(0, y - 45, 0, y + 45);
  addstop(metal, 0, rgb(235, 245, 255));
  addstop(metal, 0.5, rgb(140, 170, 200));
  addstop(metal, 0.52, rgb(90, 115, 145));
  addstop(metal, 1, rgb(190, 215, 235));
  cairo_move_to(cr, x, y + 42);
  cairo_text_path(cr, name);
  cairo_set_source(cr, metal);
  // Preserving the path lets the thin dark outline below reuse it. Destroying the pattern right
  // away is fine, since the context holds its own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  cairo_set_line_width(cr, 1.5);
  setcolour(cr, rgb(20, 40, 60));
  cairo_stroke(cr);

  usefont(cr, Face::condensedbold, 22);
  setcolour(cr, style::amber);
  text(cr, w / 2.0, 250, "T A C T I C A L   F L E E T   C O M M A N D", Align::centre);
  cairo_set_line_width(cr, 1);
  setcolour(cr, style::amber, 0.6);
  cairo_move_to(cr, 150, 272.5);
  cairo_line_to(cr, w - 150, 272.5);
  cairo_stroke(cr);
  save(p, builtin + "qnzv2.jpg");
}

// Our studio's mark: a hollow ring over reeds in a fen.
void logo() {
  Picture p = canvas(builtin + "skarvel.jpg");
  cairo_t* cr = p.cr();
  setcolour(cr, {0, 0, 0});
  cairo_paint(cr);
  double cx = 127, cy = 62;
  cairo_set_line_width(cr, 7);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 50, cy - 50, cx + 50, cy + 50);
  addstop(g, 0, rgb(120, 230, 255));
  addstop(g, 1, rgb(40, 90, 200));
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  setcolour(cr, style::amber);
  cairo_arc(cr, cx + 10, cy - 8, 22, 0, 2 * M_PI);
  // The second circle runs the opposite way round, so under cairo's default winding rule the two
  // cancel where they overlap and that area stays unfilled.
  cairo_arc_negative(cr, cx + 18, cy - 14, 19, 2 * M_PI, 0);
  cairo_fill(cr);
  // Reeds rising through the ring.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each row holds the foot's x offset, a height and a sideways lean. The first reed starts at
  // (105, 118) and ends at (99, 58): 118 - 40 - 20 gives the tip's y.
  const double reeds[][3] = {{-22, 40, -6}, {-8, 52, 2}, {6, 36, 8}, {20, 46, 14}};
  for (const auto& r : reeds) {
    cairo_set_line_width(cr, 3);
    setcolour(cr, rgb(170, 220, 160));
    cairo_move_to(cr, cx + r[0], cy + 56);
    // The first control point shares the foot's x and the second the tip's x, so a reed leaves and
    // ends upright and bends only in between.
    cairo_curve_to(cr, cx + r[0], cy + 20, cx + r[0] + r[2], cy + 10, cx + r[0] + r[2], cy + 56 - r[1] - 20);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 2);
  setcolour(cr, rgb(60, 130, 170));
  // Three water lines, each 5 pixels lower and 12 pixels shorter at both ends: half lengths 70, 58
  // and 46.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - 70 + i * 12, cy + 62 + i * 5);
    cairo_line_to(cr, cx + 70 - i * 12, cy + 62 + i * 5);
    cairo_stroke(cr);
  }
  usefont(cr, Face::condensedbold, 15);
  setcolour(cr, style::label);
  text(cr, cx, 140, "S K A R V E L", Align::centre);
  save(p, builtin + "skarvel.jpg");
}

// An arrowhead pointing along +x (angle 0), the way the game turns it.
void pointer(const std::string& name, const Colour& c) {
  Picture p = canvas(builtin + name);
  cairo_t* cr = p.cr();
  double w = p.width(), h = p.height();
  // The corners sit 1 pixel inside the canvas to leave room for the outline. The fourth point, at
  // 38% of the width, cuts the notch into the back.
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, w - 1, h / 2);
  cairo_line_to(cr, 1, h - 1);
  cairo_line_to(cr, w * 0.38, h / 2);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  addstop(g, 0, c.scaled(0.55));
  addstop(g, 1, c.mixed({1, 1, 1}, 0.35));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1);
  setcolour(cr, c.mixed({1, 1, 1}, 0.6));
  cairo_stroke(cr);
  save(p, builtin + name);
}

void bar(const std::string& name, const Colour& c) {
  Picture p = canvas(builtin + name);
  cairo_t* cr = p.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, p.height());
  addstop(g, 0, c.mixed({1, 1, 1}, 0.45));
  addstop(g, 0.5, c);
  addstop(g, 1, c.scaled(0.55));
  cairo_rectangle(cr, 0, 0, p.width(), p.height());
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The dark end columns are painted over the finished gradient, so this has to follow the first
  // fill.
  setcolour(cr, c.scaled(0.35));
  cairo_rectangle(cr, 0, 0, 1, p.height());
  cairo_rectangle(cr, p.width() - 1, 0, 1, p.height());
  cairo_fill(cr);
  save(p, builtin + name);
}

void tick(const std::string& name) {
  Picture p = canvas(builtin + name);
  setcolour(p.cr(), rgb(152, 102, 153));
  cairo_paint(p.cr());
  save(p, builtin + name);
}

// A thick L on black: corner "RT" has its arms along the top and the right edge.
void corner(const std::string& name, char horizontal, char vertical, int thickness, const Colour& c) {
  Picture p = canvas(builtin + name);
  cairo_t* cr = p.cr();
  // Without antialiasing the arms have hard edges, with no pixels blended between the colour and
  // the background.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  int w = p.width(), h = p.height();
  setcolour(cr, c);
  // Any letter but 'T' means bottom and, in the next rectangle, any letter but 'L' means right.
  // "LB" with thickness 2 on a 20 x 20 canvas gives rows 18-19 and columns 0-1.
  cairo_rectangle(cr, 0, vertical == 'T' ? 0 : h - thickness, w, thickness);
  cairo_rectangle(cr, horizontal == 'L' ? 0 : w - thickness, 0, thickness, h);
  cairo_fill(cr);
  save(p, builtin + name);
}

// Writes 24 files: two owners, three sizes and four corners. The side text serves both as part of
// the name and, letter by letter, as the corner's placement.
void brackets() {
  const char* sides[] = {"RT", "LT", "LB", "RB"};
  // Sizes and thickness are read with the same index, so they must stay in step: BEtargetLB3.bmp
  // is blue with arms 1 pixel thick, EtargetRT.bmp is red with arms of 3.
  const char* sizes[] = {"", "2", "3"};
  const int thickness[] = {3, 2, 1};
  for (int friendly = 0; friendly < 2; ++friendly)
    for (int s = 0; s < 3; ++s)
      for (const char* side : sides)
        corner(std::string(friendly ? "BEtarget" : "Etarget") + side + sizes[s] + ".bmp", side[0], side[1],
               thickness[s], friendly ? rgb(0, 128, 255) : rgb(213, 0, 0));
}

void loadingcaption() {
  Picture p = canvas(builtin + "LOADING.bmp");
  cairo_t* cr = p.cr();
  usefont(cr, Face::condensedbold, 46);
  const char* s = "L O A D I N G";
  double x = (p.width() - textwidth(cr, s)) / 2;
  // The current point is the left end of the baseline, not the top of the letters; the gradient
  // from y 12 to 50 is set to span the text above y 48.
  cairo_move_to(cr, x, 48);
  cairo_text_path(cr, s);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 12, 0, 50);
  addstop(g, 0, rgb(200, 245, 255));
  addstop(g, 1, style::cyan.scaled(0.8));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setcolour(cr, style::amber);
  cairo_rectangle(cr, 30, 58, p.width() - 60, 2);
  cairo_fill(cr);
  save(p, builtin + "LOADING.bmp");
}

}  // namespace

// The order of these calls does not matter, as each writes different files. The mixed case of the
// names is part of the path handed to both canvas and save.
void drawbuiltin() {
  title();
  logo();
  pointer("pointer3.bmp", style::amber);
  pointer("Pointer.bmp", rgb(220, 30, 30));
  pointer("Pointer2.bmp", rgb(0, 128, 255));
  bar("wbar.bmp", rgb(230, 70, 50));
  bar("sbar.bmp", rgb(50, 140, 255));
  bar("ebar.bmp", rgb(60, 210, 90));
  bar("bbar.bmp", style::amber);
  bar("bbbar.bmp", rgb(200, 230, 240));
  tick("targetrectangle.bmp");
  tick("targetrectangle2.bmp");
  tick("targetrectangle3.bmp");
  brackets();
  loadingcaption();
}

}  // namespace gendata
