#pragma once
// Numeric helpers shared by every rule of the game. Battles must replay
// exactly from a seed, so rounding, division and random draws are fixed here.
#include <cstdint>

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int Round(double v);
inline int R(double v) { return Round(v); }

// Integer division truncating toward zero; a zero divisor gives 0.
inline int idiv(int a, int b) { return b == 0 ? 0 : a / b; }
inline int imod(int a, int b) { return b == 0 ? 0 : a % b; }

// A sum of values from outside input, held at the int32 ends instead of wrapping.
int32_t addsaturated(int32_t a, int32_t b);

// The one random generator of the game. Random(n) is uniform in 0..n-1;
// for n <= 0 it gives 0 without drawing.
void RandSeed(uint32_t seed);
uint32_t RandSeedValue();
void Randomize();  // seed from the clock
int Random(int n);
double RandomReal();  // uniform in [0, 1)

// Byte angles: 256 units a full turn, 0 along +x, growing clockwise on screen.
inline uint8_t byteangle(int a) { return static_cast<uint8_t>(a & 255); }
double bytecos(int a);
double bytesin(int a);  // equals bytecos((a + 192) mod 256)

// Straight-line distance between two points of the battle field.
double pointdistance(double px, double py, double qx, double qy);

// Arc functions with the argument clamped to -1..1.
double safeasin(double v);
double safeacos(double v);

// Colours are 32-bit numbers in blue-green-red order (255 is red).
using TColor = uint32_t;
constexpr TColor rgbcolor(int r, int g, int b) {
  return static_cast<TColor>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int colorred(TColor c) { return c & 255; }
constexpr int colorgreen(TColor c) { return (c >> 8) & 255; }
constexpr int colorblue(TColor c) { return (c >> 16) & 255; }
