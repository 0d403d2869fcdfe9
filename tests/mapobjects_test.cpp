#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <filesystem>
#include <vector>

#include "app/form.h"
#include "battle/mapobjects.h"
#include "platform/fileerror.h"
#include "platform/gamemath.h"
#include "platform/surface.h"
#include "testfolder.h"
#include "datafiles.h"

namespace {

// Every picture of kind k at zoom step z is 10k + z + 1 pixels wide and
// 5 + 2z high, so its item tells which file it came from.
int picturewidth(int kind, int z) { return 10 * kind + z + 1; }
int pictureheight(int z) { return 5 + 2 * z; }
const TColor bright = rgbcolor(200, 160, 90);

class MapObjects : public TempFolder {
 protected:
  TForm1 form;

  void SetUp() override {
    TempFolder::SetUp();
    meritko = 1;
    for (int k = 1; k <= mlhovinykinds; ++k)
      for (int z = 0; z < 3; ++z) writepicture(k, z);
  }
  void TearDown() override {
    meritko = 1;
    TempFolder::TearDown();
  }
  static std::string file(int kind, int z) {
    static const char* const suffix[3] = {"", "2", "3"};
    return std::string("data/game/mapobjects/") + mlhovinybase(kind) + suffix[z] + ".jpg";
  }
  void writepicture(int kind, int z) { put(file(kind, z), jpegpicture(picturewidth(kind, z), pictureheight(z), [](int, int) { return bright; })); }
  // Puts the kinds on the map in the given (unsorted) order, as the script does.
  void place(const std::vector<int>& kinds) {
    form.clearmapobjects();
    int m = 0;
    for (int k : kinds) {
      form.mlhovinypresent[k] = 1;
      form.mlhovinylist[++m] = static_cast<uint8_t>(k);
    }
    form.mlhovinycount = static_cast<uint8_t>(m);
    form.mlhovinyimages = 0;
  }
  // The kind whose picture item i holds, by its width; -1 for none.
  int kindofitem(int i, int z) {
    TPictureCollectionItem* item = imageitem(form.ImageListNebulae, i);
    if (!item) return -1;
    return (item->Picture.width - z - 1) / 10;
  }
};

TEST_F(MapObjects, KindTableNamesTheSolidPlanets) {
  std::vector<int> solid;
  for (int k = 0; k <= 22; ++k)
    if (mlhovinysolid(k)) solid.push_back(k);
  EXPECT_EQ(solid, (std::vector<int>{6, 7, 8, 9, 12, 13, 14, 15, 16, 17}));
  EXPECT_STREQ(mlhovinybase(1), "yellownebula");
  EXPECT_STREQ(mlhovinybase(6), "planet6");
  EXPECT_STREQ(mlhovinybase(7), "planet1");
  EXPECT_STREQ(mlhovinybase(21), "yellowsun");
  EXPECT_STREQ(mlhovinybase(22), "");
}

// What the placement draws from a seed, replayed from the rule: the count,
// then per object its kind (the next free one, wrapping 21 to 1) and position
// pairs until it lies 2000 from the others and from the view centre.
struct Placed {
  int drawn, kind;
  double x, y;
};
std::vector<Placed> replay(uint32_t seed, double cx, double cy) {
  RandSeed(seed);
  std::vector<Placed> out;
  const int n = Random(6);
  bool present[22] = {};
  for (int m = 0; m < n; ++m) {
    Placed p{Random(21) + 1, 0, 0, 0};
    p.kind = p.drawn;
    while (present[p.kind]) p.kind = p.kind % 21 + 1;
    present[p.kind] = true;
    for (bool ok = false; !ok;) {
      p.x = Random(7000) - 3500;
      p.y = Random(7000) - 3500;
      ok = std::hypot(p.x - cx, p.y - cy) >= 2000;
      for (const Placed& o : out) ok = ok && std::hypot(p.x - o.x, p.y - o.y) >= 2000;
    }
    out.push_back(p);
  }
  return out;
}

TEST_F(MapObjects, RandomPlacementFollowsTheDrawOrderAndKeepsItsDistances) {
  form.centerx = 512;
  form.centery = 300;
  bool sawnone = false, sawwrap = false;
  for (uint32_t seed = 1; seed <= 400 && !(sawnone && sawwrap); ++seed) {
    std::vector<Placed> expected = replay(seed, 512, 300);
    bool wraps = false;
    for (const Placed& p : expected) wraps = wraps || p.kind < p.drawn;
    // Twenty seeds in full; after them only those that show an edge case.
    if (seed > 20 && !wraps && !(expected.empty() && !sawnone)) continue;
    sawnone = sawnone || expected.empty();
    sawwrap = sawwrap || wraps;

    RandSeed(seed);
    form.nactimlhoviny();
    ASSERT_EQ(form.mlhovinycount, expected.size()) << seed;
    EXPECT_EQ(form.mlhovinyimages, 3 * expected.size());
    EXPECT_EQ(form.ImageListNebulae.count(), 3 * static_cast<int>(expected.size()));
    int present = 0;
    for (int k = 1; k <= mlhovinykinds; ++k) {
      present += form.mlhovinypresent[k];
      if (!form.mlhovinypresent[k]) {
        EXPECT_EQ(form.mlhovinyx[k], 50000) << k;
      }
    }
    EXPECT_EQ(present, static_cast<int>(expected.size()));
    for (const Placed& p : expected) {
      EXPECT_EQ(form.mlhovinypresent[p.kind], 1) << seed << " kind " << p.kind;
      EXPECT_EQ(form.mlhovinyx[p.kind], p.x) << seed;
      EXPECT_EQ(form.mlhovinyy[p.kind], p.y) << seed;
    }
    for (int j = 1; j <= form.mlhovinycount; ++j) {
      if (j > 1) {
        EXPECT_LT(form.mlhovinylist[j - 1], form.mlhovinylist[j]) << "sorted";
      }
      const int k = form.mlhovinylist[j];
      EXPECT_GE(std::hypot(form.mlhovinyx[k] - 512, form.mlhovinyy[k] - 300), 2000);
      for (int i = 1; i < j; ++i) {
        const int o = form.mlhovinylist[i];
        EXPECT_GE(std::hypot(form.mlhovinyx[k] - form.mlhovinyx[o], form.mlhovinyy[k] - form.mlhovinyy[o]), 2000);
      }
    }
    form.smazmlhoviny();
  }
  EXPECT_TRUE(sawnone) << "no seed gave a map without objects";
  EXPECT_TRUE(sawwrap) << "no seed drew a present kind that wrapped past 21";
}

TEST_F(MapObjects, ListEntryJOwnsItemsFrom3jMinus3) {
  place({19, 3, 12, 7});
  form.serad_a_nactimlhoviny();
  ASSERT_EQ(form.mlhovinyimages, 12);
  ASSERT_EQ(form.ImageListNebulae.count(), 12);
  const int sorted[5] = {0, 3, 7, 12, 19};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(form.mlhovinylist[j], sorted[j]);
    for (int z = 0; z < 3; ++z) {
      EXPECT_EQ(kindofitem(3 * (j - 1) + z, z), sorted[j]) << j << " " << z;
      EXPECT_EQ(form.ImageListNebulae[3 * (j - 1) + z].Picture.height, pictureheight(z));
    }
  }
  form.smazmlhoviny();
  EXPECT_EQ(form.mlhovinyimages, 0);
  EXPECT_EQ(form.ImageListNebulae.count(), 0);
}

TEST_F(MapObjects, AMissingPictureLeavesNoPicturesBehind) {
  std::filesystem::remove(root / file(12, 1));
  place({19, 3, 12, 7});
  EXPECT_THROW(form.serad_a_nactimlhoviny(), FileError);
  EXPECT_EQ(form.mlhovinyimages, 0);
  EXPECT_EQ(form.ImageListNebulae.count(), 0);

  // The next battle's pictures land on their own items.
  writepicture(12, 1);
  form.smazmlhoviny();
  place({12, 5});
  form.serad_a_nactimlhoviny();
  ASSERT_EQ(form.ImageListNebulae.count(), 6);
  EXPECT_EQ(kindofitem(0, 0), 5);
  EXPECT_EQ(kindofitem(4, 1), 12);
}

// The drawing rule of the map objects, on seven objects in list order whose
// pictures are all loaded: entry j's zoom-z picture is 5 x 3 pixels in a
// colour of its own, so the surface tells which pictures were drawn where.
struct DrawRule {
  const char* name;
  uint8_t images, effects, zoom;
  const char* background;
  int drawn;  // entries 1..drawn are drawn, the others not
};
std::ostream& operator<<(std::ostream& o, const DrawRule& c) { return o << c.name; }

class MapObjectDrawing : public ::testing::TestWithParam<DrawRule> {
 protected:
  TForm1 form;
  void TearDown() override { meritko = 1; }
  static TColor colour(int j, int z) { return rgbcolor(32 * j, 64 * z + 32, 100); }
  static constexpr int kinds[8] = {0, 3, 5, 8, 12, 15, 19, 21};
  // The object of entry j stands at (21 + 25 (j - 1), 30.5).
  static double objectx(int j) { return 21 + 25 * (j - 1); }
};

TEST_P(MapObjectDrawing, DrawsTheFirstSixEntriesWithLoadedPicturesAtTheZoom) {
  const DrawRule c = GetParam();
  drawinitialize(200, 60);
  surfacefill(0);
  form.clearmapobjects();
  form.mlhovinycount = 7;
  for (int j = 1; j <= 7; ++j) {
    form.mlhovinylist[j] = kinds[j];
    form.mlhovinypresent[kinds[j]] = 1;
    form.mlhovinyx[kinds[j]] = objectx(j);
    form.mlhovinyy[kinds[j]] = 30.5;
    for (int z = 0; z < 3; ++z) {
      TPicture& pic = form.ImageListNebulae.add().Picture;
      pic.width = 5;
      pic.height = 3;
      pic.pixels.assign(15, to565(colour(j, z)));
      pic.black.assign(15, 0);
    }
  }
  imagerestore(form.ImageListNebulae);
  form.mlhovinyimages = c.images;
  form.effectslevel = c.effects;
  form.background = c.background;
  meritko = c.zoom;
  form.drawmapobjects();

  const int z = c.zoom == 4 ? 2 : c.zoom == 2 ? 1 : 0;
  for (int j = 1; j <= 7; ++j) {
    // Top-left at R(x - 2.5), R(30.5 - 1.5): halves go to even.
    const int left = Round(objectx(j) - 2.5), top = 29;
    for (int zz = 0; zz < 3; ++zz) {
      const bool want = j <= c.drawn && zz == z;
      int count = 0;
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
          if (surfacepixels()[y * 200 + x] == to565(colour(j, zz))) {
            ++count;
            EXPECT_TRUE(x >= left && x < left + 5 && y >= top && y < top + 3) << "entry " << j << " at " << x << ", " << y;
          }
      EXPECT_EQ(count, want ? 15 : 0) << "entry " << j << " zoom picture " << zz;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MapObjectDrawing,
    ::testing::Values(DrawRule{"SixOfSevenAtZoom1", 21, 1, 1, "space", 6},
                      DrawRule{"ZoomTwoPictures", 21, 3, 2, "space", 6},
                      DrawRule{"ZoomFourPictures", 21, 2, 4, "space", 6},
                      DrawRule{"PicturesForTwoAndAHalf", 8, 1, 1, "space", 2},
                      DrawRule{"PicturesForThree", 9, 1, 1, "space", 3},
                      DrawRule{"EffectsOff", 21, 0, 1, "space", 0},
                      DrawRule{"BackgroundPicture", 21, 1, 1, "nebulafield", 0}),
    [](const ::testing::TestParamInfo<DrawRule>& info) { return std::string(info.param.name); });

}  // namespace
