/*
 * Turns slot calls into banner or rectangle calls on the shared bridge, remembering whether the
 * slot is started and where it stands, so that a pause can be undone.
 */
#include "promo/native/Ad.h"

#include "promo/native/KoreaAD.h"

namespace lumo {

void Ad::_start(const Node* anchor)
{
    const Rect place = anchor ? placeOf(*anchor) : Rect{corner_.x, corner_.y, adW_, 0};
    corner_ = {place.x, place.y};
    if (!mustWait_(*this))
        show(place.width);
    // Set even when the slot has to wait, since _onActive shows only started slots.
    isStarted_ = true;
}

void Ad::_stop()
{
    // Must precede clearing the flag, because _chudan does nothing for a slot that is not started.
    _chudan();
    isStarted_ = false;
}

void Ad::_chudan()
{
    if (!isStarted_)
        return;
    if (kind_ == Kind::banner)
        koreaAD_.admob_stop_banner();
    else
        koreaAD_.admob_stop_rectangle(*this);
}

void Ad::_onActive()
{
    if (isStarted_)
        show(adW_);
}

void Ad::_set_position(const Node* anchor)
{
    if (kind_ == Kind::banner || !anchor)
        return;
    adW_ = placeOf(*anchor).width;
    _start(anchor);
}

bool Ad::is_start() const
{
    return kind_ == Kind::banner ? koreaAD_.isBannerStarted() : koreaAD_.isRectangleStarted();
}

void Ad::show(double width)
{
    if (kind_ == Kind::banner)
        koreaAD_.admob_start_banner();
    else
        koreaAD_.admob_start_rectangle(*this, corner_, width);
}

} // namespace lumo
