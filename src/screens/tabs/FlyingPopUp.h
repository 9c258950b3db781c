#pragma once

#include "frame/HomePopUp.h"

namespace lumo {

/// Opens and closes a pop-up that flies out of what was tapped. Its flight and its fade share one tween, so
/// neither can finish after the other has begun.
class FlyingPopUp {
public:
    explicit FlyingPopUp(Node& popUp)
        : popUp_(popUp)
        , tween_(popUp.stage())
    {
    }

    /// True from the start of the flight to the start of the fade.
    bool isOpen() const { return isOpen_; }

    void open(Motion flight, std::function<void()> onLanded)
    {
        isOpen_ = true;
        tween_.play(std::move(flight), std::move(onLanded));
    }

    /// False when it was not open.
    bool fadeOut()
    {
        if (!std::exchange(isOpen_, false))
            return false;
        tween_.play(vanish(popUp_));
        return true;
    }

    void closeAtOnce()
    {
        isOpen_ = false;
        tween_.stop();
        popUp_.setAlpha(0);
        popUp_.hide();
    }

private:
    Node& popUp_;
    Tween tween_;
    bool isOpen_ = false;
};

} // namespace lumo
