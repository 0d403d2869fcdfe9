/*
 * Does the numeric work behind the game's rules: rounding, saturated sums, random draws and
 * trigonometry. The random functions share one 32-bit state, so a replay needs the same seed and
 * the same order of draws; one draw more or less shifts those after it. The byte-angle pair reads
 * a cosine table built on first use.
 */
#include "platform/gamemath.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>

int32_t addsaturated(int32_t a, int32_t b) {
  int64_t s = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int Round(double v) {
  // Exact halves-to-even without depending on the FPU rounding mode.
  double f = std::floor(v);
  double diff = v - f;
  double r;
  if (diff > 0.5) {
    r = f + 1;
  } else if (diff < 0.5) {
    r = f;
  } else {
    r = std::fmod(f, 2.0) == 0.0 ? f : f + 1;
  }
  // NaN fails both comparisons above and leaves the last branch still NaN; converting it to int
  // would be undefined.
  if (!(r == r)) return 0;  // NaN
  if (r > 2147483647.0) return 2147483647;
  if (r < -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(r);
}

namespace {
uint32_t randseed = 0;

const std::array<double, 256>& costable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = std::cos(2.0 * std::numbers::pi * i / 256.0);
    return t;
  }();
  return table;
}
}  // namespace

void RandSeed(uint32_t seed) { randseed = seed; }
uint32_t RandSeedValue() { return randseed; }

void Randomize() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  RandSeed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

// A linear congruential generator: small, fast and the same on every machine.
static uint32_t nextrandom() {
  randseed = randseed * 134775813u + 1u;
  return randseed;
}

int Random(int n) {
  if (n <= 0) return 0;
  uint64_t r = nextrandom();
  // The top 32 bits of the product scale the draw into 0..n-1: a draw of 0x80000000 with n = 10
  // gives 5.
  return static_cast<int>((r * static_cast<uint64_t>(n)) >> 32);
}

double RandomReal() { return nextrandom() / 4294967296.0; }

double bytecos(int a) { return costable()[a & 255]; }
// Adding 192 is a quarter turn back modulo 256: bytesin(64) reads entry 0, which is 1.
double bytesin(int a) { return costable()[(a + 192) & 255]; }

double pointdistance(double px, double py, double qx, double qy) {
  double dx = qx - px, dy = qy - py;
  return std::sqrt(dx * dx + dy * dy);
}

double safeasin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }
double safeacos(double v) { return std::acos(std::clamp(v, -1.0, 1.0)); }
