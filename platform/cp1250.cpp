/*
 * Translates between Windows-1250 bytes and Unicode, with the conversions of whole strings to and
 * from UTF-8 built on top. One table drives both directions: a byte indexes it, and a reverse map
 * is filled from it, so the two cannot disagree. Decoding skips malformed UTF-8, while the
 * validity check rejects it. Case changes work on byte values alone.
 */
#include "platform/cp1250.h"

#include <array>
#include <unordered_map>

namespace {

// 0x80..0xFF; the five bytes the code page leaves unassigned map to the
// control character of the same number, as Windows does.
constexpr std::array<uint16_t, 128> high = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Three bytes are the longest form needed, since no table entry passes 0xFFFF. 0x20AC becomes E2
// 82 AC: its top 4 bits, then 6, then 6.
void pututf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

uint32_t cp1250tounicode(uint8_t byte) { return byte < 0x80 ? byte : high[byte - 0x80]; }

int unicodetocp1250(uint32_t code) {
  if (code < 0x80) return static_cast<int>(code);
  // Built once, at the first call. The table's values all differ, so no byte overwrites another
  // and each converts back to itself.
  static const std::unordered_map<uint32_t, uint8_t> reverse = [] {
    std::unordered_map<uint32_t, uint8_t> r;
    for (int b = 0x80; b < 0x100; ++b) r[high[b - 0x80]] = static_cast<uint8_t>(b);
    return r;
  }();
  auto it = reverse.find(code);
  return it == reverse.end() ? -1 : it->second;
}

std::string cp1250toutf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) pututf8(out, cp1250tounicode(static_cast<uint8_t>(ch)));
  return out;
}

std::string utf8tocp1250(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<uint8_t>(text[i]);
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra >= text.size()) {
      ++i;  // a stray continuation byte or a cut sequence
      continue;
    }
    // The lead byte keeps 5, 4 or 3 bits of the value for 1, 2 or 3 followers. C5 82 gives 5, then
    // 5 * 64 + 2 = 0x142, stored as byte 0xB3.
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<uint8_t>(text[i + k]);
      if ((n & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    // A broken sequence costs only its lead byte, so the byte that broke it is read again as a
    // start: E2 41 42 still yields AB.
    i += ok ? extra + 1 : 1;
    if (!ok) continue;
    int byte = unicodetocp1250(c);
    if (byte >= 0) out += static_cast<char>(byte);
  }
  return out;
}

bool isutf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<uint8_t>(text[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return false;
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<uint8_t>(text[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      c = (c << 6) | (n & 0x3F);
    }
    // An overlong form decodes to a value too small for its length: C0 80 gives 0, below the 0x80
    // that two bytes must reach.
    static constexpr uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

uint8_t cp1250lower(uint8_t b) {
  if (b >= 'A' && b <= 'Z') return b + 32;
  // 0xD7 and 0xF7 are the multiplication and division signs, 32 apart like the letters around them
  // but not a pair.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return b + 32;
  switch (b) {
    case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F: return b + 16;
    // These pairs share no common distance: 0xA3 lies 16 from its partner, 0xA5 lies 20 and 0xBC
    // only 2.
    case 0xA3: return 0xB3;
    case 0xA5: return 0xB9;
    case 0xAA: return 0xBA;
    case 0xAF: return 0xBF;
    case 0xBC: return 0xBE;
    default: return b;
  }
}

uint8_t cp1250upper(uint8_t b) {
  if (b >= 'a' && b <= 'z') return b - 32;
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return b - 32;
  switch (b) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: return b - 16;
    case 0xB3: return 0xA3;
    case 0xB9: return 0xA5;
    case 0xBA: return 0xAA;
    case 0xBF: return 0xAF;
    case 0xBE: return 0xBC;
    default: return b;
  }
}

std::string cp1250upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(cp1250upper(static_cast<uint8_t>(c)));
  return out;
}
