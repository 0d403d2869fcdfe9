// Weapon orders, the friendly-fire confirmation, the tractor request, the
// warhead switch and the toggles with their messages.
#include <gtest/gtest.h>

#include "combat/bridgereports.h"
#include "commandfixture.h"

namespace {

// Ties each weapon key to the ship flag it raises and the counter that holds it back. Both are
// member pointers, so one loop body can run the same checks for the four weapons through
// player->*k.flag and form.*k.counter. The sequence order uses delayfiretorpedo, not a counter
// with its own name.
struct FireKey {
  const char* name;
  int key;
  uint8_t Tlod::*flag;
  int32_t CommandState::*counter;
};

const FireKey firekeys[] = {
    {"salvo", vk::letter('C'), &Tlod::firesalvo, &CommandState::delayfiresalvo},
    {"sequence", vk::letter('X'), &Tlod::firesequence, &CommandState::delayfiretorpedo},
    {"pulse", vk::letter('V'), &Tlod::firepulse, &CommandState::delayfirepulse},
    {"beams", vk::SPACE, &Tlod::firebeams, &CommandState::delayfirebeams},
};

const char* const warning = "We should not fire on friendly targets, sir!";

}  // namespace

// The flag is rebuilt on each tick from the key state: it stays 1 while the key is held and falls
// to 0 on the first tick without it.
TEST_F(Commands, FireOrdersAtAnEnemyStandOnEveryTickTheKeyIsHeld) {
  for (const FireKey& k : firekeys) {
    SCOPED_TRACE(k.name);
    for (int t = 0; t < 3; ++t) {
      tick({k.key});
      EXPECT_EQ(player->*k.flag, 1);
    }
    tick();
    EXPECT_EQ(player->*k.flag, 0);
    // A weapon that fired holds its key back through the counter.
    form.*k.counter = 2;
    // The counter drops before the key is judged: 2 becomes 1 and still blocks, then 1 becomes 0
    // on the next tick and the order stands.
    tick({k.key});
    EXPECT_EQ(player->*k.flag, 0);
    tick({k.key});
    EXPECT_EQ(player->*k.flag, 1);
    // The enemy's stasis field drops the order.
    form.stasis1 = 1;
    tick({k.key});
    EXPECT_EQ(player->*k.flag, 0);
    form.stasis1 = 0;
    tick();
  }
}

// A first press at a ship of the player's side gives no order; it posts the warning and sets the
// counter to 20.
TEST_F(Commands, FiringAtAnOwnShipTakesASecondPress) {
  enemy->side = 1;
  for (const FireKey& k : firekeys) {
    SCOPED_TRACE(k.name);
    // The warning as newest line is what lets a press fire. Left over from the previous weapon, it
    // would let the first press through at once.
    clearmessages();
    tick({k.key});
    EXPECT_EQ(player->*k.flag, 0);
    EXPECT_EQ(message1, warning);
    EXPECT_EQ(form.*k.counter, 20);
    // One tick without the key ends the wait of 20, since the very next press already fires. A key
    // that is never released has to sit the wait out.
    tick();
    tick({k.key});  // with the warning the newest line, it fires
    EXPECT_EQ(player->*k.flag, 1);
    tick();
  }
}

// Tick 1 warns and sets the counter to 20, tick 2 brings it to 19 and tick 21 to 0. The warning is
// then still the newest line, so the order goes out on 21 and on the ticks after it.
TEST_F(Commands, AHeldFireKeyAtAnOwnShipFiresAfterTwentyTicks) {
  enemy->side = 1;
  for (const FireKey& k : firekeys) {
    SCOPED_TRACE(k.name);
    clearmessages();
    // Collecting the tick numbers checks the start and the absence of gaps in one comparison.
    std::vector<int> firing;
    for (int t = 1; t <= 23; ++t) {
      tick({k.key});
      if (player->*k.flag == 1) firing.push_back(t);
    }
    EXPECT_EQ(firing, (std::vector<int>{21, 22, 23}));
    tick();
  }
}

// Without a target there is no side to fire at and no one to warn about.
TEST_F(Commands, AFireKeyWithoutATargetOrdersNothing) {
  player->target = nullptr;
  for (const FireKey& k : firekeys) {
    SCOPED_TRACE(k.name);
    tick({k.key});
    EXPECT_EQ(player->*k.flag, 0);
    // A counter still at 0 shows that the press never reached the friendly-fire branch, which
    // would have set it to 20.
    EXPECT_EQ(form.*k.counter, 0);
    tick();
  }
  EXPECT_TRUE(message1.empty());
}

// An empty message2 shows that holding the key adds no second line. The tractor request is refused
// by the same blocked flag.
TEST_F(Commands, ATargetBehindAPlanetGetsNoOrderButOneMessage) {
  player->blocked = 1;
  hold({vk::letter('X')}, 5);
  EXPECT_EQ(player->firesequence, 0);
  EXPECT_EQ(message1, "They are behind the planet, sir");
  EXPECT_TRUE(message2.empty());
  tick({vk::letter('H')});
  EXPECT_EQ(player->tractorkey, 0);
}

// Unlike the fire orders, the request does not stand while the key is held: the second tick with H
// down already reads 0.
TEST_F(Commands, TheTractorKeyIsAOneTickRequest) {
  tick({vk::letter('H')});
  EXPECT_EQ(player->tractorkey, 1);
  tick({vk::letter('H')});
  EXPECT_EQ(player->tractorkey, 0);
  // Warp, the stasis field and the bioship class each stop the request on their own. The last row
  // shows that one class gets its request in spite of stasis.
  struct Case {
    const char* classname;
    uint8_t stasis1, atwarp;
    bool request;
  } cases[] = {{"", 0, 0, true},
               {"", 0, 1, false},
               {"", 1, 0, false},
               {"Species Ulveth Bioship", 0, 0, false},
               {"Tesmarin class BB-TS", 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classname);
    player->classname = c.classname;
    form.stasis1 = c.stasis1;
    player->atwarp = c.atwarp;
    // Releases H from the round before; a key still held would make no new request.
    tick();
    tick({vk::letter('H')});
    EXPECT_EQ(player->tractorkey == 1, c.request);
  }
}

TEST_F(Commands, TheWarheadSwitchNamesTheWarheadByRaceAndClass) {
  // Race and class both count: race 1 has three primary names depending on the class, and the
  // BB-TS class loads Ion for race 2 but Vellaxon for race 1. Race 4 has no primary text, so
  // message1 must stay empty there although the type still changes.
  struct Case {
    int race;
    const char* classname;
    const char* primary;  // message on switching to type 1
    const char* secondary;
  } cases[] = {
      {1, "", "Loading Quantum warheads", "Loading Photon warheads"},
      {1, "Endgame Sellamyr", "Loading Nessonic torpedoes", "Loading Photon warheads"},
      {2, "Tesmarin class BB-TS", "Loading Ion warheads", "Loading Photon warheads"},
      {1, "Tesmarin class BB-TS", "Loading Vellaxon torpedoes", "Loading Photon warheads"},
      {3, "Kethrys class WD-FS", "Loading Plasma warheads", "Loading Melcorine warheads"},
      {5, "", "Loading Gravitic warheads", "Loading Photon warheads"},
      {6, "", "Loading Polaron warheads", "Loading Photon warheads"},
      {4, "", "", "Loading Photon warheads"},
  };
  // Both stocks need torpedoes, because a switch to an empty one is refused.
  player->torpedoammo[1] = player->torpedoammo[2] = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race);
    player->race = static_cast<uint8_t>(c.race);
    player->classname = c.classname;
    player->torpedotype = 1;
    clearmessages();
    // Set to 1 so that both directions can be told apart: going to the secondaries leaves it
    // alone, going back to the primaries clears it.
    reporttorpedoes = 1;
    tick({vk::SHIFT});
    EXPECT_EQ(player->torpedotype, 2);
    EXPECT_EQ(message1, c.secondary);
    EXPECT_EQ(reporttorpedoes, 1);
    tick();
    clearmessages();
    tick({vk::SHIFT});
    EXPECT_EQ(player->torpedotype, 1);
    EXPECT_EQ(message1, c.primary);
    EXPECT_EQ(reporttorpedoes, 0);
    tick();
  }
}

// A refused switch leaves type and reporttorpedoes as they were but still sets delaywarhead to 15.
TEST_F(Commands, WithoutTheOtherWarheadOnlyTheMessageComes) {
  player->torpedotype = 2;
  player->torpedoammo[1] = 0;
  player->torpedoammo[2] = 4;
  reporttorpedoes = 1;
  tick({vk::SHIFT});
  EXPECT_EQ(player->torpedotype, 2);
  EXPECT_EQ(message1, "No other warheads are available");
  EXPECT_EQ(reporttorpedoes, 1);
  EXPECT_EQ(form.delaywarhead, 15);

  // The same the other way round: primaries loaded, no secondaries left.
  tick();
  // Without this the text of the first refusal would satisfy the second check.
  clearmessages();
  player->torpedotype = 1;
  player->torpedoammo[1] = 4;
  player->torpedoammo[2] = 0;
  tick({vk::SHIFT});
  EXPECT_EQ(player->torpedotype, 1);
  EXPECT_EQ(message1, "No other warheads are available");

  // Called with no primaries left, the switch keeps the secondaries.
  clearmessages();
  player->torpedotype = 2;
  player->torpedoammo[1] = 0;
  // The direct call skips the key handling. Stock 2 was last set to 0, so neither type has
  // torpedoes, and the type stays as it is with no message.
  form.zmenwarheads(*player);
  EXPECT_EQ(player->torpedotype, 2);
  EXPECT_TRUE(newmessage.empty());
}

// The enemy's stasis field holds the warhead and aiming keys too; the time
// ship is never held.
TEST_F(Commands, WarheadAndAimingKeysWaitOutTheStasisField) {
  for (const char* classname : {"", "Tesmarin class BB-TS"}) {
    SCOPED_TRACE(classname);
    // Only the named class is free of the field. The bool also serves as the expected flag value,
    // 0 or 1.
    const bool free = *classname != 0;
    player->classname = classname;
    player->torpedoammo[1] = player->torpedoammo[2] = 5;
    form.stasis1 = 1;
    for (int key : {vk::SHIFT, vk::letter('S'), vk::letter('A')}) {
      tick({key});
      tick();
    }
    EXPECT_EQ(player->torpedotype, free ? 2 : 1);
    EXPECT_EQ(player->torpedoaim, free);
    EXPECT_EQ(player->pulseaim, free);
    EXPECT_EQ(message1.empty(), !free);
    restart();
  }
}

// Tubes being loaded give their torpedo back to the old stock; the new
// warhead is marked in as many tubes as its stock lasts.
TEST_F(Commands, TheWarheadSwitchReturnsLoadingTorpedoesAndRefillsTheTubes) {
  torpedobank& fore = player->torpedobanks[1];
  torpedobank& aft = player->torpedobanks[3];
  fore.present = aft.present = 1;
  fore.launchers = 2;
  fore.tubes[1] = 2;
  fore.tubes[2] = 1;
  aft.launchers = 1;
  aft.tubes[1] = 2;
  fore.reloadtimer[1][2] = 30;
  aft.reloadtimer[1][1] = 5;
  // Ready tubes return nothing, or stock 1 would end at 11. They only lose their ready mark.
  fore.ready[1][1] = fore.ready[2][1] = 1;
  player->torpedobanks[2].tubes[1] = 3;  // an absent bank is left alone
  player->torpedobanks[2].ready[1][1] = 1;
  player->torpedoammo[1] = 7;
  player->torpedoammo[2] = 3;
  form.zmenwarheads(*player);
  EXPECT_EQ(player->torpedotype, 2);
  EXPECT_EQ(player->torpedoammo[1], 9);
  EXPECT_EQ(player->torpedoammo[2], 3);
  EXPECT_EQ(fore.hadammo[1][1], 1);
  EXPECT_EQ(fore.hadammo[1][2], 1);
  EXPECT_EQ(fore.hadammo[2][1], 1);
  EXPECT_EQ(aft.hadammo[1][1], 0);
  EXPECT_EQ(aft.hadammo[1][2], 0);
  for (auto* bank : {&fore, &aft})
    for (int j = 1; j <= 2; ++j)
      for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(bank->reloadtimer[j][r], 0);
        EXPECT_EQ(bank->ready[j][r], 0);
      }
  // Bank 2 lies between the two present banks, so a walk that ignored the present flag would clear
  // this mark and use up the marks meant for fore.
  EXPECT_EQ(player->torpedobanks[2].ready[1][1], 1);
}

// Each press flips the field, 0 to 1 and back to 0, with its own text for either direction. The
// tick between the presses releases the key so that the second counts as a new press.
TEST_F(Commands, ToggleKeysPostTheirMessages) {
  struct Case {
    int key;
    uint8_t Tlod::*field;
    const char* on;
    const char* off;
  } cases[] = {
      {vk::letter('P'), &Tlod::escort, "We are now protecting allied targets, sir.",
       "We are no longer protecting allied targets, sir."},
      {vk::letter('S'), &Tlod::torpedoaim, "Torpedoes manual targeting", "Torpedoes automatic targeting"},
      {vk::letter('A'), &Tlod::pulseaim, "Pulse manual targeting", "Pulse automatic targeting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    tick({c.key});
    EXPECT_EQ(player->*c.field, 1);
    EXPECT_EQ(message1, c.on);
    tick();
    tick({c.key});
    EXPECT_EQ(player->*c.field, 0);
    EXPECT_EQ(message1, c.off);
  }
}
