// The generated data folder read through the game's own readers.
#include <gtest/gtest.h>

#include "app/form.h"
#include "app/runner.h"
#include "battle/lod.h"
#include "battle/mapobjects.h"
#include "battle/setup.h"
#include "battle/shiptypes.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "generateddata.h"

namespace {

using GameData = GeneratedData;

}  // namespace

TEST_F(GameData, TheProgramStartsOnIt) {
  TForm1 form;
  form.loadformresources();
  form.FormCreate();
  EXPECT_EQ(form.ImageListPanel.count(), 44);
  EXPECT_EQ(form.ImageListPreviewShips.count(), 81);
  EXPECT_EQ(soundcount(), 22);
  // The panel sits on the bottom edge of a 768-pixel display: a picture 168 high would give panely
  // 600.
  EXPECT_EQ(form.panely, 768 - itemheight(&form.ImageListPanel[panelitem::general]));
  for (const char* skin : {"general", "pyrthskin", "trelloch", "quilmor"}) {
    form.nactizesoub(std::string("\\data\\game\\interface\\") + skin, 11);
    EXPECT_EQ(itemwidth(&form.ImageListInterfaces[0]), itemwidth(&form.ImageListPanel[panelitem::general])) << skin;
    // Emptied so that item 0 in the next pass can only be the next skin's picture.
    form.ImageListInterfaces.clear();
  }
  form.readpanellayout();
  EXPECT_GT(form.radarx, 0);
  EXPECT_LT(form.helmx, itemwidth(&form.ImageListPanel[panelitem::general]));
  for (int i = 0; i <= 18; ++i) {
    form.nactiloading(i);
    ASSERT_FALSE(form.ImageListLoading[0].Picture.empty()) << "loading picture " << i;
    form.ImageListLoading.clear();
  }
}

TEST_F(GameData, EveryShipTypeReadsWithItsPicturesAndPrice) {
  TForm1 form;
  // Types 0 to 80 are as many as the 81 preview pictures counted above. Each gets a fresh Tlod, so
  // no value left by the type before can satisfy a check.
  for (int t = 0; t <= 80; ++t) {
    Tlod ship(0, 255, 0, 0);
    ASSERT_NO_THROW(form.nactilod(ship, typlodefile(t))) << "type " << t;
    EXPECT_GT(ship.hull, 0) << "type " << t;
    EXPECT_GT(ship.armour, 0) << "type " << t;
    EXPECT_FALSE(ship.name.empty()) << "type " << t;
    EXPECT_GT(form.nactiprestige(t), 0) << "type " << t;
    EXPECT_NO_THROW(pictureload(shipspritepath(t, false) + ".bmp")) << "type " << t;
    EXPECT_NO_THROW(pictureload(shipspritepath(t, true) + ".bmp")) << "type " << t;
    // Only a ship with launchbay 1 has its fightertype followed, to a file in the Special folder
    // that the same nactilod reads.
    if (ship.launchbay == 1) {
      Tlod fighter(0, 255, 0, 0);
      EXPECT_NO_THROW(form.nactilod(fighter, "Special\\" + ship.fightertype)) << "type " << t;
      EXPECT_GE(ship.fightercapacity, 1);
    }
  }
}

TEST_F(GameData, EveryMapObjectHasItsThreePictures) {
  // Kinds count from 1. The empty suffix gives the first picture, so a base name x needs x.jpg,
  // x2.jpg and x3.jpg.
  for (int k = 1; k <= mlhovinykinds; ++k)
    for (const char* zoom : {"", "2", "3"})
      EXPECT_NO_THROW(pictureload(std::string(mlhovinyfolder) + mlhovinybase(k) + zoom + ".jpg")) << k;
}

TEST_F(GameData, ABattleOfNineAgainstNineRuns) {
  RunnerOptions o;
  o.fleet1 = {0, 1, 2, 3, 5, 7, 8, 9, 10};
  o.fleet2 = {41, 42, 43, 44, 45, 46, 50, 55, 56};
  o.seed = 3;
  BattleRunner r(o);
  // RETURN comes on tick 1, then both keys on ticks 2 to 100, which the 100 steps below just
  // cover.
  KeyScript keys = KeyScript::parse("1 RETURN\n2-100 NUMPAD8 NUMPAD6");
  for (int i = 0; i < 100; ++i) r.step(keys);
  EXPECT_EQ(r.form().frozen, 0);
  EXPECT_GT(lode[1]->speed, 0);
  // No type occurs twice in the two fleets, so 18 is the number of ships and of types alike.
  EXPECT_EQ(r.form().ImageListShips.count(), 18);
}
