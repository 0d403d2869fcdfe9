#pragma once
// State of the battle frame loop kept in the form.
#include <cstdint>
#include <string>

struct BattleState {
  uint8_t frozen = 0;       // quote screen, pause or mission text: nothing moves
  uint8_t quotescreen = 0;  // the quote screen is up; Enter clears it
  uint8_t showtext = 0;
  uint8_t showpicture = 0;
  std::string displaytext[11];  // 1..10
  int32_t sidestrength[3] = {};  // 1..2
  uint8_t stasis1 = 0, stasis2 = 0;
  int32_t stasistimer = 0;
  uint8_t noenemyships = 0, noenemyfighters = 0, noplayerships = 0, noplayerfighters = 0;
  uint8_t enemyescaped = 0, playerescaped = 0;
  // Nothing of the side is left in the battle: its ships destroyed or gone by
  // warp (the player's own ship only destroyed: its escape is a result of its
  // own), none of its fighters alive. By side, 1..2.
  uint8_t sidegone[3] = {};
  uint8_t hudmode = 1;  // 1 full panel, 2 reduced, 3 no panel
  uint8_t textfirst = 0;
  uint8_t beamfired[7] = {};  // 1..6
  int32_t sounddistance = 0;  // scratch of a ship sound's volume, hundredths of a decibel
  int32_t quotenumber = 0;
};
