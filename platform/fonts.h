#pragma once
// Text rendered by the platform's fonts onto an opaque background, kept in a
// bounded cache: the panel writes the same strings every tick.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

struct TextImage {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // RGB 565, the text over the background colour
};

// Text in Windows-1250 bytes; an empty image when the text or the font is
// missing.
std::shared_ptr<const TextImage> textimage(const TFont& font, TColor background, const std::string& text);
int textwidth(const TFont& font, const std::string& text);
int textheight(const TFont& font);  // the line height of the font
void textcacheclear();
