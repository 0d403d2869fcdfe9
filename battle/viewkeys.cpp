// Keys of the view: display size, zoom, HUD mode, ship list, and the arrow
// keys' scroll of the view once the player's ship is destroyed.
#include "app/form.h"
#include "battle/commandkeys.h"

using namespace commands;

void TForm1::displaykeys(Tlod& ship) {
  auto switchto = [&](int32_t width, int32_t height) {
    fullscreen(width, height, 0);
    ship.x = centerx;
    ship.y = centery;
    generujhvezdy();
  };
  if (held(state::small) && screenwidth == 1024) switchto(800, 600);
  if (held(state::large) && screenwidth == 800) switchto(1024, 768);
}

void TForm1::zoomkeys() {
  // With several keys down the last one handled stands.
  const struct {
    int key;
    uint8_t divisor;
  } keys[] = {{state::zoom1, 1}, {state::zoom2, 2}, {state::zoom4, 4}};
  for (const auto& k : keys) {
    if (!held(k.key) || lastmeritko == k.divisor) continue;
    zmenmeritko(k.divisor, 0);
    meritko = k.divisor;
  }
}

void TForm1::hudkeys() {
  if (repeatready(delayctrl, input::keydown(vk::CONTROL))) {
    hudmode = hudmode == 1 ? 2 : hudmode == 2 ? 3 : 1;
    delayctrl = 10;
  }
  if (repeatready(delayalt, input::keydown(vk::MENU))) {
    shiplist = shiplist == 0 ? 1 : 0;
    delayalt = 10;
  }
}

void TForm1::viewscrollkeys(const Tlod& ship) {
  if (ship.hull > 0 || frozen != 0) return;
  // The offsets move the world: UP shows what lies above.
  bool up = held(state::up), right = held(state::right), left = held(state::left), down = held(state::down);
  if (up) prepoctiobjekty(0, 10);
  if (right) prepoctiobjekty(-10, 0);
  if (left) prepoctiobjekty(10, 0);
  if (down) prepoctiobjekty(0, -10);
  if (up && right) prepoctiobjekty(-7, 7);
  if (up && left) prepoctiobjekty(7, 7);
  if (down && right) prepoctiobjekty(-7, -7);
  if (down && left) prepoctiobjekty(7, -7);
}
