/*
 * Runs a pop-up that takes the player's name and stores it. `open` fills the field from the save
 * and starts the fade, the button leads to the derived class's `accept`, and `storeName` checks
 * and saves the text. `_loop` has to be called for the fade to advance, and it alone parks the
 * pop-up and calls `onGone`.
 */
#include "screens/first_run/NamePopUp.h"

#include "frame/util/MyUtil.h"
#include "platform/core/Unicode.h"
#include "platform/display/TextField.h"
#include "screens/first_run/Input_Pop.h"

namespace lumo {
namespace {

constexpr std::size_t longestName = 5;
/// The line that states the rule rests on its first frame, and is stressed from its second.
constexpr int ruleAtRest = 1;
constexpr int ruleStressed = 2;

} // namespace

NamePopUp::NamePopUp(
    const GameContext& game, std::string_view symbol, std::string_view button, KanaKeyboardHost& host)
    : Clip(game.stage, symbol)
    , game_(game)
    , keyboardHost_(host)
{
    game.myClickManager.addEventListener(child(button), [this] {
        if (!keyboardHost_.isKanaKeyboardActive())
            accept();
    });
}

void NamePopUp::_loop()
{
    if (fade_.step() != StepFade::Outcome::justGone)
        return;
    // Parked before `onGone`, so the derived class is told once the pop-up is already put away.
    park(*this);
    onGone();
}

void NamePopUp::_lastChange()
{
    openKanaKeyboard(NameKey::lastName);
}

void NamePopUp::_fastChange()
{
    openKanaKeyboard(NameKey::fastName);
}

void NamePopUp::open(CharNo c)
{
    charNo_ = c;
    _rename();
    rule.gotoAndStop(ruleAtRest);
    fade_.open();
    stage().keyboard().focus(&simei);
}

bool NamePopUp::storeName()
{
    const std::string name = MyUtil::trim(simei.text());
    // The trimmed text goes back into the field even if it is then refused.
    simei.setText(name);
    if (name.empty() || length16(name) > longestName) {
        rule.gotoAndPlay(ruleStressed);
        stage().keyboard().focus(&simei);
        return false;
    }
    // One field serves both names, so they are stored alike and flushed together.
    game_.save.setLastName(name);
    game_.save.setFastName(name);
    game_.save.flush();
    return true;
}

void NamePopUp::openKanaKeyboard(NameKey key)
{
    game_.soundMaster.playSE("click");
    stage().keyboard().focus(nullptr);
    Input_Pop& keyboard = keyboardHost_.raisedKanaKeyboard();
    // The keyboard outlives the first run's pop-up.
    keyboard._start(charNo_, [this, alive = weak_from_this()] {
        if (!alive.expired())
            _rename();
    });
    // Has to follow `_start`, which would otherwise wipe the name loaded here.
    keyboard.arakazime(key);
}

void NamePopUp::_rename()
{
    simei.setText(game_.save.lastName());
}

} // namespace lumo
