#pragma once

#include "platform/display/Clip.h"

namespace lumo {

/// The look of the bar that opens the reply panel.
class InputButton {
public:
    /// With their frame numbers.
    enum class Look { idle = 1, panelOpen = 2, waiting = 3, pictureComing = 4 };
    /// What it says: how to reply, nothing, or that the story is over.
    enum class Hint { reply, none, ending };

    explicit InputButton(Clip& button)
        : input_btn(button)
    {
    }

    void show(Look look, Hint hint)
    {
        input_btn.gotoAndStop(static_cast<int>(look));
        reply_hint.setVisible(hint == Hint::reply);
        ending_hint.setVisible(hint == Hint::ending);
    }

private:
    Clip& input_btn;
    Node& reply_hint = input_btn.child("reply_hint");
    Node& ending_hint = input_btn.child("ending_hint");
};

} // namespace lumo
