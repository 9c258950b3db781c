/*
 * Keeps the clocks and counters that tell when an interstitial is due: seconds or changes counted
 * for scene changes, and frames without a touch for idling. A limit of 0 turns its own test off.
 */
#include "promo/overlays/BaseInterAdMC.h"

#include "frame/Context.h"

namespace lumo {

BaseInterAdMC::BaseInterAdMC(const Context& context)
    : context_(context)
{
    restartSceneChangeTime();
    // From the very top, so that reading a page in a web view is not taken for idling.
    for (const PointerEventType type : {pointer::press, pointer::move})
        touches_.push_back(context.stage.top().on(type, [this](const PointerEvent&) { houchiFPSCntNow_ = 0; }));
}

void BaseInterAdMC::setSceneChangeOn(bool isOn)
{
    sceneChangeOn_ = isOn;
    if (!isOn) {
        kirikaeCntNow_ = 0;
        restartSceneChangeTime();
    }
}

void BaseInterAdMC::setHouchiOn(bool isOn)
{
    houchiOn_ = isOn;
    if (!isOn)
        houchiFPSCntNow_ = 0;
}

void BaseInterAdMC::setHouchiDispSec(int seconds)
{
    restartSceneChangeTime();
    // Idling is counted in frames: 30 seconds at 60 frames a second make 1800.
    houchiFPSCntMax_ = seconds * context_.app.fps;
}

void BaseInterAdMC::clear()
{
    kirikaeCntNow_ = 0;
    houchiFPSCntNow_ = 0;
    restartSceneChangeTime();
}

void BaseInterAdMC::restartSceneChangeTime()
{
    lastCMTime_ = context_.stage.clock().unixSeconds();
}

bool BaseInterAdMC::isDueAtSceneChange() const
{
    // Either limit is enough. With dispSec_ at 60, exactly 60 seconds is not yet due, while the
    // count is due on reaching its maximum.
    return (dispSec_ > 0 && context_.stage.clock().unixSeconds() - lastCMTime_ > dispSec_)
        || (kirikaeCntMax_ > 0 && kirikaeCntNow_ >= kirikaeCntMax_);
}

bool BaseInterAdMC::countIdleFrame()
{
    return houchiOn_ && houchiFPSCntMax_ > 0 && ++houchiFPSCntNow_ >= houchiFPSCntMax_;
}

} // namespace lumo
