#pragma once
// The battlerunner's command line run inside the test's process.
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"

// With the given text as its standard input, not a terminal.
inline int runmain(std::vector<std::string> args, const std::string& in, std::string& out, std::string& err) {
  args.insert(args.begin(), "battlerunner");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  std::istringstream i(in);
  std::ostringstream o, e;
  int status = runnermain(static_cast<int>(argv.size()), argv.data(), i, false, o, e);
  out = o.str();
  err = e.str();
  return status;
}

inline int runmain(std::vector<std::string> args, std::string& out, std::string& err) {
  return runmain(std::move(args), "", out, err);
}
