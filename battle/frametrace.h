#pragma once
// A record of the per-object calls of a battle tick, for tests of the order.
#include <string>
#include <vector>

struct Tlod;

struct FrameCall {
  std::string routine;
  const Tlod* object;
};

// When set, the frame loop appends every per-object call to it.
extern std::vector<FrameCall>* frametrace;
// Appends one call to the record when it is set.
void trace(const char* routine, const Tlod& object);
