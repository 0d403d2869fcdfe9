// The battlerunner tool's command line.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/runner.h"
#include "platform/app.h"
#include "platform/fileerror.h"
#include "platform/files.h"

namespace {

const char* const usage = R"(usage: battlerunner [options]

Builds a battle from two fleet lists with the game's own start routine and runs
it headless, printing the state of every ship.

  --fleet1 T,T,...    ship types of the player's side (the first is yours), 1-9
  --fleet2 T,T,...    ship types of the enemy side, 1-9
  --targets N,N,...   enemy number (1-based) each player ship targets; a missing
                      or 0 entry gives every ship a target by the editor's rule
  --seed N            seed of the random generator (default 1)
  --ticks N           battle ticks to run (default 1)
  --keys FILE         key script: lines "TICK KEY..." or "FROM-TO KEY...",
                      e.g. "1 RETURN" or "5-40 NUMPAD8 SPACE"; "#" comments
  --print LIST        ticks to print the state at, e.g. "1,50,100", or "all";
                      default: the last tick
  --bmp TICK:FILE     write the screen of that tick as a BMP, text boxes
                      included (repeatable)
  --timing FILE       write the time of each tick (ms) there instead of stderr
  --data FOLDER       the folder that holds data/ (default: the program's)
  --live              open a real window and play at the game's own pace
  --help              this text

The same seed and keys print the same bytes on every run.
)";

std::vector<int> numbers(const std::string& list) {
  std::vector<int> out;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    long v = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end) throw std::runtime_error("not a number list: \"" + list + "\"");
    out.push_back(static_cast<int>(v));
  }
  return out;
}

}  // namespace

int runnermain(int argc, char** argv, std::ostream& out, std::ostream& err) {
  RunnerOptions o;
  int ticks = 1;
  std::string keyfile, printlist, timingfile, data;
  std::vector<std::pair<int, std::string>> bmps;
  try {
    for (int i = 1; i < argc; ++i) {
      std::string a = argv[i];
      auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
        return argv[++i];
      };
      if (a == "--help" || a == "-h") {
        out << usage;
        return 0;
      } else if (a == "--fleet1") {
        o.fleet1 = numbers(value());
      } else if (a == "--fleet2") {
        o.fleet2 = numbers(value());
      } else if (a == "--targets") {
        o.targets = numbers(value());
      } else if (a == "--seed") {
        o.seed = static_cast<uint32_t>(std::strtoul(value().c_str(), nullptr, 10));
      } else if (a == "--ticks") {
        ticks = std::atoi(value().c_str());
      } else if (a == "--keys") {
        keyfile = value();
      } else if (a == "--print") {
        printlist = value();
      } else if (a == "--bmp") {
        std::string v = value();
        size_t colon = v.find(':');
        if (colon == std::string::npos) throw std::runtime_error("--bmp needs TICK:FILE");
        bmps.push_back({std::atoi(v.substr(0, colon).c_str()), v.substr(colon + 1)});
      } else if (a == "--timing") {
        timingfile = value();
      } else if (a == "--data") {
        data = value();
      } else if (a == "--live") {
        o.live = true;
      } else {
        throw std::runtime_error("unknown option " + a + " (see --help)");
      }
    }
    if (o.fleet1.empty() || o.fleet2.empty()) throw std::runtime_error("both --fleet1 and --fleet2 are needed");
  } catch (const std::exception& e) {
    err << "battlerunner: " << e.what() << "\n";
    return 2;
  }

  if (!data.empty()) files::setprogramfolder(data);
  if (!o.live) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (!app::init("Voidfront battle runner")) return 1;
  int status = 0;
  try {
    KeyScript keys;
    if (!keyfile.empty()) {
      std::ifstream in(keyfile);
      if (!in) throw std::runtime_error("cannot read the key script " + keyfile);
      std::stringstream text;
      text << in.rdbuf();
      keys = KeyScript::parse(text.str());
    }
    BattleRunner runner(o);
    if (o.live) {
      app::run({&runner.form().menutimer, &runner.form().Timer});
    } else {
      std::vector<int> printat;
      bool all = printlist == "all";
      if (!all && !printlist.empty()) printat = numbers(printlist);
      if (printlist.empty()) printat.push_back(ticks);
      std::ofstream timingout;
      if (!timingfile.empty()) timingout.open(timingfile);
      std::ostream& timing = timingfile.empty() ? err : timingout;
      for (int t = 1; t <= ticks; ++t) {
        auto start = std::chrono::steady_clock::now();
        runner.step(keys);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        timing << "tick " << t << " " << ms << " ms\n";
        if (all || std::find(printat.begin(), printat.end(), t) != printat.end()) out << runner.state();
        for (const auto& b : bmps)
          if (b.first == t) BattleRunner::savesurface(b.second);
      }
    }
  } catch (const std::exception& e) {
    err << "battlerunner: " << e.what() << "\n";
    status = 1;
  }
  app::shutdown();
  return status;
}
