#include "app/home/Tabs.h"

#include "app/GameScene.h"
#include "frame/HomePopUp.h"

namespace lumo {

void Tabs::_fotterBtn(FooterButton button)
{
    // The footer can still be reached while the talk screen slides in, which would then be left lying open.
    if (button == openButton_ || scene_.openScreen == OpenScreen::TALK_GAMEN)
        return;
    scene_.game.soundMaster.playSE("click");
    onFotterBtn(button);
}

void Tabs::onFotterBtn(FooterButton button)
{
    if (button == openButton_)
        return;
    const FooterButton tab = button == FooterButton::appWall ? FooterButton::talkList : button;
    openButton_ = tab;
    stopAll();
    scene_.stopAds_2();

    if (tab == FooterButton::friendList)
        call_friendList();
    else if (tab == FooterButton::timeLine)
        call_timeLine();
    else if (tab == FooterButton::setting)
        call_setting();
    else
        call_talkList();
    scene_._fotter.set_fotter_color(tab);

    if (button == FooterButton::appWall)
        scene_.game.adManager._start_jishaWall();
    else
        scene_.countTowardInterstitial();
}

void Tabs::_loop()
{
    if (scene_.openScreen == OpenScreen::TALK_LIST)
        scene_.talkList._loop();
}

void Tabs::reloadTimeLine() { }

void Tabs::stopAll()
{
    scene_.talkList._stop();
}

void Tabs::call_friendList()
{
    scene_.openScreen = OpenScreen::FRIEND_LIST;
}

void Tabs::call_talkList()
{
    scene_.openScreen = OpenScreen::TALK_LIST;
    unpark(scene_.talkList);
    scene_.talkList._start();
    scene_.talkList.scrollMoved();
}

void Tabs::call_timeLine()
{
    scene_.openScreen = OpenScreen::TIME_LINE;
}

void Tabs::call_setting()
{
    scene_.openScreen = OpenScreen::SETTING;
}

} // namespace lumo
