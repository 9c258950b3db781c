#pragma once

#include "platform/Tween.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "story/GameContext.h"

namespace lumo {

/// The banner that slides in at the top of the display, is held, and fades. A new one replaces the last.
class InfoPop : public Clip {
public:
    /// It makes no sound while `isQuiet` says so.
    InfoPop(const GameContext& game, std::function<bool()> isQuiet);

    /// Announces a message.
    void _disp(CharNo c, std::string_view text);
    /// Announces a timeline post.
    void _dispTL(CharNo c);
    void _loop();

private:
    enum class State { hidden, slidingIn, held, fadingOut };

    void announce(int frame, std::string_view text);
    /// Starts the fade-out.
    void _del();
    /// Hides it above the display's top.
    void _reset();

    const GameContext& game_;
    std::function<bool()> isQuiet_;
    Clip& _icon = clip("_icon");
    TextField& msg_text = textField("msg_text");
    /// Where it rests: the display's top edge.
    const double stdY_;
    State state_ = State::hidden;
    int framesHeld_ = 0;
    Tween tween_{stage()};
};

} // namespace lumo
