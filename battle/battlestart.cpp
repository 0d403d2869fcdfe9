// The battle start that follows the editor's START: loading picture, set-up,
// quote, interface skin, map objects and the hand-over to the battle timer.
#include "app/form.h"
#include "battle/lod.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/editbox.h"
#include "platform/surface.h"

namespace {

// The battle interface skin by the player ship's faction code. Codes without
// a skin of their own get the standard panel.
const char* skinfor(int race) {
  switch (race) {
    case 8:
    case 13: return "\\data\\game\\interface\\pyrthskin";
    case 9: return "\\data\\game\\interface\\trelloch";
    case 10: return "\\data\\game\\interface\\quilmor";
    default: return "\\data\\game\\interface\\general";
  }
}

}  // namespace

void TForm1::freemenupictures() {
  ImageListPreviewShips.clear();
  ImageListZnaky.clear();
  ImageListPomObr.clear();
}

void TForm1::startbattle() {
  menutimer.Enabled = false;
  Edit1.Visible = false;
  app::showcursor(false);
  playersound("confirm", 0);

  nactiloading(Random(13));
  surfacefill(0);
  spritedraw(imageitem(ImageListLoading, 0), 187, 138, 0);
  spritedraw(imageitem(ImageListPanel, 37), 302, 500, 0);
  pageflip();
  app::sleepms(1000);

  scriptmlhoviny = 0;
  vytvorlodezacnihru();

  quotescreen = 1;
  frozen = 1;
  quotenumber = Random(27) + 1;
  if (rankprestige > 4000000) quotenumber = Random(31) + 1;

  nactizesoub(skinfor(lode[1]->race), 11);
  ImageListInterfaces[0].Transparent = false;

  // Pictures left by a start that failed after loading them would shift this
  // battle's pictures.
  ImageListNebulae.clear();
  mlhovinyimages = 0;
  if (scriptmlhoviny == 1) {
    serad_a_nactimlhoviny();
  } else if (effectslevel > 0 && background == "space") {
    nactimlhoviny();
  } else {
    clearmapobjects();
    if (background != "space") {
      TPictureCollectionItem& item = ImageListBackground.add();
      item.Picture = pictureload("data\\game\\mapobjects\\" + background + ".jpg");
      imagerestore(ImageListBackground);
    }
  }

  // Without a logged-in player (the headless runner) there is no file to keep.
  writeprestigetemp();

  Timer.Enabled = true;
  fullscreen(surfacewidth(), surfaceheight(), 1);
  lode[1]->x = centerx;
  lode[1]->y = centery;
}
