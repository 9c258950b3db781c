#pragma once

#include "screens/first_run/NamePopUp.h"

namespace lumo {

/// The name change of the settings. It closes only on a name that is accepted.
class Prof_pop2 : public NamePopUp {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// A name has been accepted.
        virtual void closeProfPop2() = 0;
    };

    Prof_pop2(const GameContext& game, Owner& owner, KanaKeyboardHost& keyboardHost)
        : NamePopUp(game, "Prof_pop2", "exit_btn", keyboardHost)
        , owner_(owner)
    {
    }

    void _open() { open(keyboardCharacter); }

private:
    static constexpr CharNo keyboardCharacter = 6;

    void accept() override
    {
        game_.soundMaster.playSE("click");
        if (storeName())
            owner_.closeProfPop2();
        else
            game_.soundMaster.playSE("click");
    }

    Owner& owner_;
};

} // namespace lumo
