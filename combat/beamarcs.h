#pragma once
// Where a beam emitter may fire: its arc code names the sectors it covers.
// The beam routine and the panel's readiness marks read the same table, so a
// ship file's arc code means one thing on screen and in battle.
// Sector n (1..8) spans relative bearings 32(n-1) to 32n, both bounds
// included, so a bearing on a boundary lies in both neighbours.
inline bool beaminsector(double rb, int sector) { return 32.0 * (sector - 1) <= rb && rb <= 32.0 * sector; }

// The sectors of arc codes 1..26, as digits; any other code is excluded from
// no sector.
inline constexpr const char* beamarcsectors[27] = {
    "12345678",  // code 0 stands for every other code
    "12",        "34",        "56",        "178",       "67",       // 1..5
    "45",        "23",        "18",        "1238",      "2345",     // 6..10
    "4567",      "1678",      "3456",      "1234",      "15678",    // 11..15
    "1278",      "123456",    "123478",    "125678",    "1345678",  // 16..20
    "123458",    "234567",    "145678",    "123678",    "12345678", // 21..25
    "2367",                                                    // 26
};

inline bool beamarcallows(int code, int sector) {
  if (sector < 1 || sector > 8) return false;
  const char* sectors = code >= 1 && code <= 26 ? beamarcsectors[code] : beamarcsectors[0];
  for (const char* c = sectors; *c; ++c)
    if (*c - '0' == sector) return true;
  return false;
}

// An emitter covers a relative bearing when its code allows any sector that
// holds it.
inline bool beamarccovers(int code, double rb) {
  for (int n = 1; n <= 8; ++n)
    if (beaminsector(rb, n) && beamarcallows(code, n)) return true;
  return false;
}
