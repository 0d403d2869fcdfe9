#pragma once
// Latches of the crew's reports: a latched report is not given again until
// the value it watches recovers. They keep their values from one battle to
// the next.
#include <cstdint>

extern uint8_t reporttheirarmour, reporttheirhull1, reporttheirhull2, reporttheirhull3, reporttargetdestroyed;
extern uint8_t reportourarmour, reportourhull1, reportourhull2, reportourhull3;
// Secondary complement exhausted; cleared only when the warhead switch
// selects type 1.
extern uint8_t reporttorpedoes;

struct Tlod;
// No tube of any bank still holds a warhead it fired with.
bool tubesempty(const Tlod& ship);
