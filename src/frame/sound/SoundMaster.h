#pragma once

#include "frame/sound/MySoundManager.h"

namespace lumo {

class SaveGame;

/// The sound manager with the game's sounds registered, switched off when the player has left it so.
class SoundMaster : public MySoundManager {
public:
    SoundMaster(Stage& stage, Audio& audio, const SaveGame& save);

    /// Throws AssetError when one of the game's sounds is missing or malformed.
    static void checkSounds(Audio& audio);
};

} // namespace lumo
