/*
 * Binds the settings buttons to their handlers and keeps the two switches in step with the save.
 * The constructor settles which buttons are visible, while _start refreshes the switches and the
 * ad each time the tab opens. Most handlers click and then open a page or a pop-up; the two
 * switches save first and click last.
 */
#include "screens/tabs/SettingScene.h"

#include "platform/Edition.h"
#include "platform/ports/Device.h"

namespace lumo {
namespace {

constexpr int onFrame = 1;
constexpr int offFrame = 2;

} // namespace

SettingScene::SettingScene(const GameContext& game, Owner& owner)
    : Tab(game, "SettingScene")
    , owner_(owner)
{
    // Taking a member-function pointer lets each button be tied to its handler in one line; the
    // names are paths from the scene, not from _container.
    const auto bind = [this](std::string_view button, void (SettingScene::*handler)()) {
        game_.myClickManager.addEventListener(child(button), [this, handler] { (this->*handler)(); });
    };
    bind("_Container/prof_btn", &SettingScene::_prof);
    bind("_Container/review_btn", &SettingScene::_review);
    bind("_Container/tw_btn", &SettingScene::_tw);
    bind("_Container/push_btn", &SettingScene::_push);
    bind("_Container/sound_btn", &SettingScene::_sound);
    bind("_Container/soudan_btn", &SettingScene::_soudan);
    bind("_header/priBtn", &SettingScene::_pri_btn);

    keepToTop(_container);
    _container.child("soudan_btn").hide();
    push_btn.setVisible(!game.device.facts().isIOS());
    review_btn.setVisible(!game.save.isSet(Flag::review));
}

void SettingScene::_start()
{
    showSwitches();
    _start_adRectan();
}

void SettingScene::_kaidan()
{
    click();
    MyUtil::webOpen(game_, MyUtil::httpUrl(game_.edition.apiHost, "/rk-hora"));
}

void SettingScene::_line()
{
    click();
    MyUtil::_line(game_, "");
}

void SettingScene::_start_adRectan()
{
    // The frame follows the same check as the ad, so no empty frame is left when ads are off.
    const bool hasAds = game_.adManager.sinsaCheck();
    _waku11.setVisible(hasAds);
    if (hasAds)
        game_.ads.ad_450_375._start_no_reload(&_container.child("_rect"));
}

void SettingScene::showSwitches()
{
    sound_btn.gotoAndStop(game_.save.soundNg() ? offFrame : onFrame);
    push_btn.gotoAndStop(game_.save.pushNg() ? offFrame : onFrame);
}

void SettingScene::_prof()
{
    click();
    owner_.openProfPop2([this] { _start_adRectan(); });
    // The frame stays hidden until the owner runs the callback, which brings the ad back.
    _waku11.hide();
}

void SettingScene::_review()
{
    click();
    // The flag is tested again here, so that one more tap cannot open the review a second time.
    if (game_.save.isSet(Flag::review))
        return;
    MyUtil::_review(game_);
    game_.save.setOnce(Flag::review);
    review_btn.hide();
}

void SettingScene::_tw()
{
    click();
    game_.myTW._send_for_image("", game_.bitmapDataMaster.getSharePicture());
}

void SettingScene::_push()
{
    // Subtracting from 1 swaps 0 and 1, so the stored value must be one of the two; 1 means that
    // notifications are off.
    game_.save.setPushNg(1 - game_.save.pushNg());
    showSwitches();
    click();
}

void SettingScene::_sound()
{
    game_.save.setSoundNg(1 - game_.save.soundNg());
    if (game_.save.soundNg()) {
        game_.soundMaster.volOffBGM();
        game_.soundMaster.volOffSE();
    } else {
        game_.soundMaster.volOnBGM();
        game_.soundMaster.volOnSE();
    }
    showSwitches();
    // The click comes after the volume change, so switching the sound on is heard and switching it
    // off is not.
    click();
}

void SettingScene::_soudan()
{
    click();
    MyUtil::webOpen(game_, MyUtil::httpUrl(game_.edition.apiHost, "/rk-soudan"));
}

void SettingScene::_pri_btn()
{
    MyUtil::webOpen(game_, MyUtil::httpUrl(game_.edition.publisherHost, "/app_p/privacy.html"));
}

} // namespace lumo
