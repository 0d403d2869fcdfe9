// Map objects: nebulae, planets, moons and suns, each computed pixel by pixel
// at zoom 1 and scaled down for zoom 2 and 4. The game keys black out, so
// everything outside the object is exact black, nothing at its edge fades
// towards black, and dark sides keep a little light (stars must not shine
// through a planet).
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"

namespace gendata {
namespace {

const std::string folder = "game/mapobjects/";

double smooth(double a, double b, double v) {
  double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Each pixel of a smaller picture averages a square of the full one, the key
// apart: blending the edge with black would ring the object with near-black.
// A square mostly of key is key.
void shrink(const Picture& full, const Picture& small) {
  cairo_surface_flush(full.surface());
  const uint8_t* data = cairo_image_surface_get_data(full.surface());
  int stride = cairo_image_surface_get_stride(full.surface());
  int f = full.width() / small.width();
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      double r = 0, g = 0, b = 0;
      int lit = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          uint32_t v = reinterpret_cast<const uint32_t*>(data + (y * f + j) * stride)[x * f + i];
          if ((v & 0xFFFFFF) == 0) continue;
          r += (v >> 16) & 255, g += (v >> 8) & 255, b += v & 255;
          ++lit;
        }
      if (lit * 2 > f * f) setpixel(small, x, y, r / lit / 255, g / lit / 255, b / lit / 255, 1);
    }
}

// Writes base.jpg from the zoom-1 picture and the two smaller ones from it.
void saveobject(const Picture& full, const std::string& base) {
  save(full, folder + base + ".jpg");
  for (const char* suffix : {"2", "3"}) {
    Picture small = canvas(folder + base + suffix + ".jpg");
    shrink(full, small);
    save(small, folder + base + suffix + ".jpg");
  }
}

void nebula(const std::string& base, Colour inner, Colour outer, uint32_t seed) {
  // Soft clouds need no more detail than half size gives.
  Picture half(512, 512);
  forrows(512, [&](int y) {
    for (int x = 0; x < 512; ++x) {
      double u = (x - 256) / 256.0, v = (y - 256) / 256.0;
      double wx = u * 3 + 2 * fbm(u * 2, v * 2, seed + 7, 3), wy = v * 3 + 2 * fbm(u * 2 + 5, v * 2, seed + 9, 3);
      double d = fbm(wx, wy, seed, 5);
      double fall = 1 - smooth(0.35, 0.95, std::sqrt(u * u + v * v));
      double dens = std::clamp((d - 0.42) * 2.4, 0.0, 1.0) * fall;
      if (dens < 0.05) dens = 0;
      Colour c = outer.mixed(inner, dens);
      double light = dens * (0.55 + 0.45 * fbm(u * 9, v * 9, seed + 3, 3));
      setpixel(half, x, y, c.r * light, c.g * light, c.b * light, 1);
    }
  });
  Picture full = canvas(folder + base + ".jpg");
  drawscaled(half, full);
  saveobject(full, base);
}

// What a body's surface looks like at longitude/latitude: colour before light.
enum class Surface { terran, gas, desert, ice, lava, rock, jungle, ocean };

struct Body {
  Surface kind;
  Colour a, b, c;      // the surface's colours
  Colour atmosphere;   // rim colour; black for none
  uint32_t seed;
};

Colour surface(const Body& body, double lon, double lat) {
  uint32_t s = body.seed;
  switch (body.kind) {
    case Surface::gas: {
      double band = std::sin(lat * 14 + 3 * fbm(lon * 3, lat * 6, s, 4));
      return body.a.mixed(body.b, 0.5 + 0.5 * band).mixed(body.c, smooth(0.6, 0.8, fbm(lon * 6, lat * 12, s + 1, 3)));
    }
    case Surface::terran:
    case Surface::jungle:
    case Surface::ocean: {
      double land = fbm(lon * 2.5, lat * 2.5, s, 6);
      double sea = body.kind == Surface::ocean ? 0.62 : 0.5;
      Colour g = land < sea ? body.a.mixed(body.a.scaled(0.6), smooth(sea - 0.2, sea, land))
                            : body.b.mixed(body.c, smooth(sea, sea + 0.2, land));
      double cloud = smooth(0.55, 0.75, fbm(lon * 4 + 9, lat * 6, s + 5, 5));
      double cap = smooth(1.15, 1.35, std::abs(lat));
      return g.mixed({0.95, 0.97, 1}, std::max(cloud * 0.85, cap));
    }
    case Surface::desert: {
      double t = fbm(lon * 3, lat * 3, s, 6);
      return body.a.mixed(body.b, t).mixed(body.c, smooth(0.62, 0.72, fbm(lon * 8, lat * 8, s + 2, 4)));
    }
    case Surface::ice: {
      double t = fbm(lon * 3, lat * 3, s, 5);
      double crack = smooth(0.02, 0.0, std::abs(fbm(lon * 5, lat * 5, s + 4, 4) - 0.5));
      return body.a.mixed(body.b, t).mixed(body.c, crack);
    }
    case Surface::lava: {
      double t = fbm(lon * 3, lat * 3, s, 5);
      double glowline = smooth(0.035, 0.0, std::abs(fbm(lon * 4, lat * 4, s + 4, 5) - 0.5));
      return body.a.mixed(body.b, t).mixed(body.c, glowline);
    }
    case Surface::rock: {
      double t = fbm(lon * 4, lat * 4, s, 6);
      // Craters: darker floors with a light rim, from a cellular pattern.
      double cell = noise(lon * 9, lat * 9, s + 8);
      double crater = smooth(0.72, 0.8, cell) - 0.5 * smooth(0.8, 0.9, cell);
      return body.a.mixed(body.b, t).mixed(body.c, std::clamp(crater, 0.0, 1.0));
    }
  }
  return body.a;
}

// A lit sphere of radius r (fraction of the picture) with an optional glowing rim.
void sphere(const std::string& base, const Body& body, double r) {
  Picture full = canvas(folder + base + ".jpg");
  int n = full.width();
  const double lx = -0.55, ly = -0.45, lz = 0.70;
  forrows(n, [&](int y) {
    for (int x = 0; x < n; ++x) {
      double u = (x + 0.5 - n / 2.0) / (n * r), v = (y + 0.5 - n / 2.0) / (n * r);
      double d2 = u * u + v * v;
      double cr = 0, cg = 0, cb = 0;
      if (d2 < 1) {
        double z = std::sqrt(1 - d2);
        double lon = std::atan2(u, z), lat = std::asin(v);
        Colour s = surface(body, lon, lat);
        double diffuse = std::max(0.0, u * lx + v * ly + z * lz);
        double light = 0.07 + 0.93 * std::pow(diffuse, 0.8);
        // The limb darkens a little but never towards black: whatever fades to
        // black short of the key is drawn as a dark band.
        double edge = 0.8 + 0.2 * smooth(1.0, 0.985, std::sqrt(d2));
        cr = s.r * light * edge;
        cg = s.g * light * edge;
        cb = s.b * light * edge;
        if (body.kind == Surface::lava) {  // the cracks glow on the night side too
          double hot = std::max(0.0, s.r - s.g * 1.4);
          cr = std::max(cr, hot * 0.9 * edge);
          cg = std::max(cg, hot * 0.3 * edge);
        }
        double rim = smooth(0.8, 1.0, std::sqrt(d2)) * (0.25 + 0.75 * diffuse);
        cr += body.atmosphere.r * rim * 0.5;
        cg += body.atmosphere.g * rim * 0.5;
        cb += body.atmosphere.b * rim * 0.5;
        // Never the key, also after the compression rang around a bright
        // crack: stars must not shine through the night side.
        double floor = 10.0 / 255 - (0.299 * cr + 0.587 * cg + 0.114 * cb);
        if (floor > 0) cr += floor, cg += floor, cb += floor;
      } else {
        double halo = smooth(1.07, 1.0, std::sqrt(d2));
        double facing = std::max(0.0, (u * lx + v * ly) / std::sqrt(d2));
        double a = halo * halo * (0.3 + 0.7 * facing) * 0.8;
        cr = body.atmosphere.r * a;
        cg = body.atmosphere.g * a;
        cb = body.atmosphere.b * a;
        // The glow ends where it is still clearly lit; beyond is the key. Next
        // to the key the picture holds no colour, so its luma is what shows.
        if (0.299 * cr + 0.587 * cg + 0.114 * cb < 0.2) cr = cg = cb = 0;
      }
      setpixel(full, x, y, cr, cg, cb, 1);
    }
  });
  saveobject(full, base);
}

void sun(const std::string& base, Colour core, Colour rim, uint32_t seed) {
  Picture full = canvas(folder + base + ".jpg");
  int n = full.width();
  const double r = 0.24;  // the disc; the corona fills the rest
  forrows(n, [&](int y) {
    for (int x = 0; x < n; ++x) {
      double u = (x + 0.5 - n / 2.0) / (n * r), v = (y + 0.5 - n / 2.0) / (n * r);
      double d = std::sqrt(u * u + v * v);
      Colour c{0, 0, 0};
      if (d < 1) {
        double limb = 0.6 + 0.4 * std::sqrt(1 - d * d);
        double gran = 0.88 + 0.12 * fbm(u * 14, v * 14, seed, 4);
        c = rim.mixed(core, std::sqrt(1 - d * d)).scaled(limb * gran);
      }
      double a = std::atan2(v, u);
      double streak = 0.75 + 0.25 * fbm(std::cos(a) * 3 + 4, std::sin(a) * 3 + 4, seed + 1, 4);
      double corona = std::exp(-(d - 0.95) * 2.6) * streak * smooth(2.05, 1.6, d) * (d > 0.95);
      if (corona < 0.03) corona = 0;
      c = {std::max(c.r, rim.r * corona), std::max(c.g, rim.g * corona), std::max(c.b, rim.b * corona)};
      setpixel(full, x, y, c.r, c.g, c.b, 1);
    }
  });
  saveobject(full, base);
}

}  // namespace

void drawmapobjects() {
  nebula("yellownebula", rgb(255, 230, 120), rgb(160, 110, 30), 1);
  nebula("rednebula", rgb(255, 120, 100), rgb(140, 30, 40), 2);
  nebula("greennebula", rgb(150, 255, 160), rgb(30, 110, 60), 3);
  nebula("bluenebula", rgb(140, 200, 255), rgb(30, 60, 150), 4);
  nebula("purplenebula", rgb(230, 150, 255), rgb(90, 30, 130), 5);
  const Colour none{0, 0, 0};
  const double planet = 0.41;  // disc radius 420 of 1024: crash radius 392 lies inside
  sphere("planet1", {Surface::terran, rgb(30, 70, 150), rgb(70, 120, 50), rgb(150, 130, 90), rgb(110, 170, 255), 11}, planet);
  sphere("planet2", {Surface::gas, rgb(210, 150, 90), rgb(240, 220, 180), rgb(180, 90, 50), rgb(240, 190, 130), 12}, planet);
  sphere("planet3", {Surface::desert, rgb(170, 80, 45), rgb(220, 140, 90), rgb(110, 50, 35), rgb(230, 150, 110), 13}, planet);
  sphere("planet4", {Surface::ice, rgb(200, 225, 240), rgb(240, 248, 255), rgb(90, 150, 200), rgb(180, 220, 255), 14}, planet);
  sphere("planet5", {Surface::lava, rgb(40, 30, 30), rgb(70, 50, 45), rgb(255, 110, 20), rgb(255, 120, 60), 15}, planet);
  sphere("planet6", {Surface::gas, rgb(60, 130, 170), rgb(150, 210, 220), rgb(30, 70, 120), rgb(120, 200, 240), 16}, planet);
  sphere("planet7", {Surface::jungle, rgb(20, 90, 100), rgb(40, 130, 50), rgb(90, 160, 60), rgb(140, 230, 190), 17}, planet);
  sphere("planet8", {Surface::rock, rgb(110, 110, 115), rgb(160, 158, 150), rgb(60, 60, 65), none, 18}, planet);
  sphere("planet9", {Surface::gas, rgb(120, 70, 160), rgb(210, 170, 230), rgb(80, 40, 110), rgb(200, 150, 255), 19}, planet);
  sphere("planet10", {Surface::ocean, rgb(20, 50, 140), rgb(60, 110, 90), rgb(190, 190, 150), rgb(90, 150, 255), 20}, planet);
  sphere("moon1", {Surface::rock, rgb(120, 120, 120), rgb(175, 172, 168), rgb(70, 70, 72), none, 21}, 0.45);
  sphere("moon2", {Surface::rock, rgb(130, 105, 80), rgb(180, 150, 115), rgb(80, 62, 48), none, 22}, 0.45);
  sphere("moon3", {Surface::ice, rgb(190, 205, 215), rgb(235, 240, 245), rgb(120, 140, 160), none, 23}, 0.45);
  sun("redsun", rgb(255, 170, 120), rgb(230, 60, 30), 31);
  sun("whitesun", rgb(255, 255, 255), rgb(170, 200, 255), 32);
  sun("yellowsun", rgb(255, 250, 210), rgb(255, 180, 50), 33);
}

}  // namespace gendata
