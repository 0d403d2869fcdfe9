// The faction emblems of the battle editor, znak1..8 in menu-faction order:
// Aldemar, Vashtani, Essarid, Obrenti, Xyloth, Hesperane, others, special.
// Each has its own badge outline, colour and sign.
#include <cmath>
#include <functional>
#include <string>

#include "art.h"

namespace gendata {
namespace {

// Paints eight round, polygonal or shield-shaped emblems and saves them as menu/znak1.bmp to
// znak8.bmp. Each painter first builds an outline path and calls badge, which fills and rims it,
// then builds the inner shapes and mostly finishes them with sign. The current cairo path is the
// only thing passed between these steps: badge and sign both use it up, so a shape must be built
// directly before the call that paints it. This centre is shared by the path helpers and the
// painters.
constexpr double c = 51;  // centre of the 102 x 102 emblem

// Adds a closed regular polygon to the path without painting it. The turn is the angle of the
// first corner, and -pi/2 puts it at the top: four corners at radius 48 give (51, 3), (99, 51),
// (51, 99) and (3, 51).
void polygon(cairo_t* cr, int n, double r, double turn) {
  for (int i = 0; i < n; ++i) {
    double a = turn + i * 2 * M_PI / n;
    if (i == 0)
      cairo_move_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
    else
      cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

// Fills the current path as a badge: a dark field of the faction colour in a bright rim.
void badge(cairo_t* cr, const Colour& colour) {
  cairo_pattern_t* g = cairo_pattern_create_radial(c - 15, c - 20, 5, c, c, 60);
  addstop(g, 0, colour.scaled(0.55));
  addstop(g, 1, colour.scaled(0.18));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // Half of the rim falls outside the path. At the diamond's corners the mitred rim reaches 48 +
  // 2.83 = 50.83 from the centre, just inside the half width of 51, so a wider rim or larger
  // outline would be cut off.
  cairo_set_line_width(cr, 4);
  setcolour(cr, colour.mixed({1, 1, 1}, 0.35));
  cairo_stroke(cr);
}

void sign(cairo_t* cr, const Colour& colour) {
  // The gradient is fixed to emblem coordinates, not to the shape, so parts higher up come out
  // paler. It must be set with the plain transform in force, or it would turn with the shape.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 85);
  addstop(g, 0, colour.mixed({1, 1, 1}, 0.75));
  addstop(g, 1, colour.mixed({1, 1, 1}, 0.2));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void starpath(cairo_t* cr, double x, double y, double r, int points) {
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between the full radius and 40% of it, starting at the top. Five points
    // take ten steps of 36 degrees.
    double a = -M_PI / 2 + i * M_PI / points, d = i % 2 ? r * 0.4 : r;
    if (i == 0)
      cairo_move_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
    else
      cairo_line_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
  }
  cairo_close_path(cr);
}

void aldemar(cairo_t* cr) {  // a star between swept wings, in a ring
  Colour k = rgb(70, 140, 255);
  cairo_arc(cr, c, c, 46, 0, 2 * M_PI);
  badge(cr, k);
  starpath(cr, c, c - 4, 18, 5);
  sign(cr, k);
  // The factor s mirrors the x offsets to make both wings from one set of numbers. The right
  // wing's tip, 40 across and 18 up, is about 43.9 from the centre and so just clears the rim's
  // inner edge at 44.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, c + s * 14, c + 8);
    cairo_curve_to(cr, c + s * 26, c + 2, c + s * 34, c - 6, c + s * 40, c - 18);
    cairo_curve_to(cr, c + s * 34, c + 10, c + s * 24, c + 20, c + s * 10, c + 22);
    cairo_close_path(cr);
    sign(cr, k);
  }
}

void vashtani(cairo_t* cr) {  // a hawk's head in a diamond
  Colour k = rgb(230, 60, 50);
  polygon(cr, 4, 48, -M_PI / 2);
  badge(cr, k);
  cairo_move_to(cr, c - 22, c + 20);
  cairo_line_to(cr, c - 6, c - 24);
  cairo_line_to(cr, c + 20, c - 12);
  cairo_line_to(cr, c + 26, c - 2);
  cairo_line_to(cr, c + 6, c - 4);
  cairo_line_to(cr, c + 2, c + 26);
  cairo_close_path(cr);
  sign(cr, k);
}

void essarid(cairo_t* cr) {  // a crescent and three moons in a hexagon
  Colour k = rgb(70, 210, 110);
  polygon(cr, 6, 48, 0);
  badge(cr, k);
  cairo_arc(cr, c - 4, c, 26, 0, 2 * M_PI);
  // Drawn the opposite way round, this circle cancels the first where they overlap, leaving the
  // crescent.
  cairo_arc_negative(cr, c + 6, c - 4, 22, 2 * M_PI, 0);
  sign(cr, k);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, c + 14 + i * 6, c + 14 - i * 14, 3.5, 0, 2 * M_PI);
    sign(cr, k);
  }
}

void obrenti(cairo_t* cr) {  // a toothed ring around a triangle
  Colour k = rgb(255, 160, 40);
  cairo_arc(cr, c, c, 46, 0, 2 * M_PI);
  badge(cr, k);
  for (int i = 0; i < 12; ++i) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, i * M_PI / 6);
    // The path survives cairo_restore while the rotation does not, so the twelve teeth gather in
    // one path. They span radii 28 to 38 and overlap the ring, which ends at 30, so teeth and ring
    // fill as one piece.
    cairo_rectangle(cr, -4, -38, 8, 10);
    cairo_restore(cr);
  }
  // Starting a new sub-path stops cairo_arc from drawing a joining line from the previous shape.
  // The inner arc at radius 24 runs backwards to cut the hole, where the triangle of radius 18
  // then fits.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, 30, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, 24, 2 * M_PI, 0);
  sign(cr, k);
  polygon(cr, 3, 18, -M_PI / 2);
  sign(cr, k);
}

void xyloth(cairo_t* cr) {  // an eye in a spiral
  Colour k = rgb(180, 90, 255);
  cairo_arc(cr, c, c, 46, 0, 2 * M_PI);
  badge(cr, k);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Two full turns as short straight pieces, with the radius growing from 8 to about 38.
  // Neighbouring turns lie 2.4 * 2 pi, about 15 pixels, apart, well clear of the line width of 5.
  for (double a = 0; a < 4 * M_PI; a += 0.05) {
    double r = 8 + a * 2.4;
    double x = c + std::cos(a) * r, y = c + std::sin(a) * r;
    if (a == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  setcolour(cr, k.mixed({1, 1, 1}, 0.5));
  cairo_stroke(cr);
  cairo_arc(cr, c, c, 6, 0, 2 * M_PI);
  sign(cr, k);
}

void hesperane(cairo_t* cr) {  // three rising leaves in a shield
  Colour k = rgb(60, 210, 210);
  cairo_move_to(cr, c - 40, c - 38);
  cairo_line_to(cr, c + 40, c - 38);
  cairo_curve_to(cr, c + 40, c + 10, c + 20, c + 36, c, c + 46);
  cairo_curve_to(cr, c - 20, c + 36, c - 40, c + 10, c - 40, c - 38);
  cairo_close_path(cr);
  badge(cr, k);
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, c, c + 22);
    cairo_rotate(cr, i * 0.55);
    cairo_move_to(cr, 0, 0);
    // The middle leaf is 46 long and the two outer ones 38, all turning about the same foot at
    // (51, 73).
    cairo_curve_to(cr, 12, -14, 8, -34, 0, -46 + std::abs(i) * 8);
    cairo_curve_to(cr, -8, -34, -12, -14, 0, 0);
    // The rotation is dropped before sign so that all three leaves are shaded from top to bottom
    // of the emblem.
    cairo_restore(cr);
    sign(cr, k);
  }
}

void others(cairo_t* cr) {  // a globe in an orbit
  Colour k = rgb(170, 180, 190);
  cairo_arc(cr, c, c, 46, 0, 2 * M_PI);
  badge(cr, k);
  cairo_arc(cr, c, c, 20, 0, 2 * M_PI);
  sign(cr, k);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, -0.4);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
  // Restoring before the stroke keeps the line an even 3 pixels; under the squashed scale it would
  // thin out where the ellipse runs flat.
  cairo_restore(cr);
  cairo_set_line_width(cr, 3);
  setcolour(cr, k.mixed({1, 1, 1}, 0.6));
  cairo_stroke(cr);
}

void special(cairo_t* cr) {  // a sealed star in an octagon: admiralty only
  Colour k = rgb(255, 200, 60);
  polygon(cr, 8, 48, M_PI / 8);
  badge(cr, rgb(120, 100, 90));
  starpath(cr, c, c + 2, 30, 4);
  sign(cr, k);
  cairo_arc(cr, c, c + 2, 8, 0, 2 * M_PI);
  setcolour(cr, rgb(90, 20, 20));
  cairo_fill(cr);
}

}  // namespace

void drawemblems() {
  // The position in this array decides the file number, so aldemar becomes znak1. The loop's bound
  // of 8 is written separately and must match the number of entries.
  const std::function<void(cairo_t*)> emblems[] = {aldemar, vashtani, essarid,   obrenti,
                                                   xyloth,  hesperane, others, special};
  for (int k = 1; k <= 8; ++k) {
    std::string path = "menu/znak" + std::to_string(k) + ".bmp";
    Picture p = canvas(path);
    emblems[k - 1](p.cr());
    save(p, path);
  }
}

}  // namespace gendata
