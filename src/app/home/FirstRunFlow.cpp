/*
 * Leads the player from the title into the game, with the tutorial, partner choice and profile in
 * between on a first run. Each pop-up reports back twice: a close call starts its exit and opens
 * what follows, and a later call discards it. The save's tutoFlg separates the two routes and
 * holds the title still until the profile is closed.
 */
#include "app/home/FirstRunFlow.h"

#include "app/GameScene.h"
#include "app/home/Raised.h"
#include "platform/ports/Device.h"
#include "promo/AdManager.h"

namespace lumo {

void FirstRunFlow::openTitlePop()
{
    raised(scene_, title_pop, scene_.game, static_cast<TitlePop::Owner&>(*this))._open();
}

void FirstRunFlow::start()
{
    if (!scene_.game.save.isSet(Flag::tutoFlg)) {
        openTutoPop();
        return;
    }
    scene_.game.save.setOnce(Flag::tutEnd);
    title_pop->_play(TitlePop::Play::fromStart);
}

void FirstRunFlow::loopTitle()
{
    if (title_pop)
        title_pop->_loop();
    // The title's own _loop can end in call_closedTitlePop, which discards it, so the pointer is
    // tested again.
    if (!title_pop)
        return;
    if (!scene_.game.save.isSet(Flag::tutoFlg) || scene_.game.adManager._is_disp_jishaZengamen())
        title_pop->_stop();
    else
        title_pop->_play(TitlePop::Play::onward);
}

void FirstRunFlow::loopPopUps()
{
    // Each pointer is tested just before use, since an earlier pop-up's loop may open or discard
    // another.
    if (tuto_pop)
        tuto_pop->_loop();
    if (tuto_pop2)
        tuto_pop2->_loop();
    if (prof_pop)
        prof_pop->_loop();
    if (fastSelect)
        fastSelect->_loop();
    nameChange_._loop();
}

void FirstRunFlow::_remove()
{
    if (title_pop)
        title_pop->_remove();
}

void FirstRunFlow::openTutoPop()
{
    raised(scene_, tuto_pop, scene_.game, static_cast<TutoPop::Owner&>(*this))._open();
}

void FirstRunFlow::closeTutoPop()
{
    tuto_pop->_close();
    call_select();
}

void FirstRunFlow::onTutorialGone()
{
    discard(tuto_pop);
}

void FirstRunFlow::call_select()
{
    raised(scene_, fastSelect, scene_.game, static_cast<FastSelect::Owner&>(*this))._start();
}

void FirstRunFlow::close_select(CharNo c)
{
    openProfPop(c);
    fastSelect->hide();
}

void FirstRunFlow::onSelectGone()
{
    discard(fastSelect);
}

void FirstRunFlow::openProfPop(CharNo c)
{
    raised(scene_, prof_pop, scene_.game, static_cast<Prof_pop::Owner&>(*this), nameChange_)._open(c);
    // The choice is saved before the list is filled, which GameScene::_start left undone. tutoFlg
    // is still unset, so an app closed now begins with the tutorial next time.
    scene_.game.save.chooseFirstPartner(c);
    scene_.game.save.flush();
    scene_.talkList._init();
}

void FirstRunFlow::closeProfPop()
{
    prof_pop->_close();
    // Only the first close sets the flag and starts the title. From then on play_loop also goes
    // past its tutorial check.
    if (scene_.game.save.setOnce(Flag::tutoFlg))
        title_pop->_play(TitlePop::Play::fromStart);
}

void FirstRunFlow::closeProfPop_1()
{
    discard(prof_pop);
}

void FirstRunFlow::closeTitlePop()
{
    title_pop->_close();
    checkOpenTutoPop2();
}

void FirstRunFlow::call_closedTitlePop()
{
    discard(title_pop);
    // These ads wait until the title is gone, not merely closing.
    scene_.talkList._start_adFeed();
    scene_.game.ads.ad_fotter._start();
}

// On Android, or once pushFlg is set, no notice opens and the title simply leaves.
void FirstRunFlow::checkOpenTutoPop2()
{
    if (scene_.game.device.facts().isIOS() && !scene_.game.save.isSet(Flag::pushFlg))
        raised(scene_, tuto_pop2, scene_.game, static_cast<TutoPop2::Owner&>(*this))._open();
}

void FirstRunFlow::closeTutoPop2()
{
    tuto_pop2->_close();
    scene_.scenes.push_display();
}

void FirstRunFlow::onPushNoticeGone()
{
    discard(tuto_pop2);
}

} // namespace lumo
