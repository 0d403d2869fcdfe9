/*
 * Builds a whole BMP file in memory, a 54-byte header followed by the pixel rows, asking the
 * callback for each colour.
 */
#include "platform/bmpwrite.h"

std::vector<uint8_t> encodebmp24(int w, int h, const std::function<TColor(int, int)>& colour) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  int rowbytes = (w * 3 + 3) & ~3;
  uint32_t datasize = static_cast<uint32_t>(rowbytes * h);
  std::vector<uint8_t> out(54 + datasize, 0);
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 255;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + datasize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  out[26] = 1;
  out[28] = 24;
  put32(34, datasize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    // The file's rows run bottom-up, so y = 0 lands in the last one.
    uint8_t* row = out.data() + 54 + (h - 1 - y) * rowbytes;
    for (int x = 0; x < w; ++x) {
      TColor c = colour(x, y);
      row[3 * x] = static_cast<uint8_t>(colorblue(c));
      row[3 * x + 1] = static_cast<uint8_t>(colorgreen(c));
      row[3 * x + 2] = static_cast<uint8_t>(colorred(c));
    }
  }
  return out;
}
