// Battle effects: shot pictures, hit flashes (16 frames), leak smoke (17
// frames, the game draws frames 1-16 from young to old) and ship explosions
// (17 frames). Everything is light on black, cut to the colour key.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art.h"

namespace gendata {
namespace {

const std::string folder = "game/effects/";
constexpr double keylevel = 0.07;

// Draws every frame of a strip with its own clip and origin; t runs from 0 towards 1.
using FrameFn = std::function<void(cairo_t*, double fw, double fh, double t, int frame)>;
void strip(const std::string& path, const FrameFn& draw) {
  Picture p = canvas(path);
  const CatalogueFile& f = catalogueentry(path);
  int fw = f.framew ? f.framew : f.width, fh = f.frameh ? f.frameh : f.height;
  cairo_t* cr = p.cr();
  for (int i = 0; i < f.frames; ++i) {
    cairo_save(cr);
    cairo_translate(cr, (i % (f.width / fw)) * fw, (i / (f.width / fw)) * fh);
    cairo_rectangle(cr, 0, 0, fw, fh);
    cairo_clip(cr);
    draw(cr, fw, fh, i / double(f.frames), i);  // the last frame still shows a trace
    cairo_restore(cr);
  }
  keyout(p, keylevel);
  save(p, path);
}

// A round warhead: a hot core in a coloured halo with a few rays.
void torpedo(const std::string& name, Colour core, Colour halo, int rays) {
  strip(folder + name, [&](cairo_t* cr, double w, double h, double, int) {
    double c = w / 2;
    glow(cr, c, c, c, halo, 1);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < rays; ++i) {
      double a = i * M_PI / rays;
      setcolour(cr, halo.mixed({1, 1, 1}, 0.4), 0.8);
      cairo_move_to(cr, c - std::cos(a) * c, c - std::sin(a) * c);
      cairo_line_to(cr, c + std::cos(a) * c, c + std::sin(a) * c);
      cairo_stroke(cr);
    }
    glow(cr, c, c, c * 0.55, core, 1);
    (void)h;
  });
}

// A bolt lying along +x, the way the game turns shots by their heading.
void bolt(const std::string& name, Colour core, Colour halo) {
  strip(folder + name, [&](cairo_t* cr, double w, double h, double, int) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 0.6);
    glow(cr, 0, 0, w / 2, halo, 1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 0.45);
    glow(cr, 0, 0, w * 0.36, core, 1);
    cairo_restore(cr);
  });
}

// Smoke puff of age t (0 young .. 1 old): growing, thinning, cooling.
void smoke(const std::string& path, Colour tint, uint32_t seed) {
  strip(path, [&](cairo_t* cr, double w, double, double t, int frame) {
    double c = w / 2, r = w * (0.2 + 0.28 * t);
    double light = 0.75 - 0.5 * t;
    Rng rng(seed + frame);
    for (int i = 0; i < 5; ++i) {
      double a = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.45);
      glow(cr, c + std::cos(a) * d, c + std::sin(a) * d, r * rng.range(0.6, 0.9), tint.scaled(light), 0.9);
    }
    if (frame <= 2) glow(cr, c, c, r * 0.5, rgb(255, 200, 120), 0.8);  // still hot
  });
}

void shieldhit(const std::string& name, Colour c) {
  strip(folder + name, [&](cairo_t* cr, double w, double, double t, int) {
    double m = w / 2, fade = 1 - 0.8 * t;  // still faintly there in the last frame
    glow(cr, m, m, m * (0.35 + 0.2 * t), c.mixed({1, 1, 1}, 0.6 * fade), fade);
    cairo_set_line_width(cr, 2.2 - 1.2 * t);
    setcolour(cr, c.mixed({1, 1, 1}, 0.3), fade);
    cairo_arc(cr, m, m, m * (0.25 + 0.7 * t), 0, 2 * M_PI);
    cairo_stroke(cr);
  });
}

// Sparks flung from an armour hit.
void sparks(const std::string& name, Colour hot, uint32_t seed) {
  strip(folder + name, [&](cairo_t* cr, double w, double, double t, int) {
    double m = w / 2, fade = 1 - 0.8 * t;  // still faintly there in the last frame
    if (t < 0.3) glow(cr, m, m, m * 0.5, {1, 1, 0.9}, 1 - t * 3);
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
      double a = rng.range(0, 2 * M_PI), v = rng.range(0.45, 1.0);
      double d = m * v * (0.15 + 0.85 * std::sqrt(t));
      double x = m + std::cos(a) * d, y = m + std::sin(a) * d;
      cairo_set_line_width(cr, 1.4);
      setcolour(cr, hot.mixed({1, 1, 1}, 0.5 * fade), fade);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - std::cos(a) * 3 * fade, y - std::sin(a) * 3 * fade);
      cairo_stroke(cr);
    }
  });
}

// A fireball that swells, burns out and leaves glowing debris.
void fireball(cairo_t* cr, double cx, double cy, double size, double t, Colour hot, Colour cool, uint32_t seed) {
  double fade = 1 - t;
  double r = size * (0.25 + 0.75 * std::sqrt(t));
  Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    double a = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.5);
    Colour c = hot.mixed(cool, std::min(1.0, t * 1.4));
    glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * rng.range(0.5, 0.85), c, fade);
  }
  if (t < 0.45) glow(cr, cx, cy, r * 0.45, {1, 1, 0.92}, 1 - t * 2);
}

void explosion(const std::string& name, Colour hot, Colour cool, uint32_t seed) {
  strip(folder + name, [&](cairo_t* cr, double w, double h, double t, int frame) {
    double cx = w / 2, cy = h / 2, size = std::min(w, h) * 0.68;
    fireball(cr, cx, cy, size, t, hot, cool, seed + frame);
    // Debris flying outward, the same pieces in every frame.
    Rng rng(seed);
    for (int i = 0; i < 18; ++i) {
      double a = rng.range(0, 2 * M_PI), v = rng.range(0.3, 1);
      double d = size * v * (0.2 + 0.8 * t);
      double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
      glow(cr, x, y, 2.5 + 2 * (1 - t), hot.mixed({1, 1, 1}, 0.3), 1 - t * 0.9);
    }
    if (frame > 0 && frame < 6) {  // the shock ring
      cairo_set_line_width(cr, 2);
      setcolour(cr, hot.mixed({1, 1, 1}, 0.5), 1 - frame / 6.0);
      cairo_arc(cr, cx, cy, size * frame / 5.0, 0, 2 * M_PI);
      cairo_stroke(cr);
    }
  });
}

void smallexplosion(const std::string& name, Colour hot, Colour cool, uint32_t seed) {
  strip(folder + name, [&](cairo_t* cr, double w, double, double t, int frame) {
    fireball(cr, w / 2, w / 2, w / 2, t, hot, cool, seed + frame);
  });
}

void smokeseries(const std::string& series, Colour tint, uint32_t seed) {
  smoke(folder + series + ".bmp", tint, seed);
  for (int s = 1; s <= 9; ++s) smoke(folder + "smoke/" + series + std::to_string(s) + ".bmp", tint, seed + s);
}

}  // namespace

void draweffects() {
  torpedo("quantum.bmp", {1, 1, 1}, rgb(120, 160, 255), 4);
  torpedo("photon.bmp", rgb(255, 240, 220), rgb(255, 90, 40), 2);
  torpedo("plasma.bmp", rgb(240, 255, 220), rgb(90, 230, 60), 3);
  torpedo("ion.bmp", rgb(230, 250, 255), rgb(60, 200, 255), 2);
  torpedo("polaron.bmp", rgb(255, 230, 255), rgb(190, 70, 255), 3);
  torpedo("nessonic.bmp", rgb(255, 255, 220), rgb(255, 200, 40), 4);
  bolt("pulsep.bmp", rgb(255, 240, 230), rgb(255, 60, 60));
  bolt("pulsed.bmp", rgb(240, 255, 240), rgb(60, 255, 110));
  bolt("vellaxon.bmp", rgb(240, 250, 255), rgb(80, 170, 255));
  strip(folder + "glow.bmp", [](cairo_t* cr, double w, double, double, int) {
    glow(cr, w / 2, w / 2, w / 2, rgb(200, 240, 255), 1);
    glow(cr, w / 2, w / 2, w / 5, {1, 1, 1}, 1);
  });
  explosion("explosion.bmp", rgb(255, 210, 110), rgb(200, 50, 20), 700);
  explosion("explosiongreen.bmp", rgb(200, 255, 140), rgb(40, 150, 40), 800);
  shieldhit("shieldhit.bmp", rgb(90, 170, 255));
  shieldhit("shieldhitg.bmp", rgb(80, 240, 110));
  shieldhit("shieldhitgy.bmp", rgb(200, 240, 70));
  sparks("particles.bmp", rgb(255, 170, 60), 31);
  sparks("particlesgreen.bmp", rgb(140, 255, 90), 32);
  smallexplosion("smallexplosion.bmp", rgb(255, 220, 130), rgb(210, 60, 20), 41);
  smallexplosion("smallexplosiongreen.bmp", rgb(210, 255, 150), rgb(40, 160, 40), 42);
  smokeseries("smoke", rgb(200, 200, 200), 100);
  smokeseries("bluesmoke", rgb(120, 170, 255), 200);
  smokeseries("greensmoke", rgb(130, 230, 120), 300);
}

}  // namespace gendata
