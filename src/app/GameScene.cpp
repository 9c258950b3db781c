/*
 * Drives the home screen frame by frame and turns news from the rules into list rows, badges and
 * banners. Each frame steps the title, the clock, the banners and the endings first, then gives
 * the open screen its turn, unless an ending or an unfinished tutorial holds the rest back. The
 * save's tutoFlg and openScreen decide most of these branches. _fukki starts the loop and _taiki
 * stops it, so the two work as a pair.
 */
#include "app/GameScene.h"

namespace lumo {
namespace {

constexpr int changesPerInterstitial = 4;

std::array<AdSlot*, 4> slotsAboveFooter(const AdSlots& ads)
{
    return {&ads.ad_600_500, &ads.ad_450_375, &ads.ad_300_250, &ads.ad_feed_600};
}

} // namespace

// Members are built in the order of the header, so rules exists before talkList takes it. The
// footer's callback uses tabs, which is built later, so it must not run during construction.
GameScene::GameScene(const GameContext& context, SceneController& sceneController)
    : IFScene(context.stage, className)
    , game(context)
    , scenes(sceneController)
    , rules(context.save, context.tables, context.stage.clock(), *this)
    , talkList(place<TalkList>("talkList", context, rules, static_cast<TalkList::Owner&>(*this)))
    , _fotter(place<FotterMC>("_fotter", context, [this](FooterButton button) { tabs._fotterBtn(button); }))
{
    _header.moveBy({0, -1.0 * game.app.edgeShift()});
    _fotter.moveBy({0, 1.0 * game.app.edgeShift()});
    // Most taps lead back to the talk list: its faces are kept while a talk, an ending or a tab covers it.
    game.stage.keepReady(talkList);
    // The title has to exist before _start, because firstRun.start plays it without a null check.
    firstRun.openTitlePop();
}

void GameScene::_start()
{
    _fukki();
    // On a first run the list is filled later, once the first partner has been chosen.
    if (game.save.isSet(Flag::tutoFlg))
        talkList._init();
    tabs.onFotterBtn(FooterButton::talkList);
    fotter_reload();
    firstRun.start();

    for (AdSlot* slot : slotsAboveFooter(game.ads))
        slot->_reload_sec_over();
    // MainShori sets this count to 0 before it rebuilds the scene after a long absence, so the ad
    // starts again then.
    if (game.adManager.zengamenCnt == 0)
        game.adManager._start_jishaZengamen();
}

void GameScene::play_loop()
{
    firstRun.loopTitle();
    rules.clock.step(game.app.fps);
    cards._loop();
    endings.loopResultCard();
    firstRun.loopPopUps();
    if (endings.isPlaying()) {
        endings.loopPlayer();
        return;
    }
    if (!game.save.isSet(Flag::tutoFlg))
        return;

    rules.engine.henshin_check();
    if (openScreen == OpenScreen::TALK_GAMEN)
        talk._loop();
    else
        tabs._loop();

    // Changes counted during an ending wait until this point is reached again; >= still catches a
    // count that has passed 4 by then.
    if (interAdCnt_ >= changesPerInterstitial) {
        game.adManager._start_interAdMC();
        interAdCnt_ = 0;
    }
}

void GameScene::_remove()
{
    // The frame loop stops first, so play_loop cannot call into the hosts while they are taken
    // down.
    _taiki();
    game.myClickManager.removeEventListenerAll(*this);
    // Its clips and tweens would run on under the closing cover, and could start sounds and ads again.
    firstRun._remove();
    endings._remove();
    talk._remove();
}

void GameScene::_taiki()
{
    loop_.cancel();
    game.adManager._adStopAll();
    game.soundMaster.stopBGM();
}

void GameScene::_fukki()
{
    loop_ = stage().enterFrame.connect([this] { play_loop(); });
}

void GameScene::_reload()
{
    talkList._reload();
    fotter_reload();
}

void GameScene::fotter_reload()
{
    _fotter.setBadge(FooterButton::talkList, charactersNeedingAttention());
    _fotter.setBadge(FooterButton::timeLine, game.save.unseenPosts());
}

// The character's own news is subtracted. With two characters waiting, this one among them, 2 > 1
// gives true; with this one alone, 1 > 1 gives false, unless a post is unseen.
bool GameScene::isDispTalkSceneBadge(CharNo c) const
{
    if (!isCharacter(c))
        return false;
    const int own = game.save.conversation(c).needsAttention() ? 1 : 0;
    return game.save.unseenPosts() > 0 || charactersNeedingAttention() > own;
}

void GameScene::stopAds()
{
    game.ads.ad_fotter._stop();
    stopAds_2();
}

void GameScene::stopAds_2()
{
    for (AdSlot* slot : slotsAboveFooter(game.ads))
        slot->_stop();
}

void GameScene::onMovedToTop(CharNo c)
{
    talkList._reload();
    if (!talk.isShowing(c))
        fotter_reload();
}

// An open list gives true without a banner. Otherwise that character's own talk or an active
// result card gives false, and anything else raises the banner and gives true.
bool GameScene::onArrival(CharNo c)
{
    if (openScreen == OpenScreen::TALK_LIST)
        return true;
    if (talk.isShowing(c) || endings.isResultCardActive())
        return false;
    cards.dispInfoPop(c);
    return true;
}

void GameScene::onPost(CharNo c)
{
    if (openScreen == OpenScreen::TIME_LINE)
        tabs.reloadTimeLine();
    else if (!firstRun.hasTitle())
        cards.dispInfoPopTL(c);
}

bool GameScene::isListCovered() const
{
    return !game.save.isSet(Flag::tutoFlg) || firstRun.hasTitle() || firstRun.hasPushNotice();
}

// Counts characters, not messages: one with several unread lines still adds 1.
int GameScene::charactersNeedingAttention() const
{
    return static_cast<int>(std::ranges::count_if(
        allCharacters, [this](CharNo c) { return game.save.conversation(c).needsAttention(); }));
}

} // namespace lumo
