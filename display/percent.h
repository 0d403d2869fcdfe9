#pragma once
// The per cents of the panel's readouts.

// VALUE in per cent of a start value whose one per cent is BASE; a ship that
// started with none shows 0.
inline double percentof(double value, double base) { return base != 0 ? value / base : 0; }
