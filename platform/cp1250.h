#pragma once
// Windows-1250, the single-byte text of the data files and of the game's own
// literals, against the Unicode of fonts and of SDL's text input.
#include <cstdint>
#include <string>

uint32_t cp1250tounicode(uint8_t byte);
// The byte of a Unicode character, or -1 when Windows-1250 cannot hold it.
int unicodetocp1250(uint32_t code);
std::string cp1250toutf8(const std::string& text);
// Characters Windows-1250 cannot hold are dropped.
std::string utf8tocp1250(const std::string& text);
// True for well-formed UTF-8: no stray or cut sequence, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool isutf8(const std::string& text);
// Lower case of a letter, the accented ones included; other bytes unchanged.
uint8_t cp1250lower(uint8_t byte);
// Upper case, the inverse of cp1250lower.
uint8_t cp1250upper(uint8_t byte);
std::string cp1250upper(const std::string& text);
