#pragma once
// The battle view: display mode, view centre, panel origin and zoom.
#include <cstdint>

extern uint8_t meritko;      // zoom divisor 1, 2 or 4
extern int32_t radarscale;   // world pixels per radar pixel
// Battle-editor metrics, set with the display mode.
extern int32_t znaksize, znakrowy, slotrowy, slotwidth, slotheight;
extern uint8_t arrowsize;

struct ViewState {
  int32_t screenwidth = 1024, screenheight = 768;
  int32_t centerx = 512, centery = 384;
  int32_t panelx = 0, panely = 0;
  uint8_t lastmeritko = 1;
};
