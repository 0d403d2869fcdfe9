// Fighter keys of a carrier flagship: K starts a standing launch order, J
// cancels it and calls every launched fighter home.
#include "app/form.h"
#include "battle/commandkeys.h"
#include "combat/messagelog.h"

using namespace commands;

void TForm1::launchkey(Tlod& ship) {
  if (ship.launchbay != 1) return;
  // The timer runs whether K is pressed or not.
  if (launchbaytimer > 0) --launchbaytimer;
  if (!held(state::launch)) return;
  if (launchbaytimer > 0 && launchbaytimer < 60) postmessage("Launch bay not ready", MessageTest::full);
  if (launchbaytimer == 0 && ship.hull > 0) {
    launchbaytimer = 80;
    ship.launchcountdown = 0;  // the first squad goes at once
    ship.launch = 1;
  }
}

void TForm1::withdrawkey(Tlod& ship) {
  if (!repeatready(delaywithdraw, input::keydown(vk::letter('J')))) return;
  if (ship.pursuit != 0 || ship.hull <= 0 || !notheld(ship)) return;
  delaywithdraw = 20;
  if (ship.launchbay != 1) return;
  ship.launch = 0;
  for (int j = 1; j <= maxfighters; ++j) {
    if (ship.fighterused[j] != 1) continue;
    if (Tlod* fighter = ship.fighters[j]) {
      fighter->aistate = 13;  // back to the carrier
      fighter->aitimer = 1000;
    }
    postmessage("Yes Sir, withdrawing fighters", MessageTest::full);
  }
}
