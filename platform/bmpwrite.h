#pragma once
// Encodes a 24-bit bottom-up BMP, the format the game's pictures are read in.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gamemath.h"

// colour(x, y) gives each pixel, top row first.
std::vector<uint8_t> encodebmp24(int width, int height, const std::function<TColor(int x, int y)>& colour);
