#pragma once

#include "story/talk/MessageLog.h"
#include "story/talk/ReplyChoices.h"
#include "story/talk/WaitMeter.h"

namespace lumo {

/// The panel that slides up under the input button, taking the log up and the wait meter down with it.
/// It shows the replies, the hurry menu over them, or the ending menu.
class ReplyPanel {
public:
    enum class State { closed, opening, open, closing };

    ReplyPanel(const GameContext& game, Clip& menu, MessageLog& log, WaitMeter& meter,
        const std::function<void(int reply)>& onSelect);

    /// Fills it for where that story stands, and slides it up.
    void open(CharNo c);
    /// Slides it down from wherever it is.
    void close();
    void closeAtOnce();
    /// One frame of the slide.
    void _loop();

    State state() const { return inputOpenStat; }
    bool isUp() const { return state() == State::opening || state() == State::open; }

private:
    void fill(CharNo c);
    void pose();
    void onOpenMenuTweenComplete();
    void onCloseMenuTweenComplete();

    const GameContext& game_;
    MessageLog& log_;
    WaitMeter& meter_;
    Clip& _menu;
    Clip& _under = _menu.clip("_under");
    const double restingY_ = _menu.y();
    const double height_ = _under.height();
    ReplyChoices choices_;
    State inputOpenStat = State::closed;
    /// How many of the slide's steps up it stands.
    int step_ = 0;
    /// How far the log rises with this opening.
    double logRise_ = 0;
    /// This opening shows the hurry menu.
    bool heartOn = false;
};

} // namespace lumo
