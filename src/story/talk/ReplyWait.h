#pragma once

#include "story/rules/ReplyEngine.h"
#include "story/talk/HurryHearts.h"
#include "story/talk/WaitBubble.h"

namespace lumo {

/// What the player sees and can do until the character's next message: the bubble, the meter and the hearts.
class ReplyWait {
public:
    ReplyWait(const Context& context, ReplyEngine& engine, Clip& screen);

    /// Turns to that character's talk, with no wait showing.
    void reset(CharNo c);
    /// An answer has just been given.
    void begin();
    /// The screen has opened in the middle of a wait.
    void resume() { bubble_.showAtOnce(); }
    /// The message has come.
    void end();
    /// One frame of the wait.
    void _loop();

    WaitMeter& meter() { return meter_; }
    HurryHearts& hearts() { return hearts_; }

private:
    void showTimeLeft();

    const Context& context_;
    ReplyEngine& engine_;
    CharNo c_ = 0;
    WaitMeter meter_;
    WaitBubble bubble_;
    HurryHearts hearts_;
};

} // namespace lumo
