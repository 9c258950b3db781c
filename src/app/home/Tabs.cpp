/*
 * Runs a tab switch in a fixed order: the open tab stops, the wanted one is raised and started,
 * and the footer is recoloured. openTab_ points at the screen that gets each frame; while it is
 * null, frames go to the scene's talk list. Calls from the friend list and the settings are handed
 * on to the scene's other parts.
 */
#include "app/home/Tabs.h"

#include "app/GameScene.h"
#include "app/home/Raised.h"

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
    // The app wall comes with the talk list, so openButton_ never holds appWall: a tap on it while
    // the list is open passes the check above and restarts the list.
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
    if (openTab_)
        openTab_->_loop();
    else
        scene_.talkList._loop();
}

void Tabs::reloadTimeLine()
{
    if (timeLine)
        timeLine->_load();
}

void Tabs::stopAll()
{
    if (Tab* tab = std::exchange(openTab_, nullptr))
        tab->_stop();
    scene_.talkList._stop();
}

void Tabs::call_friendList()
{
    // The base is private, so the conversion has to be made here; the templates that pass it on
    // could not make it.
    FriendList::Owner& owner = *this;
    open(OpenScreen::FRIEND_LIST, raised(scene_, friendList, scene_.game, owner));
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
    open(OpenScreen::TIME_LINE, raised(scene_, timeLine, scene_.game, [this] { scene_.fotter_reload(); }));
}

void Tabs::call_setting()
{
    SettingScene::Owner& owner = *this;
    open(OpenScreen::SETTING, raised(scene_, setting, scene_.game, owner));
}

void Tabs::open(OpenScreen screen, Tab& tab)
{
    scene_.openScreen = screen;
    openTab_ = &tab;
    // raised() has just put the tab on top of the scene, so the footer must follow or lie covered.
    scene_._fotter.raise();
    unpark(tab);
    tab._start();
}

void Tabs::openProfile(CharNo c)
{
    scene_.cards.openProfile(c);
}

void Tabs::replayEnding(CharNo c, Ending ending)
{
    scene_.endings.setEnding(c, ending, EndingFlow::Viewing::replay);
}

void Tabs::openProfPop2(std::function<void()> onAccepted)
{
    scene_.firstRun.openProfPop2(std::move(onAccepted));
    scene_.stopAds_2();
}

} // namespace lumo
