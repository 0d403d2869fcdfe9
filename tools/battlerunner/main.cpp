/*
 * Hands the command line and the standard streams to runnermain and returns its result.
 */
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) { return runnermain(argc, argv, std::cout, std::cerr); }
