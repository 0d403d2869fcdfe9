/*
 * Builds the data folder below the path given as the one argument. The first exception ends the
 * run with exit code 1; a wrong argument count gives 2 before anything is written.
 */
#include <cstdio>
#include <exception>

#include "gendata.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gendata DATA-FOLDER\n");
    return 2;
  }
  std::filesystem::path root = argv[1];
  try {
    gendata::genfolders(root);
    gendata::genpictures(root);
    gendata::genships(root);
    gendata::gensounds(root);
    gendata::gentexts(root);
    gendata::genmissions(root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gendata: %s\n", e.what());
    return 1;
  }
  return 0;
}
