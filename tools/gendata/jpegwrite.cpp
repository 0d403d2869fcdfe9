// A keyed picture's coefficients are made here rather than by the library,
// because only then can a key pixel go in far below black: whatever a block rings, the
// decoder's clamp brings the key back to 0. The clamp works on luma alone, so
// a block that holds key carries no colour; the rim of an object turns grey
// for at most a block's width.
#include "jpegwrite.h"

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace gendata {
namespace {

constexpr double belowblack = 64;  // how far under black the key is coded

using Block = std::array<double, 64>;

// The forward DCT of an 8 x 8 block, rows then columns.
Block dct(const Block& in) {
  static const std::array<double, 64> basis = [] {
    std::array<double, 64> b{};
    for (int u = 0; u < 8; ++u)
      for (int x = 0; x < 8; ++x)
        b[u * 8 + x] = (u == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * x + 1) * u * M_PI / 16);
    return b;
  }();
  Block rows{}, out{};
  for (int y = 0; y < 8; ++y)
    for (int u = 0; u < 8; ++u) {
      double s = 0;
      for (int x = 0; x < 8; ++x) s += basis[u * 8 + x] * in[y * 8 + x];
      rows[y * 8 + u] = s;
    }
  for (int v = 0; v < 8; ++v)
    for (int u = 0; u < 8; ++u) {
      double s = 0;
      for (int y = 0; y < 8; ++y) s += basis[v * 8 + y] * rows[y * 8 + u];
      out[v * 8 + u] = s;
    }
  return out;
}

void writeplain(jpeg_compress_struct& c, int width, int height, const std::vector<uint8_t>& rgb) {
  jpeg_start_compress(&c, TRUE);
  for (int y = 0; y < height; ++y) {
    JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<size_t>(y) * width * 3]);
    jpeg_write_scanlines(&c, &row, 1);
  }
}

void writekeyed(jpeg_compress_struct& c, int width, int height, const std::vector<uint8_t>& rgb) {
  // Full-resolution colour: a subsampled colour block would reach past the key's blocks.
  for (int i = 0; i < 3; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  int bw = (width + 7) / 8, bh = (height + 7) / 8;
  jvirt_barray_ptr planes[3];
  for (auto& p : planes)
    p = (*c.mem->request_virt_barray)(reinterpret_cast<j_common_ptr>(&c), JPOOL_IMAGE, TRUE, bw, bh, 1);
  jpeg_write_coefficients(&c, planes);

  for (int by = 0; by < bh; ++by)
    for (int ci = 0; ci < 3; ++ci) {
      JBLOCKROW row = (*c.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&c), planes[ci], by, 1, TRUE)[0];
      const UINT16* q = c.quant_tbl_ptrs[c.comp_info[ci].quant_tbl_no]->quantval;
      for (int bx = 0; bx < bw; ++bx) {
        Block samples{};
        bool haskey = false;
        for (int k = 0; k < 64; ++k) {
          int x = std::min(bx * 8 + k % 8, width - 1), y = std::min(by * 8 + k / 8, height - 1);
          const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
          bool key = (p[0] | p[1] | p[2]) == 0;
          haskey |= key;
          double r = p[0], g = p[1], b = p[2];
          if (ci == 0) samples[k] = key ? -128 - belowblack : 0.299 * r + 0.587 * g + 0.114 * b - 128;
          else if (ci == 1) samples[k] = -0.168736 * r - 0.331264 * g + 0.5 * b;
          else samples[k] = 0.5 * r - 0.418688 * g - 0.081312 * b;
        }
        Block coef = dct(samples);
        JCOEF* out = row[bx];
        for (int k = 0; k < 64; ++k) {
          long v = ci > 0 && haskey ? 0 : std::lround(coef[k] / q[k]);
          out[k] = static_cast<JCOEF>(std::clamp(v, -1023L, 1023L));
        }
      }
    }
}

}  // namespace

void savejpeg(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgb, int quality,
              bool keyed) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + file.string());
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = width;
  c.image_height = height;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  if (keyed) writekeyed(c, width, height, rgb);
  else writeplain(c, width, height, rgb);
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gendata
