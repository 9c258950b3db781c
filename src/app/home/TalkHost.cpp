/*
 * Moves the talk screen and the talk list together in one slide, and uses scene_.openScreen to
 * decide whether the talk screen gets frames and back calls. Opening sets that state before the
 * slide starts; closing, which the talk screen itself reports, resets it first and puts the screen
 * away when the slide ends. The talk screen's other calls are passed on to the scene, its cards
 * and its endings.
 */
#include "app/home/TalkHost.h"

#include "app/GameScene.h"

namespace lumo {
namespace {

constexpr double slideSeconds = 0.5;
/// Where the talk screen waits before its first opening and after each, and where the list goes meanwhile.
constexpr double firstScreenX = 1156;
constexpr double closedScreenX = 840;
constexpr double coveredListX = -100;

} // namespace

TalkHost::TalkHost(GameScene& scene)
    : scene_(scene)
    , slide_(scene.stage())
{
}

bool TalkHost::_tapList(CharNo c)
{
    if (slide_.isPlaying())
        return false;
    call_talkScene(c);
    return true;
}

bool TalkHost::isShowing(CharNo c) const
{
    return isOpen() && talkGamen->loadingNo() == c;
}

void TalkHost::_back()
{
    if (isOpen())
        talkGamen->_back();
}

void TalkHost::_loop()
{
    if (isOpen())
        talkGamen->_loop();
}

void TalkHost::_remove()
{
    // A slide still running would go on moving the screen that is being removed.
    slide_.stop();
    if (talkGamen)
        talkGamen->_remove();
}

void TalkHost::call_talkScene(CharNo c)
{
    if (!isCharacter(c))
        return;
    scene_.openScreen = OpenScreen::TALK_GAMEN;
    if (!talkGamen) {
        talkGamen = &scene_.add<TalkScene>(scene_.game, scene_.rules, static_cast<TalkScene::Owner&>(*this));
        // The first opening starts from 1156; later ones start where the closing slide left the
        // screen, at 840.
        talkGamen->setX(firstScreenX);
    }
    talkGamen->raise();
    slide(0, coveredListX, [this] {
        scene_.cards.openSetumeiPopOnce(HelpPage::talking);
        scene_.talkList.hide();
    });
    talkGamen->_start(c);
    scene_.stopAds_2();
}

void TalkHost::slide(double screenX, double listX, std::function<void()> onComplete)
{
    slide_.play(Motion::parallel({Motion::to(*talkGamen, {.x = screenX}, slideSeconds, Ease::outQuint),
                    Motion::to(scene_.talkList, {.x = listX}, slideSeconds, Ease::outQuint)}),
        std::move(onComplete));
}

bool TalkHost::isOpen() const
{
    return talkGamen && scene_.openScreen == OpenScreen::TALK_GAMEN;
}

void TalkHost::openProfile(CharNo c)
{
    scene_.cards.openProfile(c);
}

void TalkHost::_tapPhoto(Point from, PicturePtr photo)
{
    scene_.cards._tapPhoto(from, std::move(photo));
}

bool TalkHost::isDispTalkSceneBadge(CharNo c) const
{
    return scene_.isDispTalkSceneBadge(c);
}

void TalkHost::onCloseTweenMotion()
{
    // From here isOpen() is false, so the leaving screen gets no more frames from _loop().
    scene_.openScreen = OpenScreen::TALK_LIST;
    scene_.talkList.show();
    slide(closedScreenX, 0, [this] {
        talkGamen->putAway();
        // The footer answers again during the half second of the slide, so another tab may be open
        // by now.
        if (scene_.openScreen == OpenScreen::TALK_LIST)
            scene_.talkList.scrollMoved();
    });
    scene_._reload();
    scene_.countTowardInterstitial();
}

void TalkHost::onJudgementShown()
{
    scene_.cards.openSetumeiPopOnce(HelpPage::heartMeter);
}

void TalkHost::setGameOver2(CharNo c)
{
    scene_.endings.setGameOver2(c);
}

void TalkHost::setEnding(CharNo c, Ending ending)
{
    scene_.endings.setEnding(c, ending, EndingFlow::Viewing::inStory);
}

void TalkHost::reset_check(CharNo c)
{
    scene_.endings.reset_check(c);
}

} // namespace lumo
