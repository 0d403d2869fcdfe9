// The battle start that follows the editor's START: loading picture, set-up,
// quote, interface skin, map objects and the hand-over to the battle timer.
#include <string>

#include "app/form.h"
#include "battle/lod.h"
#include "platform/app.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/editbox.h"
#include "platform/surface.h"

namespace {

// The battle interface skin by the player ship's faction code. Codes without
// a skin of their own get the standard panel.
struct Skin {
  int race;
  const char* picture;
};
const Skin skins[] = {{8, "pyrthskin"}, {13, "pyrthskin"}, {9, "trelloch"}, {10, "quilmor"}};

std::string skinfor(int race) {
  const char* picture = "general";
  for (const Skin& s : skins)
    if (s.race == race) picture = s.picture;
  return std::string("\\data\\game\\interface\\") + picture;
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
  // A background picture wins over map objects a script placed too: the
  // battle draws either the picture or the star field with its objects.
  if (background != "space") {
    clearmapobjects();
    if (!files::isplainname(background))
      throw FileError({}, 0, "not a background picture name: \"" + background + "\"");
    TPicture picture = pictureload("data\\game\\mapobjects\\" + background + ".jpg");
    ImageListBackground.add().Picture = std::move(picture);
    imagerestore(ImageListBackground);
  } else if (scriptmlhoviny == 1) {
    serad_a_nactimlhoviny();
  } else if (effectslevel > 0) {
    nactimlhoviny();
  } else {
    clearmapobjects();
  }

  // Without a logged-in player (the headless runner) there is no file to keep.
  writeprestigetemp();

  Timer.Enabled = true;
  fullscreen(surfacewidth(), surfaceheight(), 1);
  lode[1]->x = centerx;
  lode[1]->y = centery;
}
