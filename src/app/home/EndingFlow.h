#pragma once

#include "frame/Characters.h"

namespace lumo {

class GameScene;

/// Hands an ending from its intro to the player, the result card and the dialogs that follow.
class EndingFlow {
public:
    enum class Viewing { inStory, replay };

    explicit EndingFlow(GameScene& scene)
        : scene_(scene)
    {
    }

    /// Ends the character's story with the ending that it has earned.
    void setGameOver2(CharNo) { }
    void setEnding(CharNo, Ending, Viewing) { }
    /// Asks, on top of everything, whether the character's story shall start over.
    void reset_check(CharNo) { }

    /// Whether the ending player exists.
    bool isPlaying() const { return false; }
    bool isResultCardActive() const { return false; }
    void loopPlayer() { }
    void loopResultCard() { }
    /// The home scene is being left.
    void _remove() { }

private:
    GameScene& scene_;
};

} // namespace lumo
