/*
 * Shows a notice that fades in and out, and tells its owner when the fade-out is over. The close
 * button only asks the owner, who has to call _close.
 */
#include "screens/first_run/TutoPop2.h"

namespace lumo {

TutoPop2::TutoPop2(const GameContext& game, Owner& owner)
    : Clip(game.stage, "TutoPop2")
    , game_(game)
    , owner_(owner)
{
    game.myClickManager.addEventListener(child("close_btn"), [this] { owner_.closeTutoPop2(); });
}

void TutoPop2::_open()
{
    fade_.open();
    // The flag is set on opening, so it stands even if the player quits before closing the notice.
    game_.save.setOnce(Flag::tutEnd);
}

void TutoPop2::_loop()
{
    if (fade_.step() != StepFade::Outcome::justGone)
        return;
    park(*this);
    owner_.onPushNoticeGone();
}

void TutoPop2::_close()
{
    game_.soundMaster.playSE("click");
    fade_.close();
}

} // namespace lumo
