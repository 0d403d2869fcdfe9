#pragma once
// Mouse, key and text events as SDL delivers them to the text boxes.
#include <SDL.h>

#include <cstring>

inline SDL_Event leftclick(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event keypress(SDL_Scancode sc) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  return e;
}

inline SDL_Event textinput(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}
