#pragma once
// State of the front end kept in the form between ticks.
#include <cstdint>
#include <string>

#include "frontend/creators.h"

constexpr int folderlistmax = 50;

struct MenuState {
  uint8_t firstload = 0;   // 1 from program start until the first login tick
  int32_t menustate = 0;   // 1 splash, 2 login, 3 battle editor, 4 credits
  uint8_t creditsorder = 0;
  // Set by a creator account's login: only then do the credits remove that
  // account's per-user files.
  uint8_t creatorloggedin = 0;
  CreatorAccounts creators;  // read at their first use
  // The menu build after a start that failed keeps the values from before
  // START: the start had not yet written prestigetemp.dat.
  uint8_t startfailed = 0;
  std::string profily[folderlistmax + 1];  // 1-based
  int32_t profilycount = 0;
  std::string bitvy[folderlistmax + 1];  // 1-based
  int32_t bitvycount = 0;
  // The selected battle file, 1-based; 0 before the first selection. It
  // survives rebuilds of the list, so every use bounds it.
  int32_t bitvaindex = 0;
  uint8_t loadrequested = 0;  // PREV, NEXT or SAVE asked for a load in this tick
  // A SAVE that would replace this file waits for a second press.
  std::string replacename;
  // Battle editor selection.
  uint8_t znakalpha[8] = {};
  uint8_t znakselected[8] = {};
  uint8_t selectedfaction = 0;
  int32_t selectedtyplode = 0;
  int32_t maptool = 1;
  int32_t carouseloffset = 0;  // first shown ship within the faction's range
  // Where each map ship was drawn in the last drawn tick: the TARGET and
  // REMOVE tools hit-test these. [side][ship][0 x, 1 y]
  int32_t fleetpos[3][10][2] = {};
  int32_t targetingship = 0;  // player ship waiting for its target, 0 none
  // The editor's text panel, 1..60 (line 1 is also the status line): after a
  // battle its statistics page.
  std::string textlines[61];
  int32_t textcount = 0;
  // The error the editor last reported, until a tick runs through: a file
  // that stays missing is reported once, not every tick.
  std::string editorerror;
  // Mouse latches of the menus.
  int32_t mousex = 0, mousey = 0;
  uint8_t mouseleft = 0, mouseright = 0;
  int32_t mousewheel = 0;
};

// Builds a name list from a folder: "*.dat" entries of at most 50000 bytes,
// names cut to 20 characters, at most 50. Returns the count; list is 1-based.
int32_t buildfolderlist(const std::string& folder, std::string* list);
