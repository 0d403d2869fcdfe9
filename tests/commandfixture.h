#pragma once
// A form with a few hand-made ships and a scripted keyboard. Each tick holds
// a set of keys, runs the player's commands once and then moves the posted
// message into the log, as the crew-report routine does in a running tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/form.h"
#include "combat/messagelog.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "datafiles.h"
#include "testfolder.h"

// A case of a table: its name and how it sets up the player's ship and the form.
struct ShipSetup {
  const char* name;
  std::function<void(Tlod&, TForm1&)> set;
};

class Commands : public TempFolder {
 protected:
  TForm1 form;
  std::set<int> keys;
  Tlod* player = nullptr;
  Tlod* enemy = nullptr;

  void SetUp() override {
    TempFolder::SetUp();
    input::setkeysource([this](int key) { return keys.count(key) > 0; });
    makeships();
  }
  // A fresh start for the next case of a table: default battle and key
  // state, the two ships of every test, an empty log.
  void restart() {
    freeships(form);
    static_cast<BattleState&>(form) = BattleState{};
    static_cast<StarFieldState&>(form) = StarFieldState{};
    static_cast<CommandState&>(form) = CommandState{};
    makeships();
  }
  void makeships() {
    clearmessages();
    meritko = 1;
    radarscale = 64;
    player = &addship(1, form.centerx, form.centery);
    player->turnrate = 4;
    player->acceleration = 0.5;
    player->maxspeed = player->basemaxspeed = 8;
    player->minspeed = -4;
    player->corepower = 10;
    player->weaponpower = player->shieldpower = player->enginepower = 3;
    player->energy = 500;
    player->torpedotype = 1;
    enemy = &addship(2, form.centerx + 200, form.centery);
    aim(2);
  }
  void TearDown() override {
    input::setkeysource(nullptr);
    freeships(form);
    clearmessages();
    soundclear();
    meritko = 1;
    TempFolder::TearDown();
  }

  // A ship 100 % whole with intact systems, appended to the array.
  Tlod& addship(uint8_t side, double x, double y) {
    Tlod* s = new Tlod(0, 255, x, y);
    s->side = side;
    s->hull = 1000;
    s->hullpct = 10;
    s->race = 1;
    s->enginedamage = s->sensordamage = s->cloakdamage = 1;
    for (int k = 1; k <= 4; ++k) s->shielddamage[k] = 1;
    lode[++form.lodecount] = s;
    return *s;
  }
  void aim(int index) {
    player->targetindex = static_cast<uint8_t>(index);
    player->target = &lode[index];
  }
  void sethull(Tlod& ship, double percent) { ship.hull = percent * ship.hullpct; }
  // Map object id (a planet for 6..9 and 12..17) present at (x, y).
  void placeplanet(int id, double x, double y) {
    form.mlhovinypresent[id] = 1;
    form.mlhovinyx[id] = x;
    form.mlhovinyy[id] = y;
  }
  // The enemy 200 pixels below the player, in its arc 2, as a shot of bank 1
  // will leave it: shown, both ships being cloaked cloak-firers, or else
  // destroyed, having nothing left but a sliver of hull.
  void inarctwo(bool cloakfirers) {
    enemy->x = player->x;
    enemy->y = player->y + 200;
    if (cloakfirers) {
      player->classname = enemy->classname = "Morthessk class BB-WS";
      player->alpha = enemy->alpha = 40;
    } else {
      enemy->hull = 10;
      enemy->armour = 0;
      for (int k = 1; k <= 4; ++k) enemy->shields[k] = 0;
    }
  }

  void tick(std::set<int> held = {}) {
    keys = std::move(held);
    form.playercommands(*lode[1]);
    if (!newmessage.empty()) {
      message3 = message2;
      message2 = message1;
      message1 = newmessage;
      newmessage.clear();
    }
  }
  void hold(const std::set<int>& held, int ticks) {
    for (int t = 0; t < ticks; ++t) tick(held);
  }
  // The ticks (1-based) out of n on which value() changed during the tick;
  // prepare() runs before each tick.
  std::vector<int> actionticks(const std::set<int>& held, int n, const std::function<double()>& value,
                               const std::function<void()>& prepare = [] {}) {
    std::vector<int> ticks;
    for (int t = 1; t <= n; ++t) {
      prepare();
      double before = value();
      tick(held);
      if (value() != before) ticks.push_back(t);
    }
    return ticks;
  }

  // A three-second silent sound under the given name; its playing copies
  // count how often it was played.
  int addsound(const std::string& name) {
    put(name + ".wav", wav(3000));
    return soundadd(name, name + ".wav", false, 0);
  }
};
