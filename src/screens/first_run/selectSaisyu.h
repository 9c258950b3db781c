/*
 * Declares the last yes-or-no card before a first partner is settled; opening and closing share
 * one tween, and the outcome goes to the owner.
 */
#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// The final (saisyu) confirmation of a first partner.
class selectSaisyu : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void onSaisyuKettei(CharNo c) = 0;
        virtual void onSaisyuCancel() = 0;
    };

    selectSaisyu(const GameContext& game, Owner& owner);

    void _open(CharNo c);
    void _close() { tween_.play(vanish(*this)); }

private:
    const GameContext& game_;
    Tween tween_{stage()};
    // Holds 0 until the first _open.
    CharNo charNo_ = 0;
};

} // namespace lumo
