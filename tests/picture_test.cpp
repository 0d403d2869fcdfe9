#include <cstdio>
#include <jpeglib.h>

#include <vector>

#include "platform/fileerror.h"
#include "platform/imagelist.h"
#include "platform/surface.h"
#include "testfolder.h"

using Pictures = TempFolder;

namespace {

void put16(std::string& s, uint32_t v) { s += char(v & 255), s += char((v >> 8) & 255); }
void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

// A BMP written by hand: rows as given (top first), padded to 4 bytes.
std::string bmp(int w, int h, int bits, const std::vector<std::vector<uint8_t>>& rows, bool topdown,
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

// A JPEG made by libjpeg's compressor: 16 x 8, left block black, right white.
std::string jpeg() {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = 16;
  c.image_height = 8;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(16 * 3);
  for (int x = 0; x < 16; ++x) row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = x < 8 ? 0 : 255;
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::string s(reinterpret_cast<char*>(mem), size);
  jpeg_destroy_compress(&c);
  free(mem);
  return s;
}

}  // namespace

TEST_F(Pictures, TwentyFourBitBmpBottomUpWithPadding) {
  // 3 x 2: pure black, a near-black, red / green, blue, white (b, g, r order).
  put("p.bmp", bmp(3, 2, 24, {{0, 0, 0, 3, 2, 1, 0, 0, 255}, {0, 255, 0, 255, 0, 0, 255, 255, 255}}, false));
  TPicture p = pictureload("p.bmp");
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 2);
  EXPECT_EQ(p.pixels, (std::vector<uint16_t>{0, 0, 0xF800, 0x07E0, 0x001F, 0xFFFF}));
  EXPECT_EQ(p.black, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));  // the near-black is no key
}

TEST_F(Pictures, EightBitPalettedBmpTopDown) {
  std::vector<uint32_t> pal = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  put("Pal.BMP", bmp(5, 2, 8, {{1, 2, 3, 0, 1}, {0, 0, 3, 3, 2}}, true, pal));
  TPicture p = pictureload("pal.bmp");  // found without regard to case
  ASSERT_EQ(p.width, 5);
  EXPECT_EQ(p.pixels, (std::vector<uint16_t>{0xF800, 0x07E0, 0x001F, 0, 0xF800, 0, 0, 0x001F, 0x001F, 0x07E0}));
  EXPECT_EQ(p.black, (std::vector<uint8_t>{0, 0, 0, 1, 0, 1, 1, 0, 0, 0}));
}

TEST_F(Pictures, JpegDecodesAndKeysItsBlack) {
  put("data/pic.jpg", jpeg());
  TPicture p = pictureload("data\\pic.jpg");
  ASSERT_EQ(p.width, 16);
  ASSERT_EQ(p.height, 8);
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(p.pixels[y * 16 + 2], 0);
    EXPECT_EQ(p.black[y * 16 + 2], 1);
    EXPECT_EQ(p.pixels[y * 16 + 13], 0xFFFF);
    EXPECT_EQ(p.black[y * 16 + 13], 0);
  }
}

TEST_F(Pictures, MissingOrBrokenFilesAreFileErrorsNamingTheFile) {
  put("broken.bmp", "BMnot really a bitmap at all, only some text");
  put("broken.jpg", "\xFF\xD8\xFF garbage");
  put("cut.bmp", bmp(4, 4, 24, {{1, 2, 3}, {1}, {1}, {1}}, false).substr(0, 60));
  put("pic.gif", "GIF89a");
  for (const char* name : {"missing.bmp", "broken.bmp", "broken.jpg", "cut.bmp", "pic.gif"}) {
    try {
      pictureload(name);
      ADD_FAILURE() << name << " loaded";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file, name);
    }
  }
}
