#pragma once

#include "frame/MyScroll.h"
#include "screens/first_run/OneLine.h"

namespace lumo {

/// Which of the player's two names; the numbers are the frames of the keyboard's heading.
enum class NameKey { lastName = 1, fastName = 2 };

/// An on-screen keyboard for a name in Japanese kana. No control of this edition opens it.
class Input_Pop : public Clip, OneLine::Owner {
public:
    explicit Input_Pop(const GameContext& game);

    /// Opens it empty, in katakana, with the character's picture. `onRename` follows the saving of a name.
    void _start(CharNo c, std::function<void()> onRename);
    /// Chooses the name to be entered, and fills the entry beforehand (arakazime) with the stored one.
    void arakazime(NameKey key);
    void _loop() { scroll_->play_loop(); }
    bool _isActive() const { return visible(); }

private:
    Point travelOf(const PointerEvent& tap) const override;
    void _outPutString(const Kana& kana) override;

    void addRows();
    void bindEditKey(const char* name, const char* sound, void (KanaEntry::*edit)());
    /// Binds a button that ignores a tap which has strayed further than its size along both axes.
    void bindSteadyTap(Node& button, void (Input_Pop::*action)());
    void shrinkWhilePressed(Node& button);
    void setScript(KanaScript script);
    void showEntry();
    void decide();
    void confirm();
    void cancel();

    const GameContext& game_;
    Clip& _scroll = clip("_scroll");
    Clip& kana_btn = clip("kana_btn");
    Clip& _checkDialog = clip("_checkDialog");
    std::vector<OneLine*> charLineArray_;
    std::optional<MyScroll> scroll_;
    std::vector<Handle> listeners_;
    std::function<void()> onRename_;

    KanaEntry entry_;
    KanaScript inputMode_ = KanaScript::katakana;
    std::optional<NameKey> myType_;
    /// Where the last press on the keyboard began.
    Point down_;
};

} // namespace lumo
