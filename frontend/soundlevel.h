#pragma once
// The sound switch and the battle sounds' attenuation follow the sound level.
#include "frontend/playerfiles.h"
#include "platform/sound.h"

inline void derivesound(PlayerState& p) {
  p.soundon = p.soundslevel != 0 ? 1 : 0;
  static const int attenuation[5] = {0, 2000, 1500, 1000, 500};
  if (p.soundslevel >= 1 && p.soundslevel <= 4) p.soundattenuation = attenuation[p.soundslevel];
}

// The login plays its sounds at full volume whatever the sound level.
inline void loginsound(const char* name) {
  int item = soundfind(name);
  soundvolume(item, 0);
  soundplay(item);
}
