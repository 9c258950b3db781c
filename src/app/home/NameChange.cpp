/*
 * Runs the pop-up for a new name and keeps one kana keyboard, built on first use, stepping both
 * from the home scene's loop.
 */
#include "app/home/NameChange.h"

#include "app/GameScene.h"
#include "app/home/Raised.h"
#include "screens/first_run/Input_Pop.h"

namespace lumo {

void NameChange::openProfPop2(std::function<void()> onAccepted)
{
    // A new opening replaces the earlier callback, so closing runs the latest one.
    onAccepted_ = std::move(onAccepted);
    raised(scene_, prof_pop2, scene_.game, static_cast<Prof_pop2::Owner&>(*this), *this)._open();
}

void NameChange::_loop()
{
    if (prof_pop2)
        prof_pop2->_loop();
    if (isKanaKeyboardActive())
        name_pop->_loop();
}

void NameChange::closeProfPop2()
{
    prof_pop2->_close();
    onAccepted_();
}

bool NameChange::isKanaKeyboardActive() const
{
    return name_pop && name_pop->_isActive();
}

Input_Pop& NameChange::raisedKanaKeyboard()
{
    return raised(scene_, name_pop, scene_.game);
}

} // namespace lumo
