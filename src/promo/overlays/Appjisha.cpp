/*
 * Lays out the wall once, hidden, and then shows and hides it around its page. A start puts up the
 * waiting frame, which the page's _complete takes away and _error changes to the failed one.
 * Closing by button or by call_stop ends in the owner's callback.
 */
#include "promo/overlays/Appjisha.h"

#include "frame/Context.h"
#include "frame/util/Holder.h"

namespace lumo {
namespace {

/// What the page leaves of the display, for the margins and the title bar.
constexpr int spareWidth = 20;
constexpr int spareHeight = 120;

/// The frames of `loading`.
constexpr int waitingFrame = 1;
constexpr int failedFrame = 2;

} // namespace

Appjisha::Appjisha(const Context& context, const WallPictures& pictures, std::function<void()> onClosed)
    : Clip(context.stage, "Appjisha")
    , onClosed_(std::move(onClosed))
    , page_(context, *this, context.app.displayHeight - spareHeight)
{
    Clip& close_btn = clip("close_btn");
    hold(clip("haikei"), pictures.background);
    holdCentred(close_btn, pictures.closeButton);
    hold(clip("moji"), pictures.title);

    const double side = context.app.sideShift();
    const double edge = context.app.edgeShift();
    Node& _in = child("_in");
    close_btn.moveBy({side, -edge});
    child("moji").moveBy({-side, -edge});
    _in.moveBy({-side, -edge});
    _in.setWidth(context.app.displayWidth - spareWidth);
    _in.setHeight(context.app.displayHeight - spareHeight);
    // The page takes its place from these bounds, so _in must already be moved and sized.
    page_._set(_in.bounds());

    closeTap_ = close_btn.on(pointer::press, [this](const PointerEvent&) { call_stop(); });
    hideLoading();
    hide();
}

void Appjisha::_start()
{
    raise();
    show();
    loading.show();
    loading.gotoAndStop(waitingFrame);
    // The waiting frame is set before this, or it would cover the failed frame that _error puts
    // up.
    if (!page_._start())
        _error();
}

void Appjisha::call_stop()
{
    hide();
    page_._stop();
    // Runs last, when the page has been stopped, as the owner may resume other ads here.
    onClosed_();
}

void Appjisha::_remove()
{
    closeTap_.cancel();
    removeFromParent();
    // Unlike call_stop, removal does not run the closing callback.
    page_._stop();
}

void Appjisha::_complete()
{
    hideLoading();
}

void Appjisha::_error()
{
    loading.show();
    loading.gotoAndStop(failedFrame);
}

void Appjisha::hideLoading()
{
    loading.hide();
    loading.gotoAndStop(failedFrame); // Nothing moves on that frame, so the screen can rest.
}

} // namespace lumo
