// The player's battle keys. Once per battle tick, frozen or not, the keys are
// turned into orders for the flagship; the key blocks run in a fixed order
// because later blocks (and the routines after this one) read what the
// earlier ones wrote in the same tick.
#include "app/form.h"
#include "battle/commandkeys.h"
#include "platform/app.h"
#include "platform/sound.h"

using namespace commands;

bool TForm1::crippledgateopen(const Tlod& ship) const { return Round(hullpercent(ship)) > 10 && frozen == 0; }

bool TForm1::notheld(const Tlod& ship) const { return stasis1 == 0 || ship.classname == timeship; }

void TForm1::playersound(const char* name, int32_t volume) {
  if (soundon != 1) return;
  int item = soundfind(name);
  soundvolume(item, volume);
  soundplay(item);
}

void TForm1::playercommands(Tlod& ship) {
  input::inputupdate();
  if (escapereleasewait()) return;
  displaykeys(ship);
  zoomkeys();
  hudkeys();
  targetkeys(ship);
  viewscrollkeys(ship);
  launchkey(ship);
  warpkey(ship);
  pursuitkey(ship);
  subsystemkey(ship);
  nexttargetkey(ship);
  protectkey(ship);
  withdrawkey(ship);
  fightertargetkey(ship);
  nearestkey(ship);
  if (crippledgateopen(ship)) {
    orderkeys(ship);
    helmkeys(ship);
    shieldkeys(ship);
    powerkeys(ship);
    stasiskey(ship);
    cloakkey(ship);
    cloakfade(ship);
  }
  forceddecloak(ship);
  pausekey();
}

// Esc waits for its own release. Rather than spin inside one tick, the wait
// spans the ticks until the release: the battle is frozen from the press on,
// so nothing advances, and no other key is read meanwhile. The tick of the
// release stands for the rest of the tick of the press.
bool TForm1::escapereleasewait() {
  if (escapewait == nowait) return false;
  if (app::terminated()) {
    // The window was closed: the program ends, the pause stays as it is.
    escapewait = nowait;
    return true;
  }
  if (held(state::escape)) return true;
  if (escapewait == resuming) {
    if (showpicture == 1 && ImageListBriefing.count() > 1) ImageListBriefing.remove(1);
    frozen = 0;
    showtext = 0;
    showpicture = 0;
    for (int u = 1; u <= 10; ++u) displaytext[u].clear();
    bool tractor = false;
    for (int i = 1; i <= lodecount; ++i)
      if (lode[i] && lode[i]->tractoron == 1) tractor = true;
    // Its looping sound stopped while the battle was frozen.
    if (tractor && soundon == 1) soundplay(soundfind("tractor"));
  }
  escapewait = nowait;
  return true;
}

void TForm1::pausekey() {
  if (!held(state::escape) || quotescreen != 0) return;
  if (frozen == 0) {
    frozen = 1;
    escapewait = pausing;
  } else {
    escapewait = resuming;
  }
}
