#pragma once
// The form's picture lists. Pictures are appended in a fixed order, which
// makes each one's position the number by which the game addresses it.
#include "platform/imagelist.h"

struct PictureLists {
  TDXImageList ImageListZnaky{"Znaky"};
  TDXImageList ImageListPreviewShips{"PreviewShips"};
  TDXImageList ImageListPomObr{"PomObr"};
  TDXImageList ImageListShips{"Ships"};
  TDXImageList ImageListWireframes{"Wireframes"};
  TDXImageList ImageListLogin{"Login"};
  TDXImageList ImageListParticles{"Particles"};
  TDXImageList ImageListPanel{"Panel"};
  TDXImageList ImageListFighters{"Fighters"};
  TDXImageList ImageListBriefing{"Briefing"};
  TDXImageList ImageListInterfaces{"Interfaces"};
  TDXImageList ImageListNebulae{"Nebulae"};
  TDXImageList ImageListLoading{"Loading"};
  TDXImageList ImageListBackground{"Background"};

  // The list of a `nactizesoub` list code, or nullptr for a code naming none.
  TDXImageList* listbycode(int code);
  // Every list, for restoring them all after a display change.
  template <class F>
  void foreachlist(F f) {
    for (TDXImageList* l : {&ImageListZnaky, &ImageListPreviewShips, &ImageListPomObr, &ImageListShips,
                            &ImageListWireframes, &ImageListLogin, &ImageListParticles, &ImageListPanel,
                            &ImageListFighters, &ImageListBriefing, &ImageListInterfaces, &ImageListNebulae,
                            &ImageListLoading, &ImageListBackground})
      f(*l);
  }
};

// Items of the lists whose numbers other code relies on.
namespace panelitem {
constexpr int title = 0, logo = 1, goalpointer = 2, general = 38, leftbar = 39, rightbar = 40, paused = 41;
constexpr int pecky1 = 42, pecky2 = 43;
// The target pointer: enemy, friendly.
constexpr int pointer = 11, pointer2 = 36;
// The power bars' segments, one picture per column.
constexpr int wbar = 3, sbar = 4, ebar = 5, bbar = 6, bbbar = 7;
}  // namespace panelitem
