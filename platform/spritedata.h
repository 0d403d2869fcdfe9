#pragma once
// What sprite drawing keeps per picture item: the pixels and the colour key
// in one word each, so the inner loops read a single stream. The 565 channels
// are kept apart (green moved up by 16 bits), ready for blending.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/imagelist.h"

struct SpriteData {
  static constexpr uint32_t skip = 0x80000000u;  // set on keyed-out pixels
  static constexpr uint32_t channels = 0x07E0F81Fu;
  static uint32_t spread(uint16_t p) { return (p | static_cast<uint32_t>(p) << 16) & channels; }
  static uint16_t pack(uint32_t s) { return static_cast<uint16_t>((s & channels) | (s & channels) >> 16); }
  // Where a frame's drawn (not keyed-out) pixels lie, so that the loops skip
  // what would leave the surface as it is: each row's first and last drawn
  // column (first > last: none), and a convex outline around them all, the
  // farthest reach of their pixel squares in each of the outline's directions.
  static constexpr int directions = 16;
  struct Shape {
    bool full = true;  // every pixel drawn: no outline to test
    std::vector<int> first, last;
    std::array<double, directions> reach{};
  };
  static const std::array<std::array<double, 2>, directions>& outline();  // the directions' unit vectors
  int width = 0, height = 0;
  int framewidth = 0, frameheight = 0;
  const uint16_t* source = nullptr;  // the pixels it was made from
  bool transparent = false;
  std::vector<uint32_t> px;  // spread pixels
  std::vector<Shape> shapes;  // per frame
  // The top-left pixel of a frame; frames run left to right, then down.
  const uint32_t* framepixels(int frame) const {
    const int cols = width / framewidth;
    return px.data() + static_cast<size_t>(frame / cols) * frameheight * width +
           static_cast<size_t>(frame % cols) * framewidth;
  }
};

// The item's data, made again when the item changed since it was made.
const SpriteData& spritedata(TPictureCollectionItem& item);
void spriteprepare(TPictureCollectionItem& item);
