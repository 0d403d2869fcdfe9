#pragma once
// Small picture and sound files that tests write themselves.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gamemath.h"

inline void put16(std::string& s, uint32_t v) { s += char(v & 255), s += char((v >> 8) & 255); }
inline void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

// A BMP written by hand: rows as given (top first), padded to 4 bytes.
inline std::string bmp(int w, int h, int bits, const std::vector<std::vector<uint8_t>>& rows, bool topdown,
                const std::vector<uint32_t>& palette = {}) {
  std::string body;
  for (int y = 0; y < h; ++y) {
    const auto& r = rows[topdown ? y : h - 1 - y];
    std::string line(r.begin(), r.end());
    while (line.size() % 4) line += '\0';
    body += line;
  }
  uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
  std::string s = "BM";
  put32(s, offset + static_cast<uint32_t>(body.size()));
  put32(s, 0);
  put32(s, offset);
  put32(s, 40);
  put32(s, static_cast<uint32_t>(w));
  put32(s, static_cast<uint32_t>(topdown ? -h : h));
  put16(s, 1);
  put16(s, bits);
  put32(s, 0);
  put32(s, static_cast<uint32_t>(body.size()));
  put32(s, 2835), put32(s, 2835);
  put32(s, static_cast<uint32_t>(palette.size()));
  put32(s, 0);
  for (uint32_t c : palette) put32(s, c);  // 0x00RRGGBB is stored b, g, r, 0
  return s + body;
}

// A JPEG of any size with the colour of each pixel given; setup may change the
// encoder's settings before it starts.
inline std::string jpegpicture(int w, int h, const std::function<TColor(int, int)>& colour,
                               const std::function<void(jpeg_compress_struct&)>& setup = {}) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  if (setup) setup(c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < w; ++x) {
      TColor p = colour(x, static_cast<int>(c.next_scanline));
      row[x * 3] = static_cast<unsigned char>(colorred(p));
      row[x * 3 + 1] = static_cast<unsigned char>(colorgreen(p));
      row[x * 3 + 2] = static_cast<unsigned char>(colorblue(p));
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::string s(reinterpret_cast<char*>(mem), size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return s;
}

// A small JPEG: 16 x 8, left block black, right white.
inline std::string jpeg() {
  return jpegpicture(16, 8, [](int x, int) { return x < 8 ? TColor(0) : TColor(16777215); });
}

// A WAV of silence in any format: the format tag (1 PCM, 0x11 IMA ADPCM), its
// channels, rate and bits, and the data chunk's size.
inline std::string wavof(int tag, int channels, int rate, int bits, size_t databytes) {
  const int align = tag == 0x11 ? 256 * channels : channels * bits / 8;
  std::string s = "RIFF";
  put32(s, static_cast<uint32_t>(36 + (tag == 0x11 ? 4 : 0) + databytes));
  s += "WAVEfmt ";
  put32(s, tag == 0x11 ? 20 : 16), put16(s, tag), put16(s, channels), put32(s, rate), put32(s, rate * align),
      put16(s, align), put16(s, bits);
  if (tag == 0x11) put16(s, 2), put16(s, static_cast<uint16_t>((align - 4 * channels) * 8 / (4 * channels) + 1));
  s += "data";
  put32(s, static_cast<uint32_t>(databytes));
  return s + std::string(databytes, '\0');
}

// A 16-bit mono WAV of silence.
inline std::string wav(int ms) {
  const int rate = 22050;
  return wavof(1, 1, rate, 16, 2 * static_cast<size_t>(rate * ms / 1000));
}

// A one-colour 24-bit BMP.
inline std::string plainbmp(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x) row.insert(row.end(), {b, g, r});
  return bmp(w, h, 24, std::vector<std::vector<uint8_t>>(h, row), false);
}
