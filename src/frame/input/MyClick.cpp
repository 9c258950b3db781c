/*
 * Turns a node's raw pointer events into click, out, over, down and move events, which bubble from
 * the raw event's target. A press sets isDown_ and the pressed lightness; the first release or
 * leave after it clears both. Handlers are kept one to a type, and a type without a handler is not
 * raised.
 */
#include "frame/input/MyClick.h"

#include <cmath>

namespace lumo {

MyClick::MyClick(Node& object)
    : obj_(object)
{
    const auto listen = [this](PointerEventType type, Handler listener) {
        rawListeners_.push_back(obj_.on(type, std::move(listener)));
    };
    listen(pointer::press, [this](const auto& event) { onPress(event); });
    listen(pointer::release, [this](const auto& event) { endPress(event, MY_CLICK); });
    listen(pointer::leave, [this](const auto& event) { endPress(event, MY_OUT); });
    listen(pointer::enter, [this](const auto& event) { raise(MY_OVER, event); });
    listen(pointer::move, [this](const auto& event) {
        if (isDown_)
            raise(MY_MOVE, event);
    });
}

void MyClick::setHandler(PointerEventType type, Handler handler)
{
    if (handler)
        handlers_[type.name] = obj_.on(type, std::move(handler));
    else
        handlers_.erase(type.name);
}

void MyClick::setDefaultMeido(double lightness)
{
    defMeido_ = lightness;
    meidoChange(lightness);
}

void MyClick::onPress(const PointerEvent& event)
{
    if (!clickFlg || (!isButton() && !handles(MY_MOVE)))
        return;
    isDown_ = true;
    meidoChange(meido);
    raise(MY_DOWN, event);
}

void MyClick::endPress(const PointerEvent& event, PointerEventType outcome)
{
    // The flag is cleared even for a node that is no button, so a release after a leave does
    // nothing.
    if (!std::exchange(isDown_, false) || !isButton())
        return;
    meidoChange(defMeido_);
    // Switching clickFlg off during a press suppresses the click, but not the out event.
    if (clickFlg || outcome != MY_CLICK)
        raise(outcome, event);
}

// A handler may remove this registration, so raising is the last thing that each caller does.
void MyClick::raise(PointerEventType type, const PointerEvent& raw) const
{
    if (handles(type))
        raw.target->bubble({type, raw.position});
}

void MyClick::meidoChange(double lightness)
{
    if (obj_.alpha() == 0)
        return;
    // Lightness 0.2 scales colours by 0.8 and adds 51, moving them towards white; -0.2 scales
    // alike and adds nothing, which darkens.
    const double multiplier = 1 - std::abs(lightness);
    const double offset = 255 * std::max(lightness, 0.0);
    obj_.setColourTransform({multiplier, multiplier, multiplier, offset, offset, offset});
}

} // namespace lumo
