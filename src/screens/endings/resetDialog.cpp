/*
 * Puts a yes-or-no question about one character and passes that character to the owner after a
 * yes. `_open` sets the name, the face and one of two layouts, chosen by `sinsaCheck`; both
 * buttons go through `_close`, which refuses while a fade runs.
 */
#include "screens/endings/resetDialog.h"

#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double textYWithoutAds = -103;
constexpr double buttonYWithoutAds = 153;

} // namespace

resetDialog::resetDialog(const GameContext& game, Owner& owner)
    : HomePopUp(game.stage, "resetDialog")
    , game_(game)
{
    game.myClickManager.addEventListener(yes_btn, [this, &owner] {
        if (_close())
            owner.reset_data(tgNo_);
    });
    game.myClickManager.addEventListener(no_btn, [this] { _close(); });
}

void resetDialog::_open(CharNo c)
{
    if (!isCharacter(c))
        return;
    tgNo_ = c;
    text_matome.textField("char_txt").setText(game_.tables.getCharName(c));
    clip("_dialog/face").gotoAndStop(c);

    const bool hasAds = game_.adManager.sinsaCheck();
    text_matome.setY(hasAds ? text_default_Y : textYWithoutAds);
    for (Node* button : {&yes_btn, &no_btn})
        button->setY(hasAds ? button_default_Y : buttonYWithoutAds);
    // During a fade the character and layout are still replaced, but no second fade is started.
    if (!isFading())
        fadeIn(quickFadeSeconds);
    // It may wait under the result card.
    stage().foresee(*this);
}

bool resetDialog::_close()
{
    // The result also guards `reset_data`: a yes tapped during a fade reports nothing.
    if (isFading())
        return false;
    game_.soundMaster.playSE("click");
    fadeOut();
    return true;
}

} // namespace lumo
