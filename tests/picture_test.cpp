#include <vector>

#include "datafiles.h"
#include "platform/fileerror.h"
#include "platform/imagelist.h"
#include "platform/surface.h"
#include "testfolder.h"

using Pictures = TempFolder;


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
