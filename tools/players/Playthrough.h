#pragma once

#include "players/Player.h"

namespace lumo {

/// From wherever the game stands, plays a character's story to each of its five endings and watches the after
/// story. The characters before in line must have been played.
void playEveryEnding(Player& player, CharNo c);

} // namespace lumo
