#pragma once
// Battles built by the runner on a small data folder of the test's own: every
// file the game asks for is made when it asks, ship files with chosen classes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "battle/shiptypes.h"
#include "datafiles.h"
#include "platform/fileerror.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "shipfiles.h"
#include "testfolder.h"

class BattleFixture : public TempFolder {
 protected:
  std::map<int, std::string> classes;           // ship type -> class name
  std::map<int, std::map<int, std::string>> lines;  // ship type -> replaced file lines
  int spritewidth = 40, spriteheight = 20;

  void TearDown() override {
    runner.reset();
    soundclear();
    TempFolder::TearDown();
  }

  BattleRunner& start(const RunnerOptions& options) {
    runner.reset();  // one battle at a time: the ship array is shared
    for (int attempt = 0; attempt < 600; ++attempt) {
      try {
        runner = std::make_unique<BattleRunner>(options);
        return *runner;
      } catch (const FileError& e) {
        make(e.file);
      }
      soundclear();
    }
    throw std::runtime_error("the battle kept asking for files");
  }

  std::unique_ptr<BattleRunner> runner;

  // True when the text stands at (x, y) as the canvas's current font draws it
  // in this colour on black.
  static bool shows(int x, int y, const std::string& text, TColor colour) {
    TCanvas& c = surfacecanvas();
    TCanvas saved = c;
    c.Font.Color = colour;
    c.Brush.Color = 0;
    int w = canvastextwidth(text), h = canvastextheight(text);
    std::vector<uint16_t> before = region(x, y, w, h);
    canvastextout(x, y, text);
    bool same = region(x, y, w, h) == before;
    for (int j = 0; j < h; ++j)  // put back what was there
      std::copy(before.begin() + j * w, before.begin() + (j + 1) * w, surfacepixels() + (y + j) * surfacewidth() + x);
    c = saved;
    return same;
  }
  static std::vector<uint16_t> region(int x, int y, int w, int h) {
    std::vector<uint16_t> r;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) r.push_back(surfacepixels()[j * surfacewidth() + i]);
    return r;
  }

 private:
  void make(const std::string& asked) {
    std::string path = files::resolve(asked).string();
    std::string rel = std::filesystem::relative(path, root).string();
    std::string ext = path.substr(path.size() - 4);
    if (ext == ".jpg") return put(rel, jpeg());
    if (ext == ".wav") return put(rel, wav(10));
    if (ext == ".bmp") return put(rel, plainbmp(spritewidth, spriteheight, 120, 130, 140));
    if (rel.find("panel.txt") != std::string::npos) {
      std::string text;
      for (int i = 0; i < 8; ++i) text += "label\r\n" + std::to_string(10 * i) + "\r\n";
      return put(rel, text);
    }
    for (int t = 0; t <= 80; ++t) {
      if (files::resolve("\\data\\game\\" + typlodefile(t) + ".dat").string() != path) continue;
      std::map<int, std::string> l = {{485, "100"}, {486, "100"}, {487, "100"}, {488, "100"},
                                      {489, "200"}, {490, "100"}, {491, "1000"}, {3, "4.0"}};
      if (classes.count(t)) l[508] = classes[t];
      for (auto& [n, v] : lines[t]) l[n] = v;
      return put(rel, makeshipfile(l, {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta",
                                       "Iota", "Kappa", "Lambda", "Mu", "Nu", "Xi", "Omicron", "Pi", "Rho"}));
    }
    throw std::runtime_error("the battle asked for an unexpected file " + asked);
  }
};
