// Loading pictures: small space scenes, one per name, composed from a few
// elements (sky, planet, ships, station, shipyard, explosion, torpedoes). The
// "loading" caption is drawn over the lower middle, so that part stays calm.
#include <cmath>
#include <string>

#include "art.h"

namespace gendata {
namespace {

// Composes space scenes and saves each as a jpg under loading/. drawloading holds a table with one
// row per picture, and loading paints the sky and then the elements for that row's scene, back to
// front, so later ones cover earlier ones. Elements build on each other: fleet and shipyard draw
// ships, and a station uses a small planet as its hub. A seed per row drives the stars and the
// scene's random placing, and the generator is passed to fleet by reference, so adding or removing
// a draw shifts whatever is drawn after it.
void planet(cairo_t* cr, double x, double y, double r, Colour c, Colour atmosphere) {
  glow(cr, x, y, r * 1.12, atmosphere, 0.5);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.45, y - r * 0.45, r * 0.05, x, y, r);
  addstop(g, 0, c.mixed({1, 1, 1}, 0.25));
  addstop(g, 0.6, c.scaled(0.7));
  addstop(g, 1, c.scaled(0.12));
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A generic warship, nose along +x before the turn: three hull forms.
void ship(cairo_t* cr, double x, double y, double len, double angle, Colour hull, int form) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The hulls are drawn in a space where the nose is at x 50 and 100 units make the full length.
  // Everything up to the restore scales with it, outline included: 1.5 becomes 3.9 pixels for a
  // ship of length 260.
  cairo_scale(cr, len / 100, len / 100);
  // The engine glow comes before the hull, which then covers its forward part.
  glow(cr, -52, 0, 16, rgb(120, 200, 255), 0.9);  // engines
  // Each branch leaves its outline open for the shared close below. Any form other than 0 or 1
  // gives the heavy block.
  if (form == 0) {  // arrowhead
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, -40, -28);
    cairo_line_to(cr, -30, 0);
    cairo_line_to(cr, -40, 28);
  } else if (form == 1) {  // trident: a spine between two forward prongs
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 20, -8);
    cairo_line_to(cr, 34, -26);
    cairo_line_to(cr, -10, -30);
    cairo_line_to(cr, -44, -12);
    cairo_line_to(cr, -44, 12);
    cairo_line_to(cr, -10, 30);
    cairo_line_to(cr, 34, 26);
    cairo_line_to(cr, 20, 8);
  } else {  // heavy block with a prow
    cairo_move_to(cr, 50, -8);
    cairo_line_to(cr, 50, 8);
    cairo_line_to(cr, 20, 22);
    cairo_line_to(cr, -46, 22);
    cairo_line_to(cr, -46, -22);
    cairo_line_to(cr, 20, -22);
  }
  cairo_close_path(cr);
  // Set in the ship's own space, the shading turns with the hull instead of keeping one light
  // direction across the scene.
  cairo_pattern_t* g = cairo_pattern_create_linear(-30, -30, 30, 30);
  addstop(g, 0, hull.mixed({1, 1, 1}, 0.35));
  addstop(g, 1, hull.scaled(0.35));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1.5);
  setcolour(cr, hull.scaled(0.25));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void fleet(cairo_t* cr, Rng& rng, int count, double size, Colour hull, int form, double heading) {
  for (int i = 0; i < count; ++i) {
    // Places are drawn without any check on spacing, so ships may overlap, with later ones on top.
    double x = rng.range(60, 590), y = rng.range(50, 330);
    ship(cr, x, y, size * rng.range(0.6, 1.1), heading + rng.range(-0.15, 0.15), hull, form);
  }
}

void explosion(cairo_t* cr, double x, double y, double r) {
  // Three glows from wide and dark to small and nearly white; the order keeps the hot core on top.
  glow(cr, x, y, r * 1.6, rgb(200, 60, 20), 0.8);
  glow(cr, x, y, r, rgb(255, 180, 80), 1);
  glow(cr, x, y, r * 0.45, {1, 1, 0.9}, 1);
  // Seeded from the position, so the same spot gets the same streaks whatever the scene's seed,
  // and the scene's own generator is left untouched. At (380, 200) the seed is 2860. The
  // conversion to unsigned needs x * 7 + y not to be negative.
  Rng rng(uint64_t(x * 7 + y));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 24; ++i) {
    double a = rng.range(0, 2 * M_PI), d = rng.range(r * 0.8, r * 2.2);
    setcolour(cr, rgb(255, 200, 120), 0.8);
    // A streak covers the outer 30% of its distance. For r = 50 that distance lies between 40 and
    // 110, so the streaks reach well past the core.
    cairo_move_to(cr, x + std::cos(a) * d * 0.7, y + std::sin(a) * d * 0.7);
    cairo_line_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
    cairo_stroke(cr);
  }
}

void station(cairo_t* cr, double x, double y, double r, Colour c) {
  cairo_set_line_width(cr, r * 0.16);
  setcolour(cr, c.scaled(0.7));
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    // The 0.4 turns the four spokes off the horizontal and vertical.
    double a = i * M_PI / 2 + 0.4;
    cairo_set_line_width(cr, r * 0.06);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    cairo_stroke(cr);
  }
  // The hub is drawn after the spokes to hide where they meet.
  planet(cr, x, y, r * 0.3, c, c);
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    glow(cr, x + std::cos(a) * r, y + std::sin(a) * r, 5, rgb(255, 220, 140), 0.9);
  }
}

void shipyard(cairo_t* cr, double x, double y, double len, Colour hull) {
  // The ship goes first so that the gantry's bars cross in front of it.
  ship(cr, x, y, len, 0, hull, 2);
  cairo_set_line_width(cr, 2);
  setcolour(cr, rgb(120, 130, 140));
  for (int i = 0; i <= 6; ++i) {
    // Seven posts cover 1.2 times the ship's length. For length 300 at x 300 they stand from 120
    // to 480 in steps of 60, and the lamps below use the same step to sit on their upper ends.
    double gx = x - len * 0.6 + i * len * 0.2;
    cairo_move_to(cr, gx, y - len * 0.4);
    cairo_line_to(cr, gx, y + len * 0.4);
  }
  cairo_move_to(cr, x - len * 0.6, y - len * 0.4);
  cairo_line_to(cr, x + len * 0.6, y - len * 0.4);
  cairo_move_to(cr, x - len * 0.6, y + len * 0.4);
  cairo_line_to(cr, x + len * 0.6, y + len * 0.4);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) glow(cr, x - len * 0.6 + i * len * 0.2, y - len * 0.4, 4, rgb(255, 240, 180), 0.9);
}

enum class Scene { fleet, station, fighters, hit, torpedoes, yard, world };

// What a field does depends on the scene. The hull colour paints the main planet in a world scene,
// and form counts only for fleet, station and hit; the other scenes fix their ship forms or have
// no ships.
struct Loading {
  const char* name;
  Scene scene;
  Colour hull, sky;
  int form;
};

void loading(const Loading& l, uint32_t seed) {
  std::string path = std::string("loading/") + l.name + ".jpg";
  Picture p = canvas(path);
  cairo_t* cr = p.cr();
  int w = p.width(), h = p.height();
  setcolour(cr, rgb(2, 3, 8));
  cairo_paint(cr);
  starfield(cr, w, h, seed, 260);
  Rng rng(seed);
  glow(cr, rng.range(100, 550), rng.range(80, 300), 260, l.sky, 0.45);
  switch (l.scene) {
    case Scene::fleet:
      // With its centre 120 below the picture and a radius of 300, the planet shows as a cap 180
      // pixels high.
      planet(cr, rng.range(80, 570), h + 120, 300, l.sky.mixed({1, 1, 1}, 0.3), l.sky);
      fleet(cr, rng, 5, 90, l.hull, l.form, rng.range(-0.4, 0.4));
      break;
    case Scene::station:
      planet(cr, 520, 380, 170, l.sky.mixed({1, 1, 1}, 0.3), l.sky);
      station(cr, 280, 190, 110, l.hull);
      fleet(cr, rng, 2, 50, l.hull, l.form, 0.3);
      break;
    case Scene::fighters:
      // Three large ships come first, 66 to 121 long after fleet's random factor, then sixteen
      // small ones of about 16 to 29 in a paler shade over them.
      fleet(cr, rng, 3, 110, l.hull, 1, -0.2);
      fleet(cr, rng, 16, 26, l.hull.mixed({1, 1, 1}, 0.2), 0, 0.1);
      break;
    case Scene::hit:
      ship(cr, 330, 200, 260, 0.25, l.hull, l.form);
      // Both blasts are placed by hand to fall on the hull, which is 260 long and centred at (330,
      // 200); moving the ship means moving them too.
      explosion(cr, 380, 200, 50);
      explosion(cr, 260, 170, 26);
      break;
    case Scene::torpedoes:
      ship(cr, 150, 230, 160, 0, l.hull, 1);
      for (int i = 0; i < 4; ++i) {
        double y = 150 + i * 50;
        cairo_set_line_width(cr, 3);
        setcolour(cr, rgb(150, 180, 255), 0.5);
        // All four trails leave from one point ahead of the nose, which is at x 230, and fan out
        // to end at y 130, 180, 230 and 280.
        cairo_move_to(cr, 250, 230);
        cairo_curve_to(cr, 350, 230, 420, y, 560, y - 20);
        cairo_stroke(cr);
        glow(cr, 560, y - 20, 16, rgb(180, 200, 255), 1);
      }
      break;
    case Scene::yard:
      planet(cr, 560, 90, 140, l.sky.mixed({1, 1, 1}, 0.3), l.sky);
      shipyard(cr, 300, 220, 300, l.hull);
      break;
    case Scene::world:
      planet(cr, 330, 260, 200, l.hull, l.sky);
      planet(cr, 560, 90, 36, rgb(170, 165, 160), rgb(90, 90, 90));
      break;
  }
  save(p, path);
}

}  // namespace

void drawloading() {
  const Colour silver = rgb(170, 180, 195), bronze = rgb(180, 130, 80), red = rgb(170, 60, 50);
  const Colour green = rgb(90, 150, 90), violet = rgb(140, 100, 180);
  const Colour blue = rgb(40, 80, 160), teal = rgb(30, 120, 120), rust = rgb(150, 70, 40);
  const Loading scenes[] = {
      {"aliedfleet", Scene::fleet, silver, blue, 1},      {"obrentifleet", Scene::fleet, bronze, rust, 2},
      {"ostrakar", Scene::station, bronze, teal, 2},      {"halvenor", Scene::hit, silver, blue, 1},
      {"fighters", Scene::fighters, silver, violet, 0},   {"fleet", Scene::fleet, silver, teal, 0},
      {"durghal", Scene::fleet, red, rust, 0},            {"hardhit", Scene::hit, bronze, rust, 2},
      {"kesvarrin", Scene::fleet, green, teal, 2},        {"kesvarrinblow", Scene::hit, green, teal, 2},
      {"vashtani", Scene::fleet, red, violet, 0},         {"dessaro", Scene::fleet, violet, blue, 1},
      {"quantum", Scene::torpedoes, silver, blue, 1},     {"shipyard2", Scene::yard, bronze, rust, 2},
      {"shipyard", Scene::yard, silver, blue, 2},         {"Orvellomire2", Scene::world, rgb(70, 120, 170), teal, 0},
      {"Orvellomire", Scene::world, rgb(90, 140, 90), blue, 0}, {"kreshta", Scene::fleet, red, rust, 2},
      {"imbraxis", Scene::fleet, violet, violet, 1},
  };
  // Seeds follow the row order, so "aliedfleet" gets 500 and "ostrakar" 502. Inserting or moving a
  // row changes the stars and random layout of the rows whose position shifts; appending at the
  // end leaves the others as they are.
  uint32_t seed = 500;
  for (const Loading& l : scenes) loading(l, seed++);
}

}  // namespace gendata
