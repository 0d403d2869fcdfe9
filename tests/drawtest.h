#pragma once
// A small back surface per test, cleared to black, with a fresh canvas, and
// pictures made in memory.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/surface.h"

class DrawTest : public ::testing::Test {
 protected:
  static constexpr int W = 64, H = 48;
  void SetUp() override {
    drawinitialize(W, H);
    surfacefill(0);
    surfacecanvas() = TCanvas{};
  }
  uint16_t at(int x, int y) const {
    // Past the surface a read would see whatever memory lies there.
    if (x < 0 || y < 0 || x >= surfacewidth() || y >= surfaceheight()) {
      ADD_FAILURE() << "(" << x << ", " << y << ") is off the " << surfacewidth() << " x " << surfaceheight()
                    << " surface";
      return 0;
    }
    return surfacepixels()[y * surfacewidth() + x];
  }
  TColor colorat(int x, int y) const { return from565(at(x, y)); }

  // Rows of the area as characters: a legend character per colour, '.' for
  // black, '?' for any other colour.
  std::string art(int x0, int y0, int w, int h, const std::map<TColor, char>& legend) const {
    std::string s;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        TColor c = colorat(x, y);
        auto it = legend.find(c);
        s += it != legend.end() ? it->second : c == 0 ? '.' : '?';
      }
      s += '\n';
    }
    return s;
  }

  static TPicture picture(int w, int h, const std::function<TColor(int, int)>& colour) {
    TPicture p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        TColor c = colour(x, y);
        p.pixels.push_back(to565(c));
        p.black.push_back(c == 0);
      }
    return p;
  }
};

constexpr TColor red = rgbcolor(255, 0, 0), green = rgbcolor(0, 255, 0), blue = rgbcolor(0, 0, 255);
constexpr TColor white = rgbcolor(255, 255, 255);
inline const std::map<TColor, char> rgbw = {{red, 'R'}, {green, 'G'}, {blue, 'B'}, {white, 'W'}};
