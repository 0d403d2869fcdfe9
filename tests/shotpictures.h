#pragma once
// Shot pictures made in memory, and what a drawn shot lights round its centre.
#include <algorithm>
#include <utility>

#include "app/form.h"
#include "platform/surface.h"

// Particle pictures 0..count-1, each 4 x 2 white pixels.
inline void addshotpictures(TForm1& form, int count) {
  for (int i = 0; i < count; ++i) {
    TPictureCollectionItem& item = form.ImageListParticles.add();
    item.Picture.width = 4;
    item.Picture.height = 2;
    item.Picture.pixels.assign(8, 0xFFFF);
    item.Picture.black.assign(8, 0);
  }
}

// Width and height of the lit pixels within 12 of (cx, cy).
inline std::pair<int, int> litextent(int cx, int cy) {
  int x0 = cx + 13, x1 = cx - 13, y0 = cy + 13, y1 = cy - 13;
  for (int y = cy - 12; y <= cy + 12; ++y)
    for (int x = cx - 12; x <= cx + 12; ++x)
      if (surfacepixels()[y * surfacewidth() + x] != 0)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  return {x1 - x0 + 1, y1 - y0 + 1};
}

// The lit pixels within 12 of (cx, cy).
inline int litcount(int cx, int cy) {
  int n = 0;
  for (int y = cy - 12; y <= cy + 12; ++y)
    for (int x = cx - 12; x <= cx + 12; ++x) n += surfacepixels()[y * surfacewidth() + x] != 0;
  return n;
}
