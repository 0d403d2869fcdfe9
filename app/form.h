#pragma once
// TForm1 is the one form of the game. Its methods are the game's handlers and
// large procedures, each defined in the file of its topic; its state comes
// from small structs declared beside the subsystem that owns them.
#include <cstdint>
#include <string>

#include "battle/shiparray.h"
#include "battle/shipfile.h"
#include "platform/app.h"

struct TForm1 : ShipArrayState, ShipFileState {
  app::TDXTimer menutimer;  // the front end, every 33 ms
  app::TDXTimer Timer;      // the battle, every 33 ms

  TForm1();

  // Program start and the picture catalogue (app/startup.cpp).
  void FormCreate();

  // Front end (frontend/).
  void menutimerTimer();

  // Battle frame loop (battle/).
  void TimerTimer();

  // Ship files (battle/shipfile.cpp).
  void nactilod(Tlod& ship, const std::string& name);
  int32_t nactiprestige(int32_t typlode);
};

extern TForm1* Form1;
