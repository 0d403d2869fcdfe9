#pragma once
// The whole program on the generated data of the build, in a program folder
// of the test's own: player files and battle files are the test's, every
// picture and sound is linked from the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/programrunner.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "testfolder.h"

class ProgramFixture : public TempFolder {
 protected:
  std::unique_ptr<ProgramRunner> runner;

  void SetUp() override {
    TempFolder::SetUp();
    std::filesystem::path data = std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data";
    std::filesystem::create_directories(root / "data");
    for (const auto& e : std::filesystem::directory_iterator(data)) {
      std::string name = e.path().filename().string();
      if (name == "profiles" || name == "settings" || name == "scenarios")
        std::filesystem::create_directories(root / "data" / name);
      else
        std::filesystem::create_directory_symlink(e.path(), root / "data" / name);
    }
  }
  void TearDown() override {
    runner.reset();
    soundclear();
    TempFolder::TearDown();
  }

  ProgramRunner& start(uint32_t seed = 1) {
    runner.reset();
    runner = std::make_unique<ProgramRunner>(ProgramOptions{seed});
    return *runner;
  }

  // Runs the script's ticks up to the tick given, or until the program ends.
  void playto(const KeyScript& keys, int tick) {
    while (runner->tick() < tick && !runner->ended()) runner->step(keys);
  }

  // The editor as the login and the editor screens would leave it: those
  // screens are not built yet.
  void ineditor(std::vector<int> player, std::vector<int> enemy, std::vector<int> targets = {}) {
    TForm1& f = runner->form();
    f.menustate = 3;
    f.firstload = 0;
    FleetState& fleets = f;
    fleets = FleetState{};
    fleets.fleetcount[1] = static_cast<int32_t>(player.size());
    fleets.fleetcount[2] = static_cast<int32_t>(enemy.size());
    fleets.shipsonmap = static_cast<uint8_t>(player.size() + enemy.size());
    for (size_t i = 0; i < player.size(); ++i) fleets.fleettypes[1][i + 1] = player[i];
    for (size_t i = 0; i < enemy.size(); ++i) fleets.fleettypes[2][i + 1] = enemy[i];
    for (size_t i = 0; i < targets.size(); ++i) fleets.fleettargets[i + 1] = static_cast<uint8_t>(targets[i]);
  }

  // A click on START as the editor tick sees it.
  void clickstart() {
    TForm1& f = runner->form();
    f.mousex = 60;
    f.mousey = 503;
    f.mouseleft = 1;
    f.startbutton();
  }

  // Makes a linked file of the build's data absent in this folder only: each
  // linked folder on its way becomes a folder of links.
  void hide(const std::string& relative) {
    std::filesystem::path at = root;
    for (const auto& part : std::filesystem::path(relative)) {
      at /= part;
      if (std::filesystem::is_symlink(at) && std::filesystem::is_directory(at)) {
        std::filesystem::path target = std::filesystem::read_symlink(at);
        std::filesystem::remove(at);
        std::filesystem::create_directory(at);
        for (const auto& e : std::filesystem::directory_iterator(target))
          std::filesystem::create_symlink(e.path(), at / e.path().filename());
      }
    }
    std::filesystem::remove(at);
  }
};
