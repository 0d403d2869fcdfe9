#pragma once
// A running battle of four ships (the player's and three enemies far away,
// their AI off) with goal files of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/lod.h"
#include "battlefixture.h"
#include "combat/goalstate.h"
#include "platform/surface.h"

class GoalFixture : public BattleFixture {
 protected:
  TForm1* form = nullptr;
  BattleRunner* battle = nullptr;

  void SetUp() override {
    BattleFixture::SetUp();
    battle = &start({{0}, {1, 1, 1}, {1, 1, 1}, 1});
    battle->step(KeyScript::parse("1 RETURN"));  // leave the quote screen
    form = &battle->form();
    for (int i = 1; i <= form->lodecount; ++i) {
      Tlod& s = *lode[i];
      s.aioff = 1;
      s.speed = s.maxspeed = s.basemaxspeed = 0;
      s.x = form->centerx + (i == 1 ? 0 : 20000 + 1000 * i);
      s.y = form->centery;
    }
  }

  // Writes goal n: its number, then the lines given.
  void goal(int n, const std::vector<std::string>& body) {
    std::string text = std::to_string(n) + "\r\n";
    for (const std::string& l : body) text += l + "\r\n";
    std::string path = goalfilename(n);
    for (char& c : path)
      if (c == '\\') c = '/';
    put(path, text);
  }
  // The goals given are pending; the first becomes current.
  void begin(const std::vector<int>& pending) {
    form->goalsactive = 1;
    for (int g : pending) form->goalpending[g] = 1;
    form->currentgoal = 0;
    form->dalsigoal();
  }
  void check(int times = 1) {
    for (int i = 0; i < times; ++i) form->checkgoal(*lode[1]);
  }

  static void clockfont() {
    surfacecanvas().Font.Name = "haettenschweiler";
    surfacecanvas().Font.Size = 15;
  }
};
