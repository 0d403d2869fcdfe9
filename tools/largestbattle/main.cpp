// largestbattle FOLDER DATA: FOLDER becomes a program folder whose data/
// links to the folders of DATA, with player folders of its own and the
// battle "largest" in its scenarios.
#include <filesystem>
#include <iostream>

#include "bench/largestbattle.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: largestbattle FOLDER DATA\n";
    return 2;
  }
  try {
    largestbattle::makefolder(argv[1], std::filesystem::absolute(argv[2]));
  } catch (const std::exception& e) {
    std::cerr << "largestbattle: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
