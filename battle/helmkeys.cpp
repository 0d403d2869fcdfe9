// Helm, shield reinforcement and the power split keys; they run only while
// the crippled gate is open.
#include "app/form.h"
#include "battle/commandkeys.h"
#include "combat/messagelog.h"

using namespace commands;

namespace {

// Turns the ship and the hit flash with it; dir is -1 left, +1 right.
void turn(Tlod& ship, int dir, int amount) {
  ship.heading = byteangle(ship.heading + dir * amount);
  ship.hitbearing += dir * amount;
}

}  // namespace

void TForm1::helmkeys(Tlod& ship) {
  const bool left = held(state::turnleft), right = held(state::turnright);
  const bool steer = ship.atwarp == 0 && ship.warpengaging == 0 && ship.enginedamage < 4 && notheld(ship);
  if (left && steer) {
    turn(ship, -1, ship.turnrate);
    flashturnleft = 1;
  }
  if (right && steer) {
    turn(ship, 1, ship.turnrate);
    flashturnright = 1;
  }

  // Warming up the warp drive does not hold the speed keys back.
  const bool engines = ship.atwarp == 0 && ship.enginedamage < 4;
  if (held(state::accelerate) && engines && notheld(ship)) {
    ship.speed += ship.acceleration;
    if (ship.speed > ship.maxspeed) ship.speed = ship.maxspeed;
    flashaccelerate = 1;
  }
  if (held(state::decelerate) && engines && notheld(ship)) {
    ship.speed -= ship.acceleration;
    flashdecelerate = 1;
  }
  if (held(state::fullstop) && engines) ship.speed = 0;

  if (ship.speed > ship.maxspeed && ship.atwarp == 0 && ship.warpengaging == 0 && ship.pursuit == 0)
    ship.speed = ship.maxspeed;
  if (ship.speed < ship.minspeed) ship.speed = ship.minspeed;
  // Reversing needs engine power.
  if (ship.enginepower == 0 && ship.speed < 0) ship.speed = 0;
  if (ship.enginepower == 1 && ship.speed < -1.0 / meritko) ship.speed = -1.0 / meritko;
  if (ship.enginepower == 2 && ship.speed < -2.0 / meritko) ship.speed = -2.0 / meritko;

  // High-energy turns: with the normal key of the same way down the ship
  // turns twice its rate, else its rate plus 2; each tick costs 1 energy.
  const struct {
    bool down, normal;
    int dir;
    uint8_t& flash;
  } hard[] = {{held(state::hardleft), left, -1, flashhardturnleft}, {held(state::hardright), right, 1, flashhardturnright}};
  for (const auto& h : hard) {
    if (!h.down || !steer) continue;
    if (ship.energy > 2 && ship.turnrate > 0) {
      turn(ship, h.dir, h.normal ? ship.turnrate : ship.turnrate + 2);
      h.flash = 1;
      ship.energy -= 1;
    } else {
      postmessage("Not enough energy for high energy turn", MessageTest::newest);
    }
  }
}

void TForm1::shieldkeys(Tlod& ship) {
  const bool down[5] = {false, held(state::up), held(state::right), held(state::left), held(state::down)};
  repeatcount(delayshield, down[1] || down[2] || down[3] || down[4]);
  for (int s = 1; s <= 4; ++s) {
    if (!down[s] || delayshield != 0 || !notheld(ship)) continue;
    if (ship.energy <= 49) {
      playersound("Notavailable", -soundattenuation);
      postmessage("Not enough energy for shield reinforcement", MessageTest::newest);
    } else if (ship.shielddamage[s] >= 3) {
      playersound("Notavailable", -soundattenuation);
      postmessage("This shield emitor is not functional and energy could not be transfered.", MessageTest::newest);
    } else {
      playersound("beep", 0);
      ship.shields[s] += 500;  // no upper limit
      ship.energy -= 50;
      delayshield = 20;  // a refusal does not reload it
    }
  }
}

void TForm1::powerkeys(Tlod& ship) {
  const struct {
    int key;
    int32_t& counter;
    uint8_t& power;
    int step;
  } keys[] = {{vk::INSERT, delayinsert, ship.weaponpower, 1}, {vk::DEL, delaydelete, ship.weaponpower, -1},
              {vk::HOME, delayhome, ship.shieldpower, 1},     {vk::END, delayend, ship.shieldpower, -1},
              {vk::PRIOR, delaypageup, ship.enginepower, 1},  {vk::NEXT, delaypagedown, ship.enginepower, -1}};
  for (const auto& k : keys) {
    if (!repeatready(k.counter, input::keydown(k.key)) || !notheld(ship)) continue;
    int allocated = ship.weaponpower + ship.shieldpower + ship.enginepower;
    bool allowed = k.step > 0 ? allocated < ship.corepower : k.power > 0;
    if (!allowed) continue;
    k.power = static_cast<uint8_t>(k.power + k.step);
    playersound("beep", 0);
    k.counter = 10;
  }
}
