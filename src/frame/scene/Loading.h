#pragma once

#include "platform/display/Clip.h"

namespace lumo {

/// The cover behind which scenes are swapped.
class Loading : public Clip {
public:
    explicit Loading(Stage& stage);

    void close() { gotoAndPlay(closingFrame); }
    bool isClosing() const { return currentFrame() < closedFrame; }
    /// True on the one frame on which it has just covered the display.
    bool hasJustClosed() const { return currentFrame() == closedFrame; }
    void hold() { gotoAndStop(heldFrame); }
    /// Once open, it takes itself off its parent.
    void open() { gotoAndPlay(heldFrame); }

private:
    static constexpr int closingFrame = 2;
    static constexpr int closedFrame = 10;
    static constexpr int heldFrame = 11;
    static constexpr int openFrame = 18;
};

} // namespace lumo
