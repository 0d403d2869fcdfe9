#pragma once
// TForm1 is the one form of the game. Its methods are the game's handlers and
// large procedures, each defined in the file of its topic; its state comes
// from small structs declared beside the subsystem that owns them.
#include <cstdint>
#include <string>

#include "app/catalogue.h"
#include "battle/battleend.h"
#include "battle/battlestate.h"
#include "battle/commandlanguage.h"
#include "battle/commandstate.h"
#include "battle/framerate.h"
#include "battle/mapobjects.h"
#include "battle/scriptstate.h"
#include "battle/shiparray.h"
#include "battle/shipfile.h"
#include "battle/starfield.h"
#include "battle/view.h"
#include "combat/ai.h"
#include "combat/damage.h"
#include "combat/fighterlaunch.h"
#include "combat/goalstate.h"
#include "display/panellayout.h"
#include "display/quote.h"
#include "frontend/fleetmap.h"
#include "frontend/menustate.h"
#include "frontend/playerfiles.h"
#include "platform/app.h"
#include "platform/gamemath.h"

namespace files {
class TextReader;
}

struct TForm1 : PictureLists,
                MenuState,
                PlayerState,
                BattleState,
                ResultState,
                ViewState,
                StarFieldState,
                MapObjectState,
                ScriptState,
                GoalState,
                ShipArrayState,
                ShipFileState,
                FleetState,
                PanelLayout,
                QuoteState,
                CommandState,
                FighterLaunchState {
  app::TDXTimer menutimer;  // the front end, every 33 ms
  app::TDXTimer Timer;      // the battle, every 33 ms
  FrameRateMeter framerate;  // of Timer, shown to creator account 1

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
  bool crippledgateopen(const Tlod& ship) const;
  bool notheld(const Tlod& ship) const;  // by the enemy's stasis field
  void playersound(const char* name, int32_t volume);
  bool escapereleasewait();
  void pausekey();
  // Display, zoom, HUD and the dead player's view (battle/viewkeys.cpp).
  void displaykeys(Tlod& ship);
  void zoomkeys();
  void hudkeys();
  void viewscrollkeys(const Tlod& ship);
  // Targets (battle/targetkeys.cpp).
  void targetkeys(Tlod& ship);
  void subsystemkey(Tlod& ship);
  void nexttargetkey(Tlod& ship);
  void protectkey(Tlod& ship);
  void fightertargetkey(Tlod& ship);
  void nearestkey(Tlod& ship);
  void adjustsubsystem(Tlod& ship, bool byu);
  // Fighters and warp (battle/fighterkeys.cpp, battle/warpkeys.cpp).
  void launchkey(Tlod& ship);
  void withdrawkey(Tlod& ship);
  bool warpallowed(const Tlod& ship) const;
  void warpkey(Tlod& ship);
  void pursuitkey(Tlod& ship);
  void emergencywarp(Tlod& ship);
  // Weapon orders, tractor and warheads (battle/orderkeys.cpp).
  void orderkeys(Tlod& ship);
  void firekey(Tlod& ship, bool down, int32_t& counter, uint8_t& flag);
  void zmenwarheads(Tlod& ship);
  void reloadtubes(Tlod& ship, int old);  // after a warhead change from type old
  // Helm, shields and power (battle/helmkeys.cpp).
  void helmkeys(Tlod& ship);
  void shieldkeys(Tlod& ship);
  void powerkeys(Tlod& ship);
  // Stasis field and cloak (battle/cloakkeys.cpp).
  void stasiskey(Tlod& ship);
  void cloakkey(Tlod& ship);
  void cloakfade(Tlod& ship);
  void forceddecloak(Tlod& ship);
  // The AI's ranking reads slot 1's rating too, and stops as well when the
  // player's side has no ships left.
  int32_t cloakdetecttime(const Tlod& ship, bool ai = false);

  // Per-player files (frontend/playerfiles.cpp). Each reader also takes any
  // text reader, one over bytes in memory too.
  void readprestigetemp();
  void readprestigetemp(files::TextReader& file);
  void writeprestigetemp();  // prestige and enemyrating with fresh check values
  // prestige.dat as a login reads it: the checked prestige, also the rank's,
  // and the enemy rating.
  void readprestige(files::TextReader& file);
  void readsettings();
  void readsettings(files::TextReader& file);
  void writesettings();
  void readstats(files::TextReader& file);
  void writestats();
  void readlastuser(files::TextReader& file);  // last.dt: the last user and the credits order
  // The editor's reads of the logged-in player's files: RESET takes
  // prestige.dat as a login does; STATS takes its career prestige (a negative
  // one kept) and stats.dat. Without a user they leave the values as they are.
  void rereadprestige();
  void readrankprestige();
  void readstats();

  // Front end (frontend/menuloop.cpp): the menu tick and its states, each
  // false when the display cannot be drawn (the tick ends there). The splash
  // and the credits are in frontend/splash.cpp.
  void menutimerTimer();
  bool splashscreen();
  bool loginscreen();
  void prekreslilogin();
  void loginrequest();
  // The login's steps (frontend/login.cpp).
  void UserEditKeyPress(int key);
  void PasswordEditKeyPress(int key);
  const CreatorAccounts& creatoraccounts();
  void loginstatus(int y, const std::string& text, const char* sound, int ms);
  void accessdenied();
  bool profilelogin(const std::string& profile);
  void creatorlogin(int account);
  void newprofile(const std::string& user);
  void loadplayer(const std::string& user);
  void grantlogin(const std::string& user);
  void editorscreen();
  void editorframe();
  void drawfleetmap();
  // The editor's pieces (frontend/editor.cpp, frontend/carousel.cpp,
  // frontend/textpanel.cpp), in the order of the tick.
  void editorpieces();
  void editorrank();
  void savebattle();
  void selectbattle();
  void loadbattle();
  void emblems();
  void textpanel();
  void statsrankline();
  void carousel();
  void settingsbuttons();
  void statspage();
  void panelclear(int32_t last);
  void panelstatus(const std::string& line1, const std::string& line2 = {});
  void readfactiontext(int faction);
  void readlodtext(int32_t typlode, int32_t price);
  // The fleet map's tools and the map itself (frontend/fleetmaptools.cpp).
  void maptools();
  void resetmap();
  void placeship(int side);
  void removeship(int side, int j);
  void picktarget(int side, int j);
  void exitbutton();
  void startbutton();
  void failedstart(const FleetState& fleets, int32_t oldprestige, int32_t oldenemyrating);
  bool creditsscreen();
  void DrawMouseMove(int x, int y);
  void DrawMouseDown(int button);
  void DrawMouseWheel(int delta);
  // What the player clicked, turned or typed while a screen that reads none
  // of it was up (the splash, a battle's last tick) reaches no later screen.
  void forgetinput();

  // Battle frame loop (battle/frameloop.cpp, battle/framedraw.cpp).
  void TimerTimer();
  void drawfrozen();
  void runningtick();
  void playertick(Tlod& player);
  void shiptick(Tlod& ship, int i);
  void fightersequence(Tlod& fighter, int j);
  void weaponsteps(Tlod& ship);
  void drawmapobjects();
  void endofbattleflags();
  void missionclock();
  void panelframe(Tlod& player);
  bool heldbystasis(const Tlod& ship) const;
  // The stasis field on the ship's side, whatever its class: shots hang in it.
  bool sideinstasis(const Tlod& ship) const;
  void creatorframerate();

  // The bearing to the target and the weapon arcs (combat/weaponarcs.cpp).
  void prepoctitarget(Tlod& ship);

  // Torpedoes (combat/torpedoes.cpp).
  void updatetorpedoes(Tlod& ship);
  void launchtorpedo(Tlod& ship, int k, int j, int r, bool salvo, uint8_t hadammo);
  void flytorpedo(Tlod& ship, int k, int j, int r, bool frozen);

  // Damage (combat/damage.cpp): a torpedo or pulse hit with its sound, and
  // the volume of a sound of a ship away from the player.
  void shothit(const Tlod& s, Tlod& v, ShotWeapon weapon, double d, int type, double r, double shotx, double shoty);
  int32_t battlevolume(const Tlod& ship) const;

  // Pulse weapons (combat/pulses.cpp).
  void updatepulses(Tlod& ship);
  void flypulse(Tlod& ship, int k, int j, int r);

  // Beam weapons and the energy bolt (combat/beams.cpp).
  void updatebeams(Tlod& ship);
  void updatelightning(Tlod& ship);

  // Shields, regeneration and damage control (combat/shields.cpp).
  void updateshields(Tlod& ship);
  void damagecontrol(Tlod& ship);

  // Tractor beam and warp drive (combat/tractorwarp.cpp).
  void updatetractor(Tlod& ship);
  void updatewarp(Tlod& ship);
  // The nearest living ship of another side becomes the target (combat/nearestenemy.cpp).
  void nejblizsinepritel(Tlod& ship);

  // Fighter launch (combat/fighterlaunch.cpp).
  void launchfighters(Tlod& ship, int32_t index);
  // Reads the fighter's file; a missing or bad one is reported once per name.
  bool readfighterfile(Tlod& fighter, const std::string& fightertype);

  // The ship AI (combat/ai.cpp): the decisions (combat/aidecisions.cpp), then
  // the manoeuvre states (combat/aistates.cpp).
  void lodai(Tlod& ship, int32_t index);
  void aidecisions(Tlod& ship, AiCall& call);
  void aimanoeuvre(Tlod& ship, AiCall& call);
  // The decisions, step by step (combat/aidecisions.cpp, combat/aicloak.cpp).
  void aifirerhythm(Tlod& ship);
  void aistasis(Tlod& ship);
  void aiwarps(Tlod& ship, const AiCall& call);
  void aidistress(Tlod& ship);
  void aitimeout(Tlod& ship, const AiCall& call);
  void aidrift(Tlod& ship, int r);
  void aicloseorders(Tlod& ship, AiCall& call);
  void aicloak(Tlod& ship, const AiCall& call);
  void aipower(Tlod& ship, const AiCall& call);
  int32_t strength(uint8_t side) const;  // of a side; 0 for a side without a sum

  // Planets as obstacles (combat/planets.cpp).
  void checkplanets(Tlod& ship);

  // Mission goals (combat/goals.cpp) and their command blocks
  // (combat/goalblocks.cpp).
  void checkgoal(Tlod& ship);
  void dalsigoal();
  void onfinish(int32_t outcome);  // 1 the current goal was completed, 0 it failed

  // The interface panel (display/panel.cpp, display/radar.cpp) and the
  // power split (display/powersplit.cpp).
  void vykreslipanel(Tlod& ship);
  void sensorfailure(const Tlod& ship);
  void radar(Tlod& ship);
  void helmreadout(const Tlod& ship);
  void keyflashes();
  void powerbars(const Tlod& ship);
  void powersplit(Tlod& ship);
  // Warp core, weapon readiness, target pointer and alert bar
  // (display/readiness.cpp); the target strip and the ship list
  // (display/targetstrip.cpp).
  void warpcoretext(Tlod& ship);
  void weaponreadiness(Tlod& ship);
  void targetpointer(Tlod& ship);
  void alertbar(Tlod& ship);
  void targetstrip(Tlod& ship);
  void drawshiplist(Tlod& ship);
  // One mount's mark on the schematic, in the pen the caller set
  // (display/marks.cpp).
  void vykreslibeammark(const Tlod& ship, int32_t emitter);
  void vykreslitorpedomark(const Tlod& ship, int32_t bank, int32_t launcher, int32_t tube);
  void vykreslipulsemark(const Tlod& ship, int32_t bank, int32_t emitter, int32_t cell);

  // The target brackets (display/brackets.cpp).
  void zamerovaciukazatel();

  // The quote screen (display/quote.cpp).
  void randomquote();

  // Hit flashes, leak trails, beam-sound stops and destruction (battle/effects.cpp).
  void hitflashes();
  void damagetrails();
  void beamsoundstops();
  void destruction();
  void drawtrail(const Tlod& s, int r);
  void destroyobject(Tlod& o);

  // The result screens and the mission exit (battle/battleend.cpp).
  void resultscreens();
  void missionexit();
  void resulttitle(const char* title, TColor colour, int offset, int32_t missionshare);
  void prestigelines(bool completed);
  void resultline(const std::string& text, TColor colour, int base, int32_t value, int y);
  void battlepage();         // this battle's statistics page for the editor
  void recordbattlestats();  // into the statistics, with the overall page

  // Automatic re-targeting (battle/retargeting.cpp).
  void retargeting();

  // The battle-file script (battle/script.cpp).
  void runscript();
  // The ship commands the script and the command blocks share
  // (battle/shipcommands.cpp): SHIP to ENABLEAI in their fixed order, each
  // testing the current line in turn; and ADDSHIP in the run's form.
  void shipcommands(CommandRun& run);
  void addshipcommand(CommandRun& run);

  // Battle set-up (battle/setup.cpp) and the battle start (battle/battlestart.cpp).
  void readpanellayout();
  void readpanellayout(files::TextReader& file);
  void shipdefaults(Tlod& ship, int k);
  void vytvorlodezacnihru();
  void startbattle();
  void freemenupictures();

  // Ship files (battle/shipfile.cpp).
  void nactilod(Tlod& ship, const std::string& name);
  void nactilod(Tlod& ship, files::TextReader& file);  // the same from any reader, one in memory too
  int32_t nactiprestige(int32_t typlode);
};

extern TForm1* Form1;
