#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// The card that asks for confirmation (kakunin) of a first partner, with his long profile.
class selectKakunin : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void onKakuninKettei(CharNo c) = 0;
        virtual void onKakuninCancel() = 0;
    };

    selectKakunin(const GameContext& game, Owner& owner);

    /// Flies from a stage point to the middle; then its face (haikei) fades in, and then its buttons appear.
    void _open(CharNo c, Point from);
    void _close();

private:
    void setButtonsVisible(bool visible);

    const GameContext& game_;
    Clip& _haikei = clip("_haikei");
    Node& yes_btn = child("yes_btn");
    Node& no_btn = child("no_btn");
    Tween tween_{stage()};
    CharNo charNo_ = 0;
};

} // namespace lumo
