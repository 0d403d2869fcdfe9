#pragma once
// What sprite drawing keeps per picture item: the pixels and the colour key
// in one word each, so the inner loops read a single stream.
#include <cstdint>
#include <vector>

#include "platform/imagelist.h"

struct SpriteData {
  static constexpr uint32_t skip = 0x10000;  // set on keyed-out pixels
  int width = 0, height = 0;
  const uint16_t* source = nullptr;  // the pixels it was made from
  bool transparent = false;
  std::vector<uint32_t> px;  // RGB 565 in the low half
};

// The item's data, made again when the item changed since it was made.
const SpriteData& spritedata(TPictureCollectionItem& item);
void spriteprepare(TPictureCollectionItem& item);
