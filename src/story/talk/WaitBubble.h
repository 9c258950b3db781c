/*
 * Moves the bubble's clip between its appearing, shown and leaving frames, and keeps a flag in
 * step with them so that repeated calls do not restart an animation.
 */
#pragma once

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace lumo {

/// The bubble under (sita) the log that counts down to the character's next message.
class WaitBubble {
public:
    explicit WaitBubble(Clip& bubble)
        : saisoku_sita(bubble)
    {
    }

    void reset() { jumpTo(appearingFrame); }
    void showAtOnce() { jumpTo(shownFrame); }
    void playIn()
    {
        // The exchange sets the flag and returns its old value, so a second playIn in a row does
        // nothing.
        if (!std::exchange(isShown_, true))
            saisoku_sita.gotoAndPlay(appearingFrame);
    }
    void playOut()
    {
        if (std::exchange(isShown_, false))
            saisoku_sita.gotoAndPlay(leavingFrame);
    }
    void setText(std::string_view text) { nokori_time.setText(text); }

private:
    static constexpr int appearingFrame = 2;
    static constexpr int shownFrame = 13;
    static constexpr int leavingFrame = 14;

    void jumpTo(int frame)
    {
        saisoku_sita.gotoAndStop(frame);
        // Keeps the flag true to the jump: playOut works after showAtOnce, and playIn after reset.
        isShown_ = frame == shownFrame;
    }

    Clip& saisoku_sita;
    TextField& nokori_time = saisoku_sita.textField("hukidasi_waku/nokori_time");
    bool isShown_ = false;
};

} // namespace lumo
