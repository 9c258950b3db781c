#pragma once

#include "screens/first_run/NamePopUp.h"

namespace lumo {

/// The first partner asks for the player's name.
class Prof_pop : public NamePopUp {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// A name has been accepted.
        virtual void closeProfPop() = 0;
        /// The pop-up has faded out.
        virtual void closeProfPop_1() = 0;
    };

    Prof_pop(const GameContext& game, Owner& owner, KanaKeyboardHost& keyboardHost)
        : NamePopUp(game, "Prof_pop", "yes_btn", keyboardHost)
        , owner_(owner)
    {
    }

    void _open(CharNo c)
    {
        clip("char_body").gotoAndStop(c);
        open(c);
    }

private:
    void accept() override
    {
        game_.soundMaster.playSE("click");
        if (storeName())
            owner_.closeProfPop();
    }
    void onGone() override { owner_.closeProfPop_1(); }

    Owner& owner_;
};

} // namespace lumo
