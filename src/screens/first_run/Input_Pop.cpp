/*
 * Builds a name from taps on kana keys, has it confirmed and writes it to the save. `_start` has
 * to come before `arakazime`, because it clears the entry and the chosen name that the latter
 * sets. Keys arrive from the rows through `_outPutString`, while the edit keys change `entry_`
 * directly; both then redraw the text. `decide` raises the check dialog, and nothing typed is
 * saved until `confirm`.
 */
#include "screens/first_run/Input_Pop.h"

#include "frame/HomePopUp.h"
#include "frame/util/Utility.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double firstRowTop = 10;
constexpr double rowGap = 30;
constexpr double pressedScale = 0.95;
constexpr int katakanaFrame = 1;
constexpr int hiraganaFrame = 2;

} // namespace

Input_Pop::Input_Pop(const GameContext& game)
    : Clip(game.stage, "Input_Pop")
    , game_(game)
{
    addRows();
    scroll_.emplace(_scroll)._start();
    // `travelOf` measures each tap from this point, for the rows' keys as well as for the steady
    // buttons.
    listeners_.push_back(on(pointer::press, [this](const PointerEvent& press) { down_ = press.position; }));

    bindEditKey("fullup_btn", "click", &KanaEntry::toggleVoiced);
    bindEditKey("halfup_btn", "click", &KanaEntry::toggleSemiVoiced);
    bindEditKey("delete_btn", "cancel", &KanaEntry::removeLast);
    game.myClickManager.addEventListener(kana_btn, [this] {
        game_.soundMaster.playSE("click");
        setScript(inputMode_ == KanaScript::hiragana ? KanaScript::katakana : KanaScript::hiragana);
    });
    shrinkWhilePressed(child("decide_btn"));
    bindSteadyTap(child("decide_btn"), &Input_Pop::decide);
    bindSteadyTap(_checkDialog.child("ok_btn"), &Input_Pop::confirm);
    bindSteadyTap(_checkDialog.child("no_btn"), &Input_Pop::cancel);

    // tutEnd alone may stay 0 until the second start, when the player has long given a name.
    if (!game.save.isSet(Flag::tutEnd) && !game.save.isSet(Flag::tutoFlg)) {
        game.save.setLastName(defName);
        game.save.setFastName(defName);
    }
}

void Input_Pop::_start(CharNo c, std::function<void()> onRename)
{
    if (!isCharacter(c))
        return;
    // `confirm` calls this without testing it, and an empty std::function would throw there.
    onRename_ = std::move(onRename);
    unpark(*this);
    scroll_->OrderDepth(MyScroll::listStart);
    // Until `arakazime` names one, `confirm` stores neither name.
    myType_.reset();
    entry_ = {};
    showEntry();
    _checkDialog.hide();
    setScript(KanaScript::katakana);
    clip("charE").gotoAndStop(c);
    _checkDialog.clip("char_body").gotoAndStop(c);
}

void Input_Pop::arakazime(NameKey key)
{
    myType_ = key;
    clip("midasi").gotoAndStop(static_cast<int>(key));
    entry_ = KanaEntry(key == NameKey::lastName ? game_.save.lastName() : game_.save.fastName());
    showEntry();
}

Point Input_Pop::travelOf(const PointerEvent& tap) const
{
    // Fractions are cut off, so a travel of 7.9 counts as 7.
    return {std::trunc(Utility::_abs2pt(tap.position.x, down_.x)),
        std::trunc(Utility::_abs2pt(tap.position.y, down_.y))};
}

void Input_Pop::_outPutString(const Kana& kana)
{
    // A full entry refuses the character, so the other sound plays and the text stays as it was.
    game_.soundMaster.playSE(entry_.append(kana) ? "click" : "bad");
    showEntry();
}

void Input_Pop::addRows()
{
    for (int row = 0; row < Kana::rows; ++row) {
        auto& line = _scroll.add<OneLine>(game_, static_cast<OneLine::Owner&>(*this), row);
        // Half the height is added because the row is placed by its centre. With rows 60 high, row
        // 0 lands at 10 + 30 = 40 and row 1 at 40 + 90 = 130.
        line.setY(firstRowTop + line.height() / 2 + row * (line.height() + rowGap));
        charLineArray_.push_back(&line);
    }
}

void Input_Pop::bindEditKey(const char* name, const char* sound, void (KanaEntry::*edit)())
{
    game_.myClickManager.addEventListener(child(name), [this, sound, edit] {
        game_.soundMaster.playSE(sound);
        (entry_.*edit)();
        showEntry();
    });
}

void Input_Pop::bindSteadyTap(Node& button, void (Input_Pop::*action)())
{
    game_.myClickManager.addEventListener(button, [this, &button, action](const PointerEvent& tap) {
        const Point travel = travelOf(tap);
        // Staying within the size along one axis is enough. On a button 100 by 40, a travel of 300
        // across and 10 down still counts, while 120 across and 50 down does not.
        if (travel.x <= button.width() || travel.y <= button.height())
            (this->*action)();
    });
}

void Input_Pop::shrinkWhilePressed(Node& button)
{
    // Leaving restores the size too, for a finger that slides off the button before it lifts.
    for (const PointerEventType type : {pointer::press, pointer::release, pointer::leave}) {
        const double scale = type == pointer::press ? pressedScale : 1;
        listeners_.push_back(
            button.on(type, [&button, scale](const PointerEvent&) { button.setScale(scale); }));
    }
}

void Input_Pop::setScript(KanaScript script)
{
    inputMode_ = script;
    kana_btn.gotoAndStop(script == KanaScript::katakana ? katakanaFrame : hiraganaFrame);
    // This affects the keys alone: characters already entered carry their own script and keep it.
    for (OneLine* line : charLineArray_)
        line->setScript(script);
}

void Input_Pop::showEntry()
{
    textField("entry/name_txt").setText(entry_.spaced());
}

void Input_Pop::decide()
{
    // `confirm` makes no such test, so an empty name has to be turned away here.
    if (entry_.isEmpty()) {
        game_.soundMaster.playSE("cancel");
        return;
    }
    _checkDialog.textField("name_txt").setText(entry_.name());
    _checkDialog.show();
    game_.soundMaster.playSE("click");
}

void Input_Pop::confirm()
{
    park(*this);
    // An unset `myType_` equals neither key, so both branches are passed over.
    if (myType_ == NameKey::lastName)
        game_.save.setLastName(entry_.name());
    else if (myType_ == NameKey::fastName)
        game_.save.setFastName(entry_.name());
    game_.save.flush();
    // Called after the setters, so that a callback reading the save finds the new name.
    onRename_();
    game_.soundMaster.playSE("click");
}

void Input_Pop::cancel()
{
    _checkDialog.hide();
    game_.soundMaster.playSE("cancel");
}

} // namespace lumo
