#pragma once
// The battlerunner's command line run inside the test's process.
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"

inline int runmain(std::vector<std::string> args, std::string& out, std::string& err) {
  args.insert(args.begin(), "battlerunner");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream o, e;
  int status = runnermain(static_cast<int>(argv.size()), argv.data(), o, e);
  out = o.str();
  err = e.str();
  return status;
}
