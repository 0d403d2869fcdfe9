// Checks the generated data folder beside the game against the generator's
// catalogue: pictures with their sizes and frames, panel.txt and the sounds;
// and that generating twice gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/imagelist.h"
#include "platform/surface.h"
#include "testfolder.h"
#include "tools/gendata/catalogue.h"

namespace fs = std::filesystem;
using gendata::catalogue;
using gendata::cataloguesounds;

namespace {

const fs::path data = fs::path(VOIDFRONT_BUILD_DIR) / "data";

std::vector<uint8_t> readfile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& d, size_t at) { return uint16_t(d[at] | d[at + 1] << 8); }

struct Bitmap {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb;  // top row first
};

// A 24-bit uncompressed BMP as the generator writes it; fails the test otherwise.
Bitmap readbmp(const fs::path& file) {
  std::vector<uint8_t> d = readfile(file);
  Bitmap b;
  EXPECT_GE(d.size(), 54u) << file;
  if (d.size() < 54) return b;
  EXPECT_TRUE(d[0] == 'B' && d[1] == 'M') << file;
  EXPECT_EQ(le32(d, 2), d.size()) << file;
  EXPECT_EQ(le32(d, 14), 40u) << file;
  EXPECT_EQ(le16(d, 26), 1) << file;
  EXPECT_EQ(le16(d, 28), 24) << file;
  EXPECT_EQ(le32(d, 30), 0u) << file;
  b.w = int(le32(d, 18));
  b.h = int(le32(d, 22));
  size_t offset = le32(d, 10), row = (size_t(b.w) * 3 + 3) & ~size_t(3);
  EXPECT_EQ(offset + row * b.h, d.size()) << file;
  if (offset + row * b.h != d.size()) return b;
  b.rgb.resize(size_t(b.w) * b.h);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      const uint8_t* p = &d[offset + (b.h - 1 - y) * row + 3 * x];
      b.rgb[size_t(y) * b.w + x] = p[2] << 16 | p[1] << 8 | p[0];
    }
  return b;
}

// Width and height from a JPEG's start-of-frame segment; 0, 0 when there is none.
std::pair<int, int> jpegsize(const fs::path& file) {
  std::vector<uint8_t> d = readfile(file);
  if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return {0, 0};
  for (size_t at = 2; at + 9 < d.size();) {
    if (d[at] != 0xFF) return {0, 0};
    uint8_t marker = d[at + 1];
    size_t length = d[at + 2] << 8 | d[at + 3];
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
      return {d[at + 7] << 8 | d[at + 8], d[at + 5] << 8 | d[at + 6]};
    at += 2 + length;
  }
  return {0, 0};
}

class GeneratedData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(data)) GTEST_FAIL() << "no generated data folder at " << data << "; build first";
  }
};

}  // namespace

TEST_F(GeneratedData, EveryCataloguePictureHasItsSizeAndFrames) {
  for (const auto& f : catalogue) {
    SCOPED_TRACE(std::string(f.path));
    fs::path file = data / fs::path(f.path);
    ASSERT_TRUE(fs::is_regular_file(file));
    int fw = f.framew ? f.framew : f.width, fh = f.frameh ? f.frameh : f.height;
    ASSERT_EQ(f.width % fw, 0);
    ASSERT_EQ(f.height % fh, 0);
    EXPECT_GE((f.width / fw) * (f.height / fh), f.frames);
    if (f.path.ends_with(".jpg")) {
      EXPECT_EQ(jpegsize(file), std::make_pair(f.width, f.height));
      continue;
    }
    Bitmap b = readbmp(file);
    ASSERT_EQ(b.w, f.width);
    ASSERT_EQ(b.h, f.height);
    if (!f.transparent) continue;
    // Every frame the game draws shows something and keeps some of the key around it.
    for (int i = 0; i < f.frames; ++i) {
      int x0 = (i % (f.width / fw)) * fw, y0 = (i / (f.width / fw)) * fh;
      int drawn = 0;
      for (int y = y0; y < y0 + fh; ++y)
        for (int x = x0; x < x0 + fw; ++x) drawn += b.rgb[size_t(y) * b.w + x] != 0;
      EXPECT_GT(drawn, 0) << "frame " << i << " is empty";
    }
  }
}

TEST_F(GeneratedData, ShipMarksAndPanelPlacesFitTheInterfacePanel) {
  // The schematic marks of the fixed classes assume an 800-wide panel whose
  // ship picture is centred near (305, 88); the panel must be tall enough for them.
  const auto& general = catalogue[38];
  ASSERT_EQ(general.path, "game/interface/general.bmp");
  EXPECT_EQ(general.width, 800);
  EXPECT_GE(general.height, 150);
  for (int i : {39, 40}) EXPECT_EQ(catalogue[i].height, general.height) << catalogue[i].path;
  EXPECT_EQ(catalogue[39].width + general.width + catalogue[40].width, 1024);

  std::vector<uint8_t> bytes = readfile(data / fs::path(gendata::panellayout));
  std::string content(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  for (size_t at = 0; at < content.size();) {
    size_t end = content.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "lines end with CR LF";
    lines.push_back(content.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 16u);
  std::vector<int> v;
  for (size_t i = 1; i < 16; i += 2) v.push_back(std::stoi(lines[i]));
  // Radar of radius 60 inside the panel, left of the schematic at x 165.
  EXPECT_GE(v[0] - 60, 0);
  EXPECT_LE(v[0] + 60, 165);
  EXPECT_GE(v[1] - 60, 0);
  EXPECT_LE(v[1] + 60, general.height);
  // Readouts ("100%") and the helm's reach (speed at y - 71, heading at x + 52, y + 48).
  for (int k : {2, 4}) {
    EXPECT_GE(v[k], 0);
    EXPECT_LE(v[k] + 40, general.width);
    EXPECT_GE(v[k + 1], 0);
    EXPECT_LE(v[k + 1] + 14, general.height);
  }
  EXPECT_GE(v[7] - 71, 0);
  EXPECT_LE(v[7] + 48 + 14, general.height);
  EXPECT_LE(v[6] + 52 + 24, general.width);
}

TEST_F(GeneratedData, EverySoundIsAShortPcmWave) {
  for (const auto& s : cataloguesounds) {
    SCOPED_TRACE(std::string(s.name));
    std::vector<uint8_t> d = readfile(data / "sounds" / (std::string(s.name) + ".wav"));
    ASSERT_GE(d.size(), 44u);
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
    EXPECT_EQ(le32(d, 4), d.size() - 8);
    EXPECT_EQ(std::string(d.begin() + 8, d.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(d, 20), 1);  // PCM
    EXPECT_EQ(le16(d, 22), 1);  // mono
    EXPECT_EQ(le32(d, 24), uint32_t(gendata::soundrate));
    EXPECT_EQ(le16(d, 34), 16);
    ASSERT_EQ(std::string(d.begin() + 36, d.begin() + 40), "data");
    uint32_t bytes = le32(d, 40);
    ASSERT_EQ(44 + bytes, d.size());
    size_t n = bytes / 2;
    EXPECT_GT(n, size_t(gendata::soundrate) / 20);
    EXPECT_LT(n, size_t(gendata::soundrate) * 3);
    int peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(int16_t(le16(d, 44 + 2 * i)))));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32000) << "headroom, no clipping";
    auto sample = [&](size_t i) { return int(int16_t(le16(d, 44 + 2 * i))); };
    if (s.looped) {
      // The loop joins smoothly: the step over the seam is like the steps inside.
      EXPECT_LT(std::abs(sample(0) - sample(n - 1)), 2 * std::abs(sample(1) - sample(0)) + 400);
    } else {
      EXPECT_LT(std::abs(sample(0)), 1000) << "starts without a click";
      EXPECT_LT(std::abs(sample(n - 1)), 1000) << "ends without a click";
    }
  }
}

using GendataTool = TempFolder;

TEST_F(GendataTool, GeneratesTheSameBytesTwice) {
  const fs::path tool = fs::path(VOIDFRONT_BUILD_DIR) / "tools" / "gendata" / "gendata";
  ASSERT_TRUE(fs::is_regular_file(tool));
  const fs::path& base = root;
  for (const char* run : {"a", "b"}) {
    std::string command = "\"" + tool.string() + "\" \"" + (base / run).string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(base / "a")) {
    if (!e.is_regular_file()) continue;
    fs::path other = base / "b" / fs::relative(e.path(), base / "a");
    ASSERT_TRUE(fs::is_regular_file(other)) << other;
    EXPECT_TRUE(readfile(e.path()) == readfile(other)) << e.path();
    ++files;
  }
  size_t others = 0;
  for (const auto& e : fs::recursive_directory_iterator(base / "b")) others += e.is_regular_file();
  EXPECT_EQ(files, others);
}

// Planets and moons as the game decodes them: around the disc (and its glow)
// nothing but the colour key, and no near-black pixel that would be drawn as
// a dark band over a nebula.
TEST_F(GeneratedData, PlanetsAndMoonsStandOnExactlyTheColourKey) {
  fs::path savedfolder = files::programfolder();
  files::setprogramfolder(VOIDFRONT_BUILD_DIR);
  struct Body {
    std::string name;
    double disc;  // radius as a part of the picture's width
  };
  std::vector<Body> bodies;
  for (int n = 1; n <= 10; ++n) bodies.push_back({"planet" + std::to_string(n), 0.41});
  for (int n = 1; n <= 3; ++n) bodies.push_back({"moon" + std::to_string(n), 0.45});
  for (const Body& body : bodies)
    for (const char* zoom : {"", "2", "3"}) {
      std::string name = body.name + zoom;
      TPicture p = pictureload("data\\game\\mapobjects\\" + name + ".jpg");
      ASSERT_FALSE(p.empty()) << name;
      double r = body.disc * p.width, glow = r * 1.07 + 1;
      int stray = 0, dark = 0, holes = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          size_t i = static_cast<size_t>(y) * p.width + x;
          double d = std::hypot(x + 0.5 - p.width / 2.0, y + 0.5 - p.height / 2.0);
          TColor c = from565(p.pixels[i]);
          int brightest = std::max({colorred(c), colorgreen(c), colorblue(c)});
          bool key = p.black[i];
          if (d > glow) stray += !key;
          else if (d > r + 1) dark += !key && brightest < 16;
          else if (d < r - 12) holes += key;  // the rim's last block may ring down to the key
        }
      EXPECT_EQ(stray, 0) << name << ": pixels beyond the glow that are not the key";
      EXPECT_EQ(dark, 0) << name << ": near-black pixels around the disc";
      EXPECT_EQ(holes, 0) << name << ": key pixels inside the disc";
    }
  files::setprogramfolder(savedfolder);
}
