/*
 * Puts a framed page on the root container, with a loading animation until the page reports that
 * it is in view. A close, a late failure and the load limit all end in takeDown, which also makes
 * isUp false by stopping the page.
 */
#include "promo/overlays/Zengamen.h"

#include "platform/Platform.h"
#include "platform/Stage.h"

namespace lumo {
namespace {

constexpr Rect pageArea{80, 283, 480, 400};
constexpr double loadLimitMs = 3000;

} // namespace

Zengamen::Zengamen(const Platform& platform, Container& root, std::function<void()> onGone, Frame frame)
    : Clip(platform.stage, "Zengamen")
    , root_(root)
    , onGone_(std::move(onGone))
    , page_(platform, *this)
{
    // The enum's values are the clip's own frame numbers, 1 and 2.
    ad_waku.gotoAndStop(static_cast<int>(frame));
    closeTap_
        = ad_waku.child("close_btn").on(pointer::press, [this](const PointerEvent&) { call_zengamen_stop(); });
    loading.stop();
}

void Zengamen::_start()
{
    if (stat_ == Stat::hasFailed)
        return;
    page_._set(pageArea);
    ad_waku.hide();
    loading.show();
    loading.play();
    root_.addChild(shared_from_this());
    loadLimit_ = stage().timers().after(loadLimitMs, [this] { onLoadLimit(); });
    // A failure here takes the ad down without calling onGone_, unlike one that arrives later
    // through _error.
    if (!page_._start())
        giveUp();
}

void Zengamen::call_zengamen_stop()
{
    // The load limit keeps running, so that onLoadLimit can still record a close that came before
    // any page.
    takeDown();
    onGone_();
}

void Zengamen::_remove()
{
    closeTap_.cancel();
    loadLimit_.cancel();
    takeDown();
}

void Zengamen::_complete()
{
    stat_ = Stat::hasLoaded;
    loadLimit_.cancel();
    ad_waku.show();
    loading.hide();
    loading.stop();
}

void Zengamen::_error()
{
    giveUp();
    onGone_();
}

void Zengamen::onLoadLimit()
{
    if (stat_ != Stat::untried)
        return;
    if (isUp())
        call_zengamen_stop();
    else
        stat_ = Stat::hasFailed; // Closed before it ever had a page to show.
}

void Zengamen::giveUp()
{
    stat_ = Stat::hasFailed;
    loadLimit_.cancel();
    takeDown();
}

void Zengamen::takeDown()
{
    removeFromParent();
    loading.stop();
    page_._stop();
}

} // namespace lumo
