#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

class Input_Pop;
enum class NameKey;

/// Keeps the one kana keyboard that the name pop-ups share.
class KanaKeyboardHost {
public:
    virtual ~KanaKeyboardHost() = default;

    virtual bool isKanaKeyboardActive() const = 0;
    /// The keyboard, built if need be, on top of everything.
    virtual Input_Pop& raisedKanaKeyboard() = 0;
};

/// What the two name pop-ups share: the field, the rule for a name, and the fade.
class NamePopUp : public Clip {
public:
    void _loop();
    void _close() { fade_.close(); }
    bool _isActive() const { return fade_.isActive(); }

    /// Open the kana keyboard for one of the two names; no button of this edition is bound to them.
    void _lastChange();
    void _fastChange();

protected:
    /// A tap on `button` calls `accept`, unless the kana keyboard is up.
    NamePopUp(
        const GameContext& game, std::string_view symbol, std::string_view button, KanaKeyboardHost& host);

    /// Fades in with the stored name in the field. The character is the one that the kana keyboard shows.
    void open(CharNo c);
    /// Trims the field, and saves what is left if that has one to five letters; false when it has not.
    bool storeName();

    const GameContext& game_;

private:
    virtual void accept() = 0;
    virtual void onGone() { }

    void openKanaKeyboard(NameKey key);
    /// Shows the stored name.
    void _rename();

    KanaKeyboardHost& keyboardHost_;
    TextField& simei = textField("lastBox/simei");
    Clip& rule = clip("lastBox/rule");
    StepFade fade_{*this};
    CharNo charNo_ = 0;
};

} // namespace lumo
