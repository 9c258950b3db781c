#pragma once

#include "platform/core/Geometry.h"

#include <SDL_events.h>

namespace lumo {

class SdlWindow;
class Stage;
class TextField;

/// Hands the mouse, the keyboard and the input method to the stage. SDL reports a first finger as the mouse.
class SdlInput {
public:
    SdlInput(Stage& stage, const SdlWindow& window);

    /// Ignores events that are not input.
    void handle(const SDL_Event& event);
    /// Ends a press without a release.
    void dropPointer();
    /// Has the input method serve the focused field, and be off while there is none.
    void followFocus();

private:
    Point at(int x, int y) const;

    Stage& stage_;
    const SdlWindow& window_;
    bool isDown_ = false;
    /// Only compared: it may be gone.
    const TextField* served_ = nullptr;
};

} // namespace lumo
