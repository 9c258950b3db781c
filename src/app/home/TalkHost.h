#pragma once

#include "frame/Characters.h"

namespace lumo {

class GameScene;

/// Slides the talk screen in over the talk list and out again, and answers its calls.
class TalkHost {
public:
    explicit TalkHost(GameScene& scene)
        : scene_(scene)
    {
    }

    /// Opens a character's talk; false while a slide is running.
    bool _tapList(CharNo) { return false; }
    /// Whether that character's talk is the open screen.
    bool isShowing(CharNo) const { return false; }
    /// Leaves the talk screen as its back button does, without the sound.
    void _back() { }
    void _loop() { }
    /// The home scene is being left.
    void _remove() { }

private:
    GameScene& scene_;
};

} // namespace lumo
