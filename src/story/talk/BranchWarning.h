#pragma once

#include "frame/Context.h"
#include "platform/Tween.h"
#include "platform/display/Clip.h"

namespace lumo {

/// Warns that the talk is at a branch (bunki) where one reply ends the story: the ground blushes, a heart
/// beats in the header, and tense music plays while the replies are open.
class BranchWarning {
public:
    BranchWarning(const Context& context, Clip& screen);

    void fadeIn();
    void fadeOut();
    /// Takes the clips away at once.
    void hide();

    /// Starts the music, if the warning is up.
    void onPanelOpening();
    void onPanelClosing();

private:
    void fade(const Pose& from, const Pose& to, std::function<void()> onComplete = {});

    SoundMaster& sound_;
    Clip& bunki_effect;
    Clip& beat_heart;
    Tween effectTw;
    /// From the start of the fade-in to the start of the fade-out.
    bool isUp_ = false;
};

} // namespace lumo
