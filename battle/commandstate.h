#pragma once
// Form state of the player's battle keys: one repeat counter per key or key
// group, the launch-bay timer, the HUD flashes and the pause's release wait.
#include <cstdint>

struct CommandState {
  // Repeat counters. The weapon routines also write the four fire-key ones
  // when the player's own ship fires, which paces a held fire key; another
  // ship's firing leaves them alone.
  int32_t delayfiretorpedo = 0, delayfiresalvo = 0, delayfirepulse = 0, delayfirebeams = 0;
  int32_t delaytractor = 0, delaywarhead = 0, delaytorpedoaim = 0, delaypulseaim = 0;
  int32_t delaynearest = 0, delaynexttarget = 0, delaysubsystem = 0;
  int32_t delaypursuit = 0, delaywarp = 0;
  int32_t delayprotect = 0, delaywithdraw = 0, delayfightertarget = 0;
  int32_t delayshield = 0;  // the four arrow keys share it
  int32_t delayinsert = 0, delaydelete = 0, delayhome = 0, delayend = 0, delaypageup = 0, delaypagedown = 0;
  int32_t delayctrl = 0, delayalt = 0;
  int32_t launchbaytimer = 0;  // counts down on every tick of a carrier, pressed or not

  uint8_t shiplist = 0;  // the ship list and slot labels are shown
  // Set by the helm keys, drawn and cleared by the panel.
  uint8_t flashturnleft = 0, flashturnright = 0, flashaccelerate = 0, flashdecelerate = 0;
  uint8_t flashhardturnleft = 0, flashhardturnright = 0;
  int32_t sensorsort[41] = {};  // 1..40, scratch of the cloak-detection ranking

  // Esc waits for its release over the following ticks instead of inside
  // one: the battle stays frozen meanwhile and no key is read.
  enum : uint8_t { nowait = 0, pausing = 1, resuming = 2 };
  uint8_t escapewait = nowait;
};
