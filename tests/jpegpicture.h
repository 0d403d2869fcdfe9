#pragma once
// A JPEG of any size with the colour of each pixel given, so that a test can
// tell pictures apart after loading (datafiles.h has one fixed JPEG).
#include <jpeglib.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/gamemath.h"

inline std::string jpegpicture(int w, int h, const std::function<TColor(int, int)>& colour) {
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
