/*
 * Asks a last time about the character given to _open, whose number picks the frame and both name
 * texts. The buttons report to the owner and leave the closing to it.
 */
#include "screens/first_run/selectSaisyu.h"

#include "platform/display/TextField.h"

namespace lumo {

selectSaisyu::selectSaisyu(const GameContext& game, Owner& owner)
    : Clip(game.stage, "selectSaisyu")
    , game_(game)
{
    game.myClickManager.addEventListener(child("yes_btn"), [this, &owner] {
        game_.soundMaster.playSE("click");
        owner.onSaisyuKettei(charNo_);
    });
    game.myClickManager.addEventListener(child("no_btn"), [this, &owner] {
        game_.soundMaster.playSE("click");
        owner.onSaisyuCancel();
    });
}

void selectSaisyu::_open(CharNo c)
{
    // The yes button reports this number, so it has to be renewed on each opening.
    charNo_ = c;
    gotoAndStop(c);
    textField("kanzi_name").setText(game_.tables.nameWithAge(c));
    textField("hurigana_name").setText(game_.tables.getCharNameKana(c));
    tween_.play(appear(*this, HomePopUp::slowFadeSeconds));
}

} // namespace lumo
