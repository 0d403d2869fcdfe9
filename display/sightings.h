#pragma once
// What the player's sensors show of an enemy ship.
#include "battle/classnames.h"
#include "battle/lod.h"

// Visible, or revealed unless its class hides from them.
inline bool enemyseen(const Tlod& s) { return s.alpha > 50 || (s.revealed == 1 && s.classname != cloakfirer); }

// A ship the view may mark: any of the player's side, or an enemy it sees.
inline bool markable(const Tlod& s) { return s.side == 1 || (s.side == 2 && enemyseen(s)); }
