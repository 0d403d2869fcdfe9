/*
 * Checks that BMP and JPEG data become 16-bit 5-6-5 pixels plus a mask that marks pure black, and
 * that bad data ends in a FileError. The Pictures tests write generated files to a temporary
 * folder and load them with pictureload, while the PictureHeaders tests decode straight from
 * memory. One test runs both routes on the same bytes and expects equal results. Errors are
 * checked by file name, by reason text or by both, so a refusal for the wrong cause can be
 * noticed.
 */
#include <vector>

#include "datafiles.h"
#include "platform/fileerror.h"
#include "platform/imagelist.h"
#include "platform/surface.h"
#include "testfolder.h"

using Pictures = TempFolder;


// The near-black (1, 2, 3) also shrinks to 0 in 5-6-5, so the mask has to come from the full
// colours and not from the stored pixels. Rows of 9 bytes are padded to 12 in the file.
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
  // The mask is 1 exactly where the index is 0, the black palette entry.
  EXPECT_EQ(p.black, (std::vector<uint8_t>{0, 0, 0, 1, 0, 1, 1, 0, 0, 0}));
}

TEST_F(Pictures, JpegDecodesAndKeysItsBlack) {
  put("data/pic.jpg", jpeg());
  TPicture p = pictureload("data\\pic.jpg");
  ASSERT_EQ(p.width, 16);
  ASSERT_EQ(p.height, 8);
  // Columns 2 and 13 lie well inside the two halves, since lossy coding can smear colours near an
  // edge.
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
  // 60 bytes leave the 54 of the headers and only 6 of pixel data.
  put("cut.bmp", bmp(4, 4, 24, {{1, 2, 3}, {1}, {1}, {1}}, false).substr(0, 60));
  put("pic.gif", "GIF89a");
  for (const char* name : {"missing.bmp", "broken.bmp", "broken.jpg", "cut.bmp", "pic.gif"}) {
    try {
      pictureload(name);
      // Reached only when nothing was thrown. An exception of another type passes the catch and
      // fails the test as well.
      ADD_FAILURE() << name << " loaded";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file, name);
    }
  }
}

namespace {

// Overwrites bytes in place, so the length and all later offsets stay as they were.
std::string patched(std::string s, size_t at, const std::string& bytes) { return s.replace(at, bytes.size(), bytes); }
std::string le32(uint32_t v) {
  std::string s;
  put32(s, v);
  return s;
}
// A JPEG whose frame header declares another size than its data.
std::string jpegsized(int w, int h) {
  std::string s = jpeg();
  size_t sof = s.find("\xFF\xC0");
  std::string dims = {char(h >> 8), char(h & 255), char(w >> 8), char(w & 255)};
  // The size follows the marker (2 bytes), the segment length (2) and the precision (1), height
  // before width, high byte first: 65000 is written as FD E8.
  return patched(s, sof + 5, dims);
}

struct Malformed {
  const char* name;  // the extension picks the decoder
  std::string bytes;
  const char* reason;  // part of the message
};

}  // namespace

// Forged headers are refused from the header alone, before any pixel memory is
// taken (the sanitizer build fails on the giant allocations they ask for).
TEST(PictureHeaders, MalformedOrHugePicturesAreFileErrors) {
  const std::string small = bmp(2, 2, 24, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, false);
  const std::string pal = bmp(2, 1, 8, {{0, 1}}, false, {0x000000, 0xFFFFFF});
  // Noise compresses badly, so the last 40 bytes still carry picture data and cutting them leaves
  // the image incomplete.
  const std::string noisy =
      jpegpicture(64, 64, [](int x, int y) { return TColor((x * 7919 + y * 104729) & 0xFFFFFF); });
  // The patched BMP offsets are 10 for the start of the pixels, 14 for the header size, 18 for the
  // width, 22 for the height and 46 for the palette count. 8193 is one past the longest side; 8192
  // by 4096 passes on each side but fails on the product.
  const Malformed cases[] = {
      {"intminheight.bmp", patched(small, 22, le32(0x80000000u)), "size"},
      {"negativewidth.bmp", patched(small, 18, le32(0xFFFFFFFEu)), "size"},
      {"zeroheight.bmp", patched(small, 22, le32(0)), "size"},
      {"wide.bmp", patched(small, 18, le32(8193)), "size"},
      {"tall.bmp", patched(small, 22, le32(0x7FFFFFFFu)), "size"},
      {"toomanypixels.bmp", patched(patched(small, 18, le32(8192)), 22, le32(4096)), "size"},
      {"offsetpastend.bmp", patched(small, 10, le32(0xFFFFFFF0u)), "truncated"},
      {"cutpixels.bmp", small.substr(0, small.size() - 1), "truncated"},
      {"cutheader.bmp", small.substr(0, 30), "header"},
      {"cutpalette.bmp", patched(pal, 46, le32(256)).substr(0, 70), "palette"},
      {"hugeheader.bmp", patched(small, 14, le32(0xFFFFFFF0u)), "header"},
      {"huge.jpg", jpegsized(65000, 65000), "size"},
      {"wide.jpg", jpegsized(8193, 8), "size"},
      {"toomanypixels.jpg", jpegsized(4097, 4097), "size"},
      {"cutheader.jpg", jpeg().substr(0, jpeg().size() / 2), "JPEG"},
      {"cutpixels.jpg", noisy.substr(0, noisy.size() - 40), "JPEG"},
      {"onlystart.jpg", "\xFF\xD8", "JPEG"},
      {"empty.jpg", "", "JPEG"},
      {"empty.bmp", "", "BMP"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      picturedecode(c.bytes, c.name);
      ADD_FAILURE() << "decoded";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file, c.name);
      // Matching the reason shows that the intended check refused the picture and not some other
      // one.
      EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    }
  }
}

// A valid progressive JPEG of many scans: each coefficient of each colour
// sent in three steps of precision.
std::string jpegofscans(int refinements) {
  std::vector<jpeg_scan_info> scans = {{3, {0, 1, 2, 0}, 0, 0, 0, 0}};
  // Adds 3 * 63 * (refinements + 1) scans to the first: 379 for one refinement, 568 for two. Each
  // coefficient is first sent without its lowest bits, then each further scan adds one bit.
  for (int comp = 0; comp < 3; ++comp)
    for (int k = 1; k < 64; ++k)
      for (int al = refinements; al >= 0; --al)
        scans.push_back({1, {comp, 0, 0, 0}, k, k, al == refinements ? 0 : al + 1, al});
  return jpegpicture(8, 8, [](int, int) { return TColor(0xC8C8C8); }, [&](jpeg_compress_struct& c) {
    // Only a pointer is handed over, so scans has to outlive the encoding; it does, as jpegpicture
    // returns before the vector goes.
    c.scan_info = scans.data();
    c.num_scans = static_cast<int>(scans.size());
  });
}

TEST(PictureHeaders, AProgressiveJpegOfTooManyScansIsRefused) {
  EXPECT_EQ(jpegdecode(jpegofscans(1), "fine.jpg").width, 8);  // 379 scans
  try {
    jpegdecode(jpegofscans(2), "many.jpg");  // 568 scans
    ADD_FAILURE() << "decoded";
  } catch (const FileError& e) {
    EXPECT_NE(e.reason.find("scans"), std::string::npos) << e.reason;
  }
}

TEST(PictureHeaders, TheBoundItselfStillDecodes) {
  // 1024 bytes of set bits are 8192 one-bit pixels, each pointing to palette entry 1, white.
  // Checking the last one shows that the row was read to its end.
  TPicture p = picturedecode(bmp(8192, 1, 1, {std::vector<uint8_t>(1024, 0xFF)}, false, {0, 0xFFFFFF}), "line.bmp");
  EXPECT_EQ(p.width, 8192);
  EXPECT_EQ(p.pixels.back(), 0xFFFF);
}

TEST_F(Pictures, FileAndMemoryGiveTheSamePicture) {
  const std::pair<const char*, std::string> cases[] = {
      {"rgb.bmp", bmp(3, 2, 24, {{0, 0, 0, 3, 2, 1, 0, 0, 255}, {0, 255, 0, 255, 0, 0, 255, 255, 255}}, false)},
      {"pal.BMP", bmp(5, 2, 8, {{1, 2, 3, 0, 1}, {0, 0, 3, 3, 2}}, true, {0, 0xFF0000, 0x00FF00, 0x0000FF})},
      {"pic.JPG", jpegpicture(13, 7, [](int x, int y) { return TColor(x * 19 + y * 4000); })},
  };
  // The mixed-case extensions check that the choice of decoder ignores case, both for files and
  // for memory.
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    put(name, bytes);
    TPicture file = pictureload(name);
    std::string ext = std::string(name).substr(std::string(name).size() - 3);
    TPicture direct = (ext == "bmp" || ext == "BMP") ? bmpdecode(bytes, name) : jpegdecode(bytes, name);
    for (const TPicture& memory : {picturedecode(bytes, name), direct}) {
      EXPECT_EQ(memory.width, file.width);
      EXPECT_EQ(memory.height, file.height);
      EXPECT_EQ(memory.pixels, file.pixels);
      EXPECT_EQ(memory.black, file.black);
    }
    // Four empty pictures would also be equal, so the match has to be of real content.
    EXPECT_FALSE(file.empty());
  }
}

TEST_F(Pictures, AFileFarLargerThanAnyAllowedPictureIsNotRead) {
  put("big.bmp", plainbmp(4, 2, 200, 100, 50));
  // The header still describes a valid 4 by 2 picture. Only the file's length, 80 MiB, can be the
  // cause of the refusal.
  std::filesystem::resize_file(root / "big.bmp", 80u << 20);  // sparse: nothing is written
  try {
    pictureload("big.bmp");
    ADD_FAILURE() << "loaded";
  } catch (const FileError& e) {
    EXPECT_NE(e.reason.find("too large"), std::string::npos) << e.reason;
  }
}
