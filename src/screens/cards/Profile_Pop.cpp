/*
 * Fills the card for one character and fades it out on a tap.
 */
#include "screens/cards/Profile_Pop.h"

#include "screens/cards/ProfileTexts.h"

namespace lumo {

Profile_Pop::Profile_Pop(const GameContext& game)
    : HomePopUp(game.stage, "Profile_Pop")
    , game_(game)
{
    game.myClickManager.addQuietListener(profileBox, [this] { _close(); });
}

void Profile_Pop::_reload(CharNo c)
{
    writeProfile(profileBox, game_.tables, c, game_.tables.getProfile(c));
    profileBox.gotoAndStop(c);
}

void Profile_Pop::_close()
{
    game_.soundMaster.playSE("click");
    // A tap during a fade still clicks, but does not start another fade.
    if (!isFading())
        fadeOut();
}

} // namespace lumo
