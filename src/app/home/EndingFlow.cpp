/*
 * Leads a character's ending through intro, movie, result card and closing dialog. setEnding
 * records the case in showing_, and the screens come back through their Owner methods, which read
 * it to choose the next step. In a story the result card must be opened before movieEnd, and
 * movieEnd must run before the card closes.
 */
#include "app/home/EndingFlow.h"

#include "app/GameScene.h"
#include "app/home/Raised.h"

namespace lumo {
namespace {

constexpr Point stageCentre{Stage::width / 2.0, Stage::height / 2.0};

} // namespace

// EndingFlow inherits the Owner types privately, so the conversion to the one that this screen
// expects has to be made inside the class.
template <typename Screen>
Screen& EndingFlow::onTop(Screen*& slot)
{
    return raised(scene_, slot, scene_.game, static_cast<typename Screen::Owner&>(*this));
}

void EndingFlow::setGameOver2(CharNo c)
{
    if (!isCharacter(c))
        return;
    const Ending ending = scene_.rules.outcome.endStory(c);
    // This comes before markSeen: setEnding asks the save whether the ending was seen, and marking
    // it first would lose the first viewing and its fragment.
    setEnding(c, ending, Viewing::inStory);
    scene_.rules.outcome.markSeen(c, ending);
}

void EndingFlow::setEnding(CharNo c, Ending ending, Viewing viewing)
{
    if (!isCharacter(c))
        return;
    // The ending menu can give a first viewing too, when the app was closed just after the last answer.
    const bool isFirst = viewing == Viewing::inStory && !scene_.game.save.conversation(c).hasSeen(ending);
    showing_ = {c, ending, viewing, isFirst};
    raisedIntro()._play();
}

void EndingFlow::reset_check(CharNo c)
{
    if (isCharacter(c))
        onTop(reset_dialog)._open(c);
}

void EndingFlow::loopResultCard()
{
    if (gameOver_pop)
        gameOver_pop->_loop();
}

void EndingFlow::_remove()
{
    discard(bad_in, nomal_in, fade_mc_b, fade_mc, movie, gameOver_pop, kakera_dialog, reset_dialog);
}

void EndingFlow::toEnding()
{
    // raised would reuse an existing movie, so the old one goes first and each ending gets a new
    // player.
    discard(movie);
    onTop(movie).moveTo(stageCentre);
    scene_.game.ads.ad_450_375._reload_sec_over();
    movie->_play(showing_.c, showing_.ending,
        showing_.hazimete_ending ? EndingMovie::Skip::withheld : EndingMovie::Skip::offered);
    // Needed for endings that did not come through setGameOver2. The first-viewing flag was fixed
    // in setEnding, so marking here does not change it.
    scene_.rules.outcome.markSeen(showing_.c, showing_.ending);
    scene_.stopAds();
}

void EndingFlow::openGameOverPop(CharNo c, Ending ending)
{
    onTop(gameOver_pop)._open(c, ending);
}

void EndingFlow::movieEnd()
{
    discard(movie);
    // A replay gets neither the fragment nor the reset dialog.
    if (showing_.viewing == Viewing::replay)
        return;
    if (showing_.hazimete_ending)
        openKakera(showing_.c);
    else
        reset_check(showing_.c);
    // The dialog waits under the card.
    gameOver_pop->raise();
}

void EndingFlow::closeGameOverPop()
{
    gameOver_pop->_close();
    // The flag is cleared as it is read, so the animation plays once. When it was set, movieEnd
    // has already built the fragment dialog.
    if (std::exchange(showing_.hazimete_ending, false))
        kakera_dialog->playAnimation();
    scene_.game.ads.ad_fotter._start();
}

void EndingFlow::reset_data(CharNo c)
{
    scene_.rules.engine.char_saisei(c);
    scene_.talk._back();
}

void EndingFlow::openKakera(CharNo c)
{
    onTop(kakera_dialog)._open(c);
}

// A bad ending gives fade_mc_b in a replay and bad_in in a story; other endings give fade_mc and
// nomal_in.
EndingIntro& EndingFlow::raisedIntro()
{
    if (showing_.viewing == Viewing::replay) {
        if (isBad(showing_.ending))
            return onTop(fade_mc_b);
        return onTop(fade_mc);
    }
    if (isBad(showing_.ending))
        return onTop(bad_in);
    return onTop(nomal_in);
}

} // namespace lumo
