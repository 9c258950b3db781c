#include "promo/overlays/InterAdMC.h"

#include "frame/Context.h"
#include "promo/AdManager.h"

namespace lumo {

InterAdMC::InterAdMC(const Context& context, AdManager& adManager)
    : Clip(context.stage, "InterAdMC")
    , BaseInterAdMC(context)
    , adManager_(adManager)
    , everyFrame_(context.stage.enterFrame.connect([this] { watchIdling(); }))
{
    hide();
    context.myClickManager.addEventListener(child("close_btn"), [this] { _tap(); });
    // It covers the screen in one frame, many times in a sitting, and mostly on a return from the background,
    // when nothing is painted before: its logo is kept made.
    context.stage.keepReady(child("koukokuwaku"));
}

void InterAdMC::_start()
{
    clear();
    hasPausedMusic_ = false;
    adManager_._stop_jishaWall();
    adManager_._stop_jishaZengamen();
    adManager_._adChudanAll();
    show();
    raise();
    if (slot_)
        slot_->_start(&ad_dummy);
}

void InterAdMC::_start_houchi()
{
    _start();
    hasPausedMusic_ = true;
    context_.soundMaster.chudanBGM();
}

void InterAdMC::_stop()
{
    if (!isUp())
        return;
    hide();
    if (slot_)
        slot_->_stop();
    hasPausedMusic_ = false;
    clear();
}

void InterAdMC::_stop_and_ad_active()
{
    _stop();
    adManager_._adActiveAll();
}

void InterAdMC::_tap()
{
    if (hasPausedMusic_)
        context_.soundMaster.rePlayBGM();
    _stop_and_ad_active();
}

void InterAdMC::watchIdling()
{
    if (!context_.app.chudanFlg && !isUp() && adManager_.sinsaCheck() && countIdleFrame())
        _start_houchi();
}

} // namespace lumo
