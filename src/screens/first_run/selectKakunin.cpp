/*
 * Shows the chosen character's card and passes the player's yes or no to the owner. Opening and
 * closing play on one tween, so a close takes over from a flight still under way.
 */
#include "screens/first_run/selectKakunin.h"

#include "screens/cards/ProfileTexts.h"

namespace lumo {
namespace {

// Dividing by 2.0 keeps the half when a stage side is odd.
constexpr Point middle{Stage::width / 2.0, Stage::height / 2.0};

} // namespace

selectKakunin::selectKakunin(const GameContext& game, Owner& owner)
    : Clip(game.stage, "selectKakunin")
    , game_(game)
{
    // The listeners are set once and keep a reference to the owner, which must outlive them. They
    // read charNo_ at the time of the tap, so they serve whichever character was opened last.
    game.myClickManager.addEventListener(yes_btn, [this, &owner] {
        game_.soundMaster.playSE("kare");
        owner.onKakuninKettei(charNo_);
    });
    game.myClickManager.addEventListener(no_btn, [this, &owner] {
        game_.soundMaster.playSE("click");
        owner.onKakuninCancel();
    });
}

void selectKakunin::_open(CharNo c, Point from)
{
    charNo_ = c;
    gotoAndStop(c);
    _haikei.gotoAndStop(c);
    _haikei.hide();
    setButtonsVisible(false);
    writeProfile(_haikei, game_.tables, c, game_.tables.getProfile(c));

    tween_.play(Motion::serial({flyOut(*this, from, middle), appear(_haikei, HomePopUp::slowFadeSeconds)}),
        [this] { setButtonsVisible(true); });
}

void selectKakunin::_close()
{
    setButtonsVisible(false);
    tween_.play(vanish(*this));
}

void selectKakunin::setButtonsVisible(bool visible)
{
    yes_btn.setVisible(visible);
    no_btn.setVisible(visible);
}

} // namespace lumo
