// Warp keys: NUMPAD0 engages or leaves warp; NUMPAD1 pursues a target that
// flees into warp, leaves warp, or orders the emergency warp out of the battle.
#include "app/form.h"
#include "battle/commandkeys.h"
#include "combat/messagelog.h"

using namespace commands;

namespace {

// Only starts the exit: atwarp stays as it is, and warpleaving tells warpkey that leaving is
// already under way.
void leavewarp(Tlod& ship) {
  ship.warpleaving = 1;
  ship.warpexitcountdown = 50;
  postmessage("Leaving warp.", MessageTest::full);
}

// The target's AI is warping out (a missing target is not).
bool warpingout(const Tlod* target) { return target && target->aistate == 6; }

}  // namespace

// Refusals here are silent.
bool TForm1::warpallowed(const Tlod& ship) const {
  // The hull must be above 10 percent; exactly 10 refuses. The background must be the one for
  // which vykreslihvezdy draws stars instead of tiles.
  return hullpercent(ship) > 10 && ship.enginedamage < 4 && ship.classname != "SB" && ship.classname != "TU" &&
         notheld(ship) && background == "space";
}

// A refused press returns before delaywarp is set, so it costs no repeat delay. While warp is
// still engaging, neither branch below applies and the press changes nothing but the delay.
void TForm1::warpkey(Tlod& ship) {
  if (!repeatready(delaywarp, held(state::warp))) return;
  if (!warpallowed(ship) || ship.pursuit != 0) return;
  delaywarp = 20;
  if (ship.atwarp == 0 && ship.warpengaging == 0) {
    ship.warpengaging = 1;
    ship.warpcourse = ship.heading;
    ship.warpcountdown = 80;
    postmessage("Aye aye, sir. Setting course.", MessageTest::full);
    ship.warpleaving = 0;
  }
  if (ship.atwarp == 1 && ship.warpleaving == 0) leavewarp(ship);
}

// One key with three outcomes: pursue, leave warp or, if neither happened, try the emergency warp.
// delaypursuit carries that decision, since both branches set it to 20 and the last line acts only
// on 0.
void TForm1::pursuitkey(Tlod& ship) {
  if (!repeatready(delaypursuit, held(state::pursuit))) return;
  const Tlod* target = targetship(ship);
  bool targetatwarp = target && target->atwarp == 1 && target->escaped == 0;
  if (warpallowed(ship) && (targetatwarp || ship.atwarp == 1)) {
    if (ship.atwarp == 0 && ship.pursuit == 0 && noenemyships != 1 && warpingout(target)) {
      delaypursuit = 20;
      ship.pursuit = 1;
      ship.pursuitcountdown = 70;
      postmessage("Setting pursuit course. Maximum warp.", MessageTest::full);
      ship.warpleaving = 0;
    }
    if (ship.atwarp == 1) {
      delaypursuit = 20;
      leavewarp(ship);
    }
  }
  if (delaypursuit == 0) emergencywarp(ship);
}

void TForm1::emergencywarp(Tlod& ship) {
  if (!warpallowed(ship) || warpingout(targetship(ship)) || playerescaped == 1 || enemyescaped == 1) return;
  // With neither enemy ships nor enemy fighters left there is nothing to flee from.
  if (noenemyships == 1 && noenemyfighters == 1) return;
  delaypursuit = 20;
  // Assumed alone until a living ship of side 1 turns up; the search starts at 2 to pass over the
  // player's own ship.
  ship.alone = 1;
  for (int i = 2; i <= lodecount; ++i)
    if (lode[i] && lode[i]->side == 1 && lode[i]->hull > 0) ship.alone = 0;
  if (ship.alone == 0) postmessage("It is not a good idea to abandon our allies and leave.", MessageTest::full);

  const int race = ship.race;
  const bool timeclass = ship.classname == timeship;
  if (race == 2 && !timeclass)
    postmessage("It is not honourable to flee from the fight!! You are not a truly warrior if you can not accept it!!",
                MessageTest::full);
  if (race == 5) postmessage("Request denied. Retreat is unacceptable; the battle goes on.", MessageTest::full);
  if (race == 6) postmessage("We win this fight or we die in it, for the glory of our people!", MessageTest::full);

  const double hull = hullpercent(ship);
  // A hull above 60 percent needs two presses: the first posts the question below, the second
  // flees while message1 still holds it. At 60 or less the first press is enough.
  bool fleeing = race != 2 && race != 5 && race != 6 && ship.warpengaging == 0 && (message1 == runawayquestion || hull <= 60);
  // This one class of race 2 needs neither a damaged hull nor the question, but must still be
  // alone.
  bool timeship2 = race == 2 && timeclass;
  if (ship.alone == 1 && (fleeing || timeship2)) {
    ship.warpfollow = static_cast<uint8_t>(Random(3));  // enemies follow only on 2
    ship.warpengaging = 1;
    ship.warpcourse = ship.heading;
    // Twice the 80 of an ordinary warp, so the ship stays in the battle longer before it gets
    // away.
    ship.warpcountdown = 160;
    ship.emergencywarp = 1;
    postmessage(emergencyengaged, MessageTest::full);
    ship.warpleaving = 0;
  }
  // A healthy ship asks first; this replaces the line about the allies.
  bool asks = race == 1 || race == 3 || race == 4 || race > 6;
  // The test on message1 keeps the question from following the notice that the warp has just been
  // engaged.
  if (asks && hull > 60 && message1 != emergencyengaged) postmessage(runawayquestion, MessageTest::full);
}
