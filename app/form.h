#pragma once
// TForm1 is the one form of the game. Its methods are the game's handlers and
// large procedures, each defined in the file of its topic; its state comes
// from small structs declared beside the subsystem that owns them.
#include <cstdint>
#include <string>

#include "app/catalogue.h"
#include "battle/battlestate.h"
#include "battle/mapobjects.h"
#include "battle/scriptstate.h"
#include "battle/shiparray.h"
#include "battle/shipfile.h"
#include "battle/starfield.h"
#include "battle/view.h"
#include "combat/goalstate.h"
#include "frontend/menustate.h"
#include "frontend/playerfiles.h"
#include "platform/app.h"

struct TForm1 : PictureLists,
                MenuState,
                PlayerState,
                BattleState,
                ViewState,
                StarFieldState,
                MapObjectState,
                ScriptState,
                GoalState,
                ShipArrayState,
                ShipFileState {
  app::TDXTimer menutimer;  // the front end, every 33 ms
  app::TDXTimer Timer;      // the battle, every 33 ms

  TForm1();
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Program start and the picture catalogue (app/startup.cpp).
  void loadformresources();
  void FormCreate();
  void predspustmenutimer(uint8_t after);
  void nactizesoub(const std::string& name, int list);
  void nactiloading(int index);
  void nactizvuk(const std::string& name);

  // Battle view (battle/view.cpp).
  void fullscreen(int32_t width, int32_t height, uint8_t layout);
  void zmenmeritko(uint8_t newz, uint8_t keep);
  void odectinepritel();
  void prepoctiobjekty(int32_t dx, int32_t dy);
  void rescaleobject(Tlod& ship, double f, int z, bool fighter);
  void rescaleposition(Tlod& ship, double f);

  // Star field and background (battle/starfield.cpp).
  void generujhvezdy();
  void vykreslihvezdy();

  // Map objects (battle/mapobjects.cpp).
  void nactimlhoviny();
  void serad_a_nactimlhoviny();
  void smazmlhoviny();
  // No map objects: every kind absent and parked far away.
  void clearmapobjects();

  // Crew reports and the message log (combat/bridgereports.cpp).
  void bridgereports(Tlod& ship);

  // Player commands (battle/playercommands.cpp and the files beside it).
  void playercommands(Tlod& ship);

  // Per-player files (frontend/playerfiles.cpp).
  void readprestigetemp();
  void readsettings();

  // Front end (frontend/).
  void menutimerTimer();

  // Battle frame loop (battle/).
  void TimerTimer();

  // Ship files (battle/shipfile.cpp).
  void nactilod(Tlod& ship, const std::string& name);
  int32_t nactiprestige(int32_t typlode);
};

extern TForm1* Form1;
