#pragma once
// What each kind of text file of the data folder may hold. The game writes
// far less; a file made or edited by hand gets room to spare, and a larger
// one is refused before any of it is taken.
#include "platform/files.h"

namespace fileformat {

// settings.dat, prestige.dat, prestigetemp.dat and stats.dat: a few numbers.
inline constexpr files::TextLimits playerfile{64, 64};
// last.dt: a user name and a number.
inline constexpr files::TextLimits lastuser{16, 64};
// A profile: its name, then a hash line or a code line per character.
inline constexpr files::TextLimits profile{64, 256};
// The two creator accounts: a name and a hash line each.
inline constexpr files::TextLimits creators{16, 256};
// A battle file (header, description, script) and the goal files its script writes.
inline constexpr files::TextLimits battlefile{5000, 1000};
// A ship or fighter definition: 508 values and a few names.
inline constexpr files::TextLimits shipfile{1024, 256};
// The panel layout.
inline constexpr files::TextLimits panellayout{256, 256};
// A ship's or a faction's description for the editor's panel.
inline constexpr files::TextLimits description{1000, 1000};

}  // namespace fileformat
