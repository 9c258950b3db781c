/*
 * Builds a scrolling list of character cards each time the tab starts and takes it down when the
 * tab stops. Taps on a card come back here through FriendListMC::Owner: a face opens the profile,
 * a heart opens kakera_pop and an ending's icon opens kakunin_pop. Each of the two pop-ups has its
 * own FlyingPopUp, which decides whether it may open or close. Replays are handed on to the owner.
 */
#include "screens/tabs/FriendList.h"

#include "screens/ListAreas.h"

namespace lumo {
namespace {

constexpr double rowGap = 10;
constexpr double leftColumnX = -315;
constexpr double rightColumnX = -5;

constexpr Point gatePlace{315, 170};
constexpr Point confirmationPlace{320, 320};
constexpr double confirmationPanelSeconds = 0.1;

} // namespace

FriendList::FriendList(const GameContext& game, Owner& owner)
    : Tab(game, "FriendList")
    , owner_(owner)
    , kakera_pop(place<kakeraDialog2>("kakera_pop", game, static_cast<kakeraDialog2::Owner&>(*this)))
    , kakunin_pop(place<Kakunin_pop>("kakunin_pop", game, static_cast<Kakunin_pop::Owner&>(*this)))
{
    growListAreas(*this, game.app);
}

void FriendList::_stop()
{
    Tab::_stop();
    gate_.closeAtOnce();
    confirmation_.closeAtOnce();
    // Whole hearts would go on twinkling out of sight.
    _reset();
    kakera_pop.kakera_heart.stop();
}

void FriendList::_loop()
{
    if (myScroll_)
        myScroll_->play_loop();
}

void FriendList::_load()
{
    _reset();
    scroll_init();
}

void FriendList::_reset()
{
    if (myScroll_)
        myScroll_->_remove();
    // The exchange empties listMC_ first and keeps the old cards alive until the loop is done with
    // them.
    for (const auto& card : std::exchange(listMC_, {}))
        card->removeFromParent();
}

void FriendList::scroll_init()
{
    // The container goes back to the height it had at construction, so that a new list does not
    // begin where the last one was scrolled to.
    _container.setY(containerRestingY_);
    MyScroll& scroll = myScroll_.emplace(_container);
    scroll._start();
    // FriendList inherits this interface privately, so the conversion has to be made here;
    // std::make_shared could not make it.
    FriendListMC::Owner& cardOwner = *this;
    for (const CharNo c : allCharacters) {
        const auto& card = listMC_.emplace_back(std::make_shared<FriendListMC>(game_, cardOwner, c));
        // Odd numbers go left and even ones right: character 1 stands at x -315 and character 2 at
        // x -5.
        scroll._entry_y(card, card->height() + rowGap, c % 2 == 1 ? leftColumnX : rightColumnX);
    }
    scroll.OrderDepth(MyScroll::listStart);
}

void FriendList::_heart_tap(CharNo c, const Node& heart)
{
    // The gate counts as closed once its fade begins, so a heart tapped during the fade opens it
    // again.
    if (gate_.isOpen())
        return;
    kakera_pop._open(c);
    gate_.open(kakera_pop.flyInMotion(heart, gatePlace), [this] { kakera_pop.onKakeraStartTweenFin(); });
}

void FriendList::openKakuninPop(CharNo c, Ending ending, const Node& icon)
{
    if (confirmation_.isOpen())
        return;
    game_.soundMaster.playSE("click");
    kakunin_pop._open(c, ending);
    confirmation_.open(Motion::serial({flyOut(kakunin_pop, MyUtil::localToStage(icon), confirmationPlace),
                           growIn(kakunin_pop._haikei, confirmationPanelSeconds)}),
        [this] { kakunin_pop.onKakuninTwFin(); });
}

void FriendList::onKakuninOk(CharNo c, Ending ending)
{
    // The button can still be tapped while the dialog fades, which must not start a second replay.
    if (kakunin_vanish())
        owner_.replayEnding(c, ending);
}

bool FriendList::kakunin_vanish()
{
    // The click sounds only for the call that really closes the dialog; a repeated tap is silent.
    if (!confirmation_.fadeOut())
        return false;
    game_.soundMaster.playSE("click");
    return true;
}

} // namespace lumo
