#pragma once
// Builds ship definition files for tests: a valid 508-line file of zeros
// (torpedo type 1, no fighters) with chosen lines replaced.
#include <map>
#include <string>
#include <vector>

// File line of line b (1-based) of a bank's or an emitter's block.
inline int pulseline(int k, int b) { return 8 + 44 * (k - 1) + b - 1; }
inline int torpedoline(int k, int b) { return 191 + 48 * (k - 1) + b - 1; }
inline int beamline(int i, int b) { return 385 + 5 * (i - 1) + b - 1; }

inline std::string makeshipfile(const std::map<int, std::string>& lines, const std::vector<std::string>& pool = {},
                                int length = 508) {
  std::string out;
  for (int i = 1; i <= length; ++i) {
    std::string line = i == 188 ? "1" : i == 506 ? "" : i == 508 ? "Test class" : "0";
    if (auto it = lines.find(i); it != lines.end()) line = it->second;
    out += line + "\r\n";
  }
  if (length >= 508)
    for (const std::string& name : pool) out += name + "\r\n";
  return out;
}
