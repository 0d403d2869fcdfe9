// The crew's reports about the player's ship and its target, then one tick of
// the message log. Every report posts through the log's tests, so a later
// report in the list replaces an earlier one of the same tick.
#include "combat/bridgereports.h"

#include <algorithm>
#include <cmath>

#include "app/form.h"
#include "battle/classnames.h"
#include "battle/view.h"
#include "combat/messagelog.h"
#include "platform/gamemath.h"
#include "platform/sound.h"

// Each latch starts at 0, which lets its report through; 1 holds the report back.
uint8_t reporttheirarmour = 0, reporttheirhull1 = 0, reporttheirhull2 = 0, reporttheirhull3 = 0,
        reporttargetdestroyed = 0;
uint8_t reportourarmour = 0, reportourhull1 = 0, reportourhull2 = 0, reportourhull3 = 0;
// Shared by both secondary-torpedo reports, so whichever comes first silences the other.
uint8_t reporttorpedoes = 0;

namespace {

// A negative index from soundfind means there is nothing to play. Without setvolume the sound
// keeps the volume it was last given.
void play(const char* name, bool setvolume) {
  int item = soundfind(name);
  if (item < 0) return;
  if (setvolume) soundvolume(item, 0);
  soundplay(item);
}

// A report given once until its value recovers above the band: the latch
// is set whenever the report fires, even when its text is already shown.
void latched(bool fires, bool recovered, uint8_t& latch, const char* text, bool alarm, uint8_t soundon) {
  if (fires && latch == 0) {
    postmessage(text, MessageTest::full);
    latch = 1;
    if (alarm && soundon == 1) play("Notavailable", false);
  }
  // A value that is neither in the band nor recovered leaves the latch alone. With the band 70 to
  // 90, a hull at 85 reports once, may swing between 60 and 90 in silence, and is armed again
  // above 90.
  if (recovered) latch = 0;
}

// Both bounds are excluded, so exactly 60 neither fires a 40 to 60 report nor counts as recovery.
// A value that drops from 65 to 35 between two calls skips that report.
bool inside(double pct, double lo, double hi) { return pct > lo && pct < hi; }

}  // namespace

// A bank without launchers counts as empty, so a ship with no launchers at all gives true. Counts
// above 12 launchers or 5 tubes are cut to those limits before they are used as indexes.
bool tubesempty(const Tlod& p) {
  for (int k = 1; k <= 4; ++k) {
    const torpedobank& bank = p.torpedobanks[k];
    for (int j = 1; j <= std::min<int>(bank.launchers, 12); ++j)
      for (int r = 1; r <= std::min<int>(bank.tubes[j], 5); ++r)
        if (bank.hadammo[j][r] == 1) return false;
  }
  return true;
}

namespace {

void complementreports(const Tlod& p) {
  // A report needs the tubes empty as well as the reserve of the selected type below 1; loaded
  // tubes hold it back.
  if (!tubesempty(p)) return;
  const bool primary = p.torpedoammo[1] < 1 && p.torpedotype == 1;
  const bool secondary = p.torpedoammo[2] < 1 && p.torpedotype == 2;
  auto report = [](bool fires, const char* text) {
    if (fires) postmessage(text, MessageTest::newest);
  };
  const bool sellamyrclass = p.classname == piercingflagship, tesmarinclass = p.classname == timeship;
  report(primary && p.race == 1 && !sellamyrclass && !tesmarinclass,
         "We have exhausted our complement of Quantum torpedoes.");
  report(primary && p.race == 1 && sellamyrclass, "We have exhausted our complement of Nessonic torpedoes.");
  report(primary && p.race == 1 && tesmarinclass, "We have exhausted our complement of Vellaxon torpedoes.");
  report(primary && p.race == 2, "We have exhausted our complement of Ion torpedoes.");
  report(primary && p.race == 3, "We have exhausted our complement of Plasma torpedoes.");
  // This must stay ahead of the general secondary report below: setting the latch here keeps that
  // one from posting its own text in the same call.
  if (secondary && p.race == 3 && p.classname == "Kethrys class WD-FS" && reporttorpedoes == 0) {
    postmessage("We have exhausted our complement of Melcorine torpedoes.", MessageTest::newest);
    reporttorpedoes = 1;
  }
  report(primary && p.race == 5, "We have exhausted our complement of Gravitic torpedoes.");
  report(primary && p.race == 6, "We have exhausted our complement of Polaron torpedoes.");
  report(primary && p.race == 8, "We have exhausted our complement of missiles.");
  if (secondary && reporttorpedoes == 0) {
    postmessage("We have exhausted our complement of Photon torpedoes.", MessageTest::newest);
    reporttorpedoes = 1;
  }
}

}  // namespace

// The target may be null, so each test that reads it checks t first. The order of the reports is
// their priority.
void TForm1::bridgereports(Tlod& p) {
  Tlod* t = targetship(p);
  auto say = [](bool fires, const char* text) {
    if (fires) postmessage(text, MessageTest::full);
  };

  say(t && t->corepower == 0 && t->hull > 0, "THEIR WARP CORE IS BREACHED!");
  // The two cloak reports use flags kept on the ship itself; nothing here clears them, so state 3
  // and state 4 are each reported once.
  if (p.cloakdamage == 3 && p.cloakfailreported != 1) {
    say(true, "Our cloaking device is not functional.");
    p.cloakfailreported = 1;
  }
  if (p.cloakdamage == 4 && p.cloaklostreported != 1) {
    say(true, "Our cloaking device has been destroyed.");
    p.cloaklostreported = 1;
  }
  complementreports(p);
  // postmessage stands inside the condition, ahead of the soundon test: the text is posted with
  // the sound off too, and the sweep plays only if the call returned true.
  if (t && t->cloaked == 1 && t->alpha > 200 && t->hull > 0 && p.sensordamage == 1 && p.hull > 0 && t->side == 2 &&
      postmessage("They are cloaking, sir. Beginning tachyon scan.", MessageTest::full) && soundon == 1)
    play("SensorSweep", true);
  say(t && t->cloaked == 0 && t->alpha < 100 && t->classname != cloakfirer, "Ship decloaking !!");
  say(t && t->cloaked == 1 && t->alpha < 100 && t->detecttime == 2,
      "Cloaked ship revealed!! Requesting permition to fire, sir!");
  say(p.cloaked == 1 && p.revealed == 1 && p.classname != cloakfirer, "We have been revealed!!");

  const bool tractor = t && p.tractorkey == 1 && t->hull > 0 && t->alpha > 50 && p.alpha > 50;
  say(tractor && p.tractordamage == 4, "Our tractor beam emitor has been destroyed.");
  if (tractor && p.tractordamage != 4) {
    // Distances are in view units, so the limit shrinks with the zoom: 1000 at meritko 1, 500 at
    // meritko 2.
    say(pointdistance(p.x, p.y, t->x, t->y) > 1000.0 / meritko,
        "We are not in range to use tractor beam");
    say(p.energy < 10, "Not enough energy for tractor beam");
  }

  // The target's latches watch whatever ship is the target now.
  if (t) {
    const double armour = armourpercent(*t), hull = hullpercent(*t);
    // Changing to a target with armour above 60 clears this latch, so going back to the damaged
    // ship reports it again.
    latched(inside(armour, 40, 60), armour > 60, reporttheirarmour, "Their armour at 50%", false, soundon);
    latched(inside(hull, 70, 90), hull > 90, reporttheirhull1, "Their hull is damaged", false, soundon);
    latched(inside(hull, 40, 60), hull > 60, reporttheirhull2, "Their hull is taking severe damage", false, soundon);
    latched(hull < 30 && t->hull > 0, hull > 30, reporttheirhull3, "They have hull breaches on multiple decks", false,
            soundon);
    latched(hull < 0, hull > 0, reporttargetdestroyed, "Target destroyed", false, soundon);
  }
  const double armour = armourpercent(p), hull = hullpercent(p);
  // The player's own reports pass true for the alarm, so each also sounds when its latch is set.
  // The three hull bands do not overlap: at most one hull report fires in a call.
  latched(inside(armour, 40, 60), armour > 60, reportourarmour, "Our armour at 50%", true, soundon);
  latched(inside(hull, 70, 90), hull > 90, reportourhull1, "Hull damaged, reinforcing structural integrity fields",
          true, soundon);
  latched(inside(hull, 40, 60), hull > 60, reportourhull2,
          "Hull is taking severe damage, casualties reported, recommending retreat!", true, soundon);
  latched(hull < 30, hull > 30, reportourhull3, "Hull breaches on multiple decks, recommending immediate evacuation!!",
          true, soundon);

  advancemessages();
  drawmessages(hudmode, panely);
}
