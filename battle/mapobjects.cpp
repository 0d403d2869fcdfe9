// Map objects: their random placement and the loading of their three
// pictures, one per zoom.
#include "battle/mapobjects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/form.h"
#include "platform/gamemath.h"
#include "platform/imagelist.h"

namespace {

struct Kind {
  const char* base;
  bool solid;
};
// Indexed by kind number, so row 0 is only a filler; reordering rows would change what each kind
// means.
const Kind kinds[mlhovinykinds + 1] = {
    {"", false},           {"yellownebula", false}, {"rednebula", false}, {"greennebula", false},
    {"bluenebula", false}, {"purplenebula", false}, {"planet6", true},    {"planet1", true},
    {"planet2", true},     {"planet3", true},       {"moon1", false},     {"moon2", false},
    {"planet4", true},     {"planet5", true},       {"planet7", true},    {"planet8", true},
    {"planet9", true},     {"planet10", true},      {"moon3", false},     {"redsun", false},
    {"whitesun", false},   {"yellowsun", false}};

bool validkind(int kind) { return kind >= 1 && kind <= mlhovinykinds; }

}  // namespace

const char* mlhovinybase(int kind) { return validkind(kind) ? kinds[kind].base : ""; }
bool mlhovinysolid(int kind) { return validkind(kind) && kinds[kind].solid; }

// Rounding comes before the comparison, so with a reach of 100 a centre 100.4 away counts and one
// 100.6 away does not.
bool MapObjectState::planetwithin(double x, double y, double reach) const {
  for (int m = 1; m <= mlhovinykinds; ++m)
    if (mlhovinysolid(m) && mlhovinypresent[m] == 1 && Round(pointdistance(x, y, mlhovinyx[m], mlhovinyy[m])) <= reach)
      return true;
  return false;
}

// Old mlhovinylist entries stay, unread once the count is 0. The picture count is left to the
// callers, which zero it themselves.
void TForm1::clearmapobjects() {
  mlhovinycount = 0;
  for (int k = 1; k <= mlhovinykinds; ++k) {
    mlhovinypresent[k] = 0;
    mlhovinyx[k] = mlhovinyabsent;
    mlhovinyy[k] = mlhovinyabsent;
  }
}

void TForm1::nactimlhoviny() {
  clearmapobjects();
  const int n = Random(6);
  mlhovinycount = static_cast<uint8_t>(n);
  for (int m = 1; m <= n; ++m) {
    // A kind already taken moves on to the next free one, 21 wrapping to 1; with at most 5 objects
    // for 21 kinds the walk ends.
    int k = Random(21) + 1;
    while (mlhovinypresent[k] == 1) k = k == mlhovinykinds ? 1 : k + 1;
    mlhovinypresent[k] = 1;
    mlhovinylist[m] = static_cast<uint8_t>(k);
    // Screen coordinates: the box is centred on the screen's top-left corner.
    bool clear = false;
    while (!clear) {
      mlhovinyx[k] = Random(7000) - 3500;
      mlhovinyy[k] = Random(7000) - 3500;
      clear = pointdistance(mlhovinyx[k], mlhovinyy[k], centerx, centery) >= 2000;
      // Only objects placed earlier have a final position; this one is already in the list at m,
      // so the loop stops short of it.
      for (int j = 1; j < m && clear; ++j) {
        int other = mlhovinylist[j];
        double d = pointdistance(mlhovinyx[k], mlhovinyy[k], mlhovinyx[other], mlhovinyy[other]);
        if (d != 0 && d < 2000) clear = false;
      }
    }
  }
  mlhovinyimages = 0;
  serad_a_nactimlhoviny();
}

void TForm1::serad_a_nactimlhoviny() {
  // Pictures load in ascending kind order, so the list is sorted to match: kinds 9 and 4 become 4
  // and 9, and the first three pictures loaded belong to entry 1.
  const int count = std::min<int>(mlhovinycount, mlhovinykinds);
  for (int a = 1; a <= count; ++a)
    for (int b = a + 1; b <= count; ++b)
      if (mlhovinylist[b] < mlhovinylist[a]) std::swap(mlhovinylist[a], mlhovinylist[b]);
  // An object's three pictures go in together or not at all, and a failed
  // load takes this call's pictures out again: a gap would shift every later
  // picture, and pictures left over would shift the next battle's.
  const uint8_t start = mlhovinyimages;
  const int startcount = ImageListNebulae.count();
  try {
    for (int k = 1; k <= mlhovinykinds; ++k) {
      if (mlhovinypresent[k] != 1) continue;
      const std::string base = std::string(mlhovinyfolder) + kinds[k].base;
      TPicture zoom1 = pictureload(base + ".jpg");
      TPicture zoom2 = pictureload(base + "2.jpg");
      TPicture zoom4 = pictureload(base + "3.jpg");
      for (TPicture* p : {&zoom1, &zoom2, &zoom4}) {
        ImageListNebulae.add().Picture = std::move(*p);
        ++mlhovinyimages;
      }
      imagerestore(ImageListNebulae);
    }
  } catch (...) {
    while (ImageListNebulae.count() > startcount) ImageListNebulae.remove(ImageListNebulae.count() - 1);
    // The count must follow the removal, or smazmlhoviny would later take out more pictures than
    // this load left behind.
    mlhovinyimages = start;
    throw;
  }
}

void TForm1::smazmlhoviny() {
  // Each removal shifts the rest down, so index 0 is the next one every time; the map objects'
  // pictures must therefore stand at the front.
  for (int i = 0; i < mlhovinyimages; ++i) ImageListNebulae.remove(0);
  mlhovinyimages = 0;
}
