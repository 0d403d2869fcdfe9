// Weapon orders, tractor beam, warhead and aiming keys; they run only while
// the crippled gate is open. The orders are levels recomputed every tick:
// the weapon and tractor routines read them later in the same tick.
#include "app/form.h"
#include "battle/commandkeys.h"
#include "combat/bridgereports.h"
#include "combat/messagelog.h"

using namespace commands;

void TForm1::orderkeys(Tlod& ship) {
  const bool salvo = held(state::firesalvo), sequence = held(state::firesequence);
  const bool pulse = held(state::firepulse), beams = held(state::firebeams);
  const bool warhead = held(state::warhead), torpedoaim = held(state::torpedoaim);
  const bool pulseaim = held(state::pulseaim), tractor = held(state::tractor);
  repeatcount(delayfiretorpedo, sequence);
  repeatcount(delayfiresalvo, salvo);
  repeatcount(delayfirepulse, pulse);
  repeatcount(delayfirebeams, beams);
  repeatcount(delaywarhead, warhead);
  repeatcount(delaypulseaim, pulseaim);
  repeatcount(delaytorpedoaim, torpedoaim);
  repeatcount(delaytractor, tractor);

  // A one-tick request that the tractor routine turns into a toggle.
  bool tractorfree = (stasis1 == 0 && ship.classname != bioship) || (stasis1 == 1 && ship.classname == timeship);
  if (tractor && delaytractor == 0 && ship.atwarp == 0 && tractorfree) {
    if (ship.blocked == 0) ship.tractorkey = 1;
    else postmessage("They are behind the planet, sir", MessageTest::newest);
    delaytractor = 10;
  } else {
    ship.tractorkey = 0;
  }

  firekey(ship, salvo, delayfiresalvo, ship.firesalvo);
  firekey(ship, sequence, delayfiretorpedo, ship.firesequence);

  if (warhead && delaywarhead == 0 && notheld(ship)) {
    const int32_t* ammo = ship.torpedoammo;
    if ((ammo[1] < 1 && ship.torpedotype == 2) || (ammo[2] < 1 && ship.torpedotype == 1))
      postmessage("No other warheads are available", MessageTest::newest);
    if ((ammo[1] > 0 && ship.torpedotype == 2) || (ammo[2] > 0 && ship.torpedotype == 1)) zmenwarheads(ship);
    delaywarhead = 15;
  }

  if (torpedoaim && delaytorpedoaim == 0 && notheld(ship)) {
    delaytorpedoaim = 15;
    ship.torpedoaim = ship.torpedoaim == 1 ? 0 : 1;
    postmessage(ship.torpedoaim == 0 ? "Torpedoes automatic targeting" : "Torpedoes manual targeting",
                MessageTest::none);
  }

  firekey(ship, pulse, delayfirepulse, ship.firepulse);

  if (pulseaim && delaypulseaim == 0 && notheld(ship)) {
    delaypulseaim = 15;
    ship.pulseaim = ship.pulseaim == 1 ? 0 : 1;
    postmessage(ship.pulseaim == 0 ? "Pulse automatic targeting" : "Pulse manual targeting", MessageTest::none);
  }

  firekey(ship, beams, delayfirebeams, ship.firebeams);
}

// Firing at an own ship takes a second press: the first gives the warning
// and holds the key back; once the warning is the newest line, it fires.
void TForm1::firekey(Tlod& ship, bool down, int32_t& counter, uint8_t& flag) {
  if (!down || counter != 0 || !notheld(ship)) {
    flag = 0;
    return;
  }
  const Tlod* target = targetship(ship);
  const int side = target ? target->side : 0;
  const bool warned = message1 == friendlywarning;
  if (ship.blocked == 0 && (side == 2 || warned)) flag = 1;
  if (ship.blocked == 1) postmessage("They are behind the planet, sir", MessageTest::newest);
  if (side == 1 && !warned) {
    postmessage(friendlywarning, MessageTest::newest);
    counter = 20;
  }
}

void TForm1::zmenwarheads(Tlod& ship) {
  const int old = ship.torpedotype;
  if (old == 1) {
    ship.torpedotype = 2;
    postmessage(ship.classname == "Kethrys class WD-FS" ? "Loading Melcorine warheads" : "Loading Photon warheads",
                MessageTest::newest);
  } else if (ship.torpedoammo[1] > 0) {
    ship.torpedotype = 1;
    const std::string& c = ship.classname;
    const int race = ship.race;
    // In this order: the last one that applies stands.
    if (race == 1 && c != piercingflagship && c != timeship) postmessage("Loading Quantum warheads", MessageTest::newest);
    if (c == piercingflagship) postmessage("Loading Nessonic torpedoes", MessageTest::newest);
    if (c == timeship) postmessage("Loading Vellaxon torpedoes", MessageTest::newest);
    if (race == 2) postmessage("Loading Ion warheads", MessageTest::newest);
    if (race == 3) postmessage("Loading Plasma warheads", MessageTest::newest);
    if (race == 5) postmessage("Loading Gravitic warheads", MessageTest::newest);
    if (race == 6) postmessage("Loading Polaron warheads", MessageTest::newest);
    reporttorpedoes = 0;
  }
  if (ship.torpedotype < 1 || ship.torpedotype > 2) return;
  reloadtubes(ship, old);
}

// Every tube reloads with the new warhead; a torpedo half loaded goes back
// to the stock it came from. The stock itself pays when the tube reloads.
void TForm1::reloadtubes(Tlod& ship, int old) {
  const int type = ship.torpedotype;
  int n = type == 1 || type == 2 ? ship.torpedoammo[type] : 0;
  for (int k = 1; k <= 4; ++k) {
    torpedobank& bank = ship.torpedobanks[k];
    if (bank.present != 1) continue;
    for (int j = 1; j <= bank.launchers && j <= 12; ++j)
      for (int r = 1; r <= bank.tubes[j] && r <= 5; ++r) {
        if (bank.reloadtimer[j][r] > 0 && (old == 1 || old == 2)) ++ship.torpedoammo[old];
        bank.reloadtimer[j][r] = 0;
        bank.ready[j][r] = 0;
        bank.hadammo[j][r] = n > 0 ? 1 : 0;
        if (n > 0) --n;
      }
  }
}
